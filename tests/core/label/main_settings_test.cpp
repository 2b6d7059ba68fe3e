/*
 * Checks the lines that appendLabelMainSettings adds to a string for a LabelMainSettings and a
 * LabelHookSettings. Each case edits a default pair of these, and the test compares the resulting
 * text with the heading, the position lines and whatever else the edit should bring. Between them
 * the cases fix the order of the lines, the settings that suppress others, and the way values are
 * compared with their defaults. Many lines appear only when a value differs from its default, so
 * the expected texts show absence as much as presence.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestText.h"
#include "label/LabelHookSettings.h"
#include "label/LabelMainSettings.h"

namespace corvid {
namespace {

// The lines that every label at its defaults carries: the heading, the four position lines with
// empty quoted values, and the image line with an empty quoted value.
constexpr const char* kHeading = "; ----------------Label Main Settings----------------\r\n";
// Written even when empty, unlike most settings below. Cases that set a position have to replace
// this piece.
constexpr const char* kPlace = "LabelX \"\"\r\nLabelY \"\"\r\nLabelWidth \"\"\r\nLabelHeight \"\"\r\n";
// Belongs to labels that are not painted with solid colours: with solidPainting at 1 or 2 the
// image line is not expected, even if an image is set.
constexpr const char* kImage = "LabelImage \"\"\r\n";

// The unnamed namespace gives this helper internal linkage, so the function of the same name in
// the other test source does not clash with it when both are linked into one program.
std::string cat(std::initializer_list<std::string> parts) {
    std::string all;
    for (const std::string& part : parts)
        all += part;
    return all;
}

// The edit function receives both records because a hook setting can suppress main settings. It is
// a plain function pointer, so the lambdas below cannot capture, and the name has to be a valid
// and unique GoogleTest name.
struct MainCase {
    const char* name;
    void (*edit)(LabelMainSettings&, LabelHookSettings&);
    std::string expected;
};

class MainSettingsSection : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainSettingsSection, WritesTheLinesOfItsTable) {
    LabelMainSettings main;
    LabelHookSettings hook;
    GetParam().edit(main, hook);
    // The text starts with a line of its own to prove that the function appends and leaves earlier
    // content in place.
    std::string text = "kept\r\n";
    appendLabelMainSettings(text, main, hook);
    EXPECT_SAME_LINES(text, "kept\r\n" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainSettingsSection,
    ::testing::Values(
        MainCase{"Defaults", [](LabelMainSettings&, LabelHookSettings&) {}, cat({kHeading, kPlace, kImage})},
        MainCase{"PlaceAndGroup",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The group line comes before the position lines, directly under the heading,
                     // and is absent while the group is at its default.
                     m.addToGroup = "Clocks";
                     m.x = "10";
                     m.y = "-20";
                     m.width = "64";
                     m.height = "32";
                 },
                 cat({kHeading, "LabelAddToGroup \"Clocks\"\r\n", "LabelX \"10\"\r\nLabelY \"-20\"\r\n",
                      "LabelWidth \"64\"\r\nLabelHeight \"32\"\r\n", kImage})},
        MainCase{"AutoSizing",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The two orders differ: width precedes height for the modes, but height
                     // precedes width for the maximum sizes.
                     m.autoWidthMode = "left";
                     m.autoHeightMode = "Center";
                     m.autoMaxHeight = "100";
                     m.autoMaxWidth = "200";
                 },
                 cat({kHeading, kPlace, "LabelAutoWidthMode \"left\"\r\nLabelAutoHeightMode \"Center\"\r\n",
                      "LabelAutoMaxHeight \"100\"\r\nLabelAutoMaxWidth \"200\"\r\n", kImage})},
        MainCase{"BorderMethodOneOfThree",
                 [](LabelMainSettings& m, LabelHookSettings&) { m.pressedBorderMethod = "sunken"; },
                 cat({kHeading, kPlace, "LabelBorderMethod .none .none sunken\r\n", kImage})},
        MainCase{"BorderMethodOrderNormalHoverPressed",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // One line carries all three states, always in the order normal, hover,
                     // pressed. It is written as soon as one state differs from ".none", and the
                     // others then fill their places with ".none", as in ".none .none sunken" from
                     // the case before.
                     m.normalBorderMethod = "raised";
                     m.hoverBorderMethod = "etched";
                     m.pressedBorderMethod = "bump";
                 },
                 cat({kHeading, kPlace, "LabelBorderMethod raised etched bump\r\n", kImage})},
        MainCase{"BorderMethodCaseDiffersFromNone",
                 [](LabelMainSettings& m, LabelHookSettings&) { m.hoverBorderMethod = ".None"; },
                 cat({kHeading, kPlace, "LabelBorderMethod .none .None .none\r\n", kImage})},
        MainCase{"AlphaMapDropsColouringLines",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Everything set after this flag would write a line on an ordinary label.
                     // With the alpha map on, border method, hue, saturation and transparency mode
                     // are all left out, and a single flag line follows the image.
                     m.alphaMap = 1;
                     m.normalBorderMethod = "raised";
                     m.hueColor = "FF0000";
                     m.hueIntensity = "128";
                     m.saturationIntensity = "0";
                     m.transparencyMode = "fake";
                 },
                 cat({kHeading, kPlace, kImage, "LabelAlphaMap\r\n"})},
        MainCase{"AlphaMapWithPaintedColoursKeepsBorderMethod",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Painted colours override the alpha map: its flag line is not written and
                     // the border method comes back. The colours line ends in three spaces, one in
                     // front of each of the three empty colour values.
                     m.alphaMap = 1;
                     m.solidPainting = 1;
                     m.normalBorderMethod = "raised";
                 },
                 cat({kHeading, kPlace, "LabelBorderMethod raised .none .none\r\n",
                      "LabelSolidPaintingColors   \r\nLabelSolidPaintingBevelSize 0\r\n"})},
        MainCase{"ImageLinesInOrder",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The edges follow in the order bottom, left, right, top, not clockwise,
                     // after the image mode.
                     m.image = "normal.bmp";
                     m.hoverImage = "hover.bmp";
                     m.pressedImage = "pressed.bmp";
                     m.imageMode = "tile";
                     m.imageBottomEdge = "1";
                     m.imageLeftEdge = "2";
                     m.imageRightEdge = "3";
                     m.imageTopEdge = "4";
                 },
                 cat({kHeading, kPlace, "LabelImage \"normal.bmp\"\r\n", "LabelHoverImage \"hover.bmp\"\r\n",
                      "LabelPressedImage \"pressed.bmp\"\r\n", "LabelImageMode \"tile\"\r\n",
                      "LabelImageBottomEdge \"1\"\r\nLabelImageLeftEdge \"2\"\r\n",
                      "LabelImageRightEdge \"3\"\r\nLabelImageTopEdge \"4\"\r\n"})},
        MainCase{"NearMissesOfImageDefaults",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Defaults are recognised by exact text, not by meaning. A capital letter, an
                     // empty value, a trailing space or a doubled zero each make the value
                     // different, so its line is written just as it was entered.
                     m.imageMode = "Stretch";
                     m.imageBottomEdge = "";
                     m.imageLeftEdge = "0 ";
                     m.imageRightEdge = "00";
                 },
                 cat({kHeading, kPlace, kImage, "LabelImageMode \"Stretch\"\r\n", "LabelImageBottomEdge \"\"\r\n",
                      "LabelImageLeftEdge \"0 \"\r\n", "LabelImageRightEdge \"00\"\r\n"})},
        MainCase{"OverblendWithHoverImage",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // An overblend line needs three things at once: a hover or pressed image, a
                     // suitable transparency mode and a style other than none. All three hold
                     // here, and the next three cases each take one away. The line goes before the
                     // transparency mode.
                     m.hoverImage = "h.bmp";
                     m.transparencyMode = "fake";
                     m.overblendStyle = "Wave(lr)";
                 },
                 cat({kHeading, kPlace, kImage, "LabelHoverImage \"h.bmp\"\r\n",
                      "LabelOverblendStyle \"Wave(lr)\"\r\n", "LabelTransparencyMode \"fake\"\r\n"})},
        MainCase{"OverblendNoneInAnyCaseWritesNothing",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Image and transparency mode would allow the line, so only the style can be
                     // holding it back. Case is ignored here, in contrast to the border method,
                     // where ".None" counts as a value of its own.
                     m.pressedImage = "p.bmp";
                     m.transparencyMode = "fake";
                     m.overblendStyle = "None";
                 },
                 cat({kHeading, kPlace, kImage, "LabelPressedImage \"p.bmp\"\r\n",
                      "LabelTransparencyMode \"fake\"\r\n"})},
        MainCase{"OverblendNeedsTransparencyOtherThanTrue",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The transparency mode is left at its default, which blocks the overblend
                     // line and also writes no line for itself.
                     m.hoverImage = "h.bmp";
                     m.overblendStyle = "Random";
                 },
                 cat({kHeading, kPlace, kImage, "LabelHoverImage \"h.bmp\"\r\n"})},
        MainCase{"OverblendNeedsHoverOrPressedImage",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The transparency mode is a suitable one, but there is neither a hover nor a
                     // pressed image to blend to, so the style is dropped.
                     m.transparencyMode = "false";
                     m.overblendStyle = "Random";
                 },
                 cat({kHeading, kPlace, kImage, "LabelTransparencyMode \"false\"\r\n"})},
        MainCase{"PaintedColoursAtDefaults", [](LabelMainSettings& m, LabelHookSettings&) { m.solidPainting = 1; },
                 cat({kHeading, kPlace, "LabelSolidPaintingColors   \r\n", "LabelSolidPaintingBevelSize 0\r\n"})},
        MainCase{"PaintedColoursAllStates",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // With painted colours, the hover and pressed paint flags take the place of
                     // the hover and pressed images as the condition for overblend. The image set
                     // below is ignored. A bevel size of "1" writes no line, although the "0" of a
                     // default label does.
                     m.solidPainting = 1;
                     m.image = "unused.bmp";
                     m.normalBgColor = "111111";
                     m.normalLightBorderColor = "222222";
                     m.normalDarkBorderColor = "333333";
                     m.paintHover = 1;
                     m.hoverBgColor = "444444";
                     m.hoverLightBorderColor = "555555";
                     m.hoverDarkBorderColor = "666666";
                     m.paintPressed = 1;
                     m.pressedBgColor = "777777";
                     m.pressedLightBorderColor = "888888";
                     m.pressedDarkBorderColor = "999999";
                     m.transparencyMode = "fake";
                     m.overblendStyle = "Slide(bt)";
                     m.bevelSize = "1";
                 },
                 cat({kHeading, kPlace, "LabelSolidPaintingColors 111111 222222 333333\r\n",
                      "LabelSolidPaintingHoverColors 444444 555555 666666\r\n",
                      "LabelSolidPaintingPressedColors 777777 888888 999999\r\n",
                      "LabelOverblendStyle \"Slide(bt)\"\r\n", "LabelTransparencyMode \"fake\"\r\n"})},
        MainCase{"PaintedColoursWithoutNormal",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     m.solidPainting = 1;
                     // Painting the normal state is on by default, so it has to be switched off to
                     // lose the colours line. The bevel line does not depend on it.
                     m.paintNormal = 0;
                     m.bevelSize = "2";
                 },
                 cat({kHeading, kPlace, "LabelSolidPaintingBevelSize 2\r\n"})},
        MainCase{"SolidPaintingNeitherZeroNorOneWritesNeitherGroup",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The image group needs exactly 0 and the painted group exactly 1, so 2 gets
                     // neither. The alpha map still suppresses the border method, because only a
                     // value of 1 lifts that, and its own flag line is lost with the image group.
                     m.solidPainting = 2;
                     m.alphaMap = 1;
                     m.normalBorderMethod = "raised";
                     m.image = "a.bmp";
                 },
                 cat({kHeading, kPlace})},
        MainCase{"Colouring",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // An intensity of "0" is an ordinary value and is written; it does not mean
                     // that the setting is off.
                     m.hueColor = "FF0000";
                     m.hueIntensity = "128";
                     m.saturationIntensity = "0";
                     m.transparencyMode = "false";
                     m.alphaTransparency = "200";
                 },
                 cat({kHeading, kPlace, kImage, "LabelHueColor \"FF0000\"\r\n", "LabelHueIntensity \"128\"\r\n",
                      "LabelSaturationIntensity \"0\"\r\n", "LabelTransparencyMode \"false\"\r\n",
                      "LabelAlphaTransparency \"200\"\r\n"})},
        MainCase{"NearMissesOfColouringDefaults",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The same exact comparison as for the image values: "255 " and "0255" are
                     // not taken for the default, and "True" with a capital is written although
                     // the default mode writes nothing.
                     m.hueIntensity = "255 ";
                     m.saturationIntensity = "";
                     m.transparencyMode = "True";
                     m.alphaTransparency = "0255";
                 },
                 cat({kHeading, kPlace, kImage, "LabelHueIntensity \"255 \"\r\n", "LabelSaturationIntensity \"\"\r\n",
                      "LabelTransparencyMode \"True\"\r\n", "LabelAlphaTransparency \"0255\"\r\n"})},
        MainCase{"MoveableAtDefaults", [](LabelMainSettings& m, LabelHookSettings&) { m.moveable = 1; },
                 cat({kHeading, kPlace, kImage, "LabelMoveable \r\n"})},
        MainCase{"MovingLines",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The moveable line ends in a space even when nothing follows it. Distance
                     // and target share one snap line without quotes, so "10" and "Label2" give
                     // "LabelSnapTo 10 Label2".
                     m.moveable = 1;
                     m.moveButton = "right";
                     m.moveModifierKey = ".none";
                     m.snapLabel = 1;
                     m.snapDistance = "10";
                     m.snapTo = "Label2";
                 },
                 cat({kHeading, kPlace, kImage, "LabelMoveable \r\n", "LabelMoveButton \"right\"\r\n",
                      "LabelMoveModifierKey \".none\"\r\n", "LabelSnapTo 10 Label2\r\n"})},
        MainCase{"SnapAtDefaults",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Unlike the button and modifier key, whose defaults are left out, snapping
                     // writes its defaults in full once it is switched on.
                     m.moveable = 1;
                     m.snapLabel = 1;
                 },
                 cat({kHeading, kPlace, kImage, "LabelMoveable \r\n", "LabelSnapTo 0 Desktop\r\n"})},
        MainCase{"NotMoveableWritesNoMovingLines",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The button and snap settings depend on moveable, which is off by default,
                     // so neither leaves a trace.
                     m.moveButton = "right";
                     m.snapLabel = 1;
                 },
                 cat({kHeading, kPlace, kImage})},
        MainCase{"MoveableNeitherZeroNorOne",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Only 1 turns moving on; with 2 the snap line is withheld as well as the
                     // moveable line itself.
                     m.moveable = 2;
                     m.snapLabel = 1;
                 },
                 cat({kHeading, kPlace, kImage})},
        MainCase{"HookedIntoBoxDropsTransparencyMovingAndFade",
                 [](LabelMainSettings& m, LabelHookSettings& h) {
                     // The flag sits in the hook record, not the main one. It removes
                     // transparency, moving and fade, while always-on-top stays, so it does not
                     // suppress the window flags as a group.
                     h.hookIntoBox = 1;
                     m.alphaTransparency = "100";
                     m.moveable = 1;
                     m.alphaFade = 1;
                     m.alwaysOnTop = 1;
                 },
                 cat({kHeading, kPlace, kImage, "LabelAlwaysOnTop\r\n"})},
        MainCase{"WindowFlagsInOrder",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Set in the reverse of the order in which they are written, so the output
                     // order cannot come from the order of assignment. The cursor comes last and
                     // has no quotes.
                     m.startHidden = 1;
                     m.focusOnEnter = 1;
                     m.dropShadow = 1;
                     m.alphaFade = 1;
                     m.alwaysOnTop = 1;
                     m.cursor = "hand.cur";
                 },
                 cat({kHeading, kPlace, kImage, "LabelAlwaysOnTop\r\nLabelAlphaFade\r\nLabelDropShadow\r\n",
                      "LabelFocusOnEnter\r\nLabelStartHidden\r\n", "LabelCursor hand.cur\r\n"})},
        MainCase{"FlagsOtherThanOneWriteNothing",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // A flag line needs exactly 1, so a test for any non-zero value would fail
                     // here. The fade flag covers the negative side with -1.
                     m.alwaysOnTop = 2;
                     m.alphaFade = -1;
                     m.dropShadow = 2;
                     m.focusOnEnter = 2;
                     m.startHidden = 2;
                 },
                 cat({kHeading, kPlace, kImage})},
        MainCase{"GhostedImage",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Ghosting removes the hover and pressed images, the overblend that depends
                     // on them, and the cursor. The transparency mode stays, and the ghosted line
                     // comes after it.
                     m.ghosted = 1;
                     m.hoverImage = "h.bmp";
                     m.pressedImage = "p.bmp";
                     m.transparencyMode = "fake";
                     m.overblendStyle = "Wave(lr)";
                     m.cursor = "hand.cur";
                 },
                 cat({kHeading, kPlace, kImage, "LabelTransparencyMode \"fake\"\r\n", "LabelGhosted\r\n"})},
        MainCase{"GhostedPaintedColours",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The same rule for painted colours: the hover and pressed colours are
                     // dropped although both are switched on, and the overblend line goes with
                     // them.
                     m.ghosted = 1;
                     m.solidPainting = 1;
                     m.paintHover = 1;
                     m.paintPressed = 1;
                     m.transparencyMode = "fake";
                     m.overblendStyle = "Wave(lr)";
                 },
                 cat({kHeading, kPlace, "LabelSolidPaintingColors   \r\n", "LabelSolidPaintingBevelSize 0\r\n",
                      "LabelTransparencyMode \"fake\"\r\n", "LabelGhosted\r\n"})},
        MainCase{"GhostedNeitherZeroNorOne",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Hover image and cursor need a ghosted value of exactly 0, the ghosted line
                     // one of exactly 1. With 2, neither side writes anything.
                     m.ghosted = 2;
                     m.hoverImage = "h.bmp";
                     m.cursor = "hand.cur";
                 },
                 cat({kHeading, kPlace, kImage})},
        MainCase{"ValuesWrittenUnchanged",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // Spaces, semicolons, quotes and backslashes pass through without trimming or
                     // escaping. The hex escapes are single bytes above 0x7F that do not form
                     // valid UTF-8 here, so any conversion of the text would change them. A hex
                     // escape takes in every hex digit that follows it; these end correctly
                     // because a backslash, a quote or the letter t comes next.
                     m.x = " 1;2 ";
                     m.image = "C:\\Bilder\\\"gr\xfc\xdf\" 1.bmp";
                     m.cursor = "my \"hand\";.cur";
                     m.addToGroup = "\xe9t\xe9";
                 },
                 cat({kHeading, "LabelAddToGroup \"\xe9t\xe9\"\r\n", "LabelX \" 1;2 \"\r\n",
                      "LabelY \"\"\r\nLabelWidth \"\"\r\nLabelHeight \"\"\r\n",
                      "LabelImage \"C:\\Bilder\\\"gr\xfc\xdf\" 1.bmp\"\r\n", "LabelCursor my \"hand\";.cur\r\n"})},
        MainCase{"LabelNameUsedAsPrefixUnchanged",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // The prefix is copied as it stands, inner quotes included, to flag lines as
                     // well as to those with values. The heading does not use the name.
                     m.labelName = "My \"Clock\"";
                     m.alwaysOnTop = 1;
                 },
                 cat({kHeading, "My \"Clock\"X \"\"\r\n", "My \"Clock\"Y \"\"\r\n", "My \"Clock\"Width \"\"\r\n",
                      "My \"Clock\"Height \"\"\r\n", "My \"Clock\"Image \"\"\r\n", "My \"Clock\"AlwaysOnTop\r\n"})},
        MainCase{"EmptyLabelName",
                 [](LabelMainSettings& m, LabelHookSettings&) {
                     // An empty name is not replaced by the default, so the keys shrink to their
                     // bare suffixes, such as "X" and "Moveable".
                     m.labelName = "";
                     m.moveable = 1;
                 },
                 cat({kHeading, "X \"\"\r\nY \"\"\r\nWidth \"\"\r\nHeight \"\"\r\nImage \"\"\r\nMoveable \r\n"})}),
    [](const ::testing::TestParamInfo<MainCase>& info) { return info.param.name; });

} // namespace
} // namespace corvid
