/*
 * Compares the whole text that buildTaskbarText makes from a TaskbarRecords with expected lines.
 * The sections come in a fixed order: main, images, icons, fonts, events and the removal list. The
 * main record reaches beyond its own section: its name starts the keys of the others, its showIcon
 * and showText decide whether the icon and font sections appear, and its removeList ends the text.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {
namespace {

using test::countLine;
using test::linesOf;

// The last of the 22 lines is the empty one that an empty removal list leaves after its comment.
// The font comment has no rows under it, since a fresh font set has nothing to write, yet the
// comment still appears.
const std::vector<std::string> kFreshText = {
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
    "; --------------Taskbar Image Settings--------------",
    "StrandButtonImage ",
    "; --------------Taskbar Icon Settings--------------",
    "StrandIconX 0",
    "StrandIconY 0",
    "; --------------Taskbar Font Settings--------------",
    "; --------------Taskbar Event Settings--------------",
    "StrandOnLeftClickButton .select",
    "StrandOnMiddleClickButton .none",
    "StrandOnRightClickButton .menu",
    "; --------------Taskbar Remove Settings--------------",
    "",
};

TEST(TaskbarText, FreshRecordsGiveTheTwentyTwoLines) {
    EXPECT_SAME_LINES(linesOf(buildTaskbarText(TaskbarRecords{})), kFreshText);
}

TEST(TaskbarText, NamedTaskbarDeclaresItselfAndRunsItsNameTogetherWithEveryKey) {
    // The second name holds a space, which is kept in the keys: "My Bar" gives "My BarX 0". The
    // loop variable is a std::string so that the expected lines can be joined with +.
    for (const std::string name : {"Dock", "My Bar"}) {
        SCOPED_TRACE(name);
        TaskbarRecords records;
        records.main.taskbarName = name;
        records.main.alwaysOnTop = 1;
        // The list is passed on as finished text: it says Dock in the "My Bar" round too, and the
        // expected line stays the same. Because it ends in its own line break, an empty line is
        // expected after it.
        records.main.removeList = "Dock \"Calc\" .none\r\n";

        const std::vector<std::string> expected = {
            "; --------------Taskbar Settings--------------",
            "*Strand " + name,
            name + "AlwaysOnTop",
            name + "ShowTooltip",
            name + "X 0",
            name + "Y 0",
            name + "Image ",
            name + "Height 32",
            name + "Width $resolutionx$",
            name + "ButtonDirection .right",
            name + "ShowIcon",
            name + "ShowText",
            "; --------------Taskbar Image Settings--------------",
            name + "ButtonImage ",
            "; --------------Taskbar Icon Settings--------------",
            name + "IconX 0",
            name + "IconY 0",
            "; --------------Taskbar Font Settings--------------",
            "; --------------Taskbar Event Settings--------------",
            name + "OnLeftClickButton .select",
            name + "OnMiddleClickButton .none",
            name + "OnRightClickButton .menu",
            "; --------------Taskbar Remove Settings--------------",
            "Dock \"Calc\" .none",
            "",
        };
        EXPECT_SAME_LINES(linesOf(buildTaskbarText(records)), expected);
    }
}

TEST(TaskbarText, ShowIconAndShowTextGateTheirFlagLinesAndSections) {
    struct Case {
        int showIcon;
        int showText;
        bool iconSection;
        bool fontSection;
    };
    // In the last case both flags are 2, which counts as off: the comparison is with 1, for the
    // flag line and for the section alike.
    const Case cases[] = {
        {1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}, {2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "showIcon " << c.showIcon << ", showText " << c.showText);
        TaskbarRecords records;
        records.main.showIcon = c.showIcon;
        records.main.showText = c.showText;
        // Something to write in both sections, so a section that should be left out cannot hide.
        records.fonts.set(TaskbarState::Normal).font = "Tahoma";
        const auto lines = linesOf(buildTaskbarText(records));

        EXPECT_EQ(countLine(lines, "StrandShowIcon"), c.iconSection ? 1 : 0);
        EXPECT_EQ(countLine(lines, "; --------------Taskbar Icon Settings--------------"), c.iconSection ? 1 : 0);
        EXPECT_EQ(countLine(lines, "StrandIconX 0"), c.iconSection ? 1 : 0);
        EXPECT_EQ(countLine(lines, "StrandShowText"), c.fontSection ? 1 : 0);
        EXPECT_EQ(countLine(lines, "; --------------Taskbar Font Settings--------------"), c.fontSection ? 1 : 0);
        EXPECT_EQ(countLine(lines, "StrandFont Tahoma"), c.fontSection ? 1 : 0);
        // The event section is expected once in each case, so leaving out the sections before it
        // must not cut the text short.
        EXPECT_EQ(countLine(lines, "; --------------Taskbar Event Settings--------------"), 1);
    }
}

TEST(TaskbarText, SectionsFollowOneAnotherInTheirOrderWithEveryStateInUse) {
    TaskbarRecords records;
    records.main.taskbarName = "Dock";
    // Images, icons and fonts each get a different state in use, so a section that took its
    // prefixes from another record would show the wrong word. useNormal is left alone, and no
    // normal block is expected.
    records.images.oneImageForAll = 0;
    records.images.useActive = 1;
    records.images.set(TaskbarState::Active).image = "act.bmp";
    records.icons.oneIconForAll = 0;
    // The positions keep their fresh values, and the block still gives both of its lines.
    records.icons.useMinimized = 1;
    records.fonts.oneFontForAll = 0;
    records.fonts.useFlashing = 1;
    // The one font field that is changed gives the one font line expected; the other rows stay out
    // at their fresh values.
    records.fonts.set(TaskbarState::Flashing).fontColor = "FF0000";
    records.events.onAdd = "!Beep";
    // This list has no line break at its end, so it is the last expected line and no empty one
    // follows.
    records.main.removeList = "Dock .none \"Shell_TrayWnd\"";

    const std::vector<std::string> expected = {
        "; --------------Taskbar Settings--------------",
        "*Strand Dock",
        "DockShowTooltip",
        "DockX 0",
        "DockY 0",
        "DockImage ",
        "DockHeight 32",
        "DockWidth $resolutionx$",
        "DockButtonDirection .right",
        "DockShowIcon",
        "DockShowText",
        "; --------------Taskbar Image Settings--------------",
        "DockActiveButtonImage act.bmp",
        "; --------------Taskbar Icon Settings--------------",
        "DockMinimizedIconX 0",
        "DockMinimizedIconY 0",
        "; --------------Taskbar Font Settings--------------",
        "DockFlashingFontColor FF0000",
        "; --------------Taskbar Event Settings--------------",
        "DockOnLeftClickButton .select",
        "DockOnMiddleClickButton .none",
        "DockOnRightClickButton .menu",
        "DockOnAdd !Beep",
        "; --------------Taskbar Remove Settings--------------",
        "Dock .none \"Shell_TrayWnd\"",
    };
    EXPECT_SAME_LINES(linesOf(buildTaskbarText(records)), expected);
}

} // namespace
} // namespace corvid
