#include "label/LabelMainSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "SettingsLine.h"
#include "label/LabelHookSettings.h"

namespace corvid {

namespace {

// Whether `value` equals `literal` when letters are compared without regard to case.
bool equalsIgnoringCase(std::string_view value, std::string_view literal) {
    return std::ranges::equal(value, literal,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

void appendLabelMainSettings(std::string& text, const LabelMainSettings& settings, const LabelHookSettings& hook) {
    const LabelMainSettings& s = settings;
    SettingsLine line(text, s.labelName);
    const bool hasHoverOrPressedImage = !s.hoverImage.empty() || !s.pressedImage.empty();
    const bool paintsHoverOrPressed = s.paintPressed == 1 || s.paintHover == 1;
    // The field starts as "none" while its list offers "None"; both mean no overblending, so this one
    // comparison ignores letter case. Keep it so: an exact test would write the default as a style.
    const bool overblendChosen = s.transparencyMode != "true" && !equalsIgnoringCase(s.overblendStyle, "none");

    line.heading("; ----------------Label Main Settings----------------");
    if (!s.addToGroup.empty()) line.quoted("AddToGroup ", s.addToGroup);
    line.quoted("X ", s.x);
    line.quoted("Y ", s.y);
    line.quoted("Width ", s.width);
    line.quoted("Height ", s.height);
    if (!s.autoWidthMode.empty()) line.quoted("AutoWidthMode ", s.autoWidthMode);
    if (!s.autoHeightMode.empty()) line.quoted("AutoHeightMode ", s.autoHeightMode);
    if (!s.autoMaxHeight.empty()) line.quoted("AutoMaxHeight ", s.autoMaxHeight);
    if (!s.autoMaxWidth.empty()) line.quoted("AutoMaxWidth ", s.autoMaxWidth);
    if ((s.alphaMap == 0 || s.solidPainting == 1) &&
        (s.normalBorderMethod != ".none" || s.hoverBorderMethod != ".none" || s.pressedBorderMethod != ".none"))
        line.bareValues("BorderMethod ", {s.normalBorderMethod, s.hoverBorderMethod, s.pressedBorderMethod});

    if (s.solidPainting == 0) {
        line.quoted("Image ", s.image);
        if (s.ghosted == 0 && !s.hoverImage.empty()) line.quoted("HoverImage ", s.hoverImage);
        if (s.ghosted == 0 && !s.pressedImage.empty()) line.quoted("PressedImage ", s.pressedImage);
        if (s.ghosted == 0 && hasHoverOrPressedImage && overblendChosen)
            line.quoted("OverblendStyle ", s.overblendStyle);
        if (s.imageMode != "stretch") line.quoted("ImageMode ", s.imageMode);
        if (s.imageBottomEdge != "0") line.quoted("ImageBottomEdge ", s.imageBottomEdge);
        if (s.imageLeftEdge != "0") line.quoted("ImageLeftEdge ", s.imageLeftEdge);
        if (s.imageRightEdge != "0") line.quoted("ImageRightEdge ", s.imageRightEdge);
        if (s.imageTopEdge != "0") line.quoted("ImageTopEdge ", s.imageTopEdge);
    }

    if (s.solidPainting == 1) {
        if (s.paintNormal == 1)
            line.bareValues("SolidPaintingColors ",
                            {s.normalBgColor, s.normalLightBorderColor, s.normalDarkBorderColor});
        if (s.ghosted == 0 && s.paintHover == 1)
            line.bareValues("SolidPaintingHoverColors ",
                            {s.hoverBgColor, s.hoverLightBorderColor, s.hoverDarkBorderColor});
        if (s.ghosted == 0 && s.paintPressed == 1)
            line.bareValues("SolidPaintingPressedColors ",
                            {s.pressedBgColor, s.pressedLightBorderColor, s.pressedDarkBorderColor});
        if (s.ghosted == 0 && paintsHoverOrPressed && overblendChosen) line.quoted("OverblendStyle ", s.overblendStyle);
        // Compared with "1" although the field starts at "0": solid painting with the page's defaults
        // writes the bevel size 0 on purpose. Do not align the literal with the default.
        if (s.bevelSize != "1") line.bare("SolidPaintingBevelSize ", s.bevelSize);
    }

    if (s.alphaMap == 0 && !s.hueColor.empty()) line.quoted("HueColor ", s.hueColor);
    if (s.alphaMap == 0 && s.hueIntensity != "255") line.quoted("HueIntensity ", s.hueIntensity);
    if (s.alphaMap == 0 && s.saturationIntensity != "255") line.quoted("SaturationIntensity ", s.saturationIntensity);
    if (s.alphaMap == 0 && s.transparencyMode != "true") line.quoted("TransparencyMode ", s.transparencyMode);
    if (hook.hookIntoBox == 0 && s.alphaTransparency != "255") line.quoted("AlphaTransparency ", s.alphaTransparency);

    if (hook.hookIntoBox == 0 && s.moveable == 1) {
        line.key("Moveable ");
        if (s.moveButton != "left") line.quoted("MoveButton ", s.moveButton);
        if (s.moveModifierKey != "ctrl") line.quoted("MoveModifierKey ", s.moveModifierKey);
        if (s.snapLabel == 1) line.bareValues("SnapTo ", {s.snapDistance, s.snapTo});
    }

    if (s.alwaysOnTop == 1) line.key("AlwaysOnTop");
    if (s.solidPainting == 0 && s.alphaMap == 1) line.key("AlphaMap");
    if (hook.hookIntoBox == 0 && s.alphaFade == 1) line.key("AlphaFade");
    if (s.dropShadow == 1) line.key("DropShadow");
    if (s.focusOnEnter == 1) line.key("FocusOnEnter");
    if (s.ghosted == 1) line.key("Ghosted");
    if (s.startHidden == 1) line.key("StartHidden");
    if (s.ghosted == 0 && !s.cursor.empty()) line.bare("Cursor ", s.cursor);
}

} // namespace corvid
