/*
 * Pins the text of two taskbar sections. The event section is written from a record of commands
 * through eventLines, where three button actions come first and the other commands follow if they
 * are set. The remove section is written from a ready-made list: buildRemoveLine makes its lines
 * one at a time, the caller joins them, and appendTaskbarRemoveSettings puts the joined text under
 * the section comment. Order, quoting and line ends are compared literally.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "taskbar/TaskbarEventSettings.h"

namespace corvid {
namespace {

using test::linesOf;

const std::string kEventComment = "; --------------Taskbar Event Settings--------------";
const std::string kRemoveComment = "; --------------Taskbar Remove Settings--------------";

std::vector<std::string> eventLines(const TaskbarEventSettings& settings, std::string_view prefix = "Strand") {
    std::string text;
    appendTaskbarEventSettings(text, prefix, settings);
    return linesOf(text);
}

TEST(TaskbarEvents, FreshRecordWritesTheThreeButtonActions) {
    // The button actions have defaults of their own and are written even for a fresh record, while
    // the fourteen other commands give no line until they are set.
    EXPECT_SAME_LINES(eventLines(TaskbarEventSettings{}), (std::vector<std::string>{
                                                              kEventComment,
                                                              "StrandOnLeftClickButton .select",
                                                              "StrandOnMiddleClickButton .none",
                                                              "StrandOnRightClickButton .menu",
                                                          }));
}

TEST(TaskbarEvents, EveryCommandInEmissionOrderWithItsOwnKey) {
    // The fields are filled in a different order from the one expected below, where the button
    // actions lead. Each value is unique, so a key paired with the wrong field shows up.
    TaskbarEventSettings s;
    s.onAdd = "!add";
    s.onEnter = "!enter";
    s.onLeave = "!leave";
    s.onLeftClickDown = "!ldown";
    s.onLeftClickUp = "!lup";
    s.onMiddleClickDown = "!mdown";
    s.onMiddleClickUp = "!mup";
    s.onMove = "!move";
    s.onRemove = "!remove";
    s.onResize = "!resize";
    s.onRightClickDown = "!rdown";
    s.onRightClickUp = "!rup";
    s.onWheelDown = "!wdown";
    s.onWheelUp = "!wup";
    // Each action differs from its own default, for example ".none" where a fresh record has
    // ".select", so a writer that printed fixed defaults would fail.
    s.onLeftClickButton = ".none";
    s.onMiddleClickButton = ".close";
    s.onRightClickButton = ".ontop";

    EXPECT_SAME_LINES(eventLines(s, "Dock"), (std::vector<std::string>{
                                                 kEventComment,
                                                 "DockOnLeftClickButton .none",
                                                 "DockOnMiddleClickButton .close",
                                                 "DockOnRightClickButton .ontop",
                                                 "DockOnAdd !add",
                                                 "DockOnRemove !remove",
                                                 "DockOnEnter !enter",
                                                 "DockOnLeave !leave",
                                                 "DockOnLeftClickDown !ldown",
                                                 "DockOnLeftClickUp !lup",
                                                 "DockOnMiddleClickDown !mdown",
                                                 "DockOnMiddleClickUp !mup",
                                                 "DockOnRightClickDowm !rdown",
                                                 "DockOnRightClickUp !rup",
                                                 "DockOnWheelDown !wdown",
                                                 "DockOnWheelUp !wup",
                                                 "DockOnMove !move",
                                                 "DockOnResize !resize",
                                             }));
}

TEST(TaskbarEvents, AnyNonEmptyCommandIsWrittenAsTyped) {
    // A single space counts as a command, so a gate that trimmed its input would lose it. The
    // second value shows that brackets, quotes and inner spaces pass through unchanged.
    for (const std::string command : {" ", "!Execute [\"a b\"]"}) {
        SCOPED_TRACE("[" + command + "]");
        TaskbarEventSettings settings;
        settings.onRightClickDown = command;
        const auto lines = eventLines(settings);
        // The comment and three button actions take indexes 0 to 3, which puts the command at 4.
        // ASSERT leaves the test on a wrong count, before lines[4] could be read out of range.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[4], "StrandOnRightClickDowm " + command);
    }
}

TEST(TaskbarRemove, BuildRemoveLineJoinsItsThreeParts) {
    struct Case {
        const char* taskbar;
        const char* window;
        const char* klass;
        const char* line;
    };
    // An empty taskbar name becomes Mural, and an empty window or class becomes a bare .none.
    // Other windows and classes are put in quotes, even a single space; the taskbar name stays
    // unquoted, even with a space in it.
    const Case cases[] = {
        {"", "", "", "Mural .none .none\r\n"},
        {"Dock", "", "", "Dock .none .none\r\n"},
        {"Dock", "Calculator", "", "Dock \"Calculator\" .none\r\n"},
        {"Dock", "", "CalcFrame", "Dock .none \"CalcFrame\"\r\n"},
        {"", "Calculator", "CalcFrame", "Mural \"Calculator\" \"CalcFrame\"\r\n"},
        {"My Bar", "A \"quoted\" one", " ", "My Bar \"A \"quoted\" one\" \" \"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(buildRemoveLine(c.taskbar, c.window, c.klass), c.line);
    }
}

TEST(TaskbarRemove, SectionWritesTheListAsItStandsThenCrLf) {
    struct Case {
        std::string list;
        std::string text;
    };
    // The list is copied without looking at its end, and one CR LF follows. A list that already
    // ends in CR LF therefore leaves a blank line, while one without it just gets its last line
    // closed.
    const Case cases[] = {
        {"", kRemoveComment + "\r\n\r\n"},
        {"Mural .none .none\r\n", kRemoveComment + "\r\nMural .none .none\r\n\r\n"},
        {"Dock \"Calc\" .none\r\nDock .none \"X\"", kRemoveComment + "\r\nDock \"Calc\" .none\r\nDock .none \"X\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Text already in the buffer has to survive, which shows that the writer appends.
        std::string text = "before\r\n";
        appendTaskbarRemoveSettings(text, c.list);
        EXPECT_EQ(text, "before\r\n" + c.text);
    }
}

TEST(TaskbarRemove, LinesKeepTheNameTheyWereBuiltUnder) {
    std::string list = buildRemoveLine("Dock", "Calc", "");
    // Mural is filled in here, when the line is built. The section writer receives only the list
    // and no taskbar name that could replace it.
    list += buildRemoveLine("", "", "Shell");
    std::string text;
    appendTaskbarRemoveSettings(text, list);
    // The last, empty entry is the blank line made by the list's own CR LF followed by the
    // section's.
    EXPECT_SAME_LINES(linesOf(text),
                      (std::vector<std::string>{kRemoveComment, "Dock \"Calc\" .none", "Mural .none \"Shell\"", ""}));
}

} // namespace
} // namespace corvid
