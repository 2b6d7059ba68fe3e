#include "label/LabelTextSettings.h"

#include "SettingsLine.h"

namespace corvid {

void appendLabelTextSettings(std::string& text, std::string_view prefix, const LabelTextSettings& settings,
                             int ghosted) {
    const LabelTextSettings& s = settings;
    SettingsLine line(text, prefix);
    const bool hasHrefMarkup = !s.hrefHoverPre.empty() || !s.hrefHoverPost.empty();

    line.heading("; ----------------Label Text Settings----------------");
    if (s.noEscapeSequence == 1) line.key("NoEscapeSequence");
    if (!s.text.empty()) line.quoted("Text ", s.text);
    if (!s.text.empty() && hasHrefMarkup) line.quoted("HrefHoverConfig ", s.hrefHoverPre + ";" + s.hrefHoverPost);
    if (s.font != "Arial") line.quoted("Font ", s.font);
    if (s.fontColor != "000000") line.quoted("FontColor ", s.fontColor);
    if (s.fontHeight != "15") line.quoted("FontHeight ", s.fontHeight);
    if (s.align != "center") line.quoted("Align ", s.align);
    if (s.vertAlign != "center") line.quoted("VertAlign ", s.vertAlign);
    if (s.topBorder != "0") line.quoted("TopBorder ", s.topBorder);
    if (s.bottomBorder != "0") line.quoted("BottomBorder ", s.bottomBorder);
    if (s.leftBorder != "0") line.quoted("LeftBorder ", s.leftBorder);
    if (s.rightBorder != "0") line.quoted("RightBorder ", s.rightBorder);
    if (!s.scroll.empty()) line.bracketed("Scroll ", s.scroll);
    if (s.scrollInterval != "100") line.quoted("ScrollInterval ", s.scrollInterval);
    if (s.scrollPad != "10") line.quoted("ScrollPad ", s.scrollPad);
    if (s.scrollSpeed != "1") line.quoted("ScrollSpeed ", s.scrollSpeed);
    if (ghosted == 0 && s.balloonToolTip == 1) line.key("BalloonToolTip");
    if (ghosted == 0 && !s.tooltip.empty()) line.quoted("Tooltip ", s.tooltip);
    if (ghosted == 0 && s.tooltipMaxWidth != "300") line.quoted("TooltipMaxWidth ", s.tooltipMaxWidth);
    if (s.updateInterval != "1000") line.quoted("UpdateIntervall ", s.updateInterval);
    if (s.fontBold == 1) line.key("FontBold ");
    if (s.autoLineBreak == 1) line.key("AutoLineBreak");
    if (!s.newLineSpace.empty()) line.bare("NewLineSpace ", s.newLineSpace);
    if (s.fontItalic == 1) line.key("FontItalic");
    if (s.fontShadow == 1) line.key("FontShadow");
    if (s.fontShadow == 1) line.quoted("FontShadowX ", s.fontShadowX);
    if (s.fontShadow == 1) line.quoted("FontShadowY ", s.fontShadowY);
    if (s.fontShadow == 1) line.quoted("FontShadowColor ", s.fontShadowColor);
    if (s.fontSmoothing == 0) line.bare("FontSmoothing ", "FALSE");
    if (s.fontUnderline == 1) line.key("FontUnderline");
    if (s.updateAlways == 1) line.key("UpdateAlways");
    if (s.useFahrenheit == 1) line.key("UseFahrenheit ");
}

} // namespace corvid
