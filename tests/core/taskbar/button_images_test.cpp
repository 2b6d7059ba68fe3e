/*
 * Pins the text that appendTaskbarImageSettings writes for a settings record: which state sets get
 * a block, in what order, under which keys, and which rows are left out. The tests fill a record,
 * pass it through the local sectionLines and compare the result with literal lines.
 * withNamedImages supplies records in which the image name on a line shows the set it came from. A
 * default record is in one-for-all mode, so a test that wants separate blocks has to change
 * oneImageForAll first.
 */
#include <gtest/gtest.h>

#include "TaskbarTestText.h"
#include "taskbar/TaskbarButtonImageSettings.h"

namespace corvid {
namespace {

using test::countLine;
using test::linesOf;

const std::string kComment = "; --------------Taskbar Image Settings--------------";

// The state prefixes are worked out from the same record that is written, so a test that changes
// oneImageForAll needs no second argument kept in step with it.
std::vector<std::string> sectionLines(const TaskbarButtonImageSettings& settings, std::string_view prefix = "Strand") {
    std::string text;
    appendTaskbarImageSettings(text, prefix, statePrefixesOf(settings), settings);
    return linesOf(text);
}

// Records whose four sets are told apart by their image file.
TaskbarButtonImageSettings withNamedImages(int oneForAll, int useFlags) {
    TaskbarButtonImageSettings s;
    s.oneImageForAll = oneForAll;
    // Switches the four sets together. A test that needs one set alone passes 0 and then raises
    // that flag itself.
    s.useNormal = s.useActive = s.useMinimized = s.useFlashing = useFlags;
    s.set(TaskbarState::Normal).image = "n.bmp";
    s.set(TaskbarState::Active).image = "a.bmp";
    s.set(TaskbarState::Minimized).image = "m.bmp";
    s.set(TaskbarState::Flashing).image = "f.bmp";
    return s;
}

TEST(TaskbarButtonImages, StatePrefixIsEmptyOnlyWhenOneImageServesAll) {
    TaskbarButtonImageSettings s;
    for (TaskbarState state : kTaskbarStates)
        EXPECT_EQ(statePrefix(s, state), "");
    // The flag is an int, and 2 has to behave like 0: a plain truth test in place of a comparison
    // with 1 would give empty prefixes for 2 and fail here.
    for (int notOne : {0, 2}) {
        s.oneImageForAll = notOne;
        EXPECT_EQ(statePrefix(s, TaskbarState::Normal), "Normal");
        EXPECT_EQ(statePrefix(s, TaskbarState::Active), "Active");
        EXPECT_EQ(statePrefix(s, TaskbarState::Minimized), "Minimized");
        EXPECT_EQ(statePrefix(s, TaskbarState::Flashing), "Flashing");
    }
}

TEST(TaskbarButtonImages, FreshRecordWritesTheEmptyImageLine) {
    // The image row has no gate: an empty name still gives the key and its trailing space. The
    // other nine rows of the block are at their defaults and stay out.
    EXPECT_EQ(sectionLines(TaskbarButtonImageSettings{}), (std::vector<std::string>{kComment, "StrandButtonImage "}));
}

TEST(TaskbarButtonImages, OneImageForAllWritesOnlyTheNormalSetUnprefixed) {
    // In one-for-all mode the use flags have no say: the Normal set is written even while
    // useNormal is 0, and the other three stay out even while theirs are 1.
    for (int useFlags : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "use flags " << useFlags);
        EXPECT_EQ(sectionLines(withNamedImages(1, useFlags)),
                  (std::vector<std::string>{kComment, "StrandButtonImage n.bmp"}));
    }
}

TEST(TaskbarButtonImages, SeparateSetsAreWrittenInStateOrderWithTheirStateWord) {
    EXPECT_EQ(sectionLines(withNamedImages(0, 1)), (std::vector<std::string>{
                                                       kComment,
                                                       "StrandNormalButtonImage n.bmp",
                                                       "StrandActiveButtonImage a.bmp",
                                                       "StrandMinimizedButtonImage m.bmp",
                                                       "StrandFlashingButtonImage f.bmp",
                                                   }));
    // With separate sets and no flag raised nothing falls back to the Normal set; the comment line
    // stands alone.
    EXPECT_EQ(sectionLines(withNamedImages(0, 0)), std::vector<std::string>{kComment});
}

TEST(TaskbarButtonImages, EachUseFlagWritesItsOwnSetAlone) {
    struct Case {
        int TaskbarButtonImageSettings::*use;
        const char* line;
    };
    const Case cases[] = {
        {&TaskbarButtonImageSettings::useNormal, "StrandNormalButtonImage n.bmp"},
        {&TaskbarButtonImageSettings::useActive, "StrandActiveButtonImage a.bmp"},
        {&TaskbarButtonImageSettings::useMinimized, "StrandMinimizedButtonImage m.bmp"},
        {&TaskbarButtonImageSettings::useFlashing, "StrandFlashingButtonImage f.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new record per case, so that the flag raised for the previous case does not add a
        // second block.
        auto settings = withNamedImages(0, 0);
        settings.*c.use = 1;
        EXPECT_EQ(sectionLines(settings), (std::vector<std::string>{kComment, c.line}));
        // A use flag counts only at exactly 1. Moving the same record from 1 to 2 has to make its
        // block disappear again.
        settings.*c.use = 2;
        EXPECT_EQ(sectionLines(settings), std::vector<std::string>{kComment});
    }
}

TEST(TaskbarButtonImages, EveryRowOfABlockInOrderWithItsOwnField) {
    TaskbarButtonImageSettings s;
    // The Active block needs both steps: one-for-all mode would write the Normal set instead, and
    // separate sets are written only where their use flag is 1.
    s.oneImageForAll = 0;
    s.useActive = 1;
    ButtonImageSet& active = s.set(TaskbarState::Active);
    // The values differ from the defaults and from one another, so a row dropped by its gate or
    // wired to a neighbouring field changes the expected text.
    active.image = "act.bmp";
    active.imageMode = "tile";
    active.imageLeftEdge = "1";
    active.imageRightEdge = "2";
    active.imageTopEdge = "3";
    active.imageBottomEdge = "4";
    active.hueColor = "00FF00";
    active.hueIntensity = "50";
    active.saturationIntensity = "100";
    active.alphaBlend = "200";

    // A key is the caller's prefix, the state word and the row name joined without a separator:
    // "Dock", "Active" and "ButtonImageMode". The mode row comes before the image row.
    EXPECT_EQ(sectionLines(s, "Dock"), (std::vector<std::string>{
                                           kComment,
                                           "DockActiveButtonImageMode tile",
                                           "DockActiveButtonImage act.bmp",
                                           "DockActiveButtonImageLeftEdge 1",
                                           "DockActiveButtonImageRightEdge 2",
                                           "DockActiveButtonImageTopEdge 3",
                                           "DockActiveButtonImageBottomEdge 4",
                                           "DockActiveButtonHueColor 00FF00",
                                           "DockActiveButtonHueIntensity 50",
                                           "DockActiveButtonSaturationIntensity 100",
                                           "DockActiveButtonAlphaBlend 200",
                                       }));
}

TEST(TaskbarButtonImages, GatedRowsCompareTheWholeTextExactly) {
    struct Row {
        std::string ButtonImageSet::*field;
        std::string literal;
        const char* key;
        // Close to the literal, yet different text: "0255" equals 255 as a number, and "O" is the
        // letter against the digit 0. A numeric or case-blind comparison would wrongly drop such
        // rows.
        const char* caseMiss;
    };
    const Row rows[] = {
        {&ButtonImageSet::imageMode, "stretch", "StrandButtonImageMode ", "Stretch"},
        {&ButtonImageSet::imageLeftEdge, "0", "StrandButtonImageLeftEdge ", "O"},
        {&ButtonImageSet::imageRightEdge, "0", "StrandButtonImageRightEdge ", "O"},
        {&ButtonImageSet::imageTopEdge, "0", "StrandButtonImageTopEdge ", "O"},
        {&ButtonImageSet::imageBottomEdge, "0", "StrandButtonImageBottomEdge ", "O"},
        {&ButtonImageSet::hueColor, "FFFFFF", "StrandButtonHueColor ", "ffffff"},
        {&ButtonImageSet::hueIntensity, "0", "StrandButtonHueIntensity ", "O"},
        {&ButtonImageSet::saturationIntensity, "255", "StrandButtonSaturationIntensity ", "0255"},
        {&ButtonImageSet::alphaBlend, "255", "StrandButtonAlphaBlend ", "0255"},
    };
    for (const Row& row : rows) {
        TaskbarButtonImageSettings settings;
        settings.set(TaskbarState::Normal).*row.field = row.literal;
        // The two lines are the section comment and the ungated image row, so the row under test
        // has vanished.
        EXPECT_EQ(sectionLines(settings).size(), 2u) << row.key << "at its literal";
        auto misses = test::nearMisses(row.literal);
        misses.push_back(row.caseMiss);
        for (const std::string& value : misses) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            // The record is reused, but only this one field changes, so the other gated rows
            // remain silent. For alphaBlend "0255" the result is the comment, the image row and
            // "StrandButtonAlphaBlend 0255": three lines.
            settings.set(TaskbarState::Normal).*row.field = value;
            const auto lines = sectionLines(settings);
            EXPECT_EQ(countLine(lines, row.key + value), 1);
            EXPECT_EQ(lines.size(), 3u);
        }
    }
}

} // namespace
} // namespace corvid
