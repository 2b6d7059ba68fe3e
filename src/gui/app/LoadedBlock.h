#pragma once

#include <QString>
#include <QStringList>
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
    // The lines that saving writes differently although no field was changed (lines written by
    // hand, other line ends, a value the pages cannot show as it stands); empty when there are none.
    QString rewritten;
};

// How a block is named in the list of the file's blocks: its kind, name and lines.
QString blockEntry(const ConfigBlock& block);

// "the label "Sun"", "the taskbar "Bar"", "the taskbar without a name".
QString blockCalled(ConfigBlockKind kind, const std::string& name);

// The kept lines of a block, one per line with its line number.
QString keptLinesText(const std::vector<KeptLine>& keptLines);

// What writing `after` in place of `before` (a block whose first line is `firstLine`) changes, in
// lines: line ends made CR LF, lines written differently or left out, lines added. Empty when the
// two are the same bytes.
QString rewrittenLines(std::string_view before, std::size_t firstLine, std::string_view after);

// The label mode to show a label read back in: the mode it was read in, unless that is the
// taskbar mode, which shows no label pages; then the first label mode that writes the same block
// with the desktop switched as the window switches it in that mode, or else "Quill".
std::string_view labelModeFor(const LabelReadResult& read);

// One loaded block as it is to be written now.
struct BlockReplacement {
    const LoadedBlock* loaded;
    std::string newText;
};

} // namespace corvid
