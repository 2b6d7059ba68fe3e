#include <gtest/gtest.h>

#include "TaskbarTestText.h"
#include "taskbar/TaskbarFontSettings.h"

namespace corvid {
namespace {

using test::countLine;
using test::linesOf;

const std::string kComment = "; --------------Taskbar Font Settings--------------";

std::vector<std::string> sectionLines(const TaskbarFontSettings& settings, std::string_view prefix = "Strand") {
    std::string text;
    appendTaskbarFontSettings(text, prefix, statePrefixesOf(settings), settings);
    return linesOf(text);
}

// Records whose four sets are told apart by their font face.
TaskbarFontSettings withNamedFaces(int oneForAll, int useFlags) {
    TaskbarFontSettings s;
    s.oneFontForAll = oneForAll;
    s.useNormal = s.useActive = s.useMinimized = s.useFlashing = useFlags;
    s.set(TaskbarState::Normal).font = "Tahoma";
    s.set(TaskbarState::Active).font = "Verdana";
    s.set(TaskbarState::Minimized).font = "Courier New";
    s.set(TaskbarState::Flashing).font = "Impact";
    return s;
}

TEST(TaskbarFonts, StatePrefixIsEmptyOnlyWhenOneFontServesAll) {
    TaskbarFontSettings s;
    for (TaskbarState state : kTaskbarStates)
        EXPECT_EQ(statePrefix(s, state), "");
    s.oneFontForAll = 0;
    EXPECT_EQ(statePrefix(s, TaskbarState::Normal), "Normal");
    EXPECT_EQ(statePrefix(s, TaskbarState::Active), "Active");
    EXPECT_EQ(statePrefix(s, TaskbarState::Minimized), "Minimized");
    EXPECT_EQ(statePrefix(s, TaskbarState::Flashing), "Flashing");
}

TEST(TaskbarFonts, FreshRecordWritesTheCommentAlone) {
    EXPECT_EQ(sectionLines(TaskbarFontSettings{}), std::vector<std::string>{kComment});
}

TEST(TaskbarFonts, OneFontForAllWritesOnlyTheNormalSetUnprefixed) {
    for (int useFlags : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "use flags " << useFlags);
        EXPECT_EQ(sectionLines(withNamedFaces(1, useFlags)), (std::vector<std::string>{kComment, "StrandFont Tahoma"}));
    }
}

TEST(TaskbarFonts, SeparateSetsAreWrittenInStateOrderWithTheirStateWord) {
    EXPECT_EQ(sectionLines(withNamedFaces(0, 1)), (std::vector<std::string>{
                                                      kComment,
                                                      "StrandNormalFont Tahoma",
                                                      "StrandActiveFont Verdana",
                                                      "StrandMinimizedFont Courier New",
                                                      "StrandFlashingFont Impact",
                                                  }));
    EXPECT_EQ(sectionLines(withNamedFaces(0, 0)), std::vector<std::string>{kComment});
}

TEST(TaskbarFonts, EachUseFlagWritesItsOwnSetAlone) {
    struct Case {
        int TaskbarFontSettings::*use;
        const char* line;
    };
    const Case cases[] = {
        {&TaskbarFontSettings::useNormal, "StrandNormalFont Tahoma"},
        {&TaskbarFontSettings::useActive, "StrandActiveFont Verdana"},
        {&TaskbarFontSettings::useMinimized, "StrandMinimizedFont Courier New"},
        {&TaskbarFontSettings::useFlashing, "StrandFlashingFont Impact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto settings = withNamedFaces(0, 0);
        settings.*c.use = 1;
        EXPECT_EQ(sectionLines(settings), (std::vector<std::string>{kComment, c.line}));
    }
}

TEST(TaskbarFonts, EveryRowOfABlockInOrderWithItsOwnField) {
    TaskbarFontSettings s;
    s.oneFontForAll = 0;
    s.useMinimized = 1;
    FontSet& minimized = s.set(TaskbarState::Minimized);
    minimized.font = "Tahoma";
    minimized.fontColor = "112233";
    minimized.fontHeight = "12";
    minimized.fontAlign = "right";
    minimized.fontVertAlign = "left";
    minimized.fontLeftBorder = "1";
    minimized.fontRightBorder = "2";
    minimized.fontTopBorder = "3";
    minimized.fontBottomBorder = "4";
    minimized.fontShadow = 1;
    minimized.fontShadowColor = "445566";
    minimized.fontShadowX = "5";
    minimized.fontShadowY = "6";

    EXPECT_EQ(sectionLines(s, "Dock"), (std::vector<std::string>{
                                           kComment,
                                           "DockMinimizedFont Tahoma",
                                           "DockMinimizedFontColor 112233",
                                           "DockMinimizedFontHeight 12",
                                           "DockMinimizedFontAlign right",
                                           "DockMinimizedFontVertAlign left",
                                           "DockMinimizedFontLeftBorder 1",
                                           "DockMinimizedFontRightBorder 2",
                                           "DockMinimizedFontTopBorder 3",
                                           "DockMinimizedFontBottomBorder 4",
                                           "DockMinimizedFontShadow ",
                                           "DockMinimizedFontShadowX 5",
                                           "DockMinimizedFontShadowY 6",
                                           "DockMinimizedFontShadowColor 445566",
                                       }));
}

TEST(TaskbarFonts, ShadowValuesFollowTheShadowFlagOnly) {
    struct Case {
        int shadow;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1,
         {kComment, "StrandFontShadow ", "StrandFontShadowX 3", "StrandFontShadowY 4", "StrandFontShadowColor FF0000"}},
        {0, {kComment}},
        {2, {kComment}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fontShadow " << c.shadow);
        TaskbarFontSettings settings;
        FontSet& normal = settings.set(TaskbarState::Normal);
        normal.fontShadow = c.shadow;
        normal.fontShadowX = "3";
        normal.fontShadowY = "4";
        normal.fontShadowColor = "FF0000";
        EXPECT_EQ(sectionLines(settings), c.lines);
    }
    TaskbarFontSettings shadowAtDefaults;
    shadowAtDefaults.set(TaskbarState::Normal).fontShadow = 1;
    EXPECT_EQ(sectionLines(shadowAtDefaults), (std::vector<std::string>{kComment, "StrandFontShadow "}));
}

TEST(TaskbarFonts, BoldItalicAndUnderlineWriteNothing) {
    TaskbarFontSettings settings;
    settings.oneFontForAll = 0;
    settings.useNormal = settings.useActive = settings.useMinimized = settings.useFlashing = 1;
    for (FontSet& set : settings.sets)
        set.fontBold = set.fontItalic = set.fontUnderline = 1;
    EXPECT_EQ(sectionLines(settings), std::vector<std::string>{kComment});
}

TEST(TaskbarFonts, GatedRowsCompareTheWholeTextExactly) {
    struct Row {
        std::string FontSet::*field;
        std::string literal;
        const char* key;
        const char* caseMiss;
    };
    const Row rows[] = {
        {&FontSet::font, "Arial", "StrandFont ", "arial"},
        {&FontSet::fontColor, "000000", "StrandFontColor ", "0"},
        {&FontSet::fontHeight, "15", "StrandFontHeight ", "015"},
        {&FontSet::fontAlign, "left", "StrandFontAlign ", "Left"},
        {&FontSet::fontVertAlign, "center", "StrandFontVertAlign ", "Center"},
        {&FontSet::fontLeftBorder, "0", "StrandFontLeftBorder ", "O"},
        {&FontSet::fontRightBorder, "0", "StrandFontRightBorder ", "O"},
        {&FontSet::fontTopBorder, "0", "StrandFontTopBorder ", "O"},
        {&FontSet::fontBottomBorder, "0", "StrandFontBottomBorder ", "O"},
    };
    for (const Row& row : rows) {
        TaskbarFontSettings settings;
        settings.set(TaskbarState::Normal).*row.field = row.literal;
        EXPECT_EQ(sectionLines(settings).size(), 1u) << row.key << "at its literal";
        auto misses = test::nearMisses(row.literal);
        misses.push_back(row.caseMiss);
        for (const std::string& value : misses) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            settings.set(TaskbarState::Normal).*row.field = value;
            const auto lines = sectionLines(settings);
            EXPECT_EQ(countLine(lines, row.key + value), 1);
            EXPECT_EQ(lines.size(), 2u);
        }
    }
    // The alignments offer "center" to both: only the vertical one takes it as its default.
    TaskbarFontSettings centred;
    centred.set(TaskbarState::Normal).fontAlign = "center";
    centred.set(TaskbarState::Normal).fontVertAlign = "center";
    EXPECT_EQ(sectionLines(centred), (std::vector<std::string>{kComment, "StrandFontAlign center"}));
}

TEST(TaskbarFonts, ShadowValuesCompareTheWholeTextExactly) {
    struct Row {
        std::string FontSet::*field;
        std::string literal;
        const char* key;
    };
    const Row rows[] = {
        {&FontSet::fontShadowX, "1", "StrandFontShadowX "},
        {&FontSet::fontShadowY, "1", "StrandFontShadowY "},
        {&FontSet::fontShadowColor, "000000", "StrandFontShadowColor "},
    };
    for (const Row& row : rows) {
        for (const std::string& value : test::nearMisses(row.literal)) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            TaskbarFontSettings settings;
            settings.set(TaskbarState::Normal).fontShadow = 1;
            settings.set(TaskbarState::Normal).*row.field = value;
            EXPECT_EQ(sectionLines(settings),
                      (std::vector<std::string>{kComment, "StrandFontShadow ", row.key + value}));
        }
    }
}

} // namespace
} // namespace corvid
