/*
 * Edits a label's basic settings and decides which controls, here and on other pages, are usable
 * for the current combination of switches. kTable describes the controls and groups some into row
 * sets; the handlers first read the page into settings_, then enable or disable rows, colour
 * triples, tabs and controls of the Animation and Text pages. Several switches act on the same
 * controls, so the later call wins and the order in refreshEnabling matters. The normal, hover and
 * pressed colours occupy the same place, and the "Conf." buttons choose which triple is visible.
 */
#include "label/LabelMainPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <array>

#include "label/LabelAnimationPage.h"
#include "label/LabelTextPage.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

using enum LabelMainPage::Control;
using M = LabelMainSettings;
using R = Rows<M>;
using namespace style;

// The hover and pressed colour triples lie on the normal one, hidden until their "Conf." is marked.
constexpr unsigned kHiddenTriple = Hidden | Disabled;

// The page's lists of controls that go in and out of use together: the three border methods, the
// image controls that painted colours put out of use, among them the hover and pressed images
// that a ghosted label does not use, the colouring that an alpha map replaces, and the snap
// distance and target.
constexpr RowSets kBorderMethods = 1;
// Each set is a separate bit, so a row can be in several. "Use Alpha Map" is in this set too,
// which is why painting with colours makes that box unusable. "Overblend Style" is not in it,
// because it follows the transparency mode, the alpha map and ghosting instead.
constexpr RowSets kImages = 2;
// The rows in this set are also in kImages (2 | 4 = 6), so they can be switched off alone for a
// ghosted label or together with the other image rows.
constexpr RowSets kHoverPressedImages = 4;
// "Transparency Mode" is in this set and in kImages (8 | 2 = 10), so either the alpha map or
// painting with colours can put it out of use.
constexpr RowSets kColouring = 8;
// Both rows start disabled in the table and come into use through onSnapLabel.
constexpr RowSets kSnap = 16;

// A row per control in tab order: number, caption (and where a box's caption stands), place,
// styles, field; digits, capitals, most characters and a list's entries come from the section's
// rules. What these fields do beyond their keys is noted with the commands that change them while
// the shell runs.
const RowTable<M> kTable{
    422,
    319,
    false,
    mainrows::kRules,
    {
        R::frame("Image Settings", {3, 73, 412, 60}),
        R::frame("Color Settings", {3, 145, 201, 76}),
        R::frame("Special Image Settings", {212, 136, 203, 179}),
        R::frame("Special Settings", {3, 225, 201, 90}),
        R::text("BorderMethod*", {219, 207}),

        R::edit(1006, "Label Name", {9, 7, 178, 13}, &M::labelName).captionAt({194, 8}).with(RightAlign),
        R::edit(1007, "X Position", {9, 24, 106, 13}, &M::x)
            .captionAt({118, 25})
            .noted("The label's left edge; !LabelMove (label-name) (x) (y) moves it while the shell runs."),
        R::edit(1003, "Y Position", {9, 40, 106, 13}, &M::y)
            .captionAt({118, 42})
            .noted("The label's top edge; !LabelMove (label-name) (x) (y) moves it while the shell runs."),
        R::edit(1004, "Width", {178, 24, 106, 13}, &M::width)
            .captionAt({287, 25})
            .noted("The label's width; !LabelResize (label-name) (width) (height) changes it."),
        R::edit(1005, "Height", {178, 40, 106, 13}, &M::height)
            .captionAt({287, 42})
            .noted("The label's height; !LabelResize (label-name) (width) (height) changes it."),
        R::edit(1030, "Add To Group", {9, 57, 106, 13}, &M::addToGroup)
            .captionAt({118, 59})
            .noted("Puts the label in a group: !LabelRefresh (label-group) labelgroupsetting newvalue changes every "
                   "label of the group."),
        R::dropDown(1041, "Image Mode", {169, 57, 77, 102}, &M::imageMode)
            .captionAt({249, 59})
            .with(Sorted)
            .in(kImages),
        R::dropDown(TransparencyMode, "Transparency Mode", {293, 57, 46, 102}, &M::transparencyMode)
            .captionAt({341, 59})
            .with(Sorted)
            .in(kImages | kColouring),
        R::checkBox(1031, "Always On Top", {330, 8, 64, 10}, &M::alwaysOnTop)
            .noted("Keeps the label above other windows; !LabelToggleAlwaysOnTop switches it while the shell runs."),
        R::checkBox(1023, "Start Hidden", {330, 19, 55, 10}, &M::startHidden)
            .noted("The label starts hidden; !LabelShow and !LabelToggle show it."),
        R::checkBox(Ghosted, "Ghosted Image", {330, 31, 64, 10}, &M::ghosted)
            .noted("Clicks pass through the label; !LabelToggleGhosted switches it while the shell runs."),
        R::checkBox(1037, "Focus On Enter", {330, 42, 65, 10}, &M::focusOnEnter),
        R::edit(1008, nullptr, {9, 84, 106, 14}, &M::image).in(kImages),
        R::imageChooser(1009, "Image", {115, 84, 70, 14}, &M::image).in(kImages),
        R::edit(1010, nullptr, {9, 100, 106, 13}, &M::hoverImage).in(kImages | kHoverPressedImages),
        R::imageChooser(1011, "Hover Image", {115, 100, 70, 13}, &M::hoverImage).in(kImages | kHoverPressedImages),
        R::edit(1012, nullptr, {9, 115, 106, 13}, &M::pressedImage).in(kImages | kHoverPressedImages),
        R::imageChooser(1013, "Pressed Image", {115, 115, 70, 13}, &M::pressedImage).in(kImages | kHoverPressedImages),
        R::edit(1032, "Left Border", {197, 84, 55, 13}, &M::imageLeftEdge)
            .captionAt({255, 86})
            .with(Centered)
            .in(kImages),
        R::edit(1033, "Right Border", {197, 100, 55, 13}, &M::imageRightEdge)
            .captionAt({255, 102})
            .with(Centered)
            .in(kImages),
        R::edit(1034, "Top Border", {303, 84, 55, 13}, &M::imageTopEdge)
            .captionAt({361, 86})
            .with(Centered)
            .in(kImages),
        R::edit(1035, "Bottom Border", {303, 100, 55, 13}, &M::imageBottomEdge)
            .captionAt({361, 102})
            .with(Centered)
            .in(kImages),
        R::dropDown(OverblendStyle, "Overblend Style", {197, 115, 163, 189}, &M::overblendStyle)
            .captionAt({362, 117})
            .with(Sorted | Disabled),
        R::checkBox(SolidPainting, "Use Colors Instead Of Images", {72, 137, 109, 10}, &M::solidPainting),
        R::edit(NormalBgColor, nullptr, {11, 156, 40, 14}, &M::normalBgColor).with(Disabled | Centered),
        R::colorChooser(NormalBgColorButton, "BG Color", {53, 156, 71, 14}, &M::normalBgColor).with(Disabled),
        R::edit(NormalLightBorderColor, nullptr, {11, 173, 40, 14}, &M::normalLightBorderColor)
            .with(Disabled | Centered),
        R::colorChooser(NormalLightBorderColorButton, "Light Border Color", {53, 173, 71, 14},
                        &M::normalLightBorderColor)
            .with(Disabled),
        R::edit(NormalDarkBorderColor, nullptr, {11, 190, 40, 14}, &M::normalDarkBorderColor).with(Disabled | Centered),
        R::colorChooser(NormalDarkBorderColorButton, "Dark Border Color", {53, 190, 71, 14}, &M::normalDarkBorderColor)
            .with(Disabled),
        R::edit(HoverBgColor, nullptr, {11, 156, 40, 14}, &M::hoverBgColor).with(kHiddenTriple | Centered),
        R::colorChooser(HoverBgColorButton, "BG Color", {53, 156, 71, 14}, &M::hoverBgColor).with(kHiddenTriple),
        R::edit(HoverLightBorderColor, nullptr, {11, 173, 40, 14}, &M::hoverLightBorderColor)
            .with(kHiddenTriple | Centered),
        R::colorChooser(HoverLightBorderColorButton, "Light Border Color", {53, 173, 71, 14}, &M::hoverLightBorderColor)
            .with(kHiddenTriple),
        R::edit(HoverDarkBorderColor, nullptr, {11, 190, 40, 14}, &M::hoverDarkBorderColor)
            .with(kHiddenTriple | Centered),
        R::colorChooser(HoverDarkBorderColorButton, "Dark Border Color", {53, 190, 71, 14}, &M::hoverDarkBorderColor)
            .with(kHiddenTriple),
        R::edit(PressedBgColor, nullptr, {11, 156, 40, 14}, &M::pressedBgColor).with(kHiddenTriple | Centered),
        R::colorChooser(PressedBgColorButton, "BG Color", {53, 156, 71, 14}, &M::pressedBgColor).with(kHiddenTriple),
        R::edit(PressedLightBorderColor, nullptr, {11, 173, 40, 14}, &M::pressedLightBorderColor)
            .with(kHiddenTriple | Centered),
        R::colorChooser(PressedLightBorderColorButton, "Light Border Color", {53, 173, 71, 14},
                        &M::pressedLightBorderColor)
            .with(kHiddenTriple),
        R::edit(PressedDarkBorderColor, nullptr, {11, 190, 40, 14}, &M::pressedDarkBorderColor)
            .with(kHiddenTriple | Centered),
        R::colorChooser(PressedDarkBorderColorButton, "Dark Border Color", {53, 190, 71, 14},
                        &M::pressedDarkBorderColor)
            .with(kHiddenTriple),
        R::checkBox(PaintNormal, "Normal", {127, 157, 38, 10}, &M::paintNormal).with(Disabled),
        R::checkBox(PaintHover, "Hover", {127, 174, 35, 10}, &M::paintHover).with(Disabled),
        R::checkBox(PaintPressed, "Pressed", {127, 191, 41, 10}, &M::paintPressed).with(Disabled),
        // Three radios share the caption "Conf."; screen readers name them by their state. They
        // only choose which triple is shown and hold no field.
        R::radio(NormalConf, "Conf.", {170, 157, 33, 10}).with(Disabled | GroupStart).named("Normal colours"),
        R::radio(HoverConf, "Conf.", {170, 174, 33, 10}).with(Disabled).named("Hover colours"),
        R::radio(PressedConf, "Conf.", {170, 191, 33, 10}).with(Disabled).named("Pressed colours"),
        R::edit(BevelSize, "Bevel Size", {11, 205, 40, 14}, &M::bevelSize)
            .captionAt({54, 208})
            .with(Disabled | Centered),
        R::dropEdit(1039, "Auto Width Mode", {219, 148, 77, 102}, &M::autoWidthMode).captionAt({298, 152}).with(Sorted),
        R::dropEdit(1040, "Auto Height Mode", {219, 162, 77, 102}, &M::autoHeightMode)
            .captionAt({298, 165})
            .with(Sorted),
        R::edit(1044, "Auto Max Width", {220, 176, 55, 13}, &M::autoMaxWidth).captionAt({220, 190}).with(Centered),
        R::edit(1045, "Auto Max Height", {279, 176, 55, 13}, &M::autoMaxHeight).captionAt({279, 190}).with(Centered),
        R::dropEdit(1131, "Normal", {219, 217, 48, 104}, &M::normalBorderMethod)
            .captionAt({270, 219})
            .with(Sorted)
            .in(kBorderMethods),
        R::dropEdit(1132, "Hover", {219, 230, 48, 86}, &M::hoverBorderMethod)
            .captionAt({270, 232})
            .with(Sorted)
            .in(kBorderMethods),
        R::dropEdit(1133, "Pressed", {219, 243, 48, 82}, &M::pressedBorderMethod)
            .captionAt({270, 245})
            .with(Sorted)
            .in(kBorderMethods),
        R::checkBox(SnapLabel, "Snap Label", {302, 207, 52, 10}, &M::snapLabel).with(Disabled),
        R::edit(1161, "Snap Distance", {302, 217, 60, 12}, &M::snapDistance)
            .captionAt({364, 219})
            .with(Disabled)
            .in(kSnap),
        R::edit(1162, "Snap To", {302, 230, 60, 12}, &M::snapTo).captionAt({364, 232}).with(Disabled).in(kSnap),
        R::edit(AlphaTransparency, "Alpha Transparency", {218, 265, 36, 13}, &M::alphaTransparency)
            .captionAt({257, 268})
            .with(Centered)
            .noted("The label's opacity, 0 to 255; !LabelSetAlpha (label-name) (number) changes it."),
        R::edit(1046, "Saturation Intensity", {218, 281, 36, 13}, &M::saturationIntensity)
            .captionAt({257, 284})
            .with(Centered)
            .in(kColouring),
        R::edit(1048, nullptr, {218, 297, 40, 13}, &M::hueColor).with(Centered).in(kColouring),
        R::colorChooser(1016, "Choose Hue Color", {260, 297, 70, 14}, &M::hueColor).in(kColouring),
        R::edit(1047, "Hue Intensity", {332, 298, 36, 13}, &M::hueIntensity)
            .captionAt({371, 300})
            .with(Centered)
            .in(kColouring),
        R::checkBox(AlphaMap, "Use Alpha Map", {332, 267, 65, 10}, &M::alphaMap).in(kImages),
        R::checkBox(AlphaFade, "Alpha Fade", {332, 283, 52, 10}, &M::alphaFade),
        R::checkBox(Moveable, "Moveable", {11, 237, 47, 10}, &M::moveable)
            .noted("The label can be dragged; !LabelMove and !LabelMoveBy move it from a command."),
        R::checkBox(UseTextEdit, "Use Textedit", {89, 237, 56, 10}, &M::useTextEdit),
        R::dropDown(MoveModifierKey, "Move Modifier Key", {11, 249, 74, 102}, &M::moveModifierKey)
            .captionAt({88, 251})
            .with(Disabled | Sorted),
        R::dropDown(MoveButton, "Move Button", {11, 265, 74, 102}, &M::moveButton)
            .captionAt({88, 267})
            .with(Disabled | Sorted),
        R::checkBox(1180, "XP Drop Shadow", {11, 282, 71, 10}, &M::dropShadow),
        R::edit(Cursor, nullptr, {8, 296, 97, 13}, &M::cursor),
        R::fileChooser(CursorButton, "Cursor", {106, 296, 70, 13}, &M::cursor, kCursorFilter, FileStore::FileName),
    },
};

// The three painting states share one place on the page: each has a state check box, a "Conf."
// radio button and a triple of colour edits with their buttons.
struct PaintState {
    // Control number of the check box that says whether this state is painted.
    int box;
    // Control number of the "Conf." button that brings this state's colours into view.
    int radio;
    // Three pairs of an edit box and its chooser button: background, light border, dark border.
    // All six are shown, hidden, enabled and disabled together.
    std::array<int, 6> triple;
    // Pointer to the record field behind the check box, which lets one handler serve the three
    // states: `settings_.*ticked` reads paintNormal, paintHover or paintPressed.
    int LabelMainSettings::*ticked;
};

// These are indexes into kPaintStates, so they must match the order of its entries. The order also
// sets the precedence in onPaintStateBox when the "Conf." mark has to move.
constexpr int kNormal = 0;
constexpr int kHover = 1;
constexpr int kPressed = 2;
constexpr std::array<PaintState, 3> kPaintStates{{
    {PaintNormal,
     NormalConf,
     {NormalBgColor, NormalBgColorButton, NormalLightBorderColor, NormalLightBorderColorButton, NormalDarkBorderColor,
      NormalDarkBorderColorButton},
     &LabelMainSettings::paintNormal},
    {PaintHover,
     HoverConf,
     {HoverBgColor, HoverBgColorButton, HoverLightBorderColor, HoverLightBorderColorButton, HoverDarkBorderColor,
      HoverDarkBorderColorButton},
     &LabelMainSettings::paintHover},
    {PaintPressed,
     PressedConf,
     {PressedBgColor, PressedBgColorButton, PressedLightBorderColor, PressedLightBorderColorButton,
      PressedDarkBorderColor, PressedDarkBorderColorButton},
     &LabelMainSettings::paintPressed},
}};

// Hover frame controls of the Animation page and tooltip controls of the Text page, which a
// ghosted label does not use.
constexpr std::array kAnimationHoverControls{
    LabelAnimationPage::HoverImageFrame, LabelAnimationPage::HoverFramesImageButton,
    LabelAnimationPage::HoverFrameWidth, LabelAnimationPage::HoverFrameHeight,
    LabelAnimationPage::HoverFrameCount, LabelAnimationPage::HoverFrameLoops};
// Control numbers are unique only within a page: 1006 is "Label Name" here but "On Left Double
// Click" on the Events page. This list must therefore be used through textPage_, and the one above
// through animationPage_.
constexpr std::array kTextTooltipControls{LabelTextPage::Tooltip, LabelTextPage::BalloonToolTip,
                                          LabelTextPage::TooltipMaxWidth};

} // namespace

// Connects the switches that affect other controls. Controls without a handler here are simply
// read whenever some handler calls updateRecord.
LabelMainPage::LabelMainPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(Moveable, &LabelMainPage::onMoveable);
    onClick(SnapLabel, &LabelMainPage::onSnapLabel);
    onClick(SolidPainting, &LabelMainPage::onUseColors);
    onClick(AlphaMap, &LabelMainPage::onUseAlphaMap);
    onClick(Ghosted, &LabelMainPage::onGhosted);
    // One pair of handlers serves the three states. The lambdas capture `state` by value because
    // they run long after the loop variable is gone.
    for (int state : {kNormal, kHover, kPressed}) {
        onClick(kPaintStates[state].box, [this, state] { onPaintStateBox(state); });
        onClick(kPaintStates[state].radio, [this, state] { onConf(state); });
    }
    // QComboBox emits activated only when the user picks an entry, so filling the list from the
    // record in updateControls does not start the handler.
    connect(control<QComboBox>(TransparencyMode), &QComboBox::activated, this, &LabelMainPage::onTransparencyMode);
}

// The controls must show the record before onPaintStateBox runs, since that begins by reading them
// back; in the other order it would overwrite settings_ with the contents of a page not yet
// filled.
void LabelMainPage::onOpen() {
    // Show the record, settle the normal triple, show the record again and mark the normal
    // triple's "Conf." as the one being configured.
    updateControls();
    onPaintStateBox(kNormal);
    updateControls();
    markConf(kNormal);
}

// "Snap Label" is switched here as well, because snapping matters only for a label that can be
// dragged. LabelHookPage calls this too, when a label is taken out of its box, to restore the move
// controls according to the current tick.
void LabelMainPage::onMoveable() {
    updateRecord();
    enableControls({MoveModifierKey, MoveButton, SnapLabel}, settings_.moveable == 1);
}

// Both ticks are needed: with moveable 1 and snapLabel 0, or the reverse, the distance and target
// stay disabled.
void LabelMainPage::onSnapLabel() {
    updateRecord();
    enableRows(kSnap, settings_.moveable == 1 && settings_.snapLabel == 1);
}

// "Overblend Style" is out of use for the mode "true" and usable for any other text. The alpha map
// is not tested here: while it is on, the kColouring set keeps this list disabled, so the user
// cannot get here by picking an entry.
void LabelMainPage::onTransparencyMode() {
    updateRecord();
    enableControl(OverblendStyle, settings_.transparencyMode != "true");
}

// Swaps the page between painting with colours and painting with images. Values other than 0 and 1
// switch nothing and only redraw the controls from the record.
void LabelMainPage::onUseColors() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.solidPainting == 1) {
        // Only an alpha-map label has these tabs and border methods out of use, so only then do
        // they need bringing back. Without an alpha map they are left as they are.
        if (s.alphaMap == 1) {
            enableTab(switched_.text, true);
            enableTab(switched_.hook, true);
            enableRows(kBorderMethods, true);
        }
        enableTriple(kNormal, true);
        enableControls({BevelSize, NormalConf, PaintNormal}, true);
        // A ghosted label has no hover or pressed look, so those two boxes stay disabled and only
        // the normal state can be set up.
        if (s.ghosted == 0) enableControls({PaintPressed, PaintHover}, true);
        // This also disables "Use Alpha Map" itself, whose row is in kImages. To change it, the
        // user has to switch the colours off first.
        enableRows(kImages, false);
    } else if (s.solidPainting == 0) {
        // An alpha-map label painted with images uses neither text, hooks nor border methods. With
        // alphaMap 1, going from colours to images takes them away, and going back to colours
        // returns them through the branch above.
        if (s.alphaMap == 1) {
            enableTab(switched_.text, false);
            enableTab(switched_.hook, false);
            enableRows(kBorderMethods, false);
        }
        enableTriple(kNormal, false);
        enableControls({BevelSize, PaintNormal, PaintPressed, PaintHover}, false);
        // The hover and pressed triples and the three "Conf." buttons are disabled whatever their
        // state boxes say. The ticks stay in the record, since only the controls are switched.
        enableTriple(kHover, false);
        enableTriple(kPressed, false);
        enableControls({NormalConf, HoverConf, PressedConf}, false);
        enableRows(kImages, true);
    }
    // The record was read at the start of the handler, so writing it back loses nothing typed in
    // the meantime.
    updateControls();
}

// Puts the controls that an alpha map replaces out of use, or returns them. The branches test for
// 1 and 0, so another value leaves the page as it was.
void LabelMainPage::onUseAlphaMap() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.alphaMap == 1) {
        // A click arrives here with solidPainting 0, since painting with colours disables the box.
        // Both can be 1 when refreshEnabling replays a loaded record; the Hook tab and border
        // methods then stay usable, because painted colours still allow them.
        enableTab(switched_.hook, s.solidPainting == 1);
        enableRows(kBorderMethods, s.solidPainting == 1);
        // The alpha map overrides the transparency mode here: even with a mode other than "true",
        // "Overblend Style" goes out of use.
        enableControl(OverblendStyle, false);
        enableRows(kColouring, false);
    } else if (s.alphaMap == 0) {
        enableTab(switched_.hook, true);
        // The Text tab, made unusable when colours are switched off on an alpha-map label,
        // comes back with the alpha map gone; nothing else would ever bring it back.
        enableTab(switched_.text, true);
        // Without the alpha map the choice falls back to the rule of onTransparencyMode: mode
        // "true" leaves the list disabled, any other mode enables it.
        enableControl(OverblendStyle, s.transparencyMode != "true");
        enableRows(kColouring, true);
        enableRows(kBorderMethods, true);
    }
}

// A ghosted label lets clicks pass through, so whatever depends on the mouse goes out of use: the
// Events and Regions tabs, the cursor, the hover and pressed looks, and the tooltip and
// hover-frame controls of two other pages.
void LabelMainPage::onGhosted() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.ghosted == 1) {
        enableTab(switched_.events, false);
        enableTab(switched_.regions, false);
        enableControls({Cursor, CursorButton, OverblendStyle}, false);
        // Hover and pressed looks come from images or from colours, depending on solidPainting.
        // With colours in use the image rows are already disabled as part of kImages, so only the
        // colour side needs switching, and the reverse holds for images.
        if (s.solidPainting == 0) {
            enableRows(kHoverPressedImages, false);
        } else {
            enableTriple(kHover, false);
            enableControl(HoverConf, false);
            enableTriple(kPressed, false);
            enableControls({PressedConf, PaintPressed, PaintHover}, false);
        }
        enableHoverAndTooltipControls(false);
    } else if (s.ghosted == 0) {
        enableTab(switched_.events, true);
        enableTab(switched_.regions, true);
        enableControls({Cursor, CursorButton}, true);
        // Combines the conditions of onTransparencyMode and onUseAlphaMap, because leaving the
        // ghosted state must not bring the list back against either. With mode "true" and alphaMap
        // 0 it stays disabled.
        enableControl(OverblendStyle, s.transparencyMode != "true" && s.alphaMap == 0);
        enableHoverAndTooltipControls(true);
        if (s.solidPainting == 0) {
            enableRows(kHoverPressedImages, true);
        } else {
            // The hover and pressed radio and triple come back only for a state whose box is
            // ticked, as the state boxes themselves decide.
            enableTriple(kHover, s.paintHover == 1);
            enableControl(HoverConf, s.paintHover == 1);
            enableTriple(kPressed, s.paintPressed == 1);
            enableControl(PressedConf, s.paintPressed == 1);
            // The boxes themselves return whether ticked or not; otherwise an unticked state could
            // not be switched on again.
            enableControls({PaintPressed, PaintHover}, true);
        }
    }
}

// Follows the tick of one state's box: clearing it moves the "Conf." mark elsewhere, and the
// state's button and colours are then enabled or disabled to match.
void LabelMainPage::onPaintStateBox(int state) {
    updateRecord();
    const PaintState& changed = kPaintStates[state];
    if (settings_.*changed.ticked == 0) {
        // The mark moves to the first other state still ticked, or to Normal.
        int markTo = kNormal;
        // With paintNormal 0, paintPressed 1 and hover just cleared, Normal is passed over as
        // unticked and Hover as the changed one, so the mark goes to Pressed. If no other state is
        // ticked, markTo keeps its start value and Normal is marked, even when Normal is the box
        // just cleared.
        for (int other : {kNormal, kHover, kPressed}) {
            if (other != state && settings_.*kPaintStates[other].ticked == 1) {
                markTo = other;
                break;
            }
        }
        markConf(markTo);
    }
    // The tick alone is not enough: with solidPainting 0 a ticked state still has its colours
    // disabled, because the label is painted from images.
    const bool usable = settings_.solidPainting == 1 && settings_.*changed.ticked == 1;
    enableControl(changed.radio, usable);
    enableTriple(state, usable);
    updateControls();
}

// The three triples are placed on top of each other, so exactly one may be visible. For kHover
// this shows the 6 hover controls and hides the other 12. The buttons hold no field, so the record
// is neither read nor written.
void LabelMainPage::onConf(int state) {
    for (int other : {kNormal, kHover, kPressed}) {
        for (int id : kPaintStates[other].triple)
            showControl(id, other == state);
    }
}

// Moves the mark only; which triples are usable is settled separately by enableTriple. The lookup
// result is tested before use, so a missing button leaves the mark where it is.
void LabelMainPage::markConf(int state) {
    if (auto* radio = control<QRadioButton>(kPaintStates[state].radio)) radio->setChecked(true);
}

// Independent of visibility: a triple can be enabled while another one covers its place, and it is
// then ready when its "Conf." button is chosen.
void LabelMainPage::enableTriple(int state, bool enabled) {
    for (int id : kPaintStates[state].triple)
        enableControl(id, enabled);
}

// Each page is optional and a null pointer skips its share. A skipped switch is not remembered, so
// the pages must be known before onGhosted runs, or their controls keep their old state until it
// runs again.
void LabelMainPage::enableHoverAndTooltipControls(bool enabled) {
    if (animationPage_) {
        for (int id : kAnimationHoverControls)
            animationPage_->enableControl(id, enabled);
    }
    if (textPage_) {
        for (int id : kTextTooltipControls)
            textPage_->enableControl(id, enabled);
    }
}

// Does nothing without a tab control, which lets the handlers run unchanged when the page is not
// part of a tab set.
void LabelMainPage::enableTab(const QWidget* page, bool usable) {
    if (tabs_) tabs_->enablePageTab(page, usable);
}

// The switches in an order the user can set them in: "Moveable" before "Snap", "Use Alpha Map"
// before "Use Colors Instead Of Images", which makes it unusable, the paint boxes after the colours,
// then "Ghosted".
void LabelMainPage::refreshEnabling() {
    // A default record stands for the state in which the table opens the controls, and a handler
    // runs only for a value that differs from it. Calling this on a page whose switches have
    // already been moved would leave earlier changes in place wherever the new value equals the
    // default.
    const LabelMainSettings opening;
    // A reference, not a copy: each handler rereads the controls into settings_, and the later
    // tests see the result. The controls must therefore show the record before this is called.
    const LabelMainSettings& s = settings_;
    if (s.moveable != opening.moveable) onMoveable();
    if (s.snapLabel != opening.snapLabel) onSnapLabel();
    if (s.transparencyMode != opening.transparencyMode) onTransparencyMode();
    if (s.alphaMap != opening.alphaMap) onUseAlphaMap();
    if (s.solidPainting != opening.solidPainting) onUseColors();
    // onPaintStateBox needs the colour switch settled: it enables a triple only while
    // solidPainting is 1, and onUseColors, if run afterwards with 0, would disable all three
    // again.
    for (int state : {kNormal, kHover, kPressed}) {
        if (s.*kPaintStates[state].ticked != opening.*kPaintStates[state].ticked) onPaintStateBox(state);
    }
    // Comes after the state boxes because onPaintStateBox does not look at `ghosted`. For a
    // ghosted label with paintHover 1 it enables the hover colours, and this call then takes them
    // out of use.
    if (s.ghosted != opening.ghosted) onGhosted();
    // The normal colours are the ones shown, as when the page opened.
    markConf(kNormal);
}

} // namespace corvid
