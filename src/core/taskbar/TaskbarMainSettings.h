#pragma once

#include <array>
#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

// The entries of the button-direction combo; the drop-down list shows them sorted.
inline constexpr std::array<std::string_view, 4> kButtonDirections = {".left", ".right", ".top", ".bottom"};

// The settings of the "Task Main Settings" page: placement, look and switches of the taskbar, its name
// and the window-removal list. Fields in the page's declared order.
struct TaskbarMainSettings {
    std::string buttonDirection = ".right"; // its line is left out for ".left", not for this default
    int alwaysOnTop = 0;
    std::string bottomBorder = "0";
    std::string buttonXSpacing = "0";
    std::string buttonYSpacing = "0";
    int focusOnEnter = 0;
    std::string height = "32";
    std::string hueIntensity = "0";
    std::string image;
    std::string imageBottomEdge = "0";
    std::string imageLeftEdge = "0";
    std::string imageRightEdge = "0";
    std::string imageTopEdge = "0";
    std::string leftBorder = "0";
    int loadInBox = 0;
    std::string maxButtonHeight = "32";
    std::string maxButtonWidth = "$resolutionx$";
    std::string removeClassName;
    std::string removeWindowName;
    std::string rightBorder = "0";
    std::string saturationIntensity = "255";
    int showIcon = 1;
    std::string removeList;
    int showText = 1;
    int showTooltip = 1;
    std::string hueColor = "FFFFFF";
    int startHidden = 0;
    std::string topBorder = "0";
    int transparencyMode = 0;
    int updateIntervall = 0;
    std::string width = "$resolutionx$";
    std::string x = "0";
    std::string y = "0";
    std::string alphaTransparency = "255";
    std::string taskbarName;
    int noCreateAtStartup = 0;

    bool operator==(const TaskbarMainSettings&) const = default;
};

inline constexpr std::string_view kTaskbarHeading = "; --------------Taskbar Settings--------------";
// The prefix of every line of an unnamed taskbar.
inline constexpr std::string_view kUnnamedTaskbarPrefix = "Strand";
// The line that declares a named taskbar, right after the heading and without a prefix: this key
// and the name.
inline constexpr std::string_view kTaskbarNameKey = "*Strand ";

namespace taskbarrows {
using TM = TaskbarMainSettings;

// The lines of the "Taskbar Settings" section after the name line, in the order they are written.
// A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<TM> kRows[] = {
    flagRow("AlwaysOnTop", &TM::alwaysOnTop),
    flagRow("StartHidden", &TM::startHidden),
    flagRow("NoCreateAtStartup", &TM::noCreateAtStartup),
    flagRow("FocusOnEnter", &TM::focusOnEnter),
    flagRow("LoadInBox", &TM::loadInBox),
    flagRow("TransparencyMode", &TM::transparencyMode),
    flagRow("UpdateIntervall", &TM::updateIntervall),
    flagRow("ShowTooltip", &TM::showTooltip),
    bareRow("X ", &TM::x).always(),
    bareRow("Y ", &TM::y).always(),
    bareRow("Image ", &TM::image).always(),
    bareRow("Height ", &TM::height).always(),
    bareRow("Width ", &TM::width).always(),
    bareRow("ImageLeftEdge ", &TM::imageLeftEdge),
    bareRow("ImageRightEdge ", &TM::imageRightEdge),
    bareRow("ImageTopEdge ", &TM::imageTopEdge),
    bareRow("ImageBottomEdge ", &TM::imageBottomEdge),
    bareRow("AlphaTransparency ", &TM::alphaTransparency),
    bareRow("HueColor ", &TM::hueColor),
    bareRow("HueIntensity ", &TM::hueIntensity),
    bareRow("SaturationIntensity ", &TM::saturationIntensity),
    // Left out at ".left" although the field starts at ".right": a fresh record writes the direction
    // ".right", and ".left" is the one choice that writes no line. Do not align the two.
    bareRow("ButtonDirection ", &TM::buttonDirection).leftOutAtValue(".left"),
    bareRow("ButtonXSpacing ", &TM::buttonXSpacing),
    bareRow("ButtonYSpacing ", &TM::buttonYSpacing),
    bareRow("MaxButtonHeight ", &TM::maxButtonHeight),
    bareRow("MaxButtonWidth ", &TM::maxButtonWidth),
    bareRow("LeftBorder ", &TM::leftBorder),
    bareRow("RightBorder ", &TM::rightBorder),
    bareRow("TopBorder ", &TM::topBorder),
    bareRow("BottomBorder ", &TM::bottomBorder),
    flagRow("ShowIcon", &TM::showIcon),
    flagRow("ShowText", &TM::showText),
};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<TM> kRules[] = {
    ruleFor(&TM::buttonDirection).fixed(kButtonDirections),
    ruleFor(&TM::imageLeftEdge).digits(),
    ruleFor(&TM::imageRightEdge).digits(),
    ruleFor(&TM::imageTopEdge).digits(),
    ruleFor(&TM::imageBottomEdge).digits(),
    ruleFor(&TM::saturationIntensity).digits().most(3),
    ruleFor(&TM::hueColor).capitals().most(6),
    ruleFor(&TM::hueIntensity).digits().most(3),
    ruleFor(&TM::alphaTransparency).most(3),
};
} // namespace taskbarrows

// The line prefix of every taskbar setting: the taskbar's name, or "Strand" for an unnamed taskbar.
std::string taskbarPrefix(const TaskbarMainSettings& settings);

// Appends the "Taskbar Settings" section: the named-taskbar declaration, the switches, placement and look.
void appendTaskbarSettings(std::string& text, std::string_view prefix, const TaskbarMainSettings& settings);

} // namespace corvid
