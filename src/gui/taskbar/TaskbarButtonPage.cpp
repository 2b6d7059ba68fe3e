#include "taskbar/TaskbarButtonPage.h"

namespace corvid {

namespace {

using enum TaskbarButtonPage::Control;
using enum SetControlKind;
using Set = ButtonImageSet;
using namespace style;

const PerStateCommon kCommon(OneImageForAll, {UseNormal, UseActive, UseMinimized, UseFlashing},
                             {ModifyNormal, ModifyActive, ModifyMinimized, ModifyFlashing}, CurrentModification,
                             {43, 118, 308, 187}, {"Image", "Button", "Current Modification", "Task Buttons"});

// One state's image set, a row per role: the role's control in the Normal (all) set and its numbers in
// the Active, Minimized and Flashing sets; kind, caption, place, styles and field. Digits, capitals,
// the most characters and the list's entries come from the section's rules.
const std::vector<SetRole<Set>> kImageSet{
    {ImageMode, 1226, 1227, 1228, DropDown, "Image Mode", 69, 135, 74, 88, Sorted | VScroll, &Set::imageMode},
    {Image, 1265, 1284, 1285, Edit, nullptr, 70, 159, 80, 14, None, &Set::image},
    {ImageButton, 1276, 1281, 1282, ImageChooser, "Image", 148, 159, 50, 14, None, &Set::image},
    {ImageLeftEdge, 1229, 1230, 1231, Edit, "Image Left Edge", 70, 178, 41, 14, Centered, &Set::imageLeftEdge},
    {ImageRightEdge, 1232, 1233, 1234, Edit, "Image Right Edge", 70, 194, 41, 14, Centered, &Set::imageRightEdge},
    {ImageTopEdge, 1235, 1236, 1237, Edit, "Image Top Edge", 186, 180, 41, 14, Centered, &Set::imageTopEdge},
    {ImageBottomEdge, 1238, 1239, 1240, Edit, "Image Bottom Edge", 186, 196, 41, 14, Centered, &Set::imageBottomEdge},
    {SaturationIntensity, 1241, 1242, 1243, Edit, "Saturation Intensity", 70, 215, 33, 14, Centered,
     &Set::saturationIntensity},
    {HueIntensity, 1244, 1245, 1246, Edit, "Hue Intensity", 70, 231, 33, 14, Centered, &Set::hueIntensity},
    {HueColor, 1247, 1248, 1249, Edit, nullptr, 156, 231, 40, 14, Centered, &Set::hueColor},
    {HueColorButton, 1298, 1299, 1300, ColorChooser, "Hue Color", 197, 231, 50, 14, None, &Set::hueColor},
    {AlphaBlend, 1250, 1251, 1252, Edit, "Alpha Blend", 70, 263, 33, 14, Centered, &Set::alphaBlend},
};

} // namespace

TaskbarButtonPage::TaskbarButtonPage(QWidget* parent)
    : PerStatePage(&TaskbarButtonImageSettings::oneImageForAll, NormalUse::Kept, kCommon, kImageSet,
                   buttonimagerows::kStateRules, parent) {}

} // namespace corvid
