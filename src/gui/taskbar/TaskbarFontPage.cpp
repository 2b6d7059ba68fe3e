#include "taskbar/TaskbarFontPage.h"

namespace corvid {

namespace {

using enum TaskbarFontPage::Control;
using enum SetControlKind;
using Set = FontSet;
using namespace style;

// What the "Font" button of a set fills.
FontFields fontFields(Set& set) {
    return {set.font, set.fontColor, set.fontBold, set.fontHeight, set.fontItalic, set.fontUnderline};
}

const PerStateCommon kCommon(OneFontForAll, {UseNormal, UseActive, UseMinimized, UseFlashing},
                             {ModifyNormal, ModifyActive, ModifyMinimized, ModifyFlashing}, CurrentSettings,
                             {51, 102, 305, 206}, {"Font", "Font", "Current Settings", "Taskbutton Font"});

// One state's font set, a row per role: the role's control in the Normal (all) set and its numbers in
// the Active, Minimized and Flashing sets; kind, caption, place, styles and field. Digits, capitals,
// the most characters and the lists' entries come from the section's rules, which limit the colour
// and shadow offset boxes in the Normal (all) set only.
const std::vector<SetRole<Set>> kFontSet{
    {FontLeftBorder, 1270, 1271, 1272, Edit, "Left Border", 145, 137, 41, 14, Centered, &Set::fontLeftBorder},
    {FontTopBorder, 1273, 1274, 1275, Edit, "Top Border", 235, 137, 41, 14, Centered, &Set::fontTopBorder},
    {FontRightBorder, 1276, 1277, 1278, Edit, "Right Border", 145, 153, 41, 14, Centered, &Set::fontRightBorder},
    {FontBottomBorder, 1279, 1280, 1281, Edit, "Bottom Border", 235, 153, 41, 14, Centered, &Set::fontBottomBorder},
    {FontBold, 1312, 1313, 1314, CheckBox, "Font Bold", 64, 142, 46, 10, None, &Set::fontBold},
    {FontUnderline, 1315, 1316, 1317, CheckBox, "Font Underline", 64, 159, 62, 10, None, &Set::fontUnderline},
    {FontItalic, 1318, 1319, 1320, CheckBox, "Font Italic", 64, 176, 47, 10, None, &Set::fontItalic},
    {Font, 1321, 1322, 1323, Edit, nullptr, 145, 171, 72, 14, Centered, &Set::font},
    {FontButton, 1324, 1325, 1326, FontChooser, "Font", 219, 171, 67, 14, None, &fontFields},
    {FontColor, 1327, 1328, 1329, Edit, nullptr, 145, 189, 40, 14, Centered, &Set::fontColor},
    {FontColorButton, 1330, 1331, 1332, ColorChooser, "Font Color", 188, 189, 67, 14, None, &Set::fontColor},
    {FontHeight, 1333, 1334, 1335, Edit, "Font Height", 145, 206, 40, 14, None, &Set::fontHeight},
    {FontAlign, 1336, 1337, 1338, DropDown, "Align", 145, 229, 63, 51, Sorted | VScroll, &Set::fontAlign},
    {FontVertAlign, 1339, 1340, 1341, DropDown, "Vertical Align", 237, 228, 63, 51, Sorted | VScroll,
     &Set::fontVertAlign},
    {FontShadow, 1282, 1283, 1284, CheckBox, "Enable Font Shadow", 145, 255, 82, 10, None, &Set::fontShadow},
    {FontShadowColor, 1285, 1286, 1342, Edit, nullptr, 145, 269, 40, 14, Centered | Disabled, &Set::fontShadowColor},
    {FontShadowColorButton, 1343, 1344, 1345, ColorChooser, "Font Shadow Color", 187, 269, 67, 14, Disabled,
     &Set::fontShadowColor},
    {FontShadowX, 1346, 1347, 1348, Edit, "Font Shadow X", 145, 289, 40, 14, Centered | Disabled, &Set::fontShadowX},
    {FontShadowY, 1349, 1350, 1351, Edit, "Font Shadow Y", 245, 289, 40, 14, Centered | Disabled, &Set::fontShadowY},
};

} // namespace

TaskbarFontPage::TaskbarFontPage(QWidget* parent)
    : PerStatePage(&TaskbarFontSettings::oneFontForAll, NormalUse::Cleared, kCommon, kFontSet, fontrows::kStateRules,
                   parent) {
    for (TaskbarState state : kTaskbarStates)
        onClick(setControl(FontShadow, state), [this, state] { onFontShadow(state); });
}

// "Enable Font Shadow" of a set switches that set's shadow colour, its chooser and its offsets.
void TaskbarFontPage::onFontShadow(TaskbarState state) {
    updateRecord();
    const bool shadow = settings_.sets[stateIndex(state)].fontShadow == 1;
    for (int role : {FontShadowColor, FontShadowColorButton, FontShadowX, FontShadowY})
        enableControl(setControl(role, state), shadow);
}

void TaskbarFontPage::refreshEnabling() {
    PerStatePage::refreshEnabling();
    for (TaskbarState state : kTaskbarStates)
        onFontShadow(state);
}

} // namespace corvid
