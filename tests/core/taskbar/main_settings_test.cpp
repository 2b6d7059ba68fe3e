/*
 * Pins the text of the main taskbar section line by line. Apart from the prefix test, each test
 * fills a TaskbarMainSettings, passes it through sectionLines and compares the lines, or counts of
 * them, with what that record should give. The fresh section is the shared baseline, and the tests
 * of text rows change one field at a time against it. Rows come in three main kinds: flags written
 * at exactly 1, rows written whatever they hold, and rows left out when their text equals a fixed
 * literal.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "taskbar/TaskbarMainSettings.h"

namespace corvid {
namespace {

using test::countLine;
using test::linesOf;

// The prefix is taken from the same record that is written, so a test that sets taskbarName
// changes the keys as well. The text starts empty, so the lines are those of this section alone.
std::vector<std::string> sectionLines(const TaskbarMainSettings& settings) {
    std::string text;
    appendTaskbarSettings(text, taskbarPrefix(settings), settings);
    return linesOf(text);
}

// One comment and nine rows. Its size of 10 is the base for the line counts below, which follow
// when a row is added here. The space after StrandImage is part of the expected line, since an
// empty value still leaves the separator.
const std::vector<std::string> kFreshSection = {
    "; --------------Taskbar Settings--------------",
    "StrandShowTooltip",
    "StrandX 0",
    "StrandY 0",
    "StrandImage ",
    "StrandHeight 32",
    "StrandWidth $resolutionx$",
    "StrandButtonDirection .right",
    "StrandShowIcon",
    "StrandShowText",
};

// A single space already counts as a name, and quotes come back as they are: the prefix is neither
// trimmed nor escaped.
TEST(TaskbarMainSettings, PrefixIsTheNameOrStrand) {
    TaskbarMainSettings settings;
    EXPECT_EQ(taskbarPrefix(settings), "Strand");
    settings.taskbarName = " ";
    EXPECT_EQ(taskbarPrefix(settings), " ");
    settings.taskbarName = "My \"Bar\"";
    EXPECT_EQ(taskbarPrefix(settings), "My \"Bar\"");
}

TEST(TaskbarMainSettings, FreshRecordGivesTheCommentAndNineLines) {
    EXPECT_SAME_LINES(sectionLines(TaskbarMainSettings{}), kFreshSection);
}

// The text fields hold values that differ from one another, so a row that reads its neighbour's
// field gives a wrong line. The flags are all 1 and cannot be told apart here; the next test sets
// them one by one. The name adds the line "*Strand Dock", which the fresh section lacks.
TEST(TaskbarMainSettings, EveryRowInEmissionOrderWithItsOwnField) {
    TaskbarMainSettings s;
    s.taskbarName = "Dock";
    s.alwaysOnTop = 1;
    s.startHidden = 1;
    s.noCreateAtStartup = 1;
    s.focusOnEnter = 1;
    s.loadInBox = 1;
    s.transparencyMode = 1;
    s.updateIntervall = 1;
    s.x = "10";
    s.y = "20";
    s.image = "bar.bmp";
    s.height = "40";
    s.width = "800";
    s.imageLeftEdge = "1";
    s.imageRightEdge = "2";
    s.imageTopEdge = "3";
    s.imageBottomEdge = "4";
    s.alphaTransparency = "200";
    s.hueColor = "00FF00";
    s.hueIntensity = "50";
    s.saturationIntensity = "100";
    s.buttonDirection = ".top";
    s.buttonXSpacing = "5";
    s.buttonYSpacing = "6";
    s.maxButtonHeight = "24";
    s.maxButtonWidth = "150";
    s.leftBorder = "7";
    s.rightBorder = "8";
    s.topBorder = "9";
    s.bottomBorder = "11";
    // The removal fields feed the removal list only.
    s.removeWindowName = "Calc";
    s.removeClassName = "CalcFrame";

    const std::vector<std::string> expected = {
        "; --------------Taskbar Settings--------------",
        "*Strand Dock",
        "DockAlwaysOnTop",
        "DockStartHidden",
        "DockNoCreateAtStartup",
        "DockFocusOnEnter",
        "DockLoadInBox",
        "DockTransparencyMode",
        "DockUpdateIntervall",
        "DockShowTooltip",
        "DockX 10",
        "DockY 20",
        "DockImage bar.bmp",
        "DockHeight 40",
        "DockWidth 800",
        "DockImageLeftEdge 1",
        "DockImageRightEdge 2",
        "DockImageTopEdge 3",
        "DockImageBottomEdge 4",
        "DockAlphaTransparency 200",
        "DockHueColor 00FF00",
        "DockHueIntensity 50",
        "DockSaturationIntensity 100",
        "DockButtonDirection .top",
        "DockButtonXSpacing 5",
        "DockButtonYSpacing 6",
        "DockMaxButtonHeight 24",
        "DockMaxButtonWidth 150",
        "DockLeftBorder 7",
        "DockRightBorder 8",
        "DockTopBorder 9",
        "DockBottomBorder 11",
        "DockShowIcon",
        "DockShowText",
    };
    EXPECT_SAME_LINES(sectionLines(s), expected);
}

TEST(TaskbarMainSettings, FlagLinesOnlyForOne) {
    struct Row {
        int TaskbarMainSettings::*flag;
        const char* line;
    };
    const Row rows[] = {
        {&TaskbarMainSettings::alwaysOnTop, "StrandAlwaysOnTop"},
        {&TaskbarMainSettings::startHidden, "StrandStartHidden"},
        {&TaskbarMainSettings::noCreateAtStartup, "StrandNoCreateAtStartup"},
        {&TaskbarMainSettings::focusOnEnter, "StrandFocusOnEnter"},
        {&TaskbarMainSettings::loadInBox, "StrandLoadInBox"},
        {&TaskbarMainSettings::transparencyMode, "StrandTransparencyMode"},
        {&TaskbarMainSettings::updateIntervall, "StrandUpdateIntervall"},
        {&TaskbarMainSettings::showTooltip, "StrandShowTooltip"},
        {&TaskbarMainSettings::showIcon, "StrandShowIcon"},
        {&TaskbarMainSettings::showText, "StrandShowText"},
    };
    for (const Row& row : rows) {
        // The values 2 and -1 are true in a plain condition, so they tell a comparison with 1 from
        // a test for non-zero.
        for (int value : {0, 1, 2, -1}) {
            SCOPED_TRACE(testing::Message() << row.line << " = " << value);
            TaskbarMainSettings settings;
            // The .* operator binds less tightly than the dot, so this sets the member that
            // row.flag points to.
            settings.*row.flag = value;
            EXPECT_EQ(countLine(sectionLines(settings), row.line), value == 1 ? 1 : 0);
        }
    }
}

TEST(TaskbarMainSettings, UngatedRowsAreWrittenWhateverTheyHold) {
    struct Row {
        std::string TaskbarMainSettings::*field;
        const char* key;
    };
    const Row rows[] = {
        {&TaskbarMainSettings::x, "StrandX "},         {&TaskbarMainSettings::y, "StrandY "},
        {&TaskbarMainSettings::image, "StrandImage "}, {&TaskbarMainSettings::height, "StrandHeight "},
        {&TaskbarMainSettings::width, "StrandWidth "},
    };
    for (const Row& row : rows) {
        // The loop variable is a std::string because row.key + value needs one string operand; two
        // character pointers cannot be added.
        for (const std::string value : {"", " ", "a \"b\""}) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            TaskbarMainSettings settings;
            settings.*row.field = value;
            const auto lines = sectionLines(settings);
            EXPECT_EQ(countLine(lines, row.key + value), 1);
            // These rows are already in the fresh section, so a new value changes a line and the
            // count stays at 10.
            EXPECT_EQ(lines.size(), kFreshSection.size());
        }
    }
}

TEST(TaskbarMainSettings, GatedRowsCompareTheWholeTextExactly) {
    struct Row {
        std::string TaskbarMainSettings::*field;
        std::string literal;
        const char* key;
        // A value close to the literal when read loosely: 0255 equals 255 as a number, ffffff
        // differs from FFFFFF in case alone, and O is the letter, not the digit. A comparison by
        // number or without regard to case would drop some of these rows.
        const char* caseMiss;
    };
    const Row rows[] = {
        {&TaskbarMainSettings::imageLeftEdge, "0", "StrandImageLeftEdge ", "O"},
        {&TaskbarMainSettings::imageRightEdge, "0", "StrandImageRightEdge ", "O"},
        {&TaskbarMainSettings::imageTopEdge, "0", "StrandImageTopEdge ", "O"},
        {&TaskbarMainSettings::imageBottomEdge, "0", "StrandImageBottomEdge ", "O"},
        {&TaskbarMainSettings::alphaTransparency, "255", "StrandAlphaTransparency ", "0255"},
        {&TaskbarMainSettings::hueColor, "FFFFFF", "StrandHueColor ", "ffffff"},
        {&TaskbarMainSettings::hueIntensity, "0", "StrandHueIntensity ", "O"},
        {&TaskbarMainSettings::saturationIntensity, "255", "StrandSaturationIntensity ", "0255"},
        {&TaskbarMainSettings::buttonXSpacing, "0", "StrandButtonXSpacing ", "O"},
        {&TaskbarMainSettings::buttonYSpacing, "0", "StrandButtonYSpacing ", "O"},
        {&TaskbarMainSettings::maxButtonHeight, "32", "StrandMaxButtonHeight ", "032"},
        {&TaskbarMainSettings::maxButtonWidth, "$resolutionx$", "StrandMaxButtonWidth ", "$ResolutionX$"},
        {&TaskbarMainSettings::leftBorder, "0", "StrandLeftBorder ", "O"},
        {&TaskbarMainSettings::rightBorder, "0", "StrandRightBorder ", "O"},
        {&TaskbarMainSettings::topBorder, "0", "StrandTopBorder ", "O"},
        {&TaskbarMainSettings::bottomBorder, "0", "StrandBottomBorder ", "O"},
    };
    for (const Row& row : rows) {
        {
            SCOPED_TRACE(testing::Message() << row.key << "at its literal");
            TaskbarMainSettings settings;
            settings.*row.field = row.literal;
            EXPECT_SAME_LINES(sectionLines(settings), kFreshSection);
        }
        auto misses = test::nearMisses(row.literal);
        misses.push_back(row.caseMiss);
        for (const std::string& value : misses) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            TaskbarMainSettings settings;
            settings.*row.field = value;
            const auto lines = sectionLines(settings);
            EXPECT_EQ(countLine(lines, row.key + value), 1);
            // The changed field adds its own row and no other, so the count is 10 + 1 = 11.
            EXPECT_EQ(lines.size(), kFreshSection.size() + 1);
        }
    }
}

TEST(TaskbarMainSettings, LeftIsTheOnlyDirectionWithoutALine) {
    const std::pair<const char*, int> cases[] = {
        {".left", 0}, {".right", 1}, {".top", 1}, {".bottom", 1}, {".Left", 1}, {"left", 1}, {"", 1},
    };
    for (const auto& [direction, count] : cases) {
        SCOPED_TRACE(direction);
        TaskbarMainSettings settings;
        settings.buttonDirection = direction;
        const auto lines = sectionLines(settings);
        EXPECT_EQ(countLine(lines, std::string("StrandButtonDirection ") + direction), count);
        // The fresh section already counts the .right line, so .left gives 10 - 1 + 0 = 9 lines,
        // while the other texts, the empty one included, give 10 - 1 + 1 = 10.
        EXPECT_EQ(lines.size(), kFreshSection.size() - 1 + count);
    }
}

} // namespace
} // namespace corvid
