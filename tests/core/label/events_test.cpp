/*
 * Checks the text that appendLabelEventSettings adds for the mouse, wheel, move and drop actions
 * of a label. A table of cases edits default settings and gives the lines expected after the
 * heading; two plain tests cover a ghosted label and the label name as key prefix. Two choices
 * shape the output: a flag per button picks between its click lines and its double-click line, and
 * the drop line depends on both the action and the folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestText.h"
#include "label/LabelEventSettings.h"

namespace corvid {
namespace {

// Written for a label that is not ghosted even when no action is set, as the Defaults case shows,
// which is why the table leaves it out of its lines.
constexpr const char* kHeading = "; ----------------Label Event Settings----------------\r\n";

struct EventCase {
    const char* name;
    void (*edit)(LabelEventSettings&);
    std::string lines; // what follows the heading, label name "Label"
};

class EventSettingsSection : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventSettingsSection, WritesTheLinesOfItsTable) {
    LabelEventSettings settings;
    GetParam().edit(settings);
    std::string text = "kept\r\n";
    appendLabelEventSettings(text, "Label", settings, 0);
    EXPECT_SAME_LINES(text, std::string("kept\r\n") + kHeading + GetParam().lines);
}

// Every action filled in, so that the three button flags alone decide what is written.
void fillEveryAction(LabelEventSettings& s) {
    // Sets neither the button flags nor the drop fields, so a case that uses it starts with the
    // flags at their defaults and has no drop line.
    s.onEnter = "!enter";
    s.onLeave = "!leave";
    s.onLeftClick = "!lup";
    s.onLeftClickDown = "!ldown";
    s.onLeftDoubleClick = "!ldouble";
    s.onMiddleClick = "!mup";
    s.onMiddleClickDown = "!mdown";
    s.onMiddleDoubleClick = "!mdouble";
    s.onRightClick = "!rup";
    s.onRightClickDown = "!rdown";
    s.onRightDoubleClick = "!rdouble";
    s.onResize = "!resize";
    s.onMove = "!move";
    s.onTextChange = "!text";
    s.onWheelDown = "!wdown";
    s.onWheelUp = "!wup";
}

// The drop line is action, blank, quoted folder. "move" without a folder gives no line, while a
// folder without an action still gives one, with two blanks where the empty action stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventSettingsSection,
    ::testing::Values(
        EventCase{"Defaults", [](LabelEventSettings&) {}, ""},
        EventCase{"DropMoveWithoutFolder", [](LabelEventSettings& s) { s.dropAction = "move"; }, ""},
        EventCase{"DropCopyWithFolder",
                  [](LabelEventSettings& s) {
                      s.dropAction = "copy";
                      s.dropFolder = "C:\\Drop Box";
                  },
                  "LabelOnDrop copy \"C:\\Drop Box\"\r\n"},
        EventCase{"DropDeleteFilesIgnoresFolder",
                  [](LabelEventSettings& s) {
                      // This action is written alone, with or without a folder.
                      s.dropAction = "delete files";
                      s.dropFolder = "C:\\Drop";
                  },
                  "LabelOnDrop delete files\r\n"},
        EventCase{"DropDeleteFilesWithoutFolder", [](LabelEventSettings& s) { s.dropAction = "delete files"; },
                  "LabelOnDrop delete files\r\n"},
        EventCase{"DropNothingSelectedWithFolder", [](LabelEventSettings& s) { s.dropFolder = "C:\\Drop"; },
                  "LabelOnDrop  \"C:\\Drop\"\r\n"},
        EventCase{"DropDeleteFilesComparedExactly",
                  [](LabelEventSettings& s) {
                      // The capital D makes this an ordinary action, so the folder is written
                      // after it.
                      s.dropAction = "Delete files";
                      s.dropFolder = "D";
                  },
                  "LabelOnDrop Delete files \"D\"\r\n"},
        EventCase{"SingleClicksWriteUpAndDownOnly", fillEveryAction,
                  "LabelOnEnter !enter\r\nLabelOnLeave !leave\r\n"
                  "LabelOnLeftClick !lup\r\nLabelOnLeftClickDown !ldown\r\n"
                  "LabelOnMiddleClick !mup\r\nLabelOnMiddleClickDown !mdown\r\n"
                  "LabelOnRightClick !rup\r\nLabelOnRightClickDown !rdown\r\n"
                  "LabelOnResize !resize\r\nLabelOnMove !move\r\nLabelOnTextChange !text\r\n"
                  "LabelOnWheelDown !wdown\r\nLabelOnWheelUp !wup\r\n"},
        EventCase{"DoubleClicksWriteDoubleOnly",
                  [](LabelEventSettings& s) {
                      fillEveryAction(s);
                      // With 0 the up and down actions are ignored although they are filled in,
                      // and the double-click one is written instead.
                      s.leftSingleClick = s.middleSingleClick = s.rightSingleClick = 0;
                  },
                  "LabelOnEnter !enter\r\nLabelOnLeave !leave\r\n"
                  "LabelOnLeftDoubleClick !ldouble\r\nLabelOnMiddleDoubleClick !mdouble\r\n"
                  "LabelOnRightDoubleClick !rdouble\r\n"
                  "LabelOnResize !resize\r\nLabelOnMove !move\r\nLabelOnTextChange !text\r\n"
                  "LabelOnWheelDown !wdown\r\nLabelOnWheelUp !wup\r\n"},
        EventCase{"ButtonsDecidedIndependently",
                  [](LabelEventSettings& s) {
                      // Left and right keep the default flag, so their double-click actions are
                      // dropped; middle is switched to 0 and loses its down action instead.
                      // Actions left empty give no line.
                      s.onLeftClick = "!lup";
                      s.onLeftDoubleClick = "!ldouble";
                      s.onMiddleClickDown = "!mdown";
                      s.onMiddleDoubleClick = "!mdouble";
                      s.onRightClickDown = "!rdown";
                      s.onRightDoubleClick = "!rdouble";
                      s.middleSingleClick = 0;
                  },
                  "LabelOnLeftClick !lup\r\nLabelOnMiddleDoubleClick !mdouble\r\nLabelOnRightClickDown !rdown\r\n"},
        EventCase{"SingleClickFlagOtherThanOneMeansDoubleClick",
                  [](LabelEventSettings& s) {
                      s.onLeftClick = "!lup";
                      s.onLeftDoubleClick = "!ldouble";
                      // Only exactly 1 selects the single-click lines, so 2 behaves like 0.
                      s.leftSingleClick = 2;
                  },
                  "LabelOnLeftDoubleClick !ldouble\r\n"},
        EventCase{"ActionsWrittenUnchanged",
                  [](LabelEventSettings& s) {
                      // Actions are written without quotes after one separating blank. The two
                      // leading blanks are kept, so three stand after LabelOnEnter.
                      s.onEnter = "  !execute [\"C:\\Program Files\\x.exe\"]; \xe4";
                      s.onWheelUp = "\"";
                  },
                  "LabelOnEnter   !execute [\"C:\\Program Files\\x.exe\"]; \xe4\r\nLabelOnWheelUp \"\r\n"}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return info.param.name; });

TEST(EventSettings, GhostedWritesNothingAtAll) {
    LabelEventSettings settings;
    fillEveryAction(settings);
    // Chosen because this action needs no folder to produce a line, so the drop line would appear
    // as well if ghosting were not respected.
    settings.dropAction = "delete files";
    // 2 is tried next to 1 to show that the check is not for the value 1 alone. Even the heading
    // must be missing.
    for (int ghosted : {1, 2}) {
        std::string text = "kept\r\n";
        appendLabelEventSettings(text, "Label", settings, ghosted);
        EXPECT_SAME_LINES(text, "kept\r\n") << "ghosted " << ghosted;
    }
}

TEST(EventSettings, PrefixIsTheLabelNameAsItStands) {
    LabelEventSettings settings;
    settings.onMove = "!m";
    settings.dropAction = "copy";
    settings.dropFolder = "f";
    // With the empty name the lines start directly at OnDrop and OnMove. The heading never carries
    // the name.
    for (const char* name : {"", "My \"Label\""}) {
        std::string text;
        appendLabelEventSettings(text, name, settings, 0);
        EXPECT_SAME_LINES(text, std::string(kHeading) + name + "OnDrop copy \"f\"\r\n" + name + "OnMove !m\r\n");
    }
}

} // namespace
} // namespace corvid
