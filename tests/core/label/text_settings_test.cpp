/*
 * Runs appendLabelTextSettings against expected text, starting from a default LabelTextSettings
 * and changing the fields under test. The table's cases share one body: an edit function changes
 * the record, the section is appended to a string that already holds a line, and the result must
 * be that line, the heading and the lines of the case. A field left at its default adds no line,
 * so a case lists just what its edit brings out. Three further tests call the function directly,
 * for another label name, for ghosted labels and for unusual names.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestText.h"
#include "label/LabelTextSettings.h"

namespace corvid {
namespace {

// Stands first in the expected text even when no setting differs from its default. ClockExample
// spells the same heading out as a literal, so a change of wording has to be made in both places.
constexpr const char* kHeading = "; ----------------Label Text Settings----------------\r\n";

// One row of the table. The name becomes the suffix of the test's name, so it must be unique
// within the suite and made of characters GoogleTest accepts there, which rules out blanks and
// hyphens.
struct TextCase {
    const char* name;
    // A plain function pointer: a lambda converts to it as long as it captures nothing, so an edit
    // has to carry its values as literals.
    void (*edit)(LabelTextSettings&);
    std::string lines; // what follows the heading, label name "Label", not ghosted
};

class TextSettingsSection : public ::testing::TestWithParam<TextCase> {};

// The edit works on a fresh record for each case, so no case can see the changes of another.
TEST_P(TextSettingsSection, WritesTheLinesOfItsTable) {
    LabelTextSettings settings;
    GetParam().edit(settings);
    // The string is not empty at the start, which shows that the section is appended and that
    // earlier content stays in place.
    std::string text = "kept\r\n";
    // The last argument is the ghosted value. With 0 the tooltip lines are written, which the
    // tooltip cases of the table rely on.
    appendLabelTextSettings(text, "Label", settings, 0);
    EXPECT_SAME_LINES(text, std::string("kept\r\n") + kHeading + GetParam().lines);
}

// The key spellings are part of the expected output, including "UpdateIntervall" with its double l
// and the blank after "FontBold" and "UseFahrenheit". Flag lines have no value, most values stand
// in quotes, the scroll value in brackets and the new-line space bare.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSettingsSection,
    ::testing::Values(
        TextCase{"Defaults", [](LabelTextSettings&) {}, ""},
        // One field off its default: the one line it feeds.
        TextCase{"NoEscapeSequence", [](LabelTextSettings& s) { s.noEscapeSequence = 1; },
                 "LabelNoEscapeSequence\r\n"},
        TextCase{"Text", [](LabelTextSettings& s) { s.text = "Hello"; }, "LabelText \"Hello\"\r\n"},
        TextCase{"Font", [](LabelTextSettings& s) { s.font = "Tahoma"; }, "LabelFont \"Tahoma\"\r\n"},
        TextCase{"FontColorFromChooser", [](LabelTextSettings& s) { s.fontColor = "ff0000"; },
                 "LabelFontColor \"ff0000\"\r\n"},
        TextCase{"FontHeight", [](LabelTextSettings& s) { s.fontHeight = "20"; }, "LabelFontHeight \"20\"\r\n"},
        TextCase{"Align", [](LabelTextSettings& s) { s.align = "left"; }, "LabelAlign \"left\"\r\n"},
        TextCase{"VertAlign", [](LabelTextSettings& s) { s.vertAlign = "top"; }, "LabelVertAlign \"top\"\r\n"},
        TextCase{"Borders",
                 [](LabelTextSettings& s) {
                     // Assigned as left, right, top, bottom but expected as top, bottom, left,
                     // right: the order of the lines belongs to the section and not to the edit.
                     // The four values differ, so a mix-up of two borders would show.
                     s.leftBorder = "3";
                     s.rightBorder = "4";
                     s.topBorder = "1";
                     s.bottomBorder = "2";
                 },
                 "LabelTopBorder \"1\"\r\nLabelBottomBorder \"2\"\r\nLabelLeftBorder \"3\"\r\nLabelRightBorder \"4\"\r\n"},
        TextCase{"ScrollInBrackets", [](LabelTextSettings& s) { s.scroll = "vertical-up"; },
                 "LabelScroll [vertical-up]\r\n"},
        TextCase{"ScrollTiming",
                 [](LabelTextSettings& s) {
                     // Set as speed, pad, interval and expected as interval, pad, speed. No scroll
                     // value is set, so the timing lines do not depend on a Scroll line.
                     s.scrollSpeed = "2";
                     s.scrollPad = "5";
                     s.scrollInterval = "50";
                 },
                 "LabelScrollInterval \"50\"\r\nLabelScrollPad \"5\"\r\nLabelScrollSpeed \"2\"\r\n"},
        TextCase{"TooltipLines",
                 [](LabelTextSettings& s) {
                     // The balloon flag is expected before the tooltip text although it is set
                     // after it.
                     s.tooltip = "Time";
                     s.balloonToolTip = 1;
                     s.tooltipMaxWidth = "200";
                 },
                 "LabelBalloonToolTip\r\nLabelTooltip \"Time\"\r\nLabelTooltipMaxWidth \"200\"\r\n"},
        TextCase{"TooltipWidthWithoutTooltip", [](LabelTextSettings& s) { s.tooltipMaxWidth = "100"; },
                 "LabelTooltipMaxWidth \"100\"\r\n"},
        TextCase{"UpdateIntervallKey", [](LabelTextSettings& s) { s.updateInterval = "500"; },
                 "LabelUpdateIntervall \"500\"\r\n"},
        TextCase{"FontBoldKeepsItsBlank", [](LabelTextSettings& s) { s.fontBold = 1; }, "LabelFontBold \r\n"},
        TextCase{"AutoLineBreak", [](LabelTextSettings& s) { s.autoLineBreak = 1; }, "LabelAutoLineBreak\r\n"},
        TextCase{"NewLineSpaceBare", [](LabelTextSettings& s) { s.newLineSpace = "2"; }, "LabelNewLineSpace 2\r\n"},
        TextCase{"FontItalic", [](LabelTextSettings& s) { s.fontItalic = 1; }, "LabelFontItalic\r\n"},
        TextCase{"ShadowAtDefaultsWritesAllFour", [](LabelTextSettings& s) { s.fontShadow = 1; },
                 "LabelFontShadow\r\nLabelFontShadowX \"1\"\r\nLabelFontShadowY \"1\"\r\n"
                 "LabelFontShadowColor \"808080\"\r\n"},
        TextCase{"ShadowValuesEmpty",
                 [](LabelTextSettings& s) {
                     // With the shadow on, its three values are written whatever they hold, so an
                     // emptied offset or colour gives a pair of quotes instead of dropping its
                     // line.
                     s.fontShadow = 1;
                     s.fontShadowX = "";
                     s.fontShadowY = "2";
                     s.fontShadowColor = "";
                 },
                 "LabelFontShadow\r\nLabelFontShadowX \"\"\r\nLabelFontShadowY \"2\"\r\nLabelFontShadowColor \"\"\r\n"},
        TextCase{"ShadowOffLeavesShadowValuesOut",
                 [](LabelTextSettings& s) {
                     // The shadow flag stays at its default here, so both values differ from their
                     // defaults and still give no line.
                     s.fontShadowX = "3";
                     s.fontShadowColor = "FFFFFF";
                 },
                 ""},
        TextCase{"ShadowNeitherZeroNorOne",
                 [](LabelTextSettings& s) {
                     // A 2 does not count as on: the flag line is missing, and the changed X
                     // offset goes with it.
                     s.fontShadow = 2;
                     s.fontShadowX = "3";
                 },
                 ""},
        TextCase{"SmoothingOffWritesFalse", [](LabelTextSettings& s) { s.fontSmoothing = 0; },
                 "LabelFontSmoothing FALSE\r\n"},
        TextCase{"SmoothingNeitherZeroNorOne", [](LabelTextSettings& s) { s.fontSmoothing = 2; }, ""},
        TextCase{"FontUnderline", [](LabelTextSettings& s) { s.fontUnderline = 1; }, "LabelFontUnderline\r\n"},
        TextCase{"UpdateAlways", [](LabelTextSettings& s) { s.updateAlways = 1; }, "LabelUpdateAlways\r\n"},
        TextCase{"UseFahrenheitKeepsItsBlank", [](LabelTextSettings& s) { s.useFahrenheit = 1; },
                 "LabelUseFahrenheit \r\n"},
        TextCase{"FlagsOtherThanOneWriteNothing",
                 [](LabelTextSettings& s) {
                     // Four flags get 2 and the other four get -1. Both are non-zero, so a writer
                     // that tested for non-zero instead of for exactly 1 would fail here.
                     s.noEscapeSequence = s.balloonToolTip = s.fontBold = s.autoLineBreak = 2;
                     s.fontItalic = s.fontUnderline = s.updateAlways = s.useFahrenheit = -1;
                 },
                 ""},
        // Hover-link markup goes with the text only.
        TextCase{"HrefMarkupWithoutTextWritesNothing", [](LabelTextSettings& s) { s.hrefHoverPre = "<b><u>"; }, ""},
        TextCase{"HrefBothHalves",
                 [](LabelTextSettings& s) {
                     // A text is set, which lets the markup line appear. The two halves go into
                     // one quoted value with a semicolon between them.
                     s.text = "[a]";
                     s.hrefHoverPre = "<b><u>";
                     s.hrefHoverPost = "</u></b>";
                 },
                 "LabelText \"[a]\"\r\nLabelHrefHoverConfig \"<b><u>;</u></b>\"\r\n"},
        TextCase{"HrefPostOnly",
                 [](LabelTextSettings& s) {
                     // The semicolon is written even when the first half is empty; it marks which
                     // half the markup belongs to, so the value begins with it.
                     s.text = "x";
                     s.hrefHoverPost = "</u></b>";
                 },
                 "LabelText \"x\"\r\nLabelHrefHoverConfig \";</u></b>\"\r\n"},
        TextCase{"HrefPreOnly",
                 [](LabelTextSettings& s) {
                     // The mirror case: with the second half empty the value ends in the
                     // semicolon.
                     s.text = "x";
                     s.hrefHoverPre = "<i>";
                 },
                 "LabelText \"x\"\r\nLabelHrefHoverConfig \"<i>;\"\r\n"},
        // Near-misses of the default literals are not defaults.
        TextCase{"NearMisses",
                 [](LabelTextSettings& s) {
                     // An added blank, another case or a leading zero is enough to bring out a
                     // line. Comparing as numbers or without regard to case would drop some of
                     // these: "0100" has the value 100 but is a different text.
                     s.fontHeight = "15 ";
                     s.align = "Center";
                     s.vertAlign = "CENTER";
                     s.font = "arial";
                     s.scrollInterval = "0100";
                     s.updateInterval = " 1000";
                 },
                 "LabelFont \"arial\"\r\nLabelFontHeight \"15 \"\r\nLabelAlign \"Center\"\r\n"
                 "LabelVertAlign \"CENTER\"\r\nLabelScrollInterval \"0100\"\r\nLabelUpdateIntervall \" 1000\"\r\n"},
        TextCase{"EmptiedFieldsDifferFromDefaults",
                 [](LabelTextSettings& s) {
                     // Empty is a value like any other here. Since these five fields have defaults
                     // that are not empty, clearing them gives five lines with empty quotes.
                     s.fontHeight = "";
                     s.fontColor = "";
                     s.topBorder = "";
                     s.scrollSpeed = "";
                     s.tooltipMaxWidth = "";
                 },
                 "LabelFontColor \"\"\r\nLabelFontHeight \"\"\r\nLabelTopBorder \"\"\r\nLabelScrollSpeed \"\"\r\n"
                 "LabelTooltipMaxWidth \"\"\r\n"},
        TextCase{"EmptiedFieldsWithEmptyDefaults",
                 [](LabelTextSettings& s) {
                     // The counterpart of the case above: these four are empty by default, so
                     // setting them to empty changes nothing and no line follows.
                     s.tooltip = "";
                     s.text = "";
                     s.scroll = "";
                     s.newLineSpace = "";
                 },
                 ""},
        TextCase{"ValuesWrittenUnchanged",
                 [](LabelTextSettings& s) {
                     // Quotes and semicolons inside a value are not escaped, and the trailing
                     // blank stays. The hex escapes are single bytes above the ASCII range, which
                     // must come out as the same bytes.
                     s.text = "say \"hi\"; \xe4\xf6 ";
                     s.tooltip = " \"t\" ";
                     // This value is written without surrounding quotes, so the quotes in the
                     // expected line are its own.
                     s.newLineSpace = "2 \"x\"";
                     s.scroll = "a;b";
                 },
                 "LabelText \"say \"hi\"; \xe4\xf6 \"\r\nLabelScroll [a;b]\r\nLabelTooltip \" \"t\" \"\r\n"
                 "LabelNewLineSpace 2 \"x\"\r\n"},
        TextCase{"EveryLineInOrder",
                 [](LabelTextSettings& s) {
                     // The fields are set roughly from the last line to the first, so output that
                     // followed the order of assignment would not match. The shadow offsets and
                     // colour are not set, yet their lines appear with the defaults "1", "1" and
                     // "808080" because the shadow is on.
                     s.useFahrenheit = s.updateAlways = s.fontUnderline = 1;
                     // Smoothing works the other way round from the flags near it: 0 is the value
                     // that gives a line, with the word FALSE.
                     s.fontSmoothing = 0;
                     s.fontShadow = s.fontItalic = s.autoLineBreak = s.fontBold = 1;
                     s.newLineSpace = "4";
                     s.updateInterval = "60000";
                     s.tooltipMaxWidth = "250";
                     s.tooltip = "tip";
                     s.balloonToolTip = 1;
                     s.scrollSpeed = "3";
                     s.scrollPad = "20";
                     s.scrollInterval = "10";
                     s.scroll = "horizontal";
                     s.rightBorder = "4";
                     s.leftBorder = "3";
                     s.bottomBorder = "2";
                     s.topBorder = "1";
                     s.vertAlign = "bottom";
                     s.align = "right";
                     s.fontHeight = "12";
                     s.fontColor = "FFFFFF";
                     s.font = "Verdana";
                     // The markup is set before the text it depends on. That is harmless because
                     // the section is written after the whole edit has run, but without the text
                     // set below its line would be missing.
                     s.hrefHoverPre = "<b>";
                     s.hrefHoverPost = "</b>";
                     s.text = "T";
                     s.noEscapeSequence = 1;
                 },
                 "LabelNoEscapeSequence\r\nLabelText \"T\"\r\nLabelHrefHoverConfig \"<b>;</b>\"\r\n"
                 "LabelFont \"Verdana\"\r\nLabelFontColor \"FFFFFF\"\r\nLabelFontHeight \"12\"\r\n"
                 "LabelAlign \"right\"\r\nLabelVertAlign \"bottom\"\r\nLabelTopBorder \"1\"\r\n"
                 "LabelBottomBorder \"2\"\r\nLabelLeftBorder \"3\"\r\nLabelRightBorder \"4\"\r\n"
                 "LabelScroll [horizontal]\r\nLabelScrollInterval \"10\"\r\nLabelScrollPad \"20\"\r\n"
                 "LabelScrollSpeed \"3\"\r\nLabelBalloonToolTip\r\nLabelTooltip \"tip\"\r\n"
                 "LabelTooltipMaxWidth \"250\"\r\nLabelUpdateIntervall \"60000\"\r\nLabelFontBold \r\n"
                 "LabelAutoLineBreak\r\nLabelNewLineSpace 4\r\nLabelFontItalic\r\nLabelFontShadow\r\n"
                 "LabelFontShadowX \"1\"\r\nLabelFontShadowY \"1\"\r\nLabelFontShadowColor \"808080\"\r\n"
                 "LabelFontSmoothing FALSE\r\nLabelFontUnderline\r\nLabelUpdateAlways\r\nLabelUseFahrenheit \r\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A whole section under another label name, with everything written out. Four changed fields give
// seven lines after the heading, since turning the shadow on brings its two offsets and its colour
// along.
TEST(TextSettings, ClockExample) {
    LabelTextSettings settings;
    settings.text = "Hello";
    settings.font = "Tahoma";
    settings.fontShadow = 1;
    settings.fontSmoothing = 0;
    // Starting from an empty string shows that the heading comes first, with no blank line before
    // it.
    std::string text;
    appendLabelTextSettings(text, "Clock", settings, 0);
    EXPECT_SAME_LINES(text, "; ----------------Label Text Settings----------------\r\n"
                            "ClockText \"Hello\"\r\n"
                            "ClockFont \"Tahoma\"\r\n"
                            "ClockFontShadow\r\n"
                            "ClockFontShadowX \"1\"\r\n"
                            "ClockFontShadowY \"1\"\r\n"
                            "ClockFontShadowColor \"808080\"\r\n"
                            "ClockFontSmoothing FALSE\r\n");
}

// With ghosted at 0 the three tooltip fields set here would give three lines. The text and the
// update interval are the controls, since their lines stand on either side of the tooltip lines
// and must both remain.
TEST(TextSettings, GhostedLeavesOutTheTooltipLinesOnly) {
    LabelTextSettings settings;
    settings.tooltip = "Time";
    settings.balloonToolTip = 1;
    settings.tooltipMaxWidth = "200";
    settings.updateInterval = "500";
    settings.text = "x";
    // Both 1 and 2 leave the tooltip lines out, unlike the flags of the record, which count as on
    // only at 1.
    for (int ghosted : {1, 2}) {
        std::string text;
        appendLabelTextSettings(text, "Label", settings, ghosted);
        EXPECT_SAME_LINES(text, std::string(kHeading) + "LabelText \"x\"\r\nLabelUpdateIntervall \"500\"\r\n")
            << "ghosted " << ghosted;
    }
}

// The name goes directly before each key, with no separator and no change, while the heading does
// not carry it. An empty name therefore leaves lines that start with the bare key, such as
// FontBold.
TEST(TextSettings, PrefixIsTheLabelNameAsItStands) {
    LabelTextSettings settings;
    settings.fontBold = 1;
    settings.text = "t";
    // Quotes and a blank in the name are not escaped. In the last name the hex escape ends before
    // the r, which is not a hex digit; a following letter from a to f would be taken into the
    // escape.
    for (const char* name : {"", "My \"Label\"", "\xc4rger"}) {
        std::string text;
        appendLabelTextSettings(text, name, settings, 0);
        EXPECT_SAME_LINES(text, std::string(kHeading) + name + "Text \"t\"\r\n" + name + "FontBold \r\n");
    }
}

} // namespace
} // namespace corvid
