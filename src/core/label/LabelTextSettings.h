#pragma once

#include <string>
#include <string_view>

namespace corvid {

// The record behind the Text page: the label's text, hover-link markup, font, shadow, alignment,
// inner borders, scrolling, tooltip, update timing and temperature unit. Flags hold 0 or 1.
struct LabelTextSettings {
    int fontBold = 0;
    std::string fontColor = "000000";
    std::string font = "Arial";
    std::string align = "center";
    int autoLineBreak = 0;
    std::string bottomBorder = "0";
    std::string fontHeight = "15";
    int fontItalic = 0;
    int fontShadow = 0;
    std::string fontShadowColor = "808080";
    std::string fontShadowX = "1";
    std::string fontShadowY = "1";
    int fontSmoothing = 1;
    int fontUnderline = 0;
    std::string leftBorder = "0";
    std::string rightBorder = "0";
    std::string scroll;
    std::string scrollInterval = "100";
    std::string scrollPad = "10";
    std::string scrollSpeed = "1";
    std::string text;
    std::string tooltip;
    std::string tooltipMaxWidth = "300";
    std::string topBorder = "0";
    int updateAlways = 0;
    std::string updateInterval = "1000";
    int useFahrenheit = 0;
    std::string vertAlign = "center";
    int balloonToolTip = 0;
    std::string newLineSpace;
    int noEscapeSequence = 0;
    std::string hrefHoverPost;
    std::string hrefHoverPre;
};

// Appends the "Label Text Settings" section with `prefix` (the label name) before every line but
// the heading. `ghosted` is the "Ghosted Image" flag of the main settings; it drops the tooltip lines.
void appendLabelTextSettings(std::string& text, std::string_view prefix, const LabelTextSettings& settings,
                             int ghosted);

} // namespace corvid
