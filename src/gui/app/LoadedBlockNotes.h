#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/LoadedBlocks.h"

namespace corvid {

// A block loaded into the pages, with what the window tells the user about it.
struct LoadedIntoPages : LoadedBlock {
    // The lines that saving writes differently although no field was changed (lines written by
    // hand, other line ends, a value the pages cannot show as it stands); empty when there are none.
    QString rewritten;
};

// The blocks this window loaded from configuration files, the label and the taskbar.
struct LoadedFromFile {
    std::optional<LoadedIntoPages> label;
    std::optional<LoadedIntoPages> taskbar;
};

// A block loaded from the file at `path`.
inline bool loadedFrom(const std::optional<LoadedIntoPages>& loaded, const std::string& path) {
    return loaded && loaded->path == path;
}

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

} // namespace corvid
