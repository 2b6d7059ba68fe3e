#pragma once

#include <string>
#include <string_view>

#include "taskbar/PerStateSettings.h"

namespace corvid {

// The icon of a task button in one state.
struct IconSet {
    std::string iconX = "0";
    std::string iconY = "0";
    std::string iconSize = "16";
    std::string iconHueColor = "FFFFFF";
    std::string iconHueIntensity = "0";
    std::string iconSaturationIntensity = "255";
};

// The settings of the Icon Settings page: one icon for all buttons (the Normal set) or one per state.
struct TaskbarIconSettings : PerStateSettings<IconSet> {
    int oneIconForAll = 1;
};

// Appends the "Taskbar Icon Settings" section: one block per state in use, each key after the taskbar
// prefix and the state's prefix.
extern const PerStateSection<TaskbarIconSettings> appendTaskbarIconSettings;

} // namespace corvid
