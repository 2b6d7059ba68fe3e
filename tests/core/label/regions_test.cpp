/*
 * Checks the two steps that put click regions into a label's text. buildRegionLine turns one
 * button's five fields into a single line, and appendRegionSettings writes the collected list
 * under a heading when the settings allow it. The two are tested separately: the section tests use
 * ready-made list text instead of calling the builder. Field values and lists are expected back
 * unchanged, so the cases include quotes, semicolons, blanks and non-ASCII bytes.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "label/LabelRegionSettings.h"

namespace corvid {
namespace {

// ---- Region line built by the three add buttons ----

struct RegionLineCase {
    // Used as the GoogleTest parameter name, so it must be unique within its table and made of
    // letters, digits or underscores.
    const char* name;
    void (*fill)(LabelRegionSettings&);
    // Selects both the key in the line, such as OnLeftClickRegion, and which group of five fields
    // is read.
    RegionButton button;
    const char* labelName;
    const char* expected;
};

class RegionLine : public ::testing::TestWithParam<RegionLineCase> {};

// Builds on defaults of "0" for the edges and "none" for the action, so an empty fill gives "0 0 0
// 0 !none". The bang is added whatever the action holds: "!LabelShow" comes out as "!!LabelShow".
TEST_P(RegionLine, IsAsteriskNameKeyTwoBlanksEdgesAndBang) {
    LabelRegionSettings settings;
    GetParam().fill(settings);
    EXPECT_SAME_LINES(buildRegionLine(settings, GetParam().button, GetParam().labelName), GetParam().expected);
}

// Every one of the fifteen fields holds a different text, so a field read for the wrong button
// or the wrong edge shows in the line.
void fillAllDistinct(LabelRegionSettings& s) {
    s.leftRegionLeft = "1";
    s.leftRegionRight = "2";
    s.leftRegionTop = "3";
    s.leftRegionBottom = "4";
    s.leftRegionAction = "LeftAct";
    // The values encode their place: the last digit, 1 to 4, is the edge in output order, and the
    // tens digit is 0 for left, 1 for right and 2 for middle. A 13 in the left line would
    // therefore be the right button's top.
    s.rightRegionLeft = "11";
    s.rightRegionRight = "12";
    s.rightRegionTop = "13";
    s.rightRegionBottom = "14";
    s.rightRegionAction = "RightAct";
    s.middleRegionLeft = "21";
    s.middleRegionRight = "22";
    s.middleRegionTop = "23";
    s.middleRegionBottom = "24";
    s.middleRegionAction = "MiddleAct";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionLine,
    ::testing::Values(RegionLineCase{"ClockLeftClickExample",
                                     [](LabelRegionSettings& s) {
                                         // The line reads "0 20 0 10", that is left, right, top,
                                         // bottom. An order of left, top, right, bottom would give
                                         // "0 0 20 10" instead.
                                         s.leftRegionLeft = "0";
                                         s.leftRegionRight = "20";
                                         s.leftRegionTop = "0";
                                         s.leftRegionBottom = "10";
                                         s.leftRegionAction = "LabelHide";
                                     },
                                     RegionButton::Left, "Clock", "*ClockOnLeftClickRegion  0 20 0 10 !LabelHide\r\n"},
                      RegionLineCase{"LeftDefaults", [](LabelRegionSettings&) {}, RegionButton::Left, "Label",
                                     "*LabelOnLeftClickRegion  0 0 0 0 !none\r\n"},
                      RegionLineCase{"RightDefaults", [](LabelRegionSettings&) {}, RegionButton::Right, "Label",
                                     "*LabelOnRightClickRegion  0 0 0 0 !none\r\n"},
                      RegionLineCase{"MiddleDefaults", [](LabelRegionSettings&) {}, RegionButton::Middle, "Label",
                                     "*LabelOnMiddleClickRegion  0 0 0 0 !none\r\n"},
                      RegionLineCase{"LeftReadsOwnFieldsLeftRightTopBottom", fillAllDistinct, RegionButton::Left, "L",
                                     "*LOnLeftClickRegion  1 2 3 4 !LeftAct\r\n"},
                      RegionLineCase{"RightReadsOwnFieldsLeftRightTopBottom", fillAllDistinct, RegionButton::Right, "L",
                                     "*LOnRightClickRegion  11 12 13 14 !RightAct\r\n"},
                      RegionLineCase{"MiddleReadsOwnFieldsLeftRightTopBottom", fillAllDistinct, RegionButton::Middle,
                                     "L", "*LOnMiddleClickRegion  21 22 23 24 !MiddleAct\r\n"},
                      RegionLineCase{"EmptyLabelNameGivesAsteriskThenKey", [](LabelRegionSettings&) {},
                                     RegionButton::Left, "", "*OnLeftClickRegion  0 0 0 0 !none\r\n"},
                      RegionLineCase{"EmptyFieldsGiveAdjacentBlanks",
                                     [](LabelRegionSettings& s) {
                                         // Separators are written even around empty fields. Two
                                         // blanks follow the key, three stand between the four
                                         // edges and one precedes the bang, so six blanks in a row
                                         // are expected before the "!".
                                         s.rightRegionLeft.clear();
                                         s.rightRegionRight.clear();
                                         s.rightRegionTop.clear();
                                         s.rightRegionBottom.clear();
                                         s.rightRegionAction.clear();
                                     },
                                     RegionButton::Right, "Label", "*LabelOnRightClickRegion      !\r\n"},
                      RegionLineCase{"ActionWithOwnBangGivesTwo",
                                     [](LabelRegionSettings& s) { s.middleRegionAction = "!LabelShow"; },
                                     RegionButton::Middle, "Label",
                                     "*LabelOnMiddleClickRegion  0 0 0 0 !!LabelShow\r\n"},
                      RegionLineCase{"ValuesAndNameWrittenUnchanged",
                                     [](LabelRegionSettings& s) {
                                         // Edges are treated as text, not numbers. The leading
                                         // blank of " 0x" is kept, so three blanks follow the key,
                                         // and the quotes around 2 are neither removed nor
                                         // escaped.
                                         s.leftRegionLeft = " 0x";
                                         s.leftRegionRight = "\"2\"";
                                         s.leftRegionTop = "a;b";
                                         s.leftRegionBottom = "\xe9";
                                         s.leftRegionAction = "Exec \"c:\\x y\"; \xfc";
                                     },
                                     RegionButton::Left, "My \"Label\"",
                                     "*My \"Label\"OnLeftClickRegion   0x \"2\" a;b \xe9 !Exec \"c:\\x y\"; \xfc\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Region Settings section ----

constexpr const char* kRegionHeading = "; ----------------Region Settings----------------\r\n";
// Ends in CR LF, so the further CR LF written after the list shows up as an empty line in the
// expected section.
constexpr const char* kTwoLines = "*LabelOnLeftClickRegion  0 20 0 10 !LabelHide\r\n"
                                  "*LabelOnRightClickRegion  0 0 0 0 !none\r\n";

struct RegionGateCase {
    const char* name;
    int ghosted;
    int useLabelRegions;
    bool written;
};

class RegionSectionGate : public ::testing::TestWithParam<RegionGateCase> {};

TEST_P(RegionSectionGate, WritesOnlyWhenNotGhostedAndRegionsUsed) {
    LabelRegionSettings settings;
    settings.useLabelRegions = GetParam().useLabelRegions;
    settings.regionList = kTwoLines;
    // Text already present shows that the section is appended, and that a closed gate leaves the
    // string as it was.
    std::string text = "before\r\n";
    appendRegionSettings(text, settings, GetParam().ghosted);
    const std::string section = std::string(kRegionHeading) + kTwoLines + "\r\n";
    // The parentheses are needed: + binds tighter than ?:, so without them the pointer sum would
    // become the condition and the section would be chosen for each row.
    EXPECT_SAME_LINES(text, "before\r\n" + (GetParam().written ? section : std::string()));
}

// Covers the four combinations of the two switches; only ghosted 0 with regions used 1 writes.
// Both columns are int, with ghosted first, so the compiler would not notice a swap.
INSTANTIATE_TEST_SUITE_P(Gates, RegionSectionGate,
                         ::testing::Values(RegionGateCase{"UsedNotGhosted", 0, 1, true},
                                           RegionGateCase{"NotUsed", 0, 0, false},
                                           RegionGateCase{"UsedButGhosted", 1, 1, false},
                                           RegionGateCase{"NeitherUsedNorGhostFree", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ghosted is 0, so the empty result comes from the settings' own default for useLabelRegions. An
// empty list would not explain it, since a used but empty list still writes the heading.
TEST(RegionSection, DefaultsWriteNothing) {
    std::string text;
    appendRegionSettings(text, LabelRegionSettings{}, 0);
    EXPECT_SAME_LINES(text, "");
}

struct RegionListCase {
    const char* name;
    const char* list;
    const char* expected;
};

class RegionSectionList : public ::testing::TestWithParam<RegionListCase> {};

TEST_P(RegionSectionList, ListIsWrittenUnchangedThenOneCrLf) {
    LabelRegionSettings settings;
    // Opens the gate; with this left at its default the list would not be written.
    settings.useLabelRegions = 1;
    settings.regionList = GetParam().list;
    std::string text;
    appendRegionSettings(text, settings, 0);
    EXPECT_SAME_LINES(text, GetParam().expected);
}

// One CR LF follows the list whatever its ending. An empty list gives the heading and an empty
// line, a list ending in CR LF also gets an empty line, and hand-typed text without a line end
// just has its last line closed, with no empty line after it.
INSTANTIATE_TEST_SUITE_P(Lists, RegionSectionList,
                         ::testing::Values(RegionListCase{"EmptyListGivesOneEmptyLine", "",
                                                          "; ----------------Region Settings----------------\r\n"
                                                          "\r\n"},
                                           RegionListCase{"AddedLinesThenEmptyLine",
                                                          "*ClockOnLeftClickRegion  0 20 0 10 !LabelHide\r\n",
                                                          "; ----------------Region Settings----------------\r\n"
                                                          "*ClockOnLeftClickRegion  0 20 0 10 !LabelHide\r\n"
                                                          "\r\n"},
                                           RegionListCase{"HandTypedWithoutFinalCrLf",
                                                          "*ClockOnLeftClickRegion 1 2 3 4 !a\r\n*X \"q\"; \xe4",
                                                          "; ----------------Region Settings----------------\r\n"
                                                          "*ClockOnLeftClickRegion 1 2 3 4 !a\r\n"
                                                          "*X \"q\"; \xe4\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvid
