/*
 * Checks how shortcut settings become text, first as one line and then as a whole section.
 * buildShortcutLine joins a head, which depends on whether the shortcut is hooked into the label,
 * to a body that has the same layout in both forms. appendShortcutSettings writes a heading, a
 * switch line, an optional block about a configuration file and the list, provided the mode and
 * useShortcut2 allow it. The list is supplied as ready-made text, so the section tests do not
 * depend on the line builder.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "label/ShortcutSettings.h"

namespace corvid {
namespace {

// ---- Shortcut line built by "Add Shortcut To Use" ----

struct ShortcutLineCase {
    const char* name;
    void (*fill)(ShortcutSettings&);
    // Matters just for hooked shortcuts. The plain head is the fixed word *shortcut, so the case
    // with an empty name and no hook gives the same line as one with "Label".
    const char* labelName;
    const char* expected;
};

class ShortcutLine : public ::testing::TestWithParam<ShortcutLineCase> {};

// The body runs through caption, x, y, three images, # with group and flags, two sounds and three
// bracketed actions. Fill runs on fresh defaults, so a row states just its differences.
TEST_P(ShortcutLine, IsHeadThenBody) {
    ShortcutSettings settings;
    GetParam().fill(settings);
    EXPECT_SAME_LINES(buildShortcutLine(settings, GetParam().labelName), GetParam().expected);
}

// Every input field with its own text, so a value in the wrong place shows.
void fillAllDistinct(ShortcutSettings& s) {
    s.caption = "Cap";
    s.xPosition = "1";
    s.yPosition = "2";
    s.normalImage = "n.bmp";
    s.hoverImage = "h.bmp";
    s.pressedImage = "p.bmp";
    s.group = "3";
    s.flags = "SR";
    s.hoverSound = "hs.wav";
    s.pressedSound = "ps.wav";
    // The actions carry their own bang because the builder adds none, only the brackets; the
    // default is accordingly "!none". Region actions differ, as their line supplies the bang
    // itself.
    s.leftClickAction = "!L";
    s.rightClickAction = "!R";
    s.middleClickAction = "!M";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutLine,
    ::testing::Values(
        ShortcutLineCase{"DefaultsWithCaptionHome", [](ShortcutSettings& s) { s.caption = "Home"; }, "Label",
                         "*shortcut \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                         "[!none][!none][!none]\r\n"},
        ShortcutLineCase{"HookedIntoClock",
                         [](ShortcutSettings& s) {
                             // Switches the head from *shortcut to *ClockModuleHook
                             // !labellsboxhook. The rest of the line is the same as in the
                             // unhooked case above.
                             s.caption = "Home";
                             s.hookIntoLabel = 1;
                         },
                         "Clock",
                         "*ClockModuleHook !labellsboxhook \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 "
                         "\".none\" \".none\" [!none][!none][!none]\r\n"},
        ShortcutLineCase{"HookedWithEmptyLabelName",
                         [](ShortcutSettings& s) {
                             // An empty name does not fall back to the plain head; the line begins
                             // with *ModuleHook.
                             s.caption = "Home";
                             s.hookIntoLabel = 1;
                         },
                         "",
                         "*ModuleHook !labellsboxhook \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 "
                         "\".none\" \".none\" [!none][!none][!none]\r\n"},
        ShortcutLineCase{"PlainIgnoresLabelName", [](ShortcutSettings& s) { s.caption = "Home"; }, "",
                         "*shortcut \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                         "[!none][!none][!none]\r\n"},
        ShortcutLineCase{"XRelativeMarksOnlyX",
                         [](ShortcutSettings& s) {
                             // The relative mark is an r placed inside the quotes directly after
                             // the number, so "0" becomes "0r". Y stays "0", because each axis has
                             // its own switch.
                             s.caption = "Home";
                             s.xRelative = 1;
                         },
                         "Label",
                         "*shortcut \"Home\" \"0r\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                         "[!none][!none][!none]\r\n"},
        ShortcutLineCase{"YRelativeWithFive",
                         [](ShortcutSettings& s) {
                             s.caption = "Home";
                             s.yPosition = "5";
                             s.yRelative = 1;
                         },
                         "Label",
                         "*shortcut \"Home\" \"0\" \"5r\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                         "[!none][!none][!none]\r\n"},
        ShortcutLineCase{"GroupTwoFlagsS",
                         [](ShortcutSettings& s) {
                             // Group and flags are joined without a separator, so "2" and "S" give
                             // #2S. Caption is left at its default here, which shows as empty
                             // quotes.
                             s.group = "2";
                             s.flags = "S";
                         },
                         "Label",
                         "*shortcut \"\" \"0\" \"0\" \".none\" \".none\" \".none\" #2S \".none\" \".none\" "
                         "[!none][!none][!none]\r\n"},
        ShortcutLineCase{"EveryFieldInItsPlaceActionsLeftRightMiddle",
                         [](ShortcutSettings& s) {
                             // fillAllDistinct leaves the two relative switches alone, so they are
                             // set separately and give "1r" and "2r". The expected actions
                             // [!L][!R][!M] fix the order left, right, middle.
                             fillAllDistinct(s);
                             s.xRelative = 1;
                             s.yRelative = 1;
                         },
                         "Label",
                         "*shortcut \"Cap\" \"1r\" \"2r\" \"n.bmp\" \"h.bmp\" \"p.bmp\" #3SR \"hs.wav\" \"ps.wav\" "
                         "[!L][!R][!M]\r\n"},
        ShortcutLineCase{"EveryFieldHooked",
                         [](ShortcutSettings& s) {
                             // The relative switches stay off in this case, so the positions are
                             // "1" and "2" without the mark. The blank in "My Label" is kept
                             // inside the hook key.
                             fillAllDistinct(s);
                             s.hookIntoLabel = 1;
                         },
                         "My Label",
                         "*My LabelModuleHook !labellsboxhook \"Cap\" \"1\" \"2\" \"n.bmp\" \"h.bmp\" \"p.bmp\" #3SR "
                         "\"hs.wav\" \"ps.wav\" [!L][!R][!M]\r\n"},
        ShortcutLineCase{"EmptyFieldsGiveEmptyQuotesAndLoneHash",
                         [](ShortcutSettings& s) {
                             s = ShortcutSettings{};
                             // Caption and flags are not cleared because their defaults are
                             // already empty. With the rest cleared too, the quotes, the # and the
                             // brackets remain, so later fields keep their places.
                             s.xPosition.clear();
                             s.yPosition.clear();
                             s.normalImage.clear();
                             s.hoverImage.clear();
                             s.pressedImage.clear();
                             s.group.clear();
                             s.hoverSound.clear();
                             s.pressedSound.clear();
                             s.leftClickAction.clear();
                             s.rightClickAction.clear();
                             s.middleClickAction.clear();
                         },
                         "Label", "*shortcut \"\" \"\" \"\" \"\" \"\" \"\" # \"\" \"\" [][][]\r\n"},
        ShortcutLineCase{"ValuesWrittenUnchanged",
                         [](ShortcutSettings& s) {
                             // Quotes and brackets inside values are not escaped. The action
                             // !Execute ["x"] therefore ends in two closing brackets, the first
                             // its own and the second added by the builder.
                             s.caption = "My \"Home\"; \xe4";
                             s.normalImage = " a b.bmp";
                             s.leftClickAction = "!Execute [\"x\"]";
                         },
                         "Label",
                         "*shortcut \"My \"Home\"; \xe4\" \"0\" \"0\" \" a b.bmp\" \".none\" \".none\" #0 \".none\" "
                         "\".none\" [!Execute [\"x\"]][!none][!none]\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Shortcut Settings section ----

constexpr const char* kList = "*shortcut \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                              "[!none][!none][!none]\r\n";

struct ShortcutGateCase {
    const char* name;
    const char* mode;
    // Must be on for anything to be written; with 0 even "Quill", a mode that otherwise writes the
    // section, leaves the text unchanged.
    int useShortcut2;
    bool written;
};

class ShortcutSectionGate : public ::testing::TestWithParam<ShortcutGateCase> {};

// The mode works as an exclusion here: the two light modes are refused and the other modes in the
// table write. The text "before" shows that a refused section adds nothing, not even a line end.
TEST_P(ShortcutSectionGate, WritesOutsideTheLightModesWhenEmulationIsOn) {
    ShortcutSettings settings;
    settings.useShortcut2 = GetParam().useShortcut2;
    settings.shortcutList = kList;
    std::string text = "before\r\n";
    appendShortcutSettings(text, GetParam().mode, settings);
    // The configuration file is left at its default in these cases, so the list follows the switch
    // line directly. The list ends in CR LF itself, and the one added after it makes an empty
    // line.
    const std::string section = std::string("; ----------------Shortcut Settings----------------\r\n"
                                            "QuillUseShortcut2\r\n") +
                                kList + "\r\n";
    EXPECT_SAME_LINES(text, "before\r\n" + (GetParam().written ? section : std::string()));
}

// "Mural" and "Strand" write here although appendModuleHooks gives them no block, so the two mode
// rules cannot be merged into one. The two rows with the switch off show that an accepted mode is
// not enough by itself.
INSTANTIATE_TEST_SUITE_P(Gates, ShortcutSectionGate,
                         ::testing::Values(ShortcutGateCase{"Quill", "Quill", 1, true},
                                           ShortcutGateCase{"QuillLight", "QuillLight", 1, false},
                                           ShortcutGateCase{"QuillLightMural", "QuillLight+Mural", 1, false},
                                           ShortcutGateCase{"MuralKeepsEarlierTick", "Mural", 1, true},
                                           ShortcutGateCase{"Strand", "Strand", 1, true},
                                           // Mode texts are compared exactly: these are not the light modes.
                                           ShortcutGateCase{"LowerCaseLightIsNotLight", "quilllight", 1, true},
                                           ShortcutGateCase{"LightWithBlankIsNotLight", "QuillLight ", 1, true},
                                           ShortcutGateCase{"QuillOff", "Quill", 0, false},
                                           ShortcutGateCase{"MuralOff", "Mural", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortcutSectionCase {
    const char* name;
    // An empty name leaves out the whole block, both the ShortcutConfigFile line and the comment
    // lines after it, instead of writing them with a blank name.
    const char* configFile;
    const char* list;
    const char* expected;
};

class ShortcutSection : public ::testing::TestWithParam<ShortcutSectionCase> {};

TEST_P(ShortcutSection, WritesSwitchConfigBlockAndList) {
    ShortcutSettings settings;
    settings.useShortcut2 = 1;
    settings.shortcutConfigFile = GetParam().configFile;
    settings.shortcutList = GetParam().list;
    std::string text;
    // The mode is fixed to one that writes and useShortcut2 is on, so the rows differ only in the
    // file name and the list.
    appendShortcutSettings(text, "Quill", settings);
    EXPECT_SAME_LINES(text, GetParam().expected);
}

// A given file name appears twice, in the ShortcutConfigFile line and in the copy notice, with
// backslashes, quotes and semicolons unchanged. The list comes after that block. One CR LF closes
// the section: after a list ending in CR LF it makes an empty line, while after "*shortcut "2";
// \xfc" it just ends that line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutSection,
    ::testing::Values(
        ShortcutSectionCase{"EmptyListNoConfigFile", "", "",
                            "; ----------------Shortcut Settings----------------\r\n"
                            "QuillUseShortcut2\r\n"
                            "\r\n"},
        ShortcutSectionCase{"ConfigFileBlock", "C:\\Themes\\my theme\\short.rc", "",
                            "; ----------------Shortcut Settings----------------\r\n"
                            "QuillUseShortcut2\r\n"
                            "ShortcutConfigFile \" C:\\Themes\\my theme\\short.rc\"\r\n"
                            "; ---------------- IMPORTNAT ----------------\r\n"
                            "; -------------------------------------------\r\n"
                            "; ----- Please copy the shortcuts into C:\\Themes\\my theme\\short.rc that it works as "
                            "you want it to work -----\r\n"
                            "; -------------------------------------------\r\n"
                            "; -------------------------------------------\r\n"
                            "\r\n"},
        ShortcutSectionCase{"ConfigFileWithQuoteAndListAfterBlock", "a\"b;\xe9.rc", "*shortcut 1\r\n*shortcut 2\r\n",
                            "; ----------------Shortcut Settings----------------\r\n"
                            "QuillUseShortcut2\r\n"
                            "ShortcutConfigFile \" a\"b;\xe9.rc\"\r\n"
                            "; ---------------- IMPORTNAT ----------------\r\n"
                            "; -------------------------------------------\r\n"
                            "; ----- Please copy the shortcuts into a\"b;\xe9.rc that it works as "
                            "you want it to work -----\r\n"
                            "; -------------------------------------------\r\n"
                            "; -------------------------------------------\r\n"
                            "*shortcut 1\r\n"
                            "*shortcut 2\r\n"
                            "\r\n"},
        ShortcutSectionCase{"HandEditedListWithoutFinalCrLf", "", "*shortcut 1\r\n*shortcut \"2\"; \xfc",
                            "; ----------------Shortcut Settings----------------\r\n"
                            "QuillUseShortcut2\r\n"
                            "*shortcut 1\r\n"
                            "*shortcut \"2\"; \xfc\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Quill" with the switch on writes a section even for an empty list, so the empty result here
// shows that useShortcut2 is off by default.
TEST(ShortcutSectionDefaults, WriteNothing) {
    std::string text;
    appendShortcutSettings(text, "Quill", ShortcutSettings{});
    EXPECT_SAME_LINES(text, "");
}

} // namespace
} // namespace corvid
