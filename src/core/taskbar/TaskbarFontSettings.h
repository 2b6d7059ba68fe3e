#pragma once

#include <array>
#include <string>
#include <string_view>

#include "taskbar/TaskbarState.h"

namespace corvid {

// The entries of both alignment combos (horizontal and vertical); the drop-down lists show them sorted.
inline constexpr std::array<std::string_view, 3> kFontAlignments = {"left", "right", "center"};

// The text of a task button in one state. Bold, italic and underline are set by the font chooser but
// feed no line.
struct FontSet {
    std::string font = "Arial";
    std::string fontColor = "000000";
    std::string fontHeight = "15";
    std::string fontAlign = "left";
    std::string fontVertAlign = "center";
    std::string fontLeftBorder = "0";
    std::string fontRightBorder = "0";
    std::string fontTopBorder = "0";
    std::string fontBottomBorder = "0";
    int fontShadow = 0;
    std::string fontShadowColor = "000000";
    std::string fontShadowX = "1";
    std::string fontShadowY = "1";
    int fontBold = 0;
    int fontItalic = 0;
    int fontUnderline = 0;
};

// The settings of the Font Settings page: one font for all buttons (the Normal set) or one per state.
struct TaskbarFontSettings {
    int oneFontForAll = 1;
    int useNormal = 0;
    int useActive = 0;
    int useMinimized = 0;
    int useFlashing = 0;
    std::array<FontSet, 4> sets;

    FontSet& set(TaskbarState state) { return sets[stateIndex(state)]; }
    const FontSet& set(TaskbarState state) const { return sets[stateIndex(state)]; }
};

// The key prefix of `state` on the Font Settings page: empty when one font serves all buttons, else the
// state's text.
std::string_view statePrefix(const TaskbarFontSettings& settings, TaskbarState state);

// Appends the "Taskbar Font Settings" section: one block per state in use, each key after `prefix` and the
// state's prefix from `statePrefixes`.
void appendTaskbarFontSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                               const TaskbarFontSettings& settings);

} // namespace corvid
