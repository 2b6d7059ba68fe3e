#include "taskbar/TaskbarButtonPage.h"

namespace corvid {

namespace {

using enum TaskbarButtonPage::Control;
using enum ButtonSetRole;
using enum SetControlKind;
using enum LimitIn;
using Set = ButtonImageSet;
using namespace style;

constexpr unsigned kNumbers = Digits | Centered;
const std::vector<const char*> kImageModes{"stretch", "tile", "tile-horizontal", "tile-vertical"};

const TaskbarButtonPage::Layout& pageLayout() {
    static const TaskbarButtonPage::Layout layout{
        &TaskbarButtonImageSettings::oneImageForAll,
        NormalUse::Kept,
        {OneImageForAll,
         {UseNormal, UseActive, UseMinimized, UseFlashing},
         {ModifyNormal, ModifyActive, ModifyMinimized, ModifyFlashing},
         CurrentModification,
         {"Use One Image For All Buttons", "Use Normal Button", "Use Active Button", "Use Minimized Button",
          "Use Flashing Button"},
         {43, 118, 308, 187},
         {"Current Modification: All Task Buttons", "Current Modification: Normal Task Buttons",
          "Current Modification: Active Task Buttons", "Current Modification: Minimized Task Buttons",
          "Current Modification: Flashing Task Buttons"}},
        {
            // One state's image set. Role; control numbers in the Normal (all), Active, Minimized and
            // Flashing sets; kind, caption, place, styles, limit, field.
            {ImageMode, 1221, 1226, 1227, 1228, DropDown, "Image Mode", 69, 135, 74, 88, Sorted | VScroll, 0,
             &Set::imageMode, EverySet, kImageModes},
            {Image, 1263, 1265, 1284, 1285, Edit, "", 70, 159, 80, 14, None, 0, &Set::image},
            {ImageButton, 1264, 1276, 1281, 1282, ImageChooser, "Image", 148, 159, 50, 14, None, 0, &Set::image},
            {ImageLeftEdge, 1222, 1229, 1230, 1231, Edit, "Image Left Edge", 70, 178, 41, 14, kNumbers, 0,
             &Set::imageLeftEdge},
            {ImageRightEdge, 1223, 1232, 1233, 1234, Edit, "Image Right Edge", 70, 194, 41, 14, kNumbers, 0,
             &Set::imageRightEdge},
            {ImageTopEdge, 1224, 1235, 1236, 1237, Edit, "Image Top Edge", 186, 180, 41, 14, kNumbers, 0,
             &Set::imageTopEdge},
            {ImageBottomEdge, 1225, 1238, 1239, 1240, Edit, "Image Bottom Edge", 186, 196, 41, 14, kNumbers, 0,
             &Set::imageBottomEdge},
            {SaturationIntensity, 1217, 1241, 1242, 1243, Edit, "Saturation Intensity", 70, 215, 33, 14, kNumbers, 3,
             &Set::saturationIntensity},
            {HueIntensity, 1218, 1244, 1245, 1246, Edit, "Hue Intensity", 70, 231, 33, 14, kNumbers, 3,
             &Set::hueIntensity},
            {HueColor, 1219, 1247, 1248, 1249, Edit, "", 156, 231, 40, 14, Uppercase | Centered, 6, &Set::hueColor},
            {HueColorButton, 1297, 1298, 1299, 1300, ColorChooser, "Hue Color", 197, 231, 50, 14, None, 0,
             &Set::hueColor},
            {AlphaBlend, 1220, 1250, 1251, 1252, Edit, "Alpha Blend", 70, 263, 33, 14, kNumbers, 3, &Set::alphaBlend},
        },
    };
    return layout;
}

} // namespace

TaskbarButtonPage::TaskbarButtonPage(QWidget* parent) : PerStatePage(pageLayout(), parent) {}

} // namespace corvid
