#pragma once

#include <string>
#include <string_view>

namespace corvid {

// The Desktop page: the desktop-icon emulation's grid, icons, text, colours, mouse actions and
// pointer. A text field equal to its default writes no line (apart from the lines that are always
// written); colours are six hexadecimal digits in capitals.
struct DesktopSettings {
    std::string configFile = "$themedir$desktop.rc";
    std::string textPosition = "bottom";
    std::string alphaTransparency = "255";
    int autoCreate = 1;
    std::string cursor;
    std::string direction = "right";
    std::string font = "Arial";
    int fontBold = 0;
    std::string fontColor = "000000";
    std::string fontHeight = "15";
    std::string fontShadowX = "1";
    std::string fontShadowY = "1";
    int fontUnderline = 0;
    std::string itemHeight = "75";
    std::string hueIntensity = "255";
    std::string iconSize = "32";
    int rememberPosition = 1;
    std::string saturationIntensity = "255";
    int fontItalic = 0;
    std::string fontShadowColor = "808080";
    int startHidden = 0;
    std::string background = "FF00FF";
    std::string textSpacing = "5";
    int fontShadow = 0;
    std::string itemWidth = "100";
    std::string wrapCount;
    std::string wrapDirection = "down";
    std::string x = "5";
    std::string xSpacing = "5";
    std::string y = "5";
    std::string ySpacing = "5";
    std::string hueColor;
    std::string backgroundBorderDark = "FF00FF";
    std::string backgroundBorderLight = "FF00FF";
    int setDesktop = 0;
    int easyFocus = 0;
    std::string onLeftClick = ".move";
    int onLeftDoubleClickOpen = 1;
    std::string onMiddleClick = ".none";
    int onMiddleDoubleClickOpen = 0;
    int moveable = 1;
    std::string onRightClick = ".context";
    int onRightDoubleClickOpen = 0;
};

// The Desktop Settings section, written with the empty prefix only when the mode table lets it
// through for `mode` ("Quill", "QuillLight+Mural" and "Mural") and `setDesktop` == 1.
void appendDesktopSettings(std::string& text, std::string_view mode, const DesktopSettings& settings);

} // namespace corvid
