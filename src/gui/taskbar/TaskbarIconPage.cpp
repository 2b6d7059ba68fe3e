#include "taskbar/TaskbarIconPage.h"

namespace corvid {

namespace {

using enum TaskbarIconPage::Control;
using enum IconSetRole;
using enum SetControlKind;
using Set = IconSet;
using namespace style;

constexpr unsigned kNumbers = Digits | Centered;

const TaskbarIconPage::Layout& pageLayout() {
    static const TaskbarIconPage::Layout layout{
        &TaskbarIconSettings::oneIconForAll,
        NormalUse::Cleared,
        {OneIconForAll,
         {UseNormal, UseActive, UseMinimized, UseFlashing},
         {ModifyNormal, ModifyActive, ModifyMinimized, ModifyFlashing},
         CurrentSettings,
         {"Use One Icon For All Buttons", "Use Normal Icon", "Use Active Icon", "Use Minimized Icon",
          "Use Flashing Icon"},
         {65, 126, 287, 173},
         {"Current Settings: All Taskbutton Icons", "Current Settings: Normal Taskbutton Icons",
          "Current Settings: Active Taskbutton Icons", "Current Settings: Minimized Taskbutton Icons",
          "Current Settings: Flashing Taskbutton Icons"}},
        {
            // One state's icon set. Role; control numbers in the Normal (all), Active, Minimized and
            // Flashing sets; kind, caption, place, styles, limit, field.
            {IconX, 1243, 1249, 1250, 1251, Edit, "Icon X", 115, 153, 69, 14, Centered, 0, &Set::iconX},
            {IconY, 1244, 1252, 1253, 1254, Edit, "Icon Y", 115, 170, 69, 14, Centered, 0, &Set::iconY},
            {IconSize, 1245, 1255, 1256, 1257, Edit, "Icon Size", 115, 186, 69, 14, Centered, 2, &Set::iconSize},
            {IconSaturationIntensity, 1246, 1258, 1259, 1260, Edit, "Saturation Intensity", 115, 213, 33, 14, kNumbers,
             3, &Set::iconSaturationIntensity},
            {IconHueIntensity, 1247, 1261, 1262, 1263, Edit, "Hue Intensity", 115, 229, 33, 14, kNumbers, 3,
             &Set::iconHueIntensity},
            {IconHueColor, 1248, 1264, 1265, 1266, Edit, "", 209, 229, 40, 14, Uppercase | Centered, 6,
             &Set::iconHueColor},
            {HueColorButton, 1285, 1291, 1294, 1295, ColorChooser, "Hue Color", 252, 229, 50, 14, None, 0,
             &Set::iconHueColor},
        },
    };
    return layout;
}

} // namespace

TaskbarIconPage::TaskbarIconPage(QWidget* parent) : PerStatePage(pageLayout(), parent) {}

} // namespace corvid
