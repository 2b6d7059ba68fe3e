#include "reader/LoadedBlocks.h"

#include "ModuleMode.h"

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

} // namespace corvid
