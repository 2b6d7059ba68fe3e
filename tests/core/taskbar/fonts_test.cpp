/*
 * Covers the rules that are peculiar to the font section: the shadow flag governs three value
 * rows, the style flags write nothing, and the two alignments have different defaults. The comment
 * line and the writer come from test::FontSection. Records stay in their default one-for-all mode,
 * except where the test needs all four sets written.
 */
#include <gtest/gtest.h>

#include "PerStateSections.h"

namespace corvid {
namespace {

using test::Lines;

constexpr const char* kComment = test::FontSection::kComment;

Lines sectionLines(const TaskbarFontSettings& settings) {
    return test::sectionLines<test::FontSection>(settings);
}

TEST(TaskbarFonts, ShadowValuesFollowTheShadowFlagOnly) {
    struct Case {
        int shadow;
        Lines lines;
    };
    // The shadow values are changed in all three cases, yet appear only at exactly 1; 2 acts like
    // 0. The flag's own row is a key with a trailing space and no value.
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
        EXPECT_SAME_LINES(sectionLines(settings), c.lines);
    }
    // With the flag on, the value rows still have their own gates, so defaults leave just the flag
    // row.
    TaskbarFontSettings shadowAtDefaults;
    shadowAtDefaults.set(TaskbarState::Normal).fontShadow = 1;
    EXPECT_SAME_LINES(sectionLines(shadowAtDefaults), (Lines{kComment, "StrandFontShadow "}));
}

TEST(TaskbarFonts, BoldItalicAndUnderlineWriteNothing) {
    TaskbarFontSettings settings;
    settings.oneFontForAll = 0;
    // All four blocks are due, so the lone comment line below cannot come from a set that was
    // skipped.
    settings.useNormal = settings.useActive = settings.useMinimized = settings.useFlashing = 1;
    for (FontSet& set : settings.sets)
        set.fontBold = set.fontItalic = set.fontUnderline = 1;
    EXPECT_SAME_LINES(sectionLines(settings), Lines{kComment});
}

TEST(TaskbarFonts, OnlyTheVerticalAlignmentTakesCenterAsItsDefault) {
    // The alignments offer "center" to both: only the vertical one takes it as its default.
    TaskbarFontSettings centred;
    centred.set(TaskbarState::Normal).fontAlign = "center";
    centred.set(TaskbarState::Normal).fontVertAlign = "center";
    EXPECT_SAME_LINES(sectionLines(centred), (Lines{kComment, "StrandFontAlign center"}));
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
            // A new record keeps the other two shadow values at their defaults, which leaves three
            // lines: comment, flag row and the changed value.
            TaskbarFontSettings settings;
            settings.set(TaskbarState::Normal).fontShadow = 1;
            settings.set(TaskbarState::Normal).*row.field = value;
            EXPECT_SAME_LINES(sectionLines(settings), (Lines{kComment, "StrandFontShadow ", row.key + value}));
        }
    }
}

} // namespace
} // namespace corvid
