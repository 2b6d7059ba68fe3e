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
    // The writer's text for the records as the pages showed them once loaded: what saving with no
    // change would generate. Saving compares the text generated then with it, line by line.
    std::string written;
};

// The block as it is to be written now that the pages generate `written`: the block's own bytes
// with only the lines that differ from `loaded.written` changed (see editLoadedBlock). Empty when
// the change cannot be placed line by line.
std::optional<std::string> loadedBlockAfter(const LoadedBlock& loaded, std::string_view written);

// The number (counted from 1) of the first line of `contents` that declares a taskbar named
// `taskbarName` ("*Strand " and the name, letter case included), in a block of this tool or among
// the user's own lines; an empty name finds none.
std::optional<std::size_t> findTaskbarNameLine(std::string_view contents, std::string_view taskbarName);

// Where a label's or taskbar's name stands in a file: the lines of the block of this tool that
// carries it, as the list of the file's blocks names them, or the one line of the user's own that
// declares it.
struct NameStanding {
    std::size_t firstLine = 0; // counted from 1
    std::size_t lastLine = 0;
};

// Where the label or taskbar (by `kind`) named `name` first stands in `contents`: the line that
// findLabelNameLine or findTaskbarNameLine finds, widened to the lines of its block when it is the
// name line of a block. Empty when the name stands nowhere (or a taskbar's name is empty).
std::optional<NameStanding> whereNameStands(std::string_view contents, ConfigBlockKind kind, std::string_view name);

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
