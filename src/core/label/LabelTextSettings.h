#pragma once

#include <string>
#include <string_view>

#include "SectionRows.h"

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

    bool operator==(const LabelTextSettings&) const = default;
};

inline constexpr std::string_view kLabelTextHeading = "; ----------------Label Text Settings----------------";

namespace textrows {
using T = LabelTextSettings;

// The hover-link markup: the markup before and after the link joined by a semicolon, written with a
// text only.
void writeHrefHover(SettingsLine& line, std::string_view key, const T& t);
bool readHrefHover(T& t, std::string_view value);

constexpr bool notGhosted(const T&, const OuterSwitches& o) {
    return o.ghosted == 0;
}
constexpr bool shadowOn(const T& t, const OuterSwitches&) {
    return t.fontShadow == 1;
}

// The lines of the "Label Text Settings" section after its heading, in the order they are written.
// A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<T> kRows[] = {
    flagRow("NoEscapeSequence", &T::noEscapeSequence),
    quotedRow("Text ", &T::text),
    irregularRow("HrefHoverConfig ", LineForm::Quoted, writeHrefHover, readHrefHover, &T::hrefHoverPre)
        .carrying(&T::hrefHoverPost),
    quotedRow("Font ", &T::font),
    quotedRow("FontColor ", &T::fontColor),
    quotedRow("FontHeight ", &T::fontHeight),
    quotedRow("Align ", &T::align),
    quotedRow("VertAlign ", &T::vertAlign),
    quotedRow("TopBorder ", &T::topBorder),
    quotedRow("BottomBorder ", &T::bottomBorder),
    quotedRow("LeftBorder ", &T::leftBorder),
    quotedRow("RightBorder ", &T::rightBorder),
    bracketedRow("Scroll ", &T::scroll),
    quotedRow("ScrollInterval ", &T::scrollInterval),
    quotedRow("ScrollPad ", &T::scrollPad),
    quotedRow("ScrollSpeed ", &T::scrollSpeed),
    flagRow("BalloonToolTip", &T::balloonToolTip).when(notGhosted),
    quotedRow("Tooltip ", &T::tooltip).when(notGhosted),
    quotedRow("TooltipMaxWidth ", &T::tooltipMaxWidth).when(notGhosted),
    quotedRow("UpdateIntervall ", &T::updateInterval),
    flagRow("FontBold ", &T::fontBold),
    flagRow("AutoLineBreak", &T::autoLineBreak),
    bareRow("NewLineSpace ", &T::newLineSpace),
    flagRow("FontItalic", &T::fontItalic),
    flagRow("FontShadow", &T::fontShadow),
    quotedRow("FontShadowX ", &T::fontShadowX).always().when(shadowOn),
    quotedRow("FontShadowY ", &T::fontShadowY).always().when(shadowOn),
    quotedRow("FontShadowColor ", &T::fontShadowColor).always().when(shadowOn),
    switchRow("FontSmoothing ", &T::fontSmoothing, "", "FALSE"),
    flagRow("FontUnderline", &T::fontUnderline),
    flagRow("UpdateAlways", &T::updateAlways),
    flagRow("UseFahrenheit ", &T::useFahrenheit),
};

inline constexpr std::string_view kScrollDirections[] = {"horizontal", "horizontal-right", "vertical", "vertical-up"};
inline constexpr std::string_view kAligns[] = {"left", "right", "center"};
inline constexpr std::string_view kVertAligns[] = {"top", "bottom", "center"};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<T> kRules[] = {
    ruleFor(&T::fontColor).capitals().most(6), ruleFor(&T::leftBorder).digits(),
    ruleFor(&T::rightBorder).digits(),         ruleFor(&T::topBorder).digits(),
    ruleFor(&T::bottomBorder).digits(),        ruleFor(&T::scroll).fixed(kScrollDirections),
    ruleFor(&T::scrollSpeed).digits(),         ruleFor(&T::scrollInterval).digits(),
    ruleFor(&T::scrollPad).digits(),           ruleFor(&T::align).fixed(kAligns),
    ruleFor(&T::vertAlign).fixed(kVertAligns), ruleFor(&T::updateInterval).digits(),
    ruleFor(&T::tooltipMaxWidth).digits(),     ruleFor(&T::fontShadowColor).digits().capitals().most(6),
    ruleFor(&T::fontShadowX).digits().most(1), ruleFor(&T::fontShadowY).digits().most(1),
    ruleFor(&T::newLineSpace).digits(),
};
} // namespace textrows

// Appends the "Label Text Settings" section with `prefix` (the label name) before every line but
// the heading. `ghosted` is the "Ghosted Image" flag of the main settings; it drops the tooltip lines.
void appendLabelTextSettings(std::string& text, std::string_view prefix, const LabelTextSettings& settings,
                             int ghosted);

} // namespace corvid
