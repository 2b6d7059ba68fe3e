#pragma once

#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

struct LabelHookSettings;

// The record behind the "Main Settings" page: the label's name, position and size, its images or
// painted colours, colouring, transparency, moving and window behaviour. Flags hold 0 or 1; choice
// fields hold the text of their combo box; colours are six hex digits or empty.
struct LabelMainSettings {
    int alwaysOnTop = 0;
    std::string alphaTransparency = "255";
    int alphaMap = 0;
    int alphaFade = 0;
    std::string addToGroup;
    std::string autoHeightMode;
    std::string autoMaxHeight;
    std::string autoMaxWidth;
    std::string autoWidthMode;
    std::string cursor;
    int focusOnEnter = 0;
    int ghosted = 0;
    std::string height;
    std::string hoverImage;
    std::string hueColor;
    std::string hueIntensity = "255";
    std::string image;
    std::string imageBottomEdge = "0";
    std::string imageLeftEdge = "0";
    std::string imageMode = "stretch";
    std::string imageRightEdge = "0";
    std::string imageTopEdge = "0";
    std::string labelName = "Label";
    int moveable = 0;
    std::string moveButton = "left";
    std::string moveModifierKey = "ctrl";
    std::string pressedImage;
    std::string saturationIntensity = "255";
    int startHidden = 0;
    std::string transparencyMode = "true";
    int useTextEdit = 0;
    std::string width;
    std::string x;
    std::string y;
    std::string hoverBorderMethod = ".none";
    std::string normalBorderMethod = ".none";
    std::string pressedBorderMethod = ".none";
    std::string normalDarkBorderColor;
    std::string normalLightBorderColor;
    std::string normalBgColor;
    std::string bevelSize = "0"; // its line is left out for "1", not for this default
    int solidPainting = 0;
    int paintHover = 0;
    int paintNormal = 1;
    int paintPressed = 0;
    std::string hoverBgColor;
    std::string pressedBgColor;
    std::string hoverLightBorderColor;
    std::string pressedLightBorderColor;
    std::string hoverDarkBorderColor;
    std::string pressedDarkBorderColor;
    int snapLabel = 0;
    std::string snapDistance = "0";
    std::string snapTo = "Desktop";
    int dropShadow = 0;
    std::string overblendStyle = "none"; // the list shows it as "None"; its line test ignores letter case

    bool operator==(const LabelMainSettings&) const = default;
};

inline constexpr std::string_view kLabelMainHeading = "; ----------------Label Main Settings----------------";

namespace mainrows {
using M = LabelMainSettings;

// Whether `value` equals `literal` when letters are compared without regard to case.
constexpr bool equalsIgnoringCase(std::string_view value, std::string_view literal) {
    if (value.size() != literal.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(value[i]) != lower(literal[i])) return false;
    }
    return true;
}

// The field starts as "none" while its list offers "None"; both mean no overblending, so this one
// comparison ignores letter case. Keep it so: an exact test would write the default as a style.
constexpr bool overblendChosen(const M& m) {
    return m.transparencyMode != "true" && !equalsIgnoringCase(m.overblendStyle, "none");
}

constexpr bool images(const M& m, const OuterSwitches&) {
    return m.solidPainting == 0;
}
constexpr bool imagesShown(const M& m, const OuterSwitches&) {
    return m.solidPainting == 0 && m.ghosted == 0;
}
constexpr bool imageOverblend(const M& m, const OuterSwitches&) {
    return m.solidPainting == 0 && m.ghosted == 0 && (!m.hoverImage.empty() || !m.pressedImage.empty()) &&
           overblendChosen(m);
}
constexpr bool painted(const M& m, const OuterSwitches&) {
    return m.solidPainting == 1;
}
constexpr bool paintedShown(const M& m, const OuterSwitches&) {
    return m.solidPainting == 1 && m.ghosted == 0;
}
constexpr bool paintedOverblend(const M& m, const OuterSwitches&) {
    return m.solidPainting == 1 && m.ghosted == 0 && (m.paintPressed == 1 || m.paintHover == 1) && overblendChosen(m);
}
constexpr bool bordered(const M& m, const OuterSwitches&) {
    return m.alphaMap == 0 || m.solidPainting == 1;
}
constexpr bool notAlphaMapped(const M& m, const OuterSwitches&) {
    return m.alphaMap == 0;
}
constexpr bool standsAlone(const M&, const OuterSwitches& o) {
    return o.hookIntoBox == 0;
}
constexpr bool movedAlone(const M& m, const OuterSwitches& o) {
    return o.hookIntoBox == 0 && m.moveable == 1;
}
constexpr bool notGhosted(const M& m, const OuterSwitches&) {
    return m.ghosted == 0;
}

// The lines of the "Label Main Settings" section after its heading, in the order they are
// written. A line with a value is left out at its default unless the row says otherwise.
// "OverblendStyle " stands twice: after the image lines and after the painted-colour lines.
inline constexpr SectionRow<M> kRows[] = {
    quotedRow("AddToGroup ", &M::addToGroup),
    quotedRow("X ", &M::x).always(),
    quotedRow("Y ", &M::y).always(),
    quotedRow("Width ", &M::width).always(),
    quotedRow("Height ", &M::height).always(),
    quotedRow("AutoWidthMode ", &M::autoWidthMode),
    quotedRow("AutoHeightMode ", &M::autoHeightMode),
    quotedRow("AutoMaxHeight ", &M::autoMaxHeight),
    quotedRow("AutoMaxWidth ", &M::autoMaxWidth),
    // The border methods normal, hover and pressed, written while one of them is not ".none".
    bareValuesRow("BorderMethod ", &M::normalBorderMethod, &M::hoverBorderMethod, &M::pressedBorderMethod)
        .when(bordered),
    quotedRow("Image ", &M::image).always().when(images),
    quotedRow("HoverImage ", &M::hoverImage).when(imagesShown),
    quotedRow("PressedImage ", &M::pressedImage).when(imagesShown),
    quotedRow("OverblendStyle ", &M::overblendStyle).always().when(imageOverblend),
    quotedRow("ImageMode ", &M::imageMode).when(images),
    quotedRow("ImageBottomEdge ", &M::imageBottomEdge).when(images),
    quotedRow("ImageLeftEdge ", &M::imageLeftEdge).when(images),
    quotedRow("ImageRightEdge ", &M::imageRightEdge).when(images),
    quotedRow("ImageTopEdge ", &M::imageTopEdge).when(images),
    // The painted colours of each state: background, light border, dark border.
    bareValuesRow("SolidPaintingColors ", &M::normalBgColor, &M::normalLightBorderColor, &M::normalDarkBorderColor)
        .always()
        .when(painted)
        .whileFlag(&M::paintNormal, 1),
    bareValuesRow("SolidPaintingHoverColors ", &M::hoverBgColor, &M::hoverLightBorderColor, &M::hoverDarkBorderColor)
        .always()
        .when(paintedShown)
        .whileFlag(&M::paintHover, 1),
    bareValuesRow("SolidPaintingPressedColors ", &M::pressedBgColor, &M::pressedLightBorderColor,
                  &M::pressedDarkBorderColor)
        .always()
        .when(paintedShown)
        .whileFlag(&M::paintPressed, 1),
    quotedRow("OverblendStyle ", &M::overblendStyle).always().when(paintedOverblend),
    // Left out at "1" although the field starts at "0": solid painting with the page's defaults
    // writes the bevel size 0 on purpose. Do not align the two.
    bareRow("SolidPaintingBevelSize ", &M::bevelSize).leftOutAtValue("1").when(painted),
    quotedRow("HueColor ", &M::hueColor).when(notAlphaMapped),
    quotedRow("HueIntensity ", &M::hueIntensity).when(notAlphaMapped),
    quotedRow("SaturationIntensity ", &M::saturationIntensity).when(notAlphaMapped),
    quotedRow("TransparencyMode ", &M::transparencyMode).when(notAlphaMapped),
    quotedRow("AlphaTransparency ", &M::alphaTransparency).when(standsAlone),
    flagRow("Moveable ", &M::moveable).when(standsAlone),
    quotedRow("MoveButton ", &M::moveButton).when(movedAlone),
    quotedRow("MoveModifierKey ", &M::moveModifierKey).when(movedAlone),
    // The snap distance and what the label snaps to.
    bareValuesRow("SnapTo ", &M::snapDistance, &M::snapTo).always().when(movedAlone).whileFlag(&M::snapLabel, 1),
    flagRow("AlwaysOnTop", &M::alwaysOnTop),
    flagRow("AlphaMap", &M::alphaMap).when(images),
    flagRow("AlphaFade", &M::alphaFade).when(standsAlone),
    flagRow("DropShadow", &M::dropShadow),
    flagRow("FocusOnEnter", &M::focusOnEnter),
    flagRow("Ghosted", &M::ghosted),
    flagRow("StartHidden", &M::startHidden),
    bareRow("Cursor ", &M::cursor).when(notGhosted),
};

inline constexpr std::string_view kImageModes[] = {"stretch", "tile", "tile-horizontal", "tile-vertical"};
inline constexpr std::string_view kTransparencyModes[] = {"true", "fake", "false"};
// The list shows "None" where the field starts as "none" (see overblendChosen()).
inline constexpr std::string_view kOverblendStyles[] = {
    "None",        "Random",      "Pixelize",  "Border",    "HorizontalLines", "VerticalLines", "Switch(lr)",
    "Switch(rl)",  "Wave(lr)",    "Wave(rl)",  "Wave(tb)",  "Wave(bt)",        "Stretch(lr)",   "Stretch(rl)",
    "Stretch(tb)", "Stretch(bt)", "Slide(lr)", "Slide(rl)", "Slide(tb)",       "Slide(bt)"};
inline constexpr std::string_view kAutoWidthModes[] = {"left", "right", "center"};
inline constexpr std::string_view kAutoHeightModes[] = {"top", "bottom", "center"};
inline constexpr std::string_view kBorderMethods[] = {".none", "raised", "etched", "sunken", "bump"};
inline constexpr std::string_view kMoveModifierKeys[] = {".none", "ctrl", "shift", "ctrl+shift"};
inline constexpr std::string_view kMoveButtons[] = {"left", "right", "middle"};

// What the section's fields may hold; a field not listed takes any text. The auto size modes and
// the border methods offer their entries and take any text typed.
inline constexpr FieldRule<M> kRules[] = {
    ruleFor(&M::imageMode).fixed(kImageModes),
    ruleFor(&M::transparencyMode).fixed(kTransparencyModes),
    ruleFor(&M::imageLeftEdge).digits(),
    ruleFor(&M::imageRightEdge).digits(),
    ruleFor(&M::imageTopEdge).digits(),
    ruleFor(&M::imageBottomEdge).digits(),
    ruleFor(&M::overblendStyle).fixed(kOverblendStyles),
    ruleFor(&M::normalBgColor).capitals().most(6),
    ruleFor(&M::normalLightBorderColor).capitals().most(6),
    ruleFor(&M::normalDarkBorderColor).capitals().most(6),
    ruleFor(&M::hoverBgColor).capitals().most(6),
    ruleFor(&M::hoverLightBorderColor).capitals().most(6),
    ruleFor(&M::hoverDarkBorderColor).capitals().most(6),
    ruleFor(&M::pressedBgColor).capitals().most(6),
    ruleFor(&M::pressedLightBorderColor).capitals().most(6),
    ruleFor(&M::pressedDarkBorderColor).capitals().most(6),
    ruleFor(&M::autoWidthMode).offered(kAutoWidthModes),
    ruleFor(&M::autoHeightMode).offered(kAutoHeightModes),
    ruleFor(&M::normalBorderMethod).offered(kBorderMethods),
    ruleFor(&M::hoverBorderMethod).offered(kBorderMethods),
    ruleFor(&M::pressedBorderMethod).offered(kBorderMethods),
    ruleFor(&M::alphaTransparency).digits().most(3),
    ruleFor(&M::saturationIntensity).digits().most(3),
    ruleFor(&M::hueColor).capitals().most(6),
    ruleFor(&M::hueIntensity).digits().most(3),
    ruleFor(&M::moveModifierKey).fixed(kMoveModifierKeys),
    ruleFor(&M::moveButton).fixed(kMoveButtons),
};
} // namespace mainrows

// Appends the "Label Main Settings" section; every line but the heading carries `labelName` as
// its prefix. `hook` supplies whether the label sits inside a box or another label.
void appendLabelMainSettings(std::string& text, const LabelMainSettings& settings, const LabelHookSettings& hook);

} // namespace corvid
