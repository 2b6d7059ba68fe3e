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

    bool operator==(const IconSet&) const = default;
};

namespace iconrows {
using S = IconSet;

// The lines of one state's block, in the order they are written after the taskbar prefix and the
// state's prefix. A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<S> kRows[] = {
    bareRow("IconX ", &S::iconX).always(),
    bareRow("IconY ", &S::iconY).always(),
    bareRow("IconSize ", &S::iconSize),
    bareRow("IconHueColor ", &S::iconHueColor),
    bareRow("IconHueIntensity ", &S::iconHueIntensity),
    bareRow("IconSaturationIntensity ", &S::iconSaturationIntensity),
};

// What a set's fields may hold; a field not listed takes any text. They hold alike in every set.
inline constexpr FieldRule<S> kRules[] = {
    ruleFor(&S::iconSize).most(2),
    ruleFor(&S::iconSaturationIntensity).digits().most(3),
    ruleFor(&S::iconHueIntensity).digits().most(3),
    ruleFor(&S::iconHueColor).capitals().most(6),
};
inline constexpr StateRules<S> kStateRules{kRules};
} // namespace iconrows

// The settings of the Icon Settings page: one icon for all buttons (the Normal set) or one per state.
struct TaskbarIconSettings : PerStateSettings<IconSet> {
    int oneIconForAll = 1;

    bool operator==(const TaskbarIconSettings&) const = default;
};

inline constexpr std::string_view kTaskbarIconHeading = "; --------------Taskbar Icon Settings--------------";

// Appends the "Taskbar Icon Settings" section: one block per state in use, each key after the taskbar
// prefix and the state's prefix.
extern const PerStateSection<TaskbarIconSettings> appendTaskbarIconSettings;

} // namespace corvid
