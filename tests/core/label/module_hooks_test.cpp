/*
 * Checks the text a label's hook settings turn into. appendModuleHooks is called through a small
 * helper that returns what was appended to an empty string, so a refused block shows as an empty
 * result. Cases start from default-constructed settings and change just the fields they are about,
 * which makes the defaults part of what is tested. The line builders makeSliderHookLine and
 * makeLabelHookLine are checked alone first; the last test feeds their output through hookedLabels
 * into the block.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestText.h"
#include "label/LabelHookSettings.h"
#include "label/LabelMainSettings.h"

namespace corvid {
namespace {

// The block of a label with every hook clear and an empty hooked-labels field.
constexpr const char* kDefaultBlock = "\r\n\r\n;Modules Hook\r\n\r\n*Label Label\r\n";

// Starts from an empty string because appendModuleHooks adds to its first argument; the result is
// the block alone.
std::string hooks(std::string_view mode, const LabelHookSettings& hook, const LabelMainSettings& main) {
    std::string text;
    appendModuleHooks(text, mode, hook, main);
    return text;
}

struct ModeCase {
    const char* mode;
    bool written;
};

class ModuleHooksMode : public ::testing::TestWithParam<ModeCase> {};

// A hook and the text-edit switch are both set, so a refused mode is seen to hold back the switch
// line, the heading, the hook and the label line together.
TEST_P(ModuleHooksMode, BlockOnlyInTheLabelModes) {
    LabelHookSettings hook;
    hook.hookClockWork = 1;
    LabelMainSettings main;
    main.useTextEdit = 1;
    const std::string block = "\r\nQuillUseTextEdit\r\n\r\n;Modules Hook\r\n*LabelModuleHook !ClockWorkHook\r\n"
                              "\r\n*Label Label\r\n";
    EXPECT_SAME_LINES(hooks(GetParam().mode, hook, main), GetParam().written ? block : "");
}

// Modes must match exactly: "quill" differs in case and "Quill " by a trailing blank, and neither
// gives a block. "Mural" is refused while "QuillLight+Mural" is accepted, so a substring test
// would not do.
INSTANTIATE_TEST_SUITE_P(Modes, ModuleHooksMode,
                         ::testing::Values(ModeCase{"Quill", true}, ModeCase{"QuillLight", true},
                                           ModeCase{"QuillLight+Mural", true}, ModeCase{"Mural", false},
                                           ModeCase{"Strand", false}, ModeCase{"quill", false},
                                           ModeCase{"Quill ", false}, ModeCase{"", false}));

TEST(ModuleHooks, GhostedLabelGetsNoBlockAtAll) {
    LabelHookSettings hook;
    hook.hookTaskbar = 1;
    hook.hookedLabels = "*LabelModuleHook !LabelLsBoxHook Other\r\n";
    // Ghosting takes effect at 2 as well as at 1, unlike hookClockWork, which writes its line at 1
    // but not at 2.
    for (int ghosted : {1, 2}) {
        LabelMainSettings main;
        main.ghosted = ghosted;
        main.useTextEdit = 1;
        EXPECT_SAME_LINES(hooks("Quill", hook, main), "") << "ghosted " << ghosted;
    }
}

struct HookCase {
    const char* name;
    // A plain function pointer applied to fresh defaults. Lambdas in the table must not capture
    // anything, or they no longer convert to it.
    void (*edit)(LabelHookSettings&, LabelMainSettings&);
    std::string expected;
};

class ModuleHooksBlock : public ::testing::TestWithParam<HookCase> {};

TEST_P(ModuleHooksBlock, WritesTheLinesOfItsTable) {
    LabelHookSettings hook;
    LabelMainSettings main;
    GetParam().edit(hook, main);
    EXPECT_SAME_LINES(hooks("Quill", hook, main), GetParam().expected);
}

constexpr auto kNoEdit = [](LabelHookSettings&, LabelMainSettings&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleHooksBlock,
    ::testing::Values(
        HookCase{"Defaults", kNoEdit, kDefaultBlock},
        HookCase{"ClockWork", [](LabelHookSettings& h, LabelMainSettings&) { h.hookClockWork = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !ClockWorkHook\r\n\r\n*Label Label\r\n"},
        HookCase{"LsxCommand", [](LabelHookSettings& h, LabelMainSettings&) { h.hookLsxCommand = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !CommandBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"Rainmeter", [](LabelHookSettings& h, LabelMainSettings&) { h.hookRainmeter = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !RainmeterLsBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"Taskbar", [](LabelHookSettings& h, LabelMainSettings&) { h.hookTaskbar = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !TaskbarBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"Tasks", [](LabelHookSettings& h, LabelMainSettings&) { h.hookTasks = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !TasksBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"VTray", [](LabelHookSettings& h, LabelMainSettings&) { h.hookVTray = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !vTrayHook\r\n\r\n*Label Label\r\n"},
        HookCase{"RabitVWM", [](LabelHookSettings& h, LabelMainSettings&) { h.hookRabitVWM = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !VWMLoadBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"Prism", [](LabelHookSettings& h, LabelMainSettings&) { h.hookPrism = 1; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !PrismLsBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"AllHooksRabitVWMBeforePrism",
                 [](LabelHookSettings& h, LabelMainSettings&) {
                     // Prism is set before RabitVWM here, yet !VWMLoadBoxHook is expected ahead of
                     // !PrismLsBoxHook: appendModuleHooks fixes the order of the lines.
                     h.hookClockWork = h.hookLsxCommand = h.hookRainmeter = h.hookTaskbar = 1;
                     h.hookTasks = h.hookVTray = h.hookPrism = h.hookRabitVWM = 1;
                 },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !ClockWorkHook\r\n*LabelModuleHook !CommandBoxHook\r\n"
                 "*LabelModuleHook !RainmeterLsBoxHook\r\n*LabelModuleHook !TaskbarBoxHook\r\n"
                 "*LabelModuleHook !TasksBoxHook\r\n*LabelModuleHook !vTrayHook\r\n"
                 "*LabelModuleHook !VWMLoadBoxHook\r\n*LabelModuleHook !PrismLsBoxHook\r\n\r\n*Label Label\r\n"},
        HookCase{"HookFlagsOtherThanOneWriteNothing",
                 [](LabelHookSettings& h, LabelMainSettings&) {
                     // Both values are nonzero, yet the default block is expected. A plain truth
                     // test on these flags would add two hook lines.
                     h.hookClockWork = 2;
                     h.hookPrism = -1;
                 },
                 kDefaultBlock},
        HookCase{"UseTextEdit", [](LabelHookSettings&, LabelMainSettings& m) { m.useTextEdit = 1; },
                 "\r\nQuillUseTextEdit\r\n\r\n;Modules Hook\r\n\r\n*Label Label\r\n"},
        HookCase{"HookedLabelsEndingInLineEnd",
                 [](LabelHookSettings& h, LabelMainSettings&) {
                     // The field is copied and then followed by CR LF. Here it already ends in
                     // one, so an empty line comes before *Label. In the next case the typed text
                     // has no line end, so the added CR LF just closes it and *Label follows at
                     // once.
                     h.hookedLabels = "*LabelModuleHook !LabelLsBoxHook A\r\n*LabelModuleHook !LabelLsBoxHook B\r\n";
                 },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !LabelLsBoxHook A\r\n"
                 "*LabelModuleHook !LabelLsBoxHook B\r\n\r\n*Label Label\r\n"},
        HookCase{"HookedLabelsTypedWithoutFinalLineEnd",
                 [](LabelHookSettings& h, LabelMainSettings&) { h.hookedLabels = "*LabelModuleHook !x \"a; \xe4\""; },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !x \"a; \xe4\"\r\n*Label Label\r\n"},
        HookCase{"HookedIntoBoxKeepsHooksDropsLabelLine",
                 [](LabelHookSettings& h, LabelMainSettings&) {
                     // Hooking into a box removes the closing *Label line but keeps the hook lines
                     // and the CR LF after them. The next case expects the same removal for 2, so
                     // a comparison with 1 would be too narrow here.
                     h.hookIntoBox = 1;
                     h.hookTasks = 1;
                 },
                 "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !TasksBoxHook\r\n\r\n"},
        HookCase{"HookedIntoBoxNeitherZeroNorOne", [](LabelHookSettings& h, LabelMainSettings&) { h.hookIntoBox = 2; },
                 "\r\n\r\n;Modules Hook\r\n\r\n"},
        HookCase{"AlphaMapDropsLabelLine", [](LabelHookSettings&, LabelMainSettings& m) { m.alphaMap = 1; },
                 "\r\n\r\n;Modules Hook\r\n\r\n"},
        HookCase{"LabelNameWithSpaces",
                 [](LabelHookSettings& h, LabelMainSettings& m) {
                     m.labelName = "My \"Big\" Clock";
                     h.hookVTray = 1;
                 },
                 "\r\n\r\n;Modules Hook\r\n*My \"Big\" ClockModuleHook !vTrayHook\r\n\r\n*Label My \"Big\" Clock\r\n"},
        HookCase{"EmptyLabelName",
                 [](LabelHookSettings& h, LabelMainSettings& m) {
                     // Without a name the hook key shrinks to *ModuleHook and the last line keeps
                     // its blank after *Label; neither line is skipped.
                     m.labelName = "";
                     h.hookClockWork = 1;
                 },
                 "\r\n\r\n;Modules Hook\r\n*ModuleHook !ClockWorkHook\r\n\r\n*Label \r\n"}),
    [](const ::testing::TestParamInfo<HookCase>& info) { return info.param.name; });

// Shows which defaults hold text: offset "1", flags "0I", mode "WINAMP" and options "0". The other
// five fields still write empty quotes, which keeps later fields in position.
TEST(SliderHookLine, DefaultRecord) {
    EXPECT_SAME_LINES(makeSliderHookLine(LabelHookSettings{}, "Label"),
                      "*LabelModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n");
}

// Nine different values make a swap visible. Six are quoted, in the order caption, x, y, offset,
// background, handle; then come # with the flags, the mode in brackets and the bare options.
TEST(SliderHookLine, EveryFieldInItsPlace) {
    LabelHookSettings hook;
    hook.sliderCaption = "Vol \"ume\"";
    hook.sliderX = "10";
    hook.sliderY = "20";
    hook.sliderOffset = "3";
    hook.sliderBackground = "bg;1.bmp";
    // The n ends the hex escape, so \xe4 stays one byte; a letter from a to f there would be read
    // as another hex digit.
    hook.sliderHandle = "h\xe4ndle.bmp";
    hook.sliderFlags = "1H";
    hook.sliderMode = "MASTER";
    hook.sliderOptions = "7";
    EXPECT_SAME_LINES(
        makeSliderHookLine(hook, "My Clock"),
        "*My ClockModuleHook !SliderHook \"Vol \"ume\"\" \"10\" \"20\" \"3\" \"bg;1.bmp\" \"h\xe4ndle.bmp\" "
        "#1H [MASTER] 7\r\n");
}

// Only the four fields with non-empty defaults need clearing. The punctuation stays, including the
// blank before the missing options.
TEST(SliderHookLine, EmptyFieldsAndEmptyLabelName) {
    LabelHookSettings hook;
    hook.sliderOffset = "";
    hook.sliderFlags = "";
    hook.sliderMode = "";
    hook.sliderOptions = "";
    EXPECT_SAME_LINES(makeSliderHookLine(hook, ""), "*ModuleHook !SliderHook \"\" \"\" \"\" \"\" \"\" \"\" # [] \r\n");
}

struct LabelHookLineCase {
    const char* labelName;
    const char* labelToHook;
    const char* expected;
};

class LabelHookLine : public ::testing::TestWithParam<LabelHookLineCase> {};

// The name before ModuleHook is the argument, the one after !LabelLsBoxHook is labelToHook. An
// empty target leaves a trailing blank, and the leading blank of " a "b"" is kept, giving two in a
// row.
TEST_P(LabelHookLine, NamesTheHookedLabel) {
    LabelHookSettings hook;
    hook.labelToHook = GetParam().labelToHook;
    EXPECT_SAME_LINES(makeLabelHookLine(hook, GetParam().labelName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelHookLine,
    ::testing::Values(LabelHookLineCase{"Label", "Weather", "*LabelModuleHook !LabelLsBoxHook Weather\r\n"},
                      LabelHookLineCase{"Label", "", "*LabelModuleHook !LabelLsBoxHook \r\n"},
                      LabelHookLineCase{"My Box", " a \"b\"", "*My BoxModuleHook !LabelLsBoxHook  a \"b\"\r\n"},
                      LabelHookLineCase{"", "x", "*ModuleHook !LabelLsBoxHook x\r\n"}));

// What the page's buttons add ends in CR LF, so a filled field is followed by one empty line.
TEST(ModuleHooks, LinesAddedByTheButtonsAreFollowedByOneEmptyLine) {
    LabelHookSettings hook;
    hook.labelToHook = "Weather";
    hook.hookedLabels += makeLabelHookLine(hook, "Label");
    hook.hookedLabels += makeLabelHookLine(hook, "Label");
    hook.hookedLabels += makeSliderHookLine(hook, "Label");
    // The repeated label line must appear twice, as duplicates are not filtered. The closing line
    // takes its name from LabelMainSettings, whose default matches the "Label" passed to the
    // builders.
    EXPECT_SAME_LINES(
        hooks("QuillLight", hook, LabelMainSettings{}),
        "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !LabelLsBoxHook Weather\r\n"
        "*LabelModuleHook !LabelLsBoxHook Weather\r\n"
        "*LabelModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n\r\n*Label Label\r\n");
}

} // namespace
} // namespace corvid
