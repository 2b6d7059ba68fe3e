#include "label/LabelMainPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <array>

#include "label/LabelAnimationPage.h"
#include "label/LabelTextPage.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"

namespace corvid {

namespace {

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

            {1006, K::Edit, "", 9, 7, 178, 13, RightAlign},
            {1007, K::Edit, "", 9, 24, 106, 13},
            {1003, K::Edit, "", 9, 40, 106, 13},
            {1004, K::Edit, "", 178, 24, 106, 13},
            {1005, K::Edit, "", 178, 40, 106, 13},
            {1030, K::Edit, "", 9, 57, 106, 13},
            {1041,
             K::ComboList,
             "",
             169,
             57,
             77,
             102,
             Sorted,
             0,
             {"stretch", "tile", "tile-horizontal", "tile-vertical"}},
            {1043, K::ComboList, "", 293, 57, 46, 102, Sorted, 0, {"true", "fake", "false"}},
            {1031, K::CheckBox, "Always On Top", 330, 8, 64, 10},
            {1023, K::CheckBox, "Start Hidden", 330, 19, 55, 10},
            {1036, K::CheckBox, "Ghosted Image", 330, 31, 64, 10},
            {1037, K::CheckBox, "Focus On Enter", 330, 42, 65, 10},
            {1008, K::Edit, "", 9, 84, 106, 14},
            {1009, K::PushButton, "Image", 115, 84, 70, 14},
            {1010, K::Edit, "", 9, 100, 106, 13},
            {1011, K::PushButton, "Hover Image", 115, 100, 70, 13},
            {1012, K::Edit, "", 9, 115, 106, 13},
            {1013, K::PushButton, "Pressed Image", 115, 115, 70, 13},
            {1032, K::Edit, "", 197, 84, 55, 13, Digits | Centered},
            {1033, K::Edit, "", 197, 100, 55, 13, Digits | Centered},
            {1034, K::Edit, "", 303, 84, 55, 13, Digits | Centered},
            {1035, K::Edit, "", 303, 100, 55, 13, Digits | Centered},
            {1181, K::ComboList, "", 197, 115, 163, 189, Sorted | Disabled, 0, kOverblendStyles},
            {1134, K::CheckBox, "Use Colors Instead Of Images", 72, 137, 109, 10},
            {1135, K::Edit, "", 11, 156, 40, 14, Disabled | Uppercase | Centered, 6},
            {1138, K::PushButton, "BG Color", 53, 156, 71, 14, Disabled},
            {1137, K::Edit, "", 11, 173, 40, 14, Disabled | Uppercase | Centered, 6},
            {1139, K::PushButton, "Light Border Color", 53, 173, 71, 14, Disabled},
            {1140, K::Edit, "", 11, 190, 40, 14, Disabled | Uppercase | Centered, 6},
            {1141, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Disabled},
            {1142, K::Edit, "", 11, 156, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1143, K::PushButton, "BG Color", 53, 156, 71, 14, Hidden | Disabled},
            {1144, K::Edit, "", 11, 173, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1145, K::PushButton, "Light Border Color", 53, 173, 71, 14, Hidden | Disabled},
            {1146, K::Edit, "", 11, 190, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1147, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Hidden | Disabled},
            {1148, K::Edit, "", 11, 156, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1149, K::PushButton, "BG Color", 53, 156, 71, 14, Hidden | Disabled},
            {1156, K::Edit, "", 11, 173, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1157, K::PushButton, "Light Border Color", 53, 173, 71, 14, Hidden | Disabled},
            {1158, K::Edit, "", 11, 190, 40, 14, Hidden | Disabled | Uppercase | Centered, 6},
            {1159, K::PushButton, "Dark Border Color", 53, 190, 71, 14, Hidden | Disabled},
            {1150, K::CheckBox, "Normal", 127, 157, 38, 10, Disabled},
            {1151, K::CheckBox, "Hover", 127, 174, 35, 10, Disabled},
            {1152, K::CheckBox, "Pressed", 127, 191, 41, 10, Disabled},
            {1153, K::RadioButton, "Conf.", 170, 157, 33, 10, Disabled | GroupStart},
            {1154, K::RadioButton, "Conf.", 170, 174, 33, 10, Disabled},
            {1155, K::RadioButton, "Conf.", 170, 191, 33, 10, Disabled},
            {1136, K::Edit, "", 11, 205, 40, 14, Disabled | Centered},
            {1039, K::ComboEdit, "", 219, 148, 77, 102, Sorted, 0, {"left", "right", "center"}},
            {1040, K::ComboEdit, "", 219, 162, 77, 102, Sorted, 0, {"top", "bottom", "center"}},
            {1044, K::Edit, "", 220, 176, 55, 13, Centered},
            {1045, K::Edit, "", 279, 176, 55, 13, Centered},
            {1131, K::ComboEdit, "", 219, 217, 48, 104, Sorted, 0, kBorderMethods},
            {1132, K::ComboEdit, "", 219, 230, 48, 86, Sorted, 0, kBorderMethods},
            {1133, K::ComboEdit, "", 219, 243, 48, 82, Sorted, 0, kBorderMethods},
            {1160, K::CheckBox, "Snap Label", 302, 207, 52, 10, Disabled},
            {1161, K::Edit, "", 302, 217, 60, 12, Disabled},
            {1162, K::Edit, "", 302, 230, 60, 12, Disabled},
            {1042, K::Edit, "", 218, 265, 36, 13, Digits | Centered, 3},
            {1046, K::Edit, "", 218, 281, 36, 13, Digits | Centered, 3},
            {1048, K::Edit, "", 218, 297, 40, 13, Uppercase | Centered, 6},
            {1016, K::PushButton, "Choose Hue Color", 260, 297, 70, 14},
            {1047, K::Edit, "", 332, 298, 36, 13, Digits | Centered, 3},
            {1066, K::CheckBox, "Use Alpha Map", 332, 267, 65, 10},
            {1038, K::CheckBox, "Alpha Fade", 332, 283, 52, 10},
            {1049, K::CheckBox, "Moveable", 11, 237, 47, 10},
            {1052, K::CheckBox, "Use Textedit", 89, 237, 56, 10},
            {1050, K::ComboList, "", 11, 249, 74, 102, Disabled | Sorted, 0, {".none", "ctrl", "shift", "ctrl+shift"}},
            {1051, K::ComboList, "", 11, 265, 74, 102, Disabled | Sorted, 0, {"left", "right", "middle"}},
            {1180, K::CheckBox, "XP Drop Shadow", 11, 282, 71, 10},
            {1014, K::Edit, "", 8, 296, 97, 13},
            {1015, K::PushButton, "Cursor", 106, 296, 70, 13},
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
    {1150, 1153, {1135, 1138, 1137, 1139, 1140, 1141}, &LabelMainSettings::paintNormal},
    {1151, 1154, {1142, 1143, 1144, 1145, 1146, 1147}, &LabelMainSettings::paintHover},
    {1152, 1155, {1148, 1149, 1156, 1157, 1158, 1159}, &LabelMainSettings::paintPressed},
}};

// Hover frame controls of the Animation page and tooltip controls of the Text page, which a
// ghosted label does not use.
constexpr std::array kAnimationHoverControls{1021, 1022, 1027, 1028, 1029, 1026};
constexpr std::array kTextTooltipControls{1052, 1163, 1053};

} // namespace

LabelMainPage::LabelMainPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName("LabelMainPage");

    const auto onClick = [this](int id, auto handler) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    const auto pickColorFor = [this](std::string LabelMainSettings::*field) {
        return [this, field] { pickColor(*this, settings_.*field); };
    };
    const auto pickFileFor = [this](std::string LabelMainSettings::*field, const char* filter) {
        return [this, field, filter] { pickFile(*this, settings_.*field, filter, FileStore::FileName); };
    };

    onClick(1009, pickFileFor(&LabelMainSettings::image, kImageFilter));
    onClick(1011, pickFileFor(&LabelMainSettings::hoverImage, kImageFilter));
    onClick(1013, pickFileFor(&LabelMainSettings::pressedImage, kImageFilter));
    onClick(1015, pickFileFor(&LabelMainSettings::cursor, kCursorFilter));
    onClick(1138, pickColorFor(&LabelMainSettings::normalBgColor));
    onClick(1139, pickColorFor(&LabelMainSettings::normalLightBorderColor));
    onClick(1141, pickColorFor(&LabelMainSettings::normalDarkBorderColor));
    onClick(1143, pickColorFor(&LabelMainSettings::hoverBgColor));
    onClick(1145, pickColorFor(&LabelMainSettings::hoverLightBorderColor));
    onClick(1147, pickColorFor(&LabelMainSettings::hoverDarkBorderColor));
    onClick(1149, pickColorFor(&LabelMainSettings::pressedBgColor));
    onClick(1157, pickColorFor(&LabelMainSettings::pressedLightBorderColor));
    onClick(1159, pickColorFor(&LabelMainSettings::pressedDarkBorderColor));
    onClick(1016, pickColorFor(&LabelMainSettings::hueColor));

    onClick(1049, [this] { onMoveable(); });
    onClick(1160, [this] { onSnapLabel(); });
    onClick(1134, [this] { onUseColors(); });
    onClick(1066, [this] { onUseAlphaMap(); });
    onClick(1036, [this] { onGhosted(); });
    for (int state : {kNormal, kHover, kPressed}) {
        onClick(kPaintStates[state].box, [this, state] { onPaintStateBox(state); });
        onClick(kPaintStates[state].radio, [this, state] { onConf(state); });
    }
    connect(control<QComboBox>(1043), &QComboBox::activated, this, [this] { onTransparencyMode(); });

    // Opening: show the record, settle the normal triple, show the record again and mark the
    // normal triple's "Conf." as the one being configured.
    updateControls();
    onPaintStateBox(kNormal);
    updateControls();
    markConf(kNormal);
}

void LabelMainPage::exchange(DataExchange& dx) {
    LabelMainSettings& s = settings_;
    dx.flag(1031, s.alwaysOnTop);
    dx.text(1042, s.alphaTransparency);
    dx.flag(1066, s.alphaMap);
    dx.flag(1038, s.alphaFade);
    dx.text(1030, s.addToGroup);
    dx.choice(1040, s.autoHeightMode);
    dx.text(1045, s.autoMaxHeight);
    dx.text(1044, s.autoMaxWidth);
    dx.choice(1039, s.autoWidthMode);
    dx.text(1014, s.cursor);
    dx.flag(1037, s.focusOnEnter);
    dx.flag(1036, s.ghosted);
    dx.text(1005, s.height);
    dx.text(1010, s.hoverImage);
    dx.text(1048, s.hueColor);
    dx.text(1047, s.hueIntensity);
    dx.text(1008, s.image);
    dx.text(1035, s.imageBottomEdge);
    dx.text(1032, s.imageLeftEdge);
    dx.choice(1041, s.imageMode);
    dx.text(1033, s.imageRightEdge);
    dx.text(1034, s.imageTopEdge);
    dx.text(1006, s.labelName);
    dx.flag(1049, s.moveable);
    dx.choice(1051, s.moveButton);
    dx.choice(1050, s.moveModifierKey);
    dx.text(1012, s.pressedImage);
    dx.text(1046, s.saturationIntensity);
    dx.flag(1023, s.startHidden);
    dx.choice(1043, s.transparencyMode);
    dx.flag(1052, s.useTextEdit);
    dx.text(1004, s.width);
    dx.text(1007, s.x);
    dx.text(1003, s.y);
    dx.choice(1132, s.hoverBorderMethod);
    dx.choice(1131, s.normalBorderMethod);
    dx.choice(1133, s.pressedBorderMethod);
    dx.text(1140, s.normalDarkBorderColor);
    dx.text(1137, s.normalLightBorderColor);
    dx.text(1135, s.normalBgColor);
    dx.text(1136, s.bevelSize);
    dx.flag(1134, s.solidPainting);
    dx.flag(1151, s.paintHover);
    dx.flag(1150, s.paintNormal);
    dx.flag(1152, s.paintPressed);
    dx.text(1142, s.hoverBgColor);
    dx.text(1148, s.pressedBgColor);
    dx.text(1144, s.hoverLightBorderColor);
    dx.text(1156, s.pressedLightBorderColor);
    dx.text(1146, s.hoverDarkBorderColor);
    dx.text(1158, s.pressedDarkBorderColor);
    dx.flag(1160, s.snapLabel);
    dx.text(1161, s.snapDistance);
    dx.text(1162, s.snapTo);
    dx.flag(1180, s.dropShadow);
    dx.choice(1181, s.overblendStyle);
}

void LabelMainPage::onMoveable() {
    updateRecord();
    enableControls({1050, 1051, 1160}, settings_.moveable == 1);
}

void LabelMainPage::onSnapLabel() {
    updateRecord();
    enableControls({1161, 1162}, settings_.moveable == 1 && settings_.snapLabel == 1);
}

void LabelMainPage::onTransparencyMode() {
    updateRecord();
    enableControl(1181, settings_.transparencyMode != "true");
}

void LabelMainPage::onUseColors() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.solidPainting == 1) {
        if (s.alphaMap == 1) {
            enableTab(kTextTab, true);
            enableTab(kHookTab, true);
            enableControls({1131, 1132, 1133}, true);
        }
        enableTriple(kNormal, true);
        enableControls({1136, 1153, 1150}, true);
        if (s.ghosted == 0) enableControls({1152, 1151}, true);
        enableControls({1066, 1043, 1041, 1008, 1010, 1012, 1009}, false);
        enableControls({1011, 1013, 1032, 1033, 1034, 1035}, false);
    } else if (s.solidPainting == 0) {
        if (s.alphaMap == 1) {
            enableTab(kTextTab, false);
            enableTab(kHookTab, false);
            enableControls({1131, 1132, 1133}, false);
        }
        enableTriple(kNormal, false);
        enableControls({1136, 1150, 1152, 1151}, false);
        enableTriple(kHover, false);
        enableTriple(kPressed, false);
        enableControls({1153, 1154, 1155}, false);
        enableControls({1066, 1043, 1041, 1008, 1010, 1012, 1009}, true);
        enableControls({1011, 1013, 1032, 1033, 1034, 1035}, true);
    }
    updateControls();
}

void LabelMainPage::onUseAlphaMap() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.alphaMap == 1) {
        enableTab(kHookTab, s.solidPainting == 1);
        enableControls({1131, 1132, 1133}, s.solidPainting == 1);
        enableControls({1181, 1047, 1048, 1016, 1043, 1046}, false);
    } else if (s.alphaMap == 0) {
        enableTab(kHookTab, true);
        // The Text tab, made unusable when colours are switched off on an alpha-map label,
        // comes back with the alpha map gone; nothing else would ever bring it back.
        enableTab(kTextTab, true);
        enableControl(1181, s.transparencyMode != "true");
        enableControls({1047, 1048, 1016, 1043, 1046, 1131, 1132, 1133}, true);
    }
}

void LabelMainPage::onGhosted() {
    updateRecord();
    const LabelMainSettings& s = settings_;
    if (s.ghosted == 1) {
        enableTab(kEventsTab, false);
        enableTab(kRegionsTab, false);
        enableControls({1014, 1015, 1181}, false);
        if (s.solidPainting == 0) {
            enableControls({1010, 1011, 1012, 1013}, false);
        } else {
            enableTriple(kHover, false);
            enableControl(1154, false);
            enableTriple(kPressed, false);
            enableControls({1155, 1152, 1151}, false);
        }
        enableHoverAndTooltipControls(false);
    } else if (s.ghosted == 0) {
        enableTab(kEventsTab, true);
        enableTab(kRegionsTab, true);
        enableControls({1014, 1015}, true);
        enableControl(1181, s.transparencyMode != "true" && s.alphaMap == 0);
        enableHoverAndTooltipControls(true);
        if (s.solidPainting == 0) {
            enableControls({1010, 1011, 1012, 1013}, true);
        } else {
            // The hover and pressed radio and triple come back only for a state whose box is
            // ticked, as the state boxes themselves decide.
            enableTriple(kHover, s.paintHover == 1);
            enableControl(1154, s.paintHover == 1);
            enableTriple(kPressed, s.paintPressed == 1);
            enableControl(1155, s.paintPressed == 1);
            enableControls({1152, 1151}, true);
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

void LabelMainPage::enableControls(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        enableControl(id, enabled);
}

void LabelMainPage::enableTab(int index, bool usable) {
    if (tabs_) tabs_->enableTab(index, usable);
}

} // namespace corvid
