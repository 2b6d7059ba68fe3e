/*
 * Pins down the exact text that appendDesktopSettings adds for a mode name and a set of
 * DesktopSettings. The expectations share one model: a fixed head, lines that stand before the
 * mouse actions, the six mouse-action lines, then the rest; the Mural modes drop the mouse actions
 * and a few other lines. The write helper runs the appender and hands back just the added part.
 * One suite decides when a section appears at all, a second changes a single setting or a small
 * group and compares three modes, and the closing tests change everything at once to fix the
 * complete line order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestText.h"
#include "desktop/DesktopSettings.h"

namespace corvid {
namespace {

// The four lines that open every written section at the defaults.
const std::string kHead = "; ----------------Desktop Settings----------------\r\n"
                          "ConfigFile \"$themedir$desktop.rc\"\r\n"
                          "include \"$themedir$desktop.rc\"\r\n"
                          "AutoCreate True\r\n";

// The mouse-action lines of the Quill mode at the defaults.
const std::string kClicks = "OnLeftClick .move\r\n"
                            "OnMiddleClick .none\r\n"
                            "OnRightClick .context\r\n"
                            "OnLeftDoubleClick .open\r\n"
                            "OnMiddleDoubleClick .none\r\n"
                            "OnRightDoubleClick .none\r\n";

// Quill mode: the head, the lines that stand before the mouse actions, the mouse actions, the rest.
std::string quill(const std::string& before, const std::string& after = "") {
    // With both arguments empty this is the ten-line default section. A text given as before lands
    // directly after AutoCreate, and one given as after follows OnRightDoubleClick. Nothing is
    // inserted between the pieces, so each argument has to bring its own \r\n.
    return kHead + before + kClicks + after;
}

// Appends to a text that already holds something and returns what was added. "before\r\n" is 8
// characters long, so substr(8) cuts exactly that part; the literal and the number must change
// together. A mode that writes nothing gives "", because substr accepts a start equal to the
// length. Were the text to come back shorter than 8 characters, substr would throw
// std::out_of_range and the test would fail.
std::string write(const char* mode, const DesktopSettings& settings) {
    std::string text = "before\r\n";
    appendDesktopSettings(text, mode, settings);
    return text.substr(8);
}

// ---- Section gate ----

struct GateCase {
    // Becomes the last part of the gtest name, so it has to be unique among the cases and consist
    // of letters, digits or underscores.
    const char* name;
    const char* mode;
    // 1 asks for the section; 0 suppresses it even in a mode that otherwise writes it, as
    // QuillNotTicked and MuralNotSet show.
    int setDesktop;
    const char* shape; // "quill", "mural" or "" for nothing
};

// The fixture holds no state. It only ties GateCase to the TEST_P below, which builds its settings
// afresh for each case.
class DesktopSectionGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(DesktopSectionGate, DefaultsGiveTheSectionOfTheMode) {
    DesktopSettings settings;
    settings.setDesktop = GetParam().setDesktop;
    const std::string shape = GetParam().shape;
    // Any shape other than the two names ends in the empty expectation, not just "". A misspelt
    // shape in a new case would therefore demand that nothing is written instead of failing to
    // compile.
    const std::string expected = shape == "quill" ? quill("") : shape == "mural" ? kHead : "";
    EXPECT_SAME_LINES(write(GetParam().mode, settings), expected);
}

// The mode is matched as a whole and exactly: "quill" in lower case and "Mural " with a trailing
// blank both give nothing. Names that merely contain a known one need their own entry too:
// "QuillLight" alone writes no section although it starts with "Quill", while "QuillLight+Mural"
// gets the Mural shape.
INSTANTIATE_TEST_SUITE_P(
    Gates, DesktopSectionGate,
    ::testing::Values(GateCase{"Quill", "Quill", 1, "quill"}, GateCase{"QuillNotTicked", "Quill", 0, ""},
                      GateCase{"QuillLightMural", "QuillLight+Mural", 1, "mural"},
                      GateCase{"Mural", "Mural", 1, "mural"}, GateCase{"MuralNotSet", "Mural", 0, ""},
                      GateCase{"QuillLight", "QuillLight", 1, ""}, GateCase{"Strand", "Strand", 1, ""},
                      GateCase{"LowerCaseQuill", "quill", 1, ""}, GateCase{"MuralWithBlank", "Mural ", 1, ""},
                      GateCase{"EmptyMode", "", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Spells the text out instead of using kHead and kClicks, so a slip in those shared constants,
// from which most other expectations are built, shows up here. The ten lines are the heading,
// three head lines and six mouse actions; every other setting at its default adds no line.
TEST(DesktopSection, DefaultsInQuillModeAreExactlyTenLines) {
    DesktopSettings settings;
    settings.setDesktop = 1;
    EXPECT_SAME_LINES(write("Quill", settings), "; ----------------Desktop Settings----------------\r\n"
                                                "ConfigFile \"$themedir$desktop.rc\"\r\n"
                                                "include \"$themedir$desktop.rc\"\r\n"
                                                "AutoCreate True\r\n"
                                                "OnLeftClick .move\r\n"
                                                "OnMiddleClick .none\r\n"
                                                "OnRightClick .context\r\n"
                                                "OnLeftDoubleClick .open\r\n"
                                                "OnMiddleDoubleClick .none\r\n"
                                                "OnRightDoubleClick .none\r\n");
}

// ---- One field changed at a time, in the Quill mode and in both Mural modes ----

struct FieldCase {
    std::string name;
    // Applied to settings that are at their defaults except for setDesktop, so a case only names
    // what it changes.
    std::function<void(DesktopSettings&)> change;
    // Complete expected section in Quill mode, head and mouse actions included, not just the line
    // under test.
    std::string quillText;
    // Complete expected section for both "Mural" and "QuillLight+Mural", which have to agree to
    // the character.
    std::string muralText;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FieldCase.
// Without it a failing case would be printed as a dump of the object's bytes, since FieldCase has
// no stream operator.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopSectionField : public ::testing::TestWithParam<FieldCase> {};

// setDesktop is set before the change runs, because without it no mode would write anything and
// the case would prove nothing. The same settings object then goes through all three modes, so a
// line that leaks into a Mural mode fails as surely as one missing from Quill.
TEST_P(DesktopSectionField, WritesItsLineInPlace) {
    DesktopSettings settings;
    settings.setDesktop = 1;
    GetParam().change(settings);
    EXPECT_SAME_LINES(write("Quill", settings), GetParam().quillText);
    EXPECT_SAME_LINES(write("Mural", settings), GetParam().muralText);
    EXPECT_SAME_LINES(write("QuillLight+Mural", settings), GetParam().muralText);
}

// A line written in every mode that writes the section.
FieldCase everywhere(std::string name, std::string before, std::string after,
                     std::function<void(DesktopSettings&)> change) {
    // Without mouse actions to separate them, before and after meet directly behind the head. For
    // XChanged, Quill expects head, X "6", mouse actions, and Mural expects head, X "6". A case
    // that adds its line on the wrong side of the mouse actions thus fails in Quill mode only.
    const std::string mural = kHead + before + after;
    // The braces fill FieldCase by position: name, change, quillText, muralText. Reordering its
    // members means reordering this and the other braced cases as well.
    return {std::move(name), std::move(change), quill(before, after), mural};
}

// A line that belongs to the Quill mode only.
FieldCase quillOnly(std::string name, std::string before, std::function<void(DesktopSettings&)> change) {
    // The Mural expectation is the bare head, so the case also proves that the changed setting
    // leaves no trace there.
    return {std::move(name), std::move(change), quill(before), kHead};
}

// Builds the table for the one-change suite. Cases that alter the head or the mouse actions give
// both texts in full, because the helpers have the default kHead and kClicks built in; the others
// go through everywhere or quillOnly, which place the line before or after the mouse actions.
std::vector<FieldCase> fieldCases() {
    using S = DesktopSettings;
    // Values are compared with their defaults as plain text: "05", " 5", "Right" and "arial" are
    // written just as typed, and a cleared x gives X "" instead of no line. The switches differ in
    // form: AutoCreate is always present as True or False, Moveable and RememberPosition appear
    // only as FALSE, and StartHidden or FontBold stand alone as a bare key. Background always
    // carries three colours, in the order background, light border, dark border, so changing one
    // of them writes the other two at their default FF00FF.
    return {
        {"ConfigFileCleared", [](S& s) { s.configFile.clear(); },
         "; ----------------Desktop Settings----------------\r\n"
         "ConfigFile \"\"\r\n"
         "include \"\"\r\n"
         "AutoCreate True\r\n" +
             kClicks,
         "; ----------------Desktop Settings----------------\r\n"
         "ConfigFile \"\"\r\n"
         "include \"\"\r\n"
         "AutoCreate True\r\n"},
        {"AutoCreateOff", [](S& s) { s.autoCreate = 0; },
         "; ----------------Desktop Settings----------------\r\n"
         "ConfigFile \"$themedir$desktop.rc\"\r\n"
         "include \"$themedir$desktop.rc\"\r\n"
         "AutoCreate False\r\n" +
             kClicks,
         "; ----------------Desktop Settings----------------\r\n"
         "ConfigFile \"$themedir$desktop.rc\"\r\n"
         "include \"$themedir$desktop.rc\"\r\n"
         "AutoCreate False\r\n"},
        quillOnly("MoveableOff", "Moveable FALSE\r\n", [](S& s) { s.moveable = 0; }),
        everywhere("RememberPositionOff", "RememberPosition FALSE\r\n", "", [](S& s) { s.rememberPosition = 0; }),
        everywhere("XChanged", "X \"6\"\r\n", "", [](S& s) { s.x = "6"; }),
        everywhere("XLeadingZero", "X \"05\"\r\n", "", [](S& s) { s.x = "05"; }),
        everywhere("XLeadingBlank", "X \" 5\"\r\n", "", [](S& s) { s.x = " 5"; }),
        everywhere("XCleared", "X \"\"\r\n", "", [](S& s) { s.x.clear(); }),
        everywhere("YCleared", "Y \"\"\r\n", "", [](S& s) { s.y.clear(); }),
        everywhere("ItemHeight", "ItemHeight \"750\"\r\n", "", [](S& s) { s.itemHeight = "750"; }),
        everywhere("ItemWidth", "ItemWidth \"10\"\r\n", "", [](S& s) { s.itemWidth = "10"; }),
        everywhere("XSpacingTrailingBlank", "XSpacing \"5 \"\r\n", "", [](S& s) { s.xSpacing = "5 "; }),
        everywhere("YSpacing", "YSpacing \"0\"\r\n", "", [](S& s) { s.ySpacing = "0"; }),
        everywhere("DirectionCapitalised", "Direction \"Right\"\r\n", "", [](S& s) { s.direction = "Right"; }),
        everywhere("WrapCountZero", "WrapCount \"0\"\r\n", "", [](S& s) { s.wrapCount = "0"; }),
        everywhere("WrapCountBlank", "WrapCount \" \"\r\n", "", [](S& s) { s.wrapCount = " "; }),
        everywhere("WrapDirection", "WrapDirection \"up\"\r\n", "", [](S& s) { s.wrapDirection = "up"; }),
        everywhere("IconSize", "IconSize \"16\"\r\n", "", [](S& s) { s.iconSize = "16"; }),
        quillOnly("AlphaTransparency", "AlphaTransparency \"128\"\r\n", [](S& s) { s.alphaTransparency = "128"; }),
        everywhere("StartHidden", "StartHidden\r\n", "", [](S& s) { s.startHidden = 1; }),
        quillOnly("EasyFocus", "EasyFocus\r\n", [](S& s) { s.easyFocus = 1; }),
        {"ClicksWrittenWhateverTheyHold",
         [](S& s) {
             // Single-click actions are free text and are written without quotes, unlike the other
             // text values in the section.
             s.onLeftClick = ".none";
             s.onMiddleClick = ".open";
             // An empty action does not remove the line. It leaves the key followed by its
             // separating blank, "OnRightClick ".
             s.onRightClick = "";
             // Double clicks are flags, not text: 0 is written as .none and 1 as .open. All three
             // are flipped here, since the defaults in kClicks are .open for left and .none for
             // middle and right.
             s.onLeftDoubleClickOpen = 0;
             s.onMiddleDoubleClickOpen = 1;
             s.onRightDoubleClickOpen = 1;
         },
         kHead + "OnLeftClick .none\r\n"
                 "OnMiddleClick .open\r\n"
                 "OnRightClick \r\n"
                 "OnLeftDoubleClick .none\r\n"
                 "OnMiddleDoubleClick .open\r\n"
                 "OnRightDoubleClick .open\r\n",
         kHead},
        everywhere("TextPositionCapitalised", "", "TextPosition \"Bottom\"\r\n",
                   [](S& s) { s.textPosition = "Bottom"; }),
        everywhere("FontLowerCase", "", "Font \"arial\"\r\n", [](S& s) { s.font = "arial"; }),
        everywhere("FontHeight", "", "FontHeight \"12\"\r\n", [](S& s) { s.fontHeight = "12"; }),
        everywhere("FontShadowAtDefaults", "", "FontShadow\r\n", [](S& s) { s.fontShadow = 1; }),
        everywhere("ShadowValuesWithoutShadow", "", "",
                   [](S& s) {
                       // fontShadow stays at 0, so these three changed values must add nothing and
                       // both expectations are the plain default sections.
                       s.fontShadowX = "3";
                       s.fontShadowY = "2";
                       s.fontShadowColor = "000000";
                   }),
        everywhere("ShadowValuesWithShadow", "",
                   "FontShadow\r\n"
                   "FontShadowX \"3\"\r\n"
                   "FontShadowY \"2\"\r\n"
                   "FontShadowColor \"000000\"\r\n",
                   [](S& s) {
                       // The switch makes the same three values appear, after the bare FontShadow
                       // line. With the switch alone, as in FontShadowAtDefaults, that line stands
                       // by itself because the values still equal their defaults.
                       s.fontShadow = 1;
                       s.fontShadowX = "3";
                       s.fontShadowY = "2";
                       s.fontShadowColor = "000000";
                   }),
        everywhere("FontUnderline", "", "FontUnderline\r\n", [](S& s) { s.fontUnderline = 1; }),
        everywhere("FontBold", "", "FontBold\r\n", [](S& s) { s.fontBold = 1; }),
        everywhere("FontItalic", "", "FontItalic\r\n", [](S& s) { s.fontItalic = 1; }),
        everywhere("TextSpacing", "", "TextSpacing \"8\"\r\n", [](S& s) { s.textSpacing = "8"; }),
        everywhere("SaturationIntensity", "", "SaturationIntensity \"100\"\r\n",
                   [](S& s) { s.saturationIntensity = "100"; }),
        everywhere("HueIntensityLeadingZero", "", "HueIntensity \"0255\"\r\n", [](S& s) { s.hueIntensity = "0255"; }),
        everywhere("HueColor", "", "HueColor \"00FF00\"\r\n", [](S& s) { s.hueColor = "00FF00"; }),
        everywhere("FontColorFiveDigits", "", "FontColor \"00000\"\r\n", [](S& s) { s.fontColor = "00000"; }),
        everywhere("OnlyDarkBorderBlack", "", "Background \"FF00FF\" \"FF00FF\" \"000000\"\r\n",
                   [](S& s) { s.backgroundBorderDark = "000000"; }),
        everywhere("OnlyLightBorderLowerCase", "", "Background \"FF00FF\" \"ff00ff\" \"FF00FF\"\r\n",
                   [](S& s) { s.backgroundBorderLight = "ff00ff"; }),
        everywhere("OnlyBackground", "", "Background \"00FF00\" \"FF00FF\" \"FF00FF\"\r\n",
                   [](S& s) { s.background = "00FF00"; }),
        // The pointer box stays usable in the Mural modes, so its value is written there too.
        everywhere("Cursor", "", "Cursor \"hand.cur\"\r\n", [](S& s) { s.cursor = "hand.cur"; }),
        everywhere("ValuesWrittenUnchanged", "", "Font \" My \"Font\"; \xe4\"\r\n",
                   [](S& s) { s.font = " My \"Font\"; \xe4"; }),
    };
}

// gtest calls fieldCases() during its own initialisation, not where this macro stands, and by then
// kHead and kClicks have been constructed. The case names go into the test names, so two equal
// ones would be rejected.
INSTANTIATE_TEST_SUITE_P(Fields, DesktopSectionField, ::testing::ValuesIn(fieldCases()),
                         [](const auto& info) { return info.param.name; });

// The file name appears in two lines, ConfigFile and include, and both must carry it without
// escaping: inner quotes, backslashes, the semicolon and a non-ASCII byte all come out as they
// went in.
TEST(DesktopSection, ConfigFileValueUnchangedInBothLines) {
    DesktopSettings settings;
    settings.setDesktop = 1;
    // A \x escape swallows all hex digits that follow it. Here the dot ends it; a letter from a to
    // f in that place would become part of the byte.
    settings.configFile = "C:\\my \"desk\";\xe9.rc";
    EXPECT_SAME_LINES(write("Mural", settings), "; ----------------Desktop Settings----------------\r\n"
                                                "ConfigFile \"C:\\my \"desk\";\xe9.rc\"\r\n"
                                                "include \"C:\\my \"desk\";\xe9.rc\"\r\n"
                                                "AutoCreate True\r\n");
}

// ---- Every field away from its default: the whole order ----

DesktopSettings everythingChanged() {
    // The text values all differ from one another, so a value written under a neighbouring key
    // cannot go unnoticed. The order of the assignments has no bearing on the order of the written
    // lines. A new setting belongs here and in both whole-order tests below.
    DesktopSettings s;
    s.setDesktop = 1;
    s.configFile = "my.rc";
    s.textPosition = "top";
    s.alphaTransparency = "200";
    s.autoCreate = 0;
    s.cursor = "hand.cur";
    s.direction = "left";
    s.font = "Tahoma";
    s.fontBold = 1;
    s.fontColor = "112233";
    s.fontHeight = "11";
    s.fontShadowX = "2";
    s.fontShadowY = "3";
    s.fontUnderline = 1;
    s.itemHeight = "70";
    s.hueIntensity = "128";
    s.iconSize = "48";
    s.rememberPosition = 0;
    s.saturationIntensity = "64";
    s.fontItalic = 1;
    s.fontShadowColor = "445566";
    s.startHidden = 1;
    s.background = "AAAAAA";
    s.textSpacing = "4";
    // Needed for the shadow offsets and the shadow colour set above to show up in the output at
    // all.
    s.fontShadow = 1;
    s.itemWidth = "90";
    s.wrapCount = "6";
    s.wrapDirection = "up";
    s.x = "10";
    s.xSpacing = "7";
    s.y = "20";
    s.ySpacing = "8";
    s.hueColor = "00FF00";
    // Dark is set before light here, but the Background line has light second and dark third:
    // "AAAAAA" "BBBBBB" "CCCCCC".
    s.backgroundBorderDark = "CCCCCC";
    s.backgroundBorderLight = "BBBBBB";
    s.easyFocus = 1;
    s.onLeftClick = ".open";
    // The three double-click flags are the reverse of their defaults, giving .none, .open, .open.
    s.onLeftDoubleClickOpen = 0;
    s.onMiddleClick = ".properties";
    s.onMiddleDoubleClickOpen = 1;
    s.moveable = 0;
    s.onRightClick = ".none";
    s.onRightDoubleClickOpen = 1;
    return s;
}

// The one-change cases show a line only relative to the head and the mouse actions, so the order
// among the optional lines is settled here. The result has 42 lines: 4 in the head, 15 before the
// mouse actions, the 6 actions and 17 after them.
TEST(DesktopSection, EverythingChangedInQuillModeKeepsTheLineOrder) {
    EXPECT_SAME_LINES(write("Quill", everythingChanged()), "; ----------------Desktop Settings----------------\r\n"
                                                           "ConfigFile \"my.rc\"\r\n"
                                                           "include \"my.rc\"\r\n"
                                                           "AutoCreate False\r\n"
                                                           "Moveable FALSE\r\n"
                                                           "RememberPosition FALSE\r\n"
                                                           "X \"10\"\r\n"
                                                           "Y \"20\"\r\n"
                                                           "ItemHeight \"70\"\r\n"
                                                           "ItemWidth \"90\"\r\n"
                                                           "XSpacing \"7\"\r\n"
                                                           "YSpacing \"8\"\r\n"
                                                           "Direction \"left\"\r\n"
                                                           "WrapCount \"6\"\r\n"
                                                           "WrapDirection \"up\"\r\n"
                                                           "IconSize \"48\"\r\n"
                                                           "AlphaTransparency \"200\"\r\n"
                                                           "StartHidden\r\n"
                                                           "EasyFocus\r\n"
                                                           "OnLeftClick .open\r\n"
                                                           "OnMiddleClick .properties\r\n"
                                                           "OnRightClick .none\r\n"
                                                           "OnLeftDoubleClick .none\r\n"
                                                           "OnMiddleDoubleClick .open\r\n"
                                                           "OnRightDoubleClick .open\r\n"
                                                           "TextPosition \"top\"\r\n"
                                                           "Font \"Tahoma\"\r\n"
                                                           "FontHeight \"11\"\r\n"
                                                           "FontShadow\r\n"
                                                           "FontShadowX \"2\"\r\n"
                                                           "FontShadowY \"3\"\r\n"
                                                           "FontShadowColor \"445566\"\r\n"
                                                           "FontUnderline\r\n"
                                                           "FontBold\r\n"
                                                           "FontItalic\r\n"
                                                           "TextSpacing \"4\"\r\n"
                                                           "SaturationIntensity \"64\"\r\n"
                                                           "HueIntensity \"128\"\r\n"
                                                           "HueColor \"00FF00\"\r\n"
                                                           "FontColor \"112233\"\r\n"
                                                           "Background \"AAAAAA\" \"BBBBBB\" \"CCCCCC\"\r\n"
                                                           "Cursor \"hand.cur\"\r\n");
}

// Nine of the 42 Quill lines must vanish: Moveable, AlphaTransparency, EasyFocus and the six mouse
// actions. The remaining 33 keep their relative order.
TEST(DesktopSection, EverythingChangedInMuralModesLeavesQuillLinesOut) {
    const std::string expected = "; ----------------Desktop Settings----------------\r\n"
                                 "ConfigFile \"my.rc\"\r\n"
                                 "include \"my.rc\"\r\n"
                                 "AutoCreate False\r\n"
                                 "RememberPosition FALSE\r\n"
                                 "X \"10\"\r\n"
                                 "Y \"20\"\r\n"
                                 "ItemHeight \"70\"\r\n"
                                 "ItemWidth \"90\"\r\n"
                                 "XSpacing \"7\"\r\n"
                                 "YSpacing \"8\"\r\n"
                                 "Direction \"left\"\r\n"
                                 "WrapCount \"6\"\r\n"
                                 "WrapDirection \"up\"\r\n"
                                 "IconSize \"48\"\r\n"
                                 "StartHidden\r\n"
                                 "TextPosition \"top\"\r\n"
                                 "Font \"Tahoma\"\r\n"
                                 "FontHeight \"11\"\r\n"
                                 "FontShadow\r\n"
                                 "FontShadowX \"2\"\r\n"
                                 "FontShadowY \"3\"\r\n"
                                 "FontShadowColor \"445566\"\r\n"
                                 "FontUnderline\r\n"
                                 "FontBold\r\n"
                                 "FontItalic\r\n"
                                 "TextSpacing \"4\"\r\n"
                                 "SaturationIntensity \"64\"\r\n"
                                 "HueIntensity \"128\"\r\n"
                                 "HueColor \"00FF00\"\r\n"
                                 "FontColor \"112233\"\r\n"
                                 "Background \"AAAAAA\" \"BBBBBB\" \"CCCCCC\"\r\n"
                                 "Cursor \"hand.cur\"\r\n";
    // Both Mural modes are held to one expected text, so a difference between them fails one of
    // these two checks.
    EXPECT_SAME_LINES(write("Mural", everythingChanged()), expected);
    EXPECT_SAME_LINES(write("QuillLight+Mural", everythingChanged()), expected);
}

} // namespace
} // namespace corvid
