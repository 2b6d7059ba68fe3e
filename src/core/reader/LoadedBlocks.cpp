/*
 * Locates a label or taskbar by name in configuration text, and settles which mode a loaded label
 * is shown in and what text it is saved as. Nothing is kept between calls. A name lookup first
 * finds the declaring line and then the block around it, while the mode choice compares generated
 * block texts.
 */
#include "reader/LoadedBlocks.h"

#include "ModuleMode.h"
#include "reader/BlockEdit.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

std::string_view labelModeFor(const LabelReadResult& read) {
    const ModuleModeRow* readMode = findModuleMode(read.mode);
    // A mode the table does not know is also handed back unchanged.
    if (readMode == nullptr || readMode->showsLabelTabs) return read.mode;
    const std::string asRead = labelBlockText(read.mode, read.records, read.keptLines);
    for (const ModuleModeRow& row : kModuleModes) {
        if (!row.showsLabelTabs || !modeFitsDesktop(row, read.records.desktop.setDesktop)) continue;
        // Equal text means the switch of mode alone changes no byte of the block; the earliest
        // matching row wins.
        if (labelBlockText(row.name, read.records, read.keptLines) == asRead) return row.name;
    }
    return kStartMode.name;
}

std::optional<std::string> loadedBlockAfter(const LoadedBlock& loaded, std::string_view written) {
    return editLoadedBlock(loaded.kind, loaded.blockText, loaded.written, written);
}

std::optional<std::size_t> findTaskbarNameLine(std::string_view contents, std::string_view taskbarName) {
    if (taskbarName.empty()) return std::nullopt;
    // The line that declares it, in a taskbar block of this tool or among the user's own lines,
    // blanks before it or not.
    const std::string declaration = std::string(kTaskbarNameKey) + std::string(taskbarName);
    const ConfigLineIndex lines(contents);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The rest of the line must match in full, so "Bar" does not find "Bar2".
        if (blockscan::trimLeft(lines[i].text) == declaration) return i + 1;
    }
    return std::nullopt;
}

std::optional<NameStanding> whereNameStands(std::string_view contents, ConfigBlockKind kind, std::string_view name) {
    const std::optional<std::size_t> line =
        kind == ConfigBlockKind::Label ? findLabelNameLine(contents, name) : findTaskbarNameLine(contents, name);
    if (!line) return std::nullopt;
    for (const ConfigBlock& block : findConfigBlocks(contents)) {
        // Inclusive: a block of 4 lines starting at 10 ends at 13.
        const std::size_t last = block.firstLine + block.lineCount - 1;
        if (block.kind == kind && block.name == name && block.firstLine <= *line && *line <= last)
            return NameStanding{block.firstLine, last};
    }
    return NameStanding{*line, *line};
}

} // namespace corvid
