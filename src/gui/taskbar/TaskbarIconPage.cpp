#include "taskbar/TaskbarIconPage.h"

namespace corvid {

namespace {

using enum TaskbarIconPage::Control;
using Set = IconSet;
using enum SetControlKind;
using namespace style;

const PerStateCommon kCommon(OneIconForAll, {UseNormal, UseActive, UseMinimized, UseFlashing},
                             {ModifyNormal, ModifyActive, ModifyMinimized, ModifyFlashing}, CurrentSettings,
                             {65, 126, 287, 173}, {"Icon", "Icon", "Current Settings", "Taskbutton Icons"});

// One state's icon set, a row per role: the role's control in the Normal (all) set and its numbers in
// the Active, Minimized and Flashing sets; kind, caption, place, styles and field. Digits, capitals
// and the most characters come from the section's rules.
const std::vector<SetRole<Set>> kIconSet{
    {IconX, 1249, 1250, 1251, Edit, "Icon X", 115, 153, 69, 14, Centered, &Set::iconX},
    {IconY, 1252, 1253, 1254, Edit, "Icon Y", 115, 170, 69, 14, Centered, &Set::iconY},
    {IconSize, 1255, 1256, 1257, Edit, "Icon Size", 115, 186, 69, 14, Centered, &Set::iconSize},
    {IconSaturationIntensity, 1258, 1259, 1260, Edit, "Saturation Intensity", 115, 213, 33, 14, Centered,
     &Set::iconSaturationIntensity},
    {IconHueIntensity, 1261, 1262, 1263, Edit, "Hue Intensity", 115, 229, 33, 14, Centered, &Set::iconHueIntensity},
    {IconHueColor, 1264, 1265, 1266, Edit, nullptr, 209, 229, 40, 14, Centered, &Set::iconHueColor},
    {HueColorButton, 1291, 1294, 1295, ColorChooser, "Hue Color", 252, 229, 50, 14, None, &Set::iconHueColor},
};

} // namespace

TaskbarIconPage::TaskbarIconPage(QWidget* parent)
    : PerStatePage(&TaskbarIconSettings::oneIconForAll, NormalUse::Cleared, kCommon, kIconSet, iconrows::kStateRules,
                   parent) {}

} // namespace corvid
