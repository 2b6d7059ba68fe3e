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

    bool operator==(const FontSet&) const = default;
};

namespace fontrows {
using S = FontSet;

constexpr bool shadowOn(const S& s, const OuterSwitches&) {
    return s.fontShadow == 1;
}

// The lines of one state's block, in the order they are written after the taskbar prefix and the
// state's prefix. A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<S> kRows[] = {
    bareRow("Font ", &S::font),
    bareRow("FontColor ", &S::fontColor),
    bareRow("FontHeight ", &S::fontHeight),
    bareRow("FontAlign ", &S::fontAlign),
    bareRow("FontVertAlign ", &S::fontVertAlign),
    bareRow("FontLeftBorder ", &S::fontLeftBorder),
    bareRow("FontRightBorder ", &S::fontRightBorder),
    bareRow("FontTopBorder ", &S::fontTopBorder),
    bareRow("FontBottomBorder ", &S::fontBottomBorder),
    flagRow("FontShadow ", &S::fontShadow),
    bareRow("FontShadowX ", &S::fontShadowX).when(shadowOn),
    bareRow("FontShadowY ", &S::fontShadowY).when(shadowOn),
    bareRow("FontShadowColor ", &S::fontShadowColor).when(shadowOn),
};

// What a set's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<S> kRules[] = {
    ruleFor(&S::fontLeftBorder).digits(),
    ruleFor(&S::fontTopBorder).digits(),
    ruleFor(&S::fontRightBorder).digits(),
    ruleFor(&S::fontBottomBorder).digits(),
    ruleFor(&S::fontColor).capitals().most(6),
    ruleFor(&S::fontAlign).fixed(kFontAlignments),
    ruleFor(&S::fontVertAlign).fixed(kFontAlignments),
    ruleFor(&S::fontShadowColor).capitals().most(6),
    ruleFor(&S::fontShadowX).digits().most(2),
    ruleFor(&S::fontShadowY).digits().most(2),
};
// The colours and shadow offsets are limited in the Normal (all) set only; capitals and digits
// hold in every set.
inline constexpr std::string S::*kLimitsInNormalSetOnly[] = {&S::fontColor, &S::fontShadowColor, &S::fontShadowX,
                                                             &S::fontShadowY};
inline constexpr StateRules<S> kStateRules{kRules, kLimitsInNormalSetOnly};
} // namespace fontrows

// The settings of the Font Settings page: one font for all buttons (the Normal set) or one per state.
struct TaskbarFontSettings : PerStateSettings<FontSet> {
    int oneFontForAll = 1;

    bool operator==(const TaskbarFontSettings&) const = default;
};

inline constexpr std::string_view kTaskbarFontHeading = "; --------------Taskbar Font Settings--------------";

// Appends the "Taskbar Font Settings" section: one block per state in use, each key after the taskbar
// prefix and the state's prefix.
extern const PerStateSection<TaskbarFontSettings> appendTaskbarFontSettings;

} // namespace corvid
