#pragma once

#include <array>
#include <string>
#include <string_view>

#include "taskbar/TaskbarState.h"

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
struct TaskbarIconSettings {
    int oneIconForAll = 1;
    int useNormal = 0;
    int useActive = 0;
    int useMinimized = 0;
    int useFlashing = 0;
    std::array<IconSet, 4> sets;

    IconSet& set(TaskbarState state) { return sets[stateIndex(state)]; }
    const IconSet& set(TaskbarState state) const { return sets[stateIndex(state)]; }
};

// The key prefix of `state` on the Icon Settings page: empty when one icon serves all buttons, else the
// state's text.
std::string_view statePrefix(const TaskbarIconSettings& settings, TaskbarState state);

// Appends the "Taskbar Icon Settings" section: one block per state in use, each key after `prefix` and the
// state's prefix from `statePrefixes`.
void appendTaskbarIconSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                               const TaskbarIconSettings& settings);

} // namespace corvid
