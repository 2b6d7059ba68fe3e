#pragma once

#include <array>
#include <string>
#include <string_view>

#include "taskbar/TaskbarState.h"

namespace corvid {

// The entries of the image-mode combos; the drop-down lists show them sorted.
inline constexpr std::array<std::string_view, 4> kButtonImageModes = {"stretch", "tile", "tile-horizontal",
                                                                      "tile-vertical"};

// The image of a task button in one state.
struct ButtonImageSet {
    std::string image;
    std::string imageMode = "stretch";
    std::string imageLeftEdge = "0";
    std::string imageRightEdge = "0";
    std::string imageTopEdge = "0";
    std::string imageBottomEdge = "0";
    std::string hueColor = "FFFFFF";
    std::string hueIntensity = "0";
    std::string saturationIntensity = "255";
    std::string alphaBlend = "255";
};

// The settings of the Button page: one image for all buttons (the Normal set) or one per state.
struct TaskbarButtonImageSettings {
    int oneImageForAll = 1;
    int useNormal = 0;
    int useActive = 0;
    int useMinimized = 0;
    int useFlashing = 0;
    std::array<ButtonImageSet, 4> sets;

    ButtonImageSet& set(TaskbarState state) { return sets[stateIndex(state)]; }
    const ButtonImageSet& set(TaskbarState state) const { return sets[stateIndex(state)]; }
};

// The key prefix of `state` on the Button page: empty when one image serves all buttons, else the state's text.
std::string_view statePrefix(const TaskbarButtonImageSettings& settings, TaskbarState state);

// Appends the "Taskbar Image Settings" section: one block per state in use, each key after `prefix` and the
// state's prefix from `statePrefixes`.
void appendTaskbarImageSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                                const TaskbarButtonImageSettings& settings);

} // namespace corvid
