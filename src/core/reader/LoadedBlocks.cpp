#include "reader/LoadedBlocks.h"

#include <algorithm>

#include "ModuleMode.h"

namespace corvid {

std::string_view labelModeFor(const LabelReadResult& read) {
    if (read.mode != kModeStrand) return read.mode;
    const std::string asRead = labelBlockText(kModeStrand, read.records, read.keptLines);
    for (const ModuleModeRow& row : kModuleModes) {
        // The window switches the desktop on in the Mural modes: they fit only a label that has it on.
        if (!row.showsLabelTabs || (row.setDesktop == 1 && read.records.desktop.setDesktop != 1)) continue;
        if (labelBlockText(row.name, read.records, read.keptLines) == asRead) return row.name;
    }
    return kModeQuill;
}

std::optional<std::string> replaceLoadedBlocks(const std::string& current,
                                               const std::vector<BlockReplacement>& replacements,
                                               std::string_view appended, const LoadedBlock** missing) {
    struct Found {
        ConfigBlock block;
        const std::string* text;
    };
    std::vector<Found> found;
    for (const BlockReplacement& replacement : replacements) {
        const LoadedBlock& loaded = *replacement.loaded;
        const std::optional<ConfigBlock> block =
            locateConfigBlock(current, loaded.kind, loaded.blockText, loaded.firstLine);
        if (!block) {
            if (missing) *missing = &loaded;
            return std::nullopt;
        }
        found.push_back({*block, &replacement.newText});
    }
    // From the end of the file backwards, so that the places of the blocks before stay as found.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.block.begin > b.block.begin; });
    std::string contents = current;
    for (const Found& each : found)
        contents = replaceConfigBlock(contents, each.block, *each.text);
    if (!appended.empty()) {
        if (!contents.empty() && contents.back() != '\n') contents += "\r\n";
        contents += appended;
    }
    return contents;
}

} // namespace corvid
