#pragma once

#include <array>
#include <string>
#include <string_view>

#include "taskbar/PerStateSettings.h"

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
struct TaskbarFontSettings : PerStateSettings<FontSet> {
    int oneFontForAll = 1;
};

// Appends the "Taskbar Font Settings" section: one block per state in use, each key after the taskbar
// prefix and the state's prefix.
extern const PerStateSection<TaskbarFontSettings> appendTaskbarFontSettings;

} // namespace corvid
