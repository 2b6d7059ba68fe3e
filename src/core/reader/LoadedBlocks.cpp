#include "reader/LoadedBlocks.h"

#include "ModuleMode.h"
#include "reader/BlockEdit.h"

namespace corvid {

std::string_view labelModeFor(const LabelReadResult& read) {
    const ModuleModeRow* readMode = findModuleMode(read.mode);
    if (readMode == nullptr || readMode->showsLabelTabs) return read.mode;
    const std::string asRead = labelBlockText(read.mode, read.records, read.keptLines);
    for (const ModuleModeRow& row : kModuleModes) {
        // The window switches the desktop on in the Mural modes: they fit only a label that has it on.
        if (!row.showsLabelTabs || (row.setDesktop == 1 && read.records.desktop.setDesktop != 1)) continue;
        if (labelBlockText(row.name, read.records, read.keptLines) == asRead) return row.name;
    }
    return kStartMode.name;
}

std::optional<std::string> loadedBlockAfter(const LoadedBlock& loaded, std::string_view written) {
    return editLoadedBlock(loaded.kind, loaded.blockText, loaded.written, written);
}

std::optional<std::size_t> findTaskbarNameLine(std::string_view contents, std::string_view taskbarName) {
    if (taskbarName.empty()) return std::nullopt;
    for (const ConfigBlock& block : findConfigBlocks(contents)) {
        if (block.kind == ConfigBlockKind::Taskbar && block.name == taskbarName) return block.nameLine;
    }
    return std::nullopt;
}

} // namespace corvid
