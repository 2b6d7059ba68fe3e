#pragma once

#include <string>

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
};

// Appends the "Label Main Settings" section; every line but the heading carries `labelName` as
// its prefix. `hook` supplies whether the label sits inside a box or another label.
void appendLabelMainSettings(std::string& text, const LabelMainSettings& settings, const LabelHookSettings& hook);

} // namespace corvid
