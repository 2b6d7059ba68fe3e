#include "taskbar/TaskbarMainSettings.h"

#include "SettingsLine.h"

namespace corvid {

std::string taskbarPrefix(const TaskbarMainSettings& settings) {
    return settings.taskbarName.empty() ? std::string("Strand") : settings.taskbarName;
}

void appendTaskbarSettings(std::string& text, std::string_view prefix, const TaskbarMainSettings& s) {
    SettingsLine unprefixed(text);
    SettingsLine line(text, prefix);
    unprefixed.heading("; --------------Taskbar Settings--------------");
    if (!s.taskbarName.empty()) unprefixed.bare("*Strand ", s.taskbarName);
    if (s.alwaysOnTop == 1) line.key("AlwaysOnTop");
    if (s.startHidden == 1) line.key("StartHidden");
    if (s.noCreateAtStartup == 1) line.key("NoCreateAtStartup");
    if (s.focusOnEnter == 1) line.key("FocusOnEnter");
    if (s.loadInBox == 1) line.key("LoadInBox");
    if (s.transparencyMode == 1) line.key("TransparencyMode");
    if (s.updateIntervall == 1) line.key("UpdateIntervall");
    if (s.showTooltip == 1) line.key("ShowTooltip");
    line.bare("X ", s.x);
    line.bare("Y ", s.y);
    line.bare("Image ", s.image);
    line.bare("Height ", s.height);
    line.bare("Width ", s.width);
    if (s.imageLeftEdge != "0") line.bare("ImageLeftEdge ", s.imageLeftEdge);
    if (s.imageRightEdge != "0") line.bare("ImageRightEdge ", s.imageRightEdge);
    if (s.imageTopEdge != "0") line.bare("ImageTopEdge ", s.imageTopEdge);
    if (s.imageBottomEdge != "0") line.bare("ImageBottomEdge ", s.imageBottomEdge);
    if (s.alphaTransparency != "255") line.bare("AlphaTransparency ", s.alphaTransparency);
    if (s.hueColor != "FFFFFF") line.bare("HueColor ", s.hueColor);
    if (s.hueIntensity != "0") line.bare("HueIntensity ", s.hueIntensity);
    if (s.saturationIntensity != "255") line.bare("SaturationIntensity ", s.saturationIntensity);
    // Compared with ".left" although the field starts at ".right": a fresh record writes the direction
    // ".right", and ".left" is the one choice that writes no line. Do not align the two.
    if (s.buttonDirection != ".left") line.bare("ButtonDirection ", s.buttonDirection);
    if (s.buttonXSpacing != "0") line.bare("ButtonXSpacing ", s.buttonXSpacing);
    if (s.buttonYSpacing != "0") line.bare("ButtonYSpacing ", s.buttonYSpacing);
    if (s.maxButtonHeight != "32") line.bare("MaxButtonHeight ", s.maxButtonHeight);
    if (s.maxButtonWidth != "$resolutionx$") line.bare("MaxButtonWidth ", s.maxButtonWidth);
    if (s.leftBorder != "0") line.bare("LeftBorder ", s.leftBorder);
    if (s.rightBorder != "0") line.bare("RightBorder ", s.rightBorder);
    if (s.topBorder != "0") line.bare("TopBorder ", s.topBorder);
    if (s.bottomBorder != "0") line.bare("BottomBorder ", s.bottomBorder);
    if (s.showIcon == 1) line.key("ShowIcon");
    if (s.showText == 1) line.key("ShowText");
}

} // namespace corvid
