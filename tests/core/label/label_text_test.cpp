/*
 * Checks the complete text that buildLabelText returns for a mode string and a LabelRecords. The
 * expected texts are joined by cat from constant pieces, cut so that whatever can drop out
 * separately is a piece of its own. One parameterised suite runs default records through five
 * modes; the other lets an edit function change fresh records before the call, to show which mode,
 * switch or setting adds or removes a section. The last test spells its expected text out in full
 * and calls the builder twice on the same records.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestText.h"
#include "label/LabelSettingsWriter.h"

namespace corvid {
namespace {

// The pieces of the label text, written out from the section tables.
constexpr const char* kHooks = "\r\n\r\n;Modules Hook\r\n\r\n*Label Label\r\n";
// Expected when the label is hooked into a box: only the "*Label" line goes, while the heading and
// the blank lines around it stay.
constexpr const char* kHooksWithoutLabelLine = "\r\n\r\n;Modules Hook\r\n\r\n";
constexpr const char* kMainHeading = "; ----------------Label Main Settings----------------\r\n";
// These keys are the label name plus a suffix, so the pieces fit only while labelName keeps its
// default, "Label". A case that changes the name has to write its own lines, as the one with
// spaces and quotes does.
constexpr const char* kPlace = "LabelX \"\"\r\nLabelY \"\"\r\nLabelWidth \"\"\r\nLabelHeight \"\"\r\n";
constexpr const char* kImage = "LabelImage \"\"\r\n";
constexpr const char* kText = "; ----------------Label Text Settings----------------\r\n";
constexpr const char* kEvents = "; ----------------Label Event Settings----------------\r\n";
constexpr const char* kClosing = "\r\n\r\n\r\n\r\n";
// The blank line at the end belongs to the section, so it disappears together with the heading
// when shortcuts are not written.
constexpr const char* kShortcuts = "; ----------------Shortcut Settings----------------\r\nQuillUseShortcut2\r\n\r\n";
// Stops before the click lines because the Mural modes share only this much with Quill. There the
// section either ends here or goes on with a cursor line.
constexpr const char* kDesktopHead = "; ----------------Desktop Settings----------------\r\n"
                                     "ConfigFile \"$themedir$desktop.rc\"\r\ninclude \"$themedir$desktop.rc\"\r\n"
                                     "AutoCreate True\r\n";
// Follows kDesktopHead in the "Quill" cases only; with the same records, "Mural" and
// "QuillLight+Mural" expect the section without these six lines.
constexpr const char* kDesktopQuillClicks = "OnLeftClick .move\r\nOnMiddleClick .none\r\nOnRightClick .context\r\n"
                                            "OnLeftDoubleClick .open\r\nOnMiddleDoubleClick .none\r\n"
                                            "OnRightDoubleClick .none\r\n";

// Literals and std::string pieces can be mixed in one call because every element converts to
// std::string. Nothing is put between the parts, so each piece has to bring its own line endings.
std::string cat(std::initializer_list<std::string> parts) {
    std::string all;
    for (const std::string& part : parts)
        all += part;
    return all;
}

// The label part at default records. The text and event headings appear even with nothing set
// under them, whereas the region, animation, shortcut and desktop headings are absent until
// something turns them on.
const std::string kDefaultLabel = cat({kMainHeading, kPlace, kImage, kText, kEvents});

struct ModeCase {
    const char* mode;
    std::string expected;
};

class LabelTextDefaults : public ::testing::TestWithParam<ModeCase> {};

// The records are created anew for each case, so the mode is the only thing that differs between
// runs.
TEST_P(LabelTextDefaults, WholeTextForEveryMode) {
    EXPECT_SAME_LINES(buildLabelText(GetParam().mode, LabelRecords{}), GetParam().expected);
}

// Default records split the modes in two: the three that begin with "Quill" open with the hook
// block, while "Mural" and "Strand" start directly at the main heading. No name function is given,
// so GoogleTest numbers the cases from 0 in this order; "QuillLight+Mural" could not serve as a
// test name because of its plus sign.
INSTANTIATE_TEST_SUITE_P(Modes, LabelTextDefaults,
                         ::testing::Values(ModeCase{"Quill", cat({kHooks, kDefaultLabel, kClosing})},
                                           ModeCase{"QuillLight", cat({kHooks, kDefaultLabel, kClosing})},
                                           ModeCase{"QuillLight+Mural", cat({kHooks, kDefaultLabel, kClosing})},
                                           ModeCase{"Mural", cat({kDefaultLabel, kClosing})},
                                           ModeCase{"Strand", cat({kDefaultLabel, kClosing})}));

// The name becomes part of the GoogleTest test name, so it must be unique in the suite and hold
// only letters, digits and underscores. The edit member is a plain function pointer, which means a
// lambda used here cannot capture anything.
struct GateCase {
    const char* name;
    const char* mode;
    void (*edit)(LabelRecords&);
    std::string expected;
};

class LabelTextGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(LabelTextGates, WritesTheSectionsWhoseConditionHolds) {
    LabelRecords records;
    // Called without a null check, so every case has to supply a function. It runs on default
    // records, and what it leaves untouched keeps its default.
    GetParam().edit(records);
    EXPECT_SAME_LINES(buildLabelText(GetParam().mode, records), GetParam().expected);
}

// Something in every optional section, so that a gate that fails shows as a missing section.
void fillEverySection(LabelRecords& r) {
    r.hook.hookClockWork = 1;
    r.events.onEnter = "!enter";
    // The switch and the list are both needed: RegionsNeedTheirSwitch sets the list alone and
    // expects no region section.
    r.regions.useLabelRegions = 1;
    r.regions.regionList = "*LabelOnLeftClickRegion  0 20 0 10 !LabelHide\r\n";
    r.animation.imageFrame = "f.bmp";
    r.animation.hoverImageFrame = "h.bmp";
    r.animation.frameLoops = "3";
    r.shortcuts.useShortcut2 = 1;
    r.desktop.setDesktop = 1;
}

// The module hook line stands between the heading and the blank line, not after it, so this text
// cannot be made by adding a line to the end of kHooks.
const std::string kHooksFilled = "\r\n\r\n;Modules Hook\r\n*LabelModuleHook !ClockWorkHook\r\n\r\n*Label Label\r\n";
const std::string kEventsFilled = cat({kEvents, "LabelOnEnter !enter\r\n"});
// The list brings its own line ending, and the section adds one more, which gives the blank line
// after it.
const std::string kRegionsFilled =
    "; ----------------Region Settings----------------\r\n*LabelOnLeftClickRegion  0 20 0 10 !LabelHide\r\n\r\n";
// Setting the frame image alone is enough to bring the count, height and width lines, which are
// then written with empty quotes.
const std::string kAnimationNormal =
    "; ----------------Animation Settings----------------\r\nLabelImageFrame \"f.bmp\"\r\n"
    "LabelFrameCount \"\"\r\nLabelFrameHeight \"\"\r\nLabelFrameWidth \"\"\r\n";
// Kept apart from the normal frames because a ghosted label loses these lines but keeps the ones
// before and after them.
const std::string kAnimationHover =
    "LabelHoverImageFrame \"h.bmp\"\r\nLabelHoverFrameCount \"\"\r\n"
    "LabelHoverFrameHeight \"\"\r\nLabelHoverFrameWidth \"\"\r\nLabelHoverFrameLoops \"\"\r\n";
const std::string kAnimationLoops = "LabelFrameLoops \"3\"\r\n";
// Must stay below its three parts. They are strings built at start-up, and variables at namespace
// scope in one file are initialised in the order of their definitions.
const std::string kAnimationFilled = kAnimationNormal + kAnimationHover + kAnimationLoops;

// The first six cases use the same filled records and differ only in the mode. Shortcuts are
// missing in both QuillLight modes, and the desktop section is missing in "QuillLight", "Strand"
// and "quill". The lower-case "quill" gives the same text as "Strand", which shows that the mode
// is compared with regard to case and that an unmatched mode still produces a label.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelTextGates,
    ::testing::Values(
        GateCase{"EverySectionInOrderQuill", "Quill", fillEverySection,
                 cat({kHooksFilled, kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled,
                      kAnimationFilled, kShortcuts, kDesktopHead, kDesktopQuillClicks, kClosing})},
        GateCase{"QuillLightHasNoShortcutOrDesktop", "QuillLight", fillEverySection,
                 cat({kHooksFilled, kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled,
                      kAnimationFilled, kClosing})},
        GateCase{"QuillLightMuralHasDesktopButNoShortcut", "QuillLight+Mural", fillEverySection,
                 cat({kHooksFilled, kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled,
                      kAnimationFilled, kDesktopHead, kClosing})},
        GateCase{"MuralHasNoHooksDesktopFollowsLabel", "Mural", fillEverySection,
                 cat({kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled, kAnimationFilled,
                      kShortcuts, kDesktopHead, kClosing})},
        GateCase{"StrandHasNoHooksOrDesktop", "Strand", fillEverySection,
                 cat({kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled, kAnimationFilled,
                      kShortcuts, kClosing})},
        GateCase{"ModeComparedExactly", "quill", fillEverySection,
                 cat({kMainHeading, kPlace, kImage, kText, kEventsFilled, kRegionsFilled, kAnimationFilled,
                      kShortcuts, kClosing})},
        GateCase{"GhostedDropsHooksEventsRegionsAndHoverFrames", "Quill",
                 [](LabelRecords& r) {
                     // Filling comes first so that the ghosted flag is the only difference from
                     // the full Quill case. The whole hook block goes, "*Label" line included, and
                     // so does the event heading that even a default label has.
                     fillEverySection(r);
                     r.main.ghosted = 1;
                 },
                 cat({kMainHeading, kPlace, kImage, "LabelGhosted\r\n", kText, kAnimationNormal, kAnimationLoops,
                      kShortcuts, kDesktopHead, kDesktopQuillClicks, kClosing})},
        GateCase{"GhostedNeitherZeroNorOne", "Quill",
                 [](LabelRecords& r) {
                     // With 2 the same sections are dropped as with 1, but the "LabelGhosted" line
                     // is missing too: the sections need exactly 0, the line needs exactly 1.
                     fillEverySection(r);
                     r.main.ghosted = 2;
                 },
                 cat({kMainHeading, kPlace, kImage, kText, kAnimationNormal, kAnimationLoops, kShortcuts,
                      kDesktopHead, kDesktopQuillClicks, kClosing})},
        GateCase{"AlphaMapDropsAnimationAndLabelLine", "Quill",
                 [](LabelRecords& r) {
                     // The hook block survives with its module line and loses only the "*Label"
                     // line. The frame delay is set as well, to show that no animation setting
                     // gets through.
                     fillEverySection(r);
                     r.main.alphaMap = 1;
                     r.animation.frameDelay = "5";
                 },
                 cat({"\r\n\r\n;Modules Hook\r\n*LabelModuleHook !ClockWorkHook\r\n\r\n", kMainHeading, kPlace, kImage,
                      "LabelAlphaMap\r\n", kText, kEventsFilled, kRegionsFilled, kShortcuts, kDesktopHead,
                      kDesktopQuillClicks, kClosing})},
        GateCase{"HookedIntoBox", "Quill",
                 [](LabelRecords& r) {
                     // The other three values would each have a line of their own in the main
                     // section; hooking into a box suppresses them, so the label part equals the
                     // default one.
                     r.hook.hookIntoBox = 1;
                     r.main.moveable = 1;
                     r.main.alphaFade = 1;
                     r.main.alphaTransparency = "100";
                 },
                 cat({kHooksWithoutLabelLine, kDefaultLabel, kClosing})},
        GateCase{"RegionsNeedTheirSwitch", "Quill",
                 [](LabelRecords& r) { r.regions.regionList = "*LabelOnLeftClickRegion  0 20 0 10 !LabelHide\r\n"; },
                 cat({kHooks, kDefaultLabel, kClosing})},
        GateCase{"ShortcutsNeedTheirSwitch", "Quill",
                 [](LabelRecords& r) { r.shortcuts.shortcutList = "*shortcut x\r\n"; },
                 cat({kHooks, kDefaultLabel, kClosing})},
        GateCase{"SwitchesOtherThanOneWriteNothing", "Quill",
                 [](LabelRecords& r) {
                     // Overwrites three switches that filling has just set to 1. The value 2
                     // counts as off for regions, shortcuts and desktop, although their contents
                     // are still there.
                     fillEverySection(r);
                     r.regions.useLabelRegions = 2;
                     r.shortcuts.useShortcut2 = 2;
                     r.desktop.setDesktop = 2;
                 },
                 cat({kHooksFilled, kMainHeading, kPlace, kImage, kText, kEventsFilled, kAnimationFilled, kClosing})},
        // The Desktop page keeps its pointer box usable in the Mural modes, so what is typed there is written.
        GateCase{"DesktopPointerInMuralMode", "Mural",
                 [](LabelRecords& r) {
                     // The cursor line comes directly after "AutoCreate True" and has its value in
                     // quotes, unlike the label's own cursor line in the main section.
                     r.desktop.setDesktop = 1;
                     r.desktop.cursor = "hand.cur";
                 },
                 cat({kDefaultLabel, kDesktopHead, "Cursor \"hand.cur\"\r\n", kClosing})},
        GateCase{"LabelNameWithSpacesAndQuotes", "Quill",
                 [](LabelRecords& r) { r.main.labelName = "My \"Clock\""; },
                 cat({"\r\n\r\n;Modules Hook\r\n\r\n*Label My \"Clock\"\r\n", kMainHeading,
                      "My \"Clock\"X \"\"\r\nMy \"Clock\"Y \"\"\r\nMy \"Clock\"Width \"\"\r\n",
                      "My \"Clock\"Height \"\"\r\nMy \"Clock\"Image \"\"\r\n", kText, kEvents, kClosing})}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// The label name prefixes the label's own lines only: headings, hook and region lists, shortcut and desktop
// lines keep their own form. Nothing of one call stays behind for the next.
TEST(LabelText, ANamedLabelWritesTheSameBytesOnEveryCall) {
    LabelRecords records;
    fillEverySection(records);
    records.main.labelName = "Clock";
    // Written as one literal rather than from the pieces above, so a mistake in a piece cannot
    // hide here. Note that "*Label Clock" and "*LabelOnLeftClickRegion" keep the word Label, while
    // the module hook line takes the name: "*ClockModuleHook".
    const std::string expected = "\r\n"
                                 "\r\n"
                                 ";Modules Hook\r\n"
                                 "*ClockModuleHook !ClockWorkHook\r\n"
                                 "\r\n"
                                 "*Label Clock\r\n"
                                 "; ----------------Label Main Settings----------------\r\n"
                                 "ClockX \"\"\r\n"
                                 "ClockY \"\"\r\n"
                                 "ClockWidth \"\"\r\n"
                                 "ClockHeight \"\"\r\n"
                                 "ClockImage \"\"\r\n"
                                 "; ----------------Label Text Settings----------------\r\n"
                                 "; ----------------Label Event Settings----------------\r\n"
                                 "ClockOnEnter !enter\r\n"
                                 "; ----------------Region Settings----------------\r\n"
                                 "*LabelOnLeftClickRegion  0 20 0 10 !LabelHide\r\n"
                                 "\r\n"
                                 "; ----------------Animation Settings----------------\r\n"
                                 "ClockImageFrame \"f.bmp\"\r\n"
                                 "ClockFrameCount \"\"\r\n"
                                 "ClockFrameHeight \"\"\r\n"
                                 "ClockFrameWidth \"\"\r\n"
                                 "ClockHoverImageFrame \"h.bmp\"\r\n"
                                 "ClockHoverFrameCount \"\"\r\n"
                                 "ClockHoverFrameHeight \"\"\r\n"
                                 "ClockHoverFrameWidth \"\"\r\n"
                                 "ClockHoverFrameLoops \"\"\r\n"
                                 "ClockFrameLoops \"3\"\r\n"
                                 "; ----------------Shortcut Settings----------------\r\n"
                                 "QuillUseShortcut2\r\n"
                                 "\r\n"
                                 "; ----------------Desktop Settings----------------\r\n"
                                 "ConfigFile \"$themedir$desktop.rc\"\r\n"
                                 "include \"$themedir$desktop.rc\"\r\n"
                                 "AutoCreate True\r\n"
                                 "OnLeftClick .move\r\n"
                                 "OnMiddleClick .none\r\n"
                                 "OnRightClick .context\r\n"
                                 "OnLeftDoubleClick .open\r\n"
                                 "OnMiddleDoubleClick .none\r\n"
                                 "OnRightDoubleClick .none\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n";
    EXPECT_SAME_LINES(buildLabelText("Quill", records), expected);
    // The second call gets the same records object, so it would differ if the first had changed
    // the records or left text behind.
    EXPECT_SAME_LINES(buildLabelText("Quill", records), expected);
}

} // namespace
} // namespace corvid
