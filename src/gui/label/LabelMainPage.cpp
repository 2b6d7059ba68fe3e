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

using K = ControlKind;
using namespace style;

// Tabs of the label tab set that this page switches.
constexpr int kTextTab = 1;
constexpr int kEventsTab = 2;
constexpr int kRegionsTab = 3;
constexpr int kHookTab = 4;

const std::vector<const char*> kBorderMethods{".none", "raised", "etched", "sunken", "bump"};
const std::vector<const char*> kOverblendStyles{
    "None",        "Random",      "Pixelize",  "Border",    "HorizontalLines", "VerticalLines", "Switch(lr)",
    "Switch(rl)",  "Wave(lr)",    "Wave(rl)",  "Wave(tb)",  "Wave(bt)",        "Stretch(lr)",   "Stretch(rl)",
    "Stretch(tb)", "Stretch(bt)", "Slide(lr)", "Slide(rl)", "Slide(tb)",       "Slide(bt)"};

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::GroupBox, "Image Settings", 3, 73, 412, 60},
            {-1, K::GroupBox, "Color Settings", 3, 145, 201, 76},
            {-1, K::GroupBox, "Special Image Settings", 212, 136, 203, 179},
            {-1, K::GroupBox, "Special Settings", 3, 225, 201, 90},
            {-1, K::Static, "Label Name", 194, 8},
            {-1, K::Static, "X Position", 118, 25},
            {-1, K::Static, "Y Position", 118, 42},
            {-1, K::Static, "Width", 287, 25},
            {-1, K::Static, "Height", 287, 42},
            {-1, K::Static, "Add To Group", 118, 59},
            {-1, K::Static, "Image Mode", 249, 59},
            {-1, K::Static, "Transparency Mode", 341, 59},
            {-1, K::Static, "Left Border", 255, 86},
            {-1, K::Static, "Right Border", 255, 102},
            {-1, K::Static, "Top Border", 361, 86},
            {-1, K::Static, "Bottom Border", 361, 102},
            {-1, K::Static, "Overblend Style", 362, 117},
            {-1, K::Static, "Auto Width Mode", 298, 152},
            {-1, K::Static, "Auto Height Mode", 298, 165},
            {-1, K::Static, "Auto Max Width", 220, 190},
            {-1, K::Static, "Auto Max Height", 279, 190},
            {-1, K::Static, "BorderMethod*", 219, 207},
            {-1, K::Static, "Normal", 270, 219},
            {-1, K::Static, "Hover", 270, 232},
            {-1, K::Static, "Pressed", 270, 245},
            {-1, K::Static, "Snap Distance", 364, 219},
            {-1, K::Static, "Snap To", 364, 232},
            {-1, K::Static, "Alpha Transparency", 257, 268},
            {-1, K::Static, "Saturation Intensity", 257, 284},
            {-1, K::Static, "Hue Intensity", 371, 300},
            {-1, K::Static, "Bevel Size", 54, 208},
            {-1, K::Static, "Move Modifier Key", 88, 251},
            {-1, K::Static, "Move Button", 88, 267},

            {LabelName, K::Edit, "", 9, 7, 178, 13, RightAlign},
            {X, K::Edit, "", 9, 24, 106, 13},
            {Y, K::Edit, "", 9, 40, 106, 13},
            {Width, K::Edit, "", 178, 24, 106, 13},
            {Height, K::Edit, "", 178, 40, 106, 13},
            {AddToGroup, K::Edit, "", 9, 57, 106, 13},
            {ImageMode,
             K::ComboList,
             "",
             169,
             57,
             77,
             102,
             Sorted,
             0,
             {"stretch", "tile", "tile-horizontal", "tile-vertical"}},
            {TransparencyMode, K::ComboList, "", 293, 57, 46, 102, Sorted, 0, {"true", "fake", "false"}},
            {AlwaysOnTop, K::CheckBox, "Always On Top", 330, 8, 64, 10},
            {StartHidden, K::CheckBox, "Start Hidden", 330, 19, 55, 10},
            {Ghosted, K::CheckBox, "Ghosted Image", 330, 31, 64, 10},
            {FocusOnEnter, K::CheckBox, "Focus On Enter", 330, 42, 65, 10},
            {Image, K::Edit, "", 9, 84, 106, 14},
            {ImageButton, K::PushButton, "Image", 115, 84, 70, 14},
            {HoverImage, K::Edit, "", 9, 100, 106, 13},
            {HoverImageButton, K::PushButton, "Hover Image", 115, 100, 70, 13},
            {PressedImage, K::Edit, "", 9, 115, 106, 13},
            {PressedImageButton, K::PushButton, "Pressed Image", 115, 115, 70, 13},
            {ImageLeftEdge, K::Edit, "", 197, 84, 55, 13, Digits | Centered},
            {ImageRightEdge, K::Edit, "", 197, 100, 55, 13, Digits | Centered},
            {ImageTopEdge, K::Edit, "", 303, 84, 55, 13, Digits | Centered},
            {ImageBottomEdge, K::Edit, "", 303, 100, 55, 13, Digits | Centered},
            {OverblendStyle, K::ComboList, "", 197, 115, 163, 189, Sorted | Disabled, 0, kOverblendStyles},
            {SolidPainting, K::CheckBox, "Use Colors Instead Of Images", 72, 137, 109, 10},
            {NormalBgColor, K::Edit, "", 11, 156, 40, 14, Disabled | Uppercase | Centered, 6},
            {NormalBgColorButton, K::PushButton, "BG Color", 53, 156, 71, 14, Disabled},
            {NormalLightBorderColor, K::Edit, "", 11, 173, 40, 14, Disabled | Uppercase | Centered, 6},
            {NormalLightBorderColorButton, K::PushButton, "Light Border Color", 53, 173, 71, 14, Disabled},
            {NormalDarkBorderColor, K::Edit, "", 11, 190, 40, 14, Disabled | Uppercase | Centered, 6},
            {NormalDarkBorderColorButton, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Disabled},
            {HoverBgColor, K::Edit, "", 11, 156, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {HoverBgColorButton, K::PushButton, "BG Color", 53, 156, 71, 14, Hidden | Disabled},
            {HoverLightBorderColor, K::Edit, "", 11, 173, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {HoverLightBorderColorButton, K::PushButton, "Light Border Color", 53, 173, 71, 14, Hidden | Disabled},
            {HoverDarkBorderColor, K::Edit, "", 11, 190, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {HoverDarkBorderColorButton, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Hidden | Disabled},
            {PressedBgColor, K::Edit, "", 11, 156, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {PressedBgColorButton, K::PushButton, "BG Color", 53, 156, 71, 14, Hidden | Disabled},
            {PressedLightBorderColor, K::Edit, "", 11, 173, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {PressedLightBorderColorButton, K::PushButton, "Light Border Color", 53, 173, 71, 14, Hidden | Disabled},
            {PressedDarkBorderColor, K::Edit, "", 11, 190, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {PressedDarkBorderColorButton, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Hidden | Disabled},
            {PaintNormal, K::CheckBox, "Normal", 127, 157, 38, 10, Disabled},
            {PaintHover, K::CheckBox, "Hover", 127, 174, 35, 10, Disabled},
            {PaintPressed, K::CheckBox, "Pressed", 127, 191, 41, 10, Disabled},
            // Three radios share the caption "Conf."; screen readers name them by their state.
            {NormalConf, K::RadioButton, "Conf.", 170, 157, 33, 10, Disabled | GroupStart, 0, {}, "Normal colours"},
            {HoverConf, K::RadioButton, "Conf.", 170, 174, 33, 10, Disabled, 0, {}, "Hover colours"},
            {PressedConf, K::RadioButton, "Conf.", 170, 191, 33, 10, Disabled, 0, {}, "Pressed colours"},
            {BevelSize, K::Edit, "", 11, 205, 40, 14, Disabled | Centered},
            {AutoWidthMode, K::ComboEdit, "", 219, 148, 77, 102, Sorted, 0, {"left", "right", "center"}},
            {AutoHeightMode, K::ComboEdit, "", 219, 162, 77, 102, Sorted, 0, {"top", "bottom", "center"}},
            {AutoMaxWidth, K::Edit, "", 220, 176, 55, 13, Centered, 0, {}, "Auto Max Width"},
            {AutoMaxHeight, K::Edit, "", 279, 176, 55, 13, Centered, 0, {}, "Auto Max Height"},
            {NormalBorderMethod, K::ComboEdit, "", 219, 217, 48, 104, Sorted, 0, kBorderMethods},
            {HoverBorderMethod, K::ComboEdit, "", 219, 230, 48, 86, Sorted, 0, kBorderMethods},
            {PressedBorderMethod, K::ComboEdit, "", 219, 243, 48, 82, Sorted, 0, kBorderMethods},
            {SnapLabel, K::CheckBox, "Snap Label", 302, 207, 52, 10, Disabled},
            {SnapDistance, K::Edit, "", 302, 217, 60, 12, Disabled},
            {SnapTo, K::Edit, "", 302, 230, 60, 12, Disabled},
            {AlphaTransparency, K::Edit, "", 218, 265, 36, 13, Digits | Centered, 3},
            {SaturationIntensity, K::Edit, "", 218, 281, 36, 13, Digits | Centered, 3},
            {HueColor, K::Edit, "", 218, 297, 40, 13, Uppercase | Centered, 6, {}, "Choose Hue Color"},
            {HueColorButton, K::PushButton, "Choose Hue Color", 260, 297, 70, 14},
            {HueIntensity, K::Edit, "", 332, 298, 36, 13, Digits | Centered, 3},
            {AlphaMap, K::CheckBox, "Use Alpha Map", 332, 267, 65, 10},
            {AlphaFade, K::CheckBox, "Alpha Fade", 332, 283, 52, 10},
            {Moveable, K::CheckBox, "Moveable", 11, 237, 47, 10},
            {UseTextEdit, K::CheckBox, "Use Textedit", 89, 237, 56, 10},
            {MoveModifierKey,
             K::ComboList,
             "",
             11,
             249,
             74,
             102,
             Disabled | Sorted,
             0,
             {".none", "ctrl", "shift", "ctrl+shift"}},
            {MoveButton, K::ComboList, "", 11, 265, 74, 102, Disabled | Sorted, 0, {"left", "right", "middle"}},
            {DropShadow, K::CheckBox, "XP Drop Shadow", 11, 282, 71, 10},
            {Cursor, K::Edit, "", 8, 296, 97, 13, None, 0, {}, "Cursor"},
            {CursorButton, K::PushButton, "Cursor", 106, 296, 70, 13},
        },
    };
    return dialogTemplate;
}

// The three painting states share one place on the page: each has a state check box, a "Conf."
// radio button and a triple of colour edits with their buttons.
struct PaintState {
    int box;
    int radio;
    std::array<int, 6> triple;
    int LabelMainSettings::*ticked;
};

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
constexpr std::array kTextTooltipControls{LabelTextPage::Tooltip, LabelTextPage::BalloonToolTip,
                                          LabelTextPage::TooltipMaxWidth};

} // namespace

LabelMainPage::LabelMainPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    LabelMainSettings& s = settings_;
    // What these fields do beyond their keys, with the commands that change them while the shell runs.
    attachNote(control(X), "The label's left edge; !LabelMove (label-name) (x) (y) moves it while the shell runs.");
    attachNote(control(Y), "The label's top edge; !LabelMove (label-name) (x) (y) moves it while the shell runs.");
    attachNote(control(Width), "The label's width; !LabelResize (label-name) (width) (height) changes it.");
    attachNote(control(Height), "The label's height; !LabelResize (label-name) (width) (height) changes it.");
    attachNote(control(AddToGroup), "Puts the label in a group: !LabelRefresh (label-group) labelgroupsetting "
                                    "newvalue changes every label of the group.");
    attachNote(control(AlwaysOnTop),
               "Keeps the label above other windows; !LabelToggleAlwaysOnTop switches it while the shell runs.");
    attachNote(control(StartHidden), "The label starts hidden; !LabelShow and !LabelToggle show it.");
    attachNote(control(Ghosted),
               "Clicks pass through the label; !LabelToggleGhosted switches it while the shell runs.");
    attachNote(control(AlphaTransparency),
               "The label's opacity, 0 to 255; !LabelSetAlpha (label-name) (number) changes it.");
    attachNote(control(Moveable), "The label can be dragged; !LabelMove and !LabelMoveBy move it from a command.");
    fileButton(ImageButton, s.image, kImageFilter, FileStore::FileName);
    fileButton(HoverImageButton, s.hoverImage, kImageFilter, FileStore::FileName);
    fileButton(PressedImageButton, s.pressedImage, kImageFilter, FileStore::FileName);
    fileButton(CursorButton, s.cursor, kCursorFilter, FileStore::FileName);
    colorButton(NormalBgColorButton, s.normalBgColor);
    colorButton(NormalLightBorderColorButton, s.normalLightBorderColor);
    colorButton(NormalDarkBorderColorButton, s.normalDarkBorderColor);
    colorButton(HoverBgColorButton, s.hoverBgColor);
    colorButton(HoverLightBorderColorButton, s.hoverLightBorderColor);
    colorButton(HoverDarkBorderColorButton, s.hoverDarkBorderColor);
    colorButton(PressedBgColorButton, s.pressedBgColor);
    colorButton(PressedLightBorderColorButton, s.pressedLightBorderColor);
    colorButton(PressedDarkBorderColorButton, s.pressedDarkBorderColor);
    colorButton(HueColorButton, s.hueColor);

    onClick(Moveable, &LabelMainPage::onMoveable);
    onClick(SnapLabel, &LabelMainPage::onSnapLabel);
    onClick(SolidPainting, &LabelMainPage::onUseColors);
    onClick(AlphaMap, &LabelMainPage::onUseAlphaMap);
    onClick(Ghosted, &LabelMainPage::onGhosted);
    for (int state : {kNormal, kHover, kPressed}) {
        onClick(kPaintStates[state].box, [this, state] { onPaintStateBox(state); });
        onClick(kPaintStates[state].radio, [this, state] { onConf(state); });
    }
    connect(control<QComboBox>(TransparencyMode), &QComboBox::activated, this, &LabelMainPage::onTransparencyMode);
}

void LabelMainPage::onOpen() {
    // Show the record, settle the normal triple, show the record again and mark the normal
    // triple's "Conf." as the one being configured.
    updateControls();
    onPaintStateBox(kNormal);
    updateControls();
    markConf(kNormal);
}

void LabelMainPage::exchange(DataExchange& dx) {
    LabelMainSettings& s = settings_;
    dx.flag(AlwaysOnTop, s.alwaysOnTop);
    dx.text(AlphaTransparency, s.alphaTransparency);
    dx.flag(AlphaMap, s.alphaMap);
    dx.flag(AlphaFade, s.alphaFade);
    dx.text(AddToGroup, s.addToGroup);
    dx.choice(AutoHeightMode, s.autoHeightMode);
    dx.text(AutoMaxHeight, s.autoMaxHeight);
    dx.text(AutoMaxWidth, s.autoMaxWidth);
    dx.choice(AutoWidthMode, s.autoWidthMode);
    dx.text(Cursor, s.cursor);
    dx.flag(FocusOnEnter, s.focusOnEnter);
    dx.flag(Ghosted, s.ghosted);
    dx.text(Height, s.height);
    dx.text(HoverImage, s.hoverImage);
    dx.text(HueColor, s.hueColor);
    dx.text(HueIntensity, s.hueIntensity);
    dx.text(Image, s.image);
    dx.text(ImageBottomEdge, s.imageBottomEdge);
    dx.text(ImageLeftEdge, s.imageLeftEdge);
    dx.choice(ImageMode, s.imageMode);
    dx.text(ImageRightEdge, s.imageRightEdge);
    dx.text(ImageTopEdge, s.imageTopEdge);
    dx.text(LabelName, s.labelName);
    dx.flag(Moveable, s.moveable);
    dx.choice(MoveButton, s.moveButton);
    dx.choice(MoveModifierKey, s.moveModifierKey);
    dx.text(PressedImage, s.pressedImage);
    dx.text(SaturationIntensity, s.saturationIntensity);
    dx.flag(StartHidden, s.startHidden);
    dx.choice(TransparencyMode, s.transparencyMode);
    dx.flag(UseTextEdit, s.useTextEdit);
    dx.text(Width, s.width);
    dx.text(X, s.x);
    dx.text(Y, s.y);
    dx.choice(HoverBorderMethod, s.hoverBorderMethod);
    dx.choice(NormalBorderMethod, s.normalBorderMethod);
    dx.choice(PressedBorderMethod, s.pressedBorderMethod);
    dx.text(NormalDarkBorderColor, s.normalDarkBorderColor);
    dx.text(NormalLightBorderColor, s.normalLightBorderColor);
    dx.text(NormalBgColor, s.normalBgColor);
    dx.text(BevelSize, s.bevelSize);
    dx.flag(SolidPainting, s.solidPainting);
    dx.flag(PaintHover, s.paintHover);
    dx.flag(PaintNormal, s.paintNormal);
    dx.flag(PaintPressed, s.paintPressed);
    dx.text(HoverBgColor, s.hoverBgColor);
    dx.text(PressedBgColor, s.pressedBgColor);
    dx.text(HoverLightBorderColor, s.hoverLightBorderColor);
    dx.text(PressedLightBorderColor, s.pressedLightBorderColor);
    dx.text(HoverDarkBorderColor, s.hoverDarkBorderColor);
    dx.text(PressedDarkBorderColor, s.pressedDarkBorderColor);
    dx.flag(SnapLabel, s.snapLabel);
    dx.text(SnapDistance, s.snapDistance);
    dx.text(SnapTo, s.snapTo);
    dx.flag(DropShadow, s.dropShadow);
    dx.choice(OverblendStyle, s.overblendStyle);
}

void LabelMainPage::onMoveable() {
    updateRecord();
    enableControls({MoveModifierKey, MoveButton, SnapLabel}, settings_.moveable == 1);
}

void LabelMainPage::onSnapLabel() {
    updateRecord();
    enableControls({SnapDistance, SnapTo}, settings_.moveable == 1 && settings_.snapLabel == 1);
}

void LabelMainPage::onTransparencyMode() {
    updateRecord();
    enableControl(OverblendStyle, settings_.transparencyMode != "true");
}

void LabelMainPage::onUseColors() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.solidPainting == 1) {
        if (s.alphaMap == 1) {
            enableTab(kTextTab, true);
            enableTab(kHookTab, true);
            enableControls({NormalBorderMethod, HoverBorderMethod, PressedBorderMethod}, true);
        }
        enableTriple(kNormal, true);
        enableControls({BevelSize, NormalConf, PaintNormal}, true);
        if (s.ghosted == 0) enableControls({PaintPressed, PaintHover}, true);
        enableControls({AlphaMap, TransparencyMode, ImageMode, Image, HoverImage, PressedImage, ImageButton}, false);
        enableControls(
            {HoverImageButton, PressedImageButton, ImageLeftEdge, ImageRightEdge, ImageTopEdge, ImageBottomEdge},
            false);
    } else if (s.solidPainting == 0) {
        if (s.alphaMap == 1) {
            enableTab(kTextTab, false);
            enableTab(kHookTab, false);
            enableControls({NormalBorderMethod, HoverBorderMethod, PressedBorderMethod}, false);
        }
        enableTriple(kNormal, false);
        enableControls({BevelSize, PaintNormal, PaintPressed, PaintHover}, false);
        enableTriple(kHover, false);
        enableTriple(kPressed, false);
        enableControls({NormalConf, HoverConf, PressedConf}, false);
        enableControls({AlphaMap, TransparencyMode, ImageMode, Image, HoverImage, PressedImage, ImageButton}, true);
        enableControls(
            {HoverImageButton, PressedImageButton, ImageLeftEdge, ImageRightEdge, ImageTopEdge, ImageBottomEdge}, true);
    }
    updateControls();
}

void LabelMainPage::onUseAlphaMap() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.alphaMap == 1) {
        enableTab(kHookTab, s.solidPainting == 1);
        enableControls({NormalBorderMethod, HoverBorderMethod, PressedBorderMethod}, s.solidPainting == 1);
        enableControls({OverblendStyle, HueIntensity, HueColor, HueColorButton, TransparencyMode, SaturationIntensity},
                       false);
    } else if (s.alphaMap == 0) {
        enableTab(kHookTab, true);
        // The Text tab, made unusable when colours are switched off on an alpha-map label,
        // comes back with the alpha map gone; nothing else would ever bring it back.
        enableTab(kTextTab, true);
        enableControl(OverblendStyle, s.transparencyMode != "true");
        enableControls({HueIntensity, HueColor, HueColorButton, TransparencyMode, SaturationIntensity,
                        NormalBorderMethod, HoverBorderMethod, PressedBorderMethod},
                       true);
    }
}

void LabelMainPage::onGhosted() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.ghosted == 1) {
        enableTab(kEventsTab, false);
        enableTab(kRegionsTab, false);
        enableControls({Cursor, CursorButton, OverblendStyle}, false);
        if (s.solidPainting == 0) {
            enableControls({HoverImage, HoverImageButton, PressedImage, PressedImageButton}, false);
        } else {
            enableTriple(kHover, false);
            enableControl(HoverConf, false);
            enableTriple(kPressed, false);
            enableControls({PressedConf, PaintPressed, PaintHover}, false);
        }
        enableHoverAndTooltipControls(false);
    } else if (s.ghosted == 0) {
        enableTab(kEventsTab, true);
        enableTab(kRegionsTab, true);
        enableControls({Cursor, CursorButton}, true);
        enableControl(OverblendStyle, s.transparencyMode != "true" && s.alphaMap == 0);
        enableHoverAndTooltipControls(true);
        if (s.solidPainting == 0) {
            enableControls({HoverImage, HoverImageButton, PressedImage, PressedImageButton}, true);
        } else {
            // The hover and pressed radio and triple come back only for a state whose box is
            // ticked, as the state boxes themselves decide.
            enableTriple(kHover, s.paintHover == 1);
            enableControl(HoverConf, s.paintHover == 1);
            enableTriple(kPressed, s.paintPressed == 1);
            enableControl(PressedConf, s.paintPressed == 1);
            enableControls({PaintPressed, PaintHover}, true);
        }
    }
}

void LabelMainPage::onPaintStateBox(int state) {
    updateRecord();
    const PaintState& changed = kPaintStates[state];
    if (settings_.*changed.ticked == 0) {
        // The mark moves to the first other state still ticked, or to Normal.
        int markTo = kNormal;
        for (int other : {kNormal, kHover, kPressed}) {
            if (other != state && settings_.*kPaintStates[other].ticked == 1) {
                markTo = other;
                break;
            }
        }
        markConf(markTo);
    }
    const bool usable = settings_.solidPainting == 1 && settings_.*changed.ticked == 1;
    enableControl(changed.radio, usable);
    enableTriple(state, usable);
    updateControls();
}

void LabelMainPage::onConf(int state) {
    for (int other : {kNormal, kHover, kPressed}) {
        for (int id : kPaintStates[other].triple)
            showControl(id, other == state);
    }
}

void LabelMainPage::markConf(int state) {
    if (auto* radio = control<QRadioButton>(kPaintStates[state].radio)) radio->setChecked(true);
}

void LabelMainPage::enableTriple(int state, bool enabled) {
    for (int id : kPaintStates[state].triple)
        enableControl(id, enabled);
}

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

void LabelMainPage::enableTab(int index, bool usable) {
    if (tabs_) tabs_->enableTab(index, usable);
}

// The switches in an order the user can set them in: "Moveable" before "Snap", "Use Alpha Map"
// before "Use Colors Instead Of Images", which makes it unusable, the paint boxes after the colours,
// then "Ghosted".
void LabelMainPage::refreshEnabling() {
    const LabelMainSettings opening;
    const LabelMainSettings& s = settings_;
    if (s.moveable != opening.moveable) onMoveable();
    if (s.snapLabel != opening.snapLabel) onSnapLabel();
    if (s.transparencyMode != opening.transparencyMode) onTransparencyMode();
    if (s.alphaMap != opening.alphaMap) onUseAlphaMap();
    if (s.solidPainting != opening.solidPainting) onUseColors();
    for (int state : {kNormal, kHover, kPressed}) {
        if (s.*kPaintStates[state].ticked != opening.*kPaintStates[state].ticked) onPaintStateBox(state);
    }
    if (s.ghosted != opening.ghosted) onGhosted();
    // The normal colours are the ones shown, as when the page opened.
    markConf(kNormal);
}

} // namespace corvid
