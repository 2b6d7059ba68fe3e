#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/ConfigBlocks.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

// A taskbar read back from a configuration file. Every key line fills its field; a line the writer
// leaves out gives the value that leaves it out again (for "ButtonDirection " that is ".left", for
// the "ShowTooltip", "ShowIcon" and "ShowText" switches 0). The per-state pages' flags follow from
// the blocks present: lines without a state name mean one set for all buttons, lines with one mean
// that state's set is in use. Sets the writer did not write keep their defaults.
struct TaskbarReadResult {
    TaskbarRecords records;
    // Whether `taskbarBlockText(records, keptLines)` is the block byte for byte.
    bool exact = false;
    // The block's lines that no field holds, in file order; `taskbarBlockText` puts them back.
    std::vector<KeptLine> keptLines;
};

// Reads the taskbar `block` of `contents` (a block of kind Taskbar from `findConfigBlocks(contents)`).
TaskbarReadResult readTaskbarBlock(std::string_view contents, const ConfigBlock& block);

// The taskbar's block as it is to be written back: the writer's taskbar text for `records` with
// `keptLines` put back, each after the line it followed. Every kept line ends in CR LF.
std::string taskbarBlockText(const TaskbarRecords& records, const std::vector<KeptLine>& keptLines);

} // namespace corvid
