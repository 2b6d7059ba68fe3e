#pragma once

#include <array>
#include <string>
#include <string_view>

#include "taskbar/PerStateSettings.h"

namespace corvid {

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

    bool operator==(const ButtonImageSet&) const = default;
};

// The entries of the image-mode combos; the drop-down lists show them sorted.
inline constexpr std::array<std::string_view, 4> kButtonImageModes = {"stretch", "tile", "tile-horizontal",
                                                                      "tile-vertical"};

namespace buttonimagerows {
using S = ButtonImageSet;

// The lines of one state's block, in the order they are written after the taskbar prefix and the
// state's prefix. A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<S> kRows[] = {
    bareRow("ButtonImageMode ", &S::imageMode),
    bareRow("ButtonImage ", &S::image).always(),
    bareRow("ButtonImageLeftEdge ", &S::imageLeftEdge),
    bareRow("ButtonImageRightEdge ", &S::imageRightEdge),
    bareRow("ButtonImageTopEdge ", &S::imageTopEdge),
    bareRow("ButtonImageBottomEdge ", &S::imageBottomEdge),
    bareRow("ButtonHueColor ", &S::hueColor),
    bareRow("ButtonHueIntensity ", &S::hueIntensity),
    bareRow("ButtonSaturationIntensity ", &S::saturationIntensity),
    bareRow("ButtonAlphaBlend ", &S::alphaBlend),
};

// What a set's fields may hold; a field not listed takes any text. They hold alike in every set.
inline constexpr FieldRule<S> kRules[] = {
    ruleFor(&S::imageMode).fixed(kButtonImageModes),
    ruleFor(&S::imageLeftEdge).digits(),
    ruleFor(&S::imageRightEdge).digits(),
    ruleFor(&S::imageTopEdge).digits(),
    ruleFor(&S::imageBottomEdge).digits(),
    ruleFor(&S::saturationIntensity).digits().most(3),
    ruleFor(&S::hueIntensity).digits().most(3),
    ruleFor(&S::hueColor).capitals().most(6),
    ruleFor(&S::alphaBlend).digits().most(3),
};
inline constexpr StateRules<S> kStateRules{kRules};
} // namespace buttonimagerows

// The settings of the Button page: one image for all buttons (the Normal set) or one per state.
struct TaskbarButtonImageSettings : PerStateSettings<ButtonImageSet> {
    int oneImageForAll = 1;

    bool operator==(const TaskbarButtonImageSettings&) const = default;
};

inline constexpr std::string_view kTaskbarImageHeading = "; --------------Taskbar Image Settings--------------";

// Appends the "Taskbar Image Settings" section: one block per state in use, each key after the taskbar
// prefix and the state's prefix.
extern const PerStateSection<TaskbarButtonImageSettings> appendTaskbarImageSettings;

} // namespace corvid
