/*
 * Pins the text that appendTaskbarIconSettings writes for a settings record. The tests fill a
 * record, turn it into lines with the local sectionLines and compare them with literal text. What
 * sets this section apart is that a written block has its two position rows whatever they hold,
 * while size, hue and saturation rows appear only when they differ from a default. The expected
 * line counts in the tests rest on that.
 */
#include <gtest/gtest.h>

#include "TaskbarTestText.h"
#include "taskbar/TaskbarIconSettings.h"

namespace corvid {
namespace {

using test::countLine;
using test::linesOf;

const std::string kComment = "; --------------Taskbar Icon Settings--------------";

// The default prefix suits the tests about states and gates; a different one is passed where the
// test has to show that the keys follow the caller's prefix.
std::vector<std::string> sectionLines(const TaskbarIconSettings& settings, std::string_view prefix = "Strand") {
    std::string text;
    appendTaskbarIconSettings(text, prefix, statePrefixesOf(settings), settings);
    return linesOf(text);
}

// Records whose four sets are told apart by their horizontal position.
TaskbarIconSettings withPlacedIcons(int oneForAll, int useFlags) {
    TaskbarIconSettings s;
    s.oneIconForAll = oneForAll;
    // With oneForAll at 1 these flags have no effect on the output; with 0 they decide which
    // blocks appear.
    s.useNormal = s.useActive = s.useMinimized = s.useFlashing = useFlags;
    // The horizontal position can mark a set because its row has no gate. iconY is left at its
    // default, so blocks made from these records end in "IconY 0".
    s.set(TaskbarState::Normal).iconX = "1";
    s.set(TaskbarState::Active).iconX = "2";
    s.set(TaskbarState::Minimized).iconX = "3";
    s.set(TaskbarState::Flashing).iconX = "4";
    return s;
}

TEST(TaskbarIcons, StatePrefixIsEmptyOnlyWhenOneIconServesAll) {
    TaskbarIconSettings s;
    // A default record has one icon serving all states, so no state word goes into the keys.
    for (TaskbarState state : kTaskbarStates)
        EXPECT_EQ(statePrefix(s, state), "");
    s.oneIconForAll = 0;
    EXPECT_EQ(statePrefix(s, TaskbarState::Normal), "Normal");
    EXPECT_EQ(statePrefix(s, TaskbarState::Active), "Active");
    EXPECT_EQ(statePrefix(s, TaskbarState::Minimized), "Minimized");
    EXPECT_EQ(statePrefix(s, TaskbarState::Flashing), "Flashing");
}

TEST(TaskbarIcons, FreshRecordWritesThePosition) {
    // Even at their defaults the two positions are written, unlike the size and colour rows, which
    // are silent here.
    EXPECT_EQ(sectionLines(TaskbarIconSettings{}),
              (std::vector<std::string>{kComment, "StrandIconX 0", "StrandIconY 0"}));
}

TEST(TaskbarIcons, OneIconForAllWritesOnlyTheNormalSetUnprefixed) {
    // The Normal set is written whether useNormal is 0 or 1, and the positions 2, 3 and 4 of the
    // other sets must not turn up in either pass.
    for (int useFlags : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "use flags " << useFlags);
        EXPECT_EQ(sectionLines(withPlacedIcons(1, useFlags)),
                  (std::vector<std::string>{kComment, "StrandIconX 1", "StrandIconY 0"}));
    }
}

TEST(TaskbarIcons, SeparateSetsAreWrittenInStateOrderWithTheirStateWord) {
    EXPECT_EQ(sectionLines(withPlacedIcons(0, 1)), (std::vector<std::string>{
                                                       kComment,
                                                       "StrandNormalIconX 1",
                                                       "StrandNormalIconY 0",
                                                       "StrandActiveIconX 2",
                                                       "StrandActiveIconY 0",
                                                       "StrandMinimizedIconX 3",
                                                       "StrandMinimizedIconY 0",
                                                       "StrandFlashingIconX 4",
                                                       "StrandFlashingIconY 0",
                                                   }));
    // Separate sets with no flag raised write no positions at all: the two ungated rows belong to
    // a block, not to the section.
    EXPECT_EQ(sectionLines(withPlacedIcons(0, 0)), std::vector<std::string>{kComment});
}

TEST(TaskbarIcons, EachUseFlagWritesItsOwnSetAlone) {
    struct Case {
        // A pointer to member lets one loop body raise a different flag for each case.
        int TaskbarIconSettings::*use;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {&TaskbarIconSettings::useNormal, "StrandNormalIconX 1", "StrandNormalIconY 0"},
        {&TaskbarIconSettings::useActive, "StrandActiveIconX 2", "StrandActiveIconY 0"},
        {&TaskbarIconSettings::useMinimized, "StrandMinimizedIconX 3", "StrandMinimizedIconY 0"},
        {&TaskbarIconSettings::useFlashing, "StrandFlashingIconX 4", "StrandFlashingIconY 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Starts again from all flags at 0, so the expected three lines can come only from the
        // flag raised next.
        auto settings = withPlacedIcons(0, 0);
        settings.*c.use = 1;
        EXPECT_EQ(sectionLines(settings), (std::vector<std::string>{kComment, c.x, c.y}));
    }
}

TEST(TaskbarIcons, EveryRowOfABlockInOrderWithItsOwnField) {
    TaskbarIconSettings s;
    // Without this the record would stay in one-for-all mode and the Flashing values would not be
    // written.
    s.oneIconForAll = 0;
    s.useFlashing = 1;
    IconSet& flashing = s.set(TaskbarState::Flashing);
    // Six different values, none of them a default, so that all gates open and a row that reads
    // the wrong field is noticed.
    flashing.iconX = "2";
    flashing.iconY = "3";
    flashing.iconSize = "24";
    flashing.iconHueColor = "00FF00";
    flashing.iconHueIntensity = "50";
    flashing.iconSaturationIntensity = "100";

    // The whole vector is compared, which fixes the row order as well as the text. "Dock",
    // "Flashing" and "IconX" join into one key, followed by a space and the value.
    EXPECT_EQ(sectionLines(s, "Dock"), (std::vector<std::string>{
                                           kComment,
                                           "DockFlashingIconX 2",
                                           "DockFlashingIconY 3",
                                           "DockFlashingIconSize 24",
                                           "DockFlashingIconHueColor 00FF00",
                                           "DockFlashingIconHueIntensity 50",
                                           "DockFlashingIconSaturationIntensity 100",
                                       }));
}

TEST(TaskbarIcons, ClearedPositionsAreStillWritten) {
    TaskbarIconSettings settings;
    // Neither an empty value nor a blank one suppresses a position row. The empty one leaves the
    // key with its separating space; the blank one gives two spaces, the separator and the value
    // itself.
    settings.set(TaskbarState::Normal).iconX = "";
    settings.set(TaskbarState::Normal).iconY = " ";
    EXPECT_EQ(sectionLines(settings), (std::vector<std::string>{kComment, "StrandIconX ", "StrandIconY  "}));
}

TEST(TaskbarIcons, GatedRowsCompareTheWholeTextExactly) {
    struct Row {
        std::string IconSet::*field;
        std::string literal;
        const char* key;
        const char* caseMiss;
    };
    // The position rows are missing from this table because they have no literal at which they
    // disappear.
    const Row rows[] = {
        {&IconSet::iconSize, "16", "StrandIconSize ", "016"},
        {&IconSet::iconHueColor, "FFFFFF", "StrandIconHueColor ", "ffffff"},
        {&IconSet::iconHueIntensity, "0", "StrandIconHueIntensity ", "O"},
        {&IconSet::iconSaturationIntensity, "255", "StrandIconSaturationIntensity ", "0255"},
    };
    for (const Row& row : rows) {
        TaskbarIconSettings settings;
        settings.set(TaskbarState::Normal).*row.field = row.literal;
        // Three lines are the comment and the two positions, so the gated row is gone at its
        // literal and the other gated rows are silent at their defaults.
        EXPECT_EQ(sectionLines(settings).size(), 3u) << row.key << "at its literal";
        auto misses = test::nearMisses(row.literal);
        // Adds a value that a looser comparison would take for the literal: "016" is 16 as a
        // number, and "ffffff" is the same colour in small letters.
        misses.push_back(row.caseMiss);
        for (const std::string& value : misses) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            // Overwrites the value of the previous pass, so one gated row at most is open at a
            // time.
            settings.set(TaskbarState::Normal).*row.field = value;
            const auto lines = sectionLines(settings);
            // Both checks are needed: the first finds the expected text once, the second rules out
            // a further row. Size "016" gives the comment, two positions and "StrandIconSize 016",
            // four lines in all.
            EXPECT_EQ(countLine(lines, row.key + value), 1);
            EXPECT_EQ(lines.size(), 4u);
        }
    }
}

} // namespace
} // namespace corvid
