#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"

namespace corvid {

// A label or taskbar read back from the configuration file into the pages. Saving into the same
// file replaces it where it stands, as long as the file still holds it as it was read.
struct LoadedBlock {
    ConfigBlockKind kind = ConfigBlockKind::Label;
    std::string path; // the file, as the path box named it
    std::string name;
    std::string blockText; // its bytes in the file when it was read
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
    std::vector<KeptLine> keptLines;
};

// The label mode to show a label read back in: the mode it was read in, unless that is the
// taskbar mode, which shows no label pages; then the first label mode that writes the same block
// with the desktop switched as the window switches it in that mode, or else "Quill".
std::string_view labelModeFor(const LabelReadResult& read);

// One loaded block as it is to be written now.
struct BlockReplacement {
    const LoadedBlock* loaded;
    std::string newText;
};

// The new contents of a configuration file that holds `current`: each loaded block replaced by its
// new text where it stands now, then `appended` after the last line (which gets a CR LF if it has
// no line end). Every other byte stays as it is. Nothing when a block is no longer in the file as it
// was read; `missing` then names it.
std::optional<std::string> replaceLoadedBlocks(const std::string& current,
                                               const std::vector<BlockReplacement>& replacements,
                                               std::string_view appended, const LoadedBlock** missing);

} // namespace corvid
