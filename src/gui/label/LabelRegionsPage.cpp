#include "label/LabelRegionsPage.h"

#include <QPlainTextEdit>

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum LabelRegionsPage::Control;

using K = ControlKind;
using namespace style;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::GroupBox, "On Left Click Region", 13, 22, 396, 69},
            {-1, K::GroupBox, "On Right Click Region", 13, 95, 396, 69},
            {-1, K::GroupBox, "On Middle Click Region", 13, 167, 396, 69},
            {-1, K::Static, "Right", 230, 37, 18, 8},
            {-1, K::Static, "Left", 22, 37, 13, 8},
            {-1, K::Static, "Top", 127, 37, 14, 8},
            {-1, K::Static, "Bottom", 327, 37, 23, 8},
            {-1, K::Static, "Action", 18, 56, 21, 8},
            {-1, K::Static, "Right", 229, 111, 18, 8},
            {-1, K::Static, "Left", 21, 111, 13, 8},
            {-1, K::Static, "Top", 127, 111, 14, 8},
            {-1, K::Static, "Bottom", 327, 111, 23, 8},
            {-1, K::Static, "Action", 17, 130, 21, 8},
            {-1, K::Static, "Right", 230, 182, 18, 8},
            {-1, K::Static, "Left", 22, 182, 13, 8},
            {-1, K::Static, "Top", 127, 182, 14, 8},
            {-1, K::Static, "Bottom", 327, 182, 23, 8},
            {-1, K::Static, "Action", 18, 202, 21, 8},

            // The controls in their tab order; everything but the switch and the list starts
            // inactive, as "Use Label Regions" starts clear.
            {UseLabelRegions, K::CheckBox, "Use Label Regions", 13, 8, 76, 10},
            {LeftRegionLeft, K::Edit, "", 40, 34, 40, 14, Centered | Disabled},
            {LeftRegionTop, K::Edit, "", 145, 34, 40, 14, Centered | Disabled},
            {LeftRegionRight, K::Edit, "", 252, 34, 40, 14, Centered | Disabled},
            {LeftRegionBottom, K::Edit, "", 354, 34, 40, 14, Centered | Disabled},
            {LeftRegionAction, K::Edit, "", 40, 53, 356, 14, Disabled},
            {AddLeftClickRegionsToUseButton, K::PushButton, "Add Left Click Regions To Use", 34, 72, 351, 14, Disabled},
            {RightRegionLeft, K::Edit, "", 39, 108, 40, 14, Centered | Disabled},
            {RightRegionTop, K::Edit, "", 145, 108, 40, 14, Centered | Disabled},
            {RightRegionRight, K::Edit, "", 251, 108, 40, 14, Centered | Disabled},
            {RightRegionBottom, K::Edit, "", 353, 108, 40, 14, Centered | Disabled},
            {RightRegionAction, K::Edit, "", 39, 127, 356, 14, Disabled},
            {AddRightClickRegionsToUseButton, K::PushButton, "Add Right Click Regions To Use", 34, 145, 351, 14,
             Disabled},
            {MiddleRegionLeft, K::Edit, "", 40, 179, 40, 14, Centered | Disabled},
            {MiddleRegionTop, K::Edit, "", 145, 179, 40, 14, Centered | Disabled},
            {MiddleRegionRight, K::Edit, "", 252, 179, 40, 14, Centered | Disabled},
            {MiddleRegionBottom, K::Edit, "", 354, 179, 40, 14, Centered | Disabled},
            {MiddleRegionAction, K::Edit, "", 40, 198, 356, 14, Disabled},
            {AddMiddleClickRegionsToUseButton, K::PushButton, "Add Middle Click Regions To Use", 34, 217, 351, 14,
             Disabled},
            {RegionList,
             K::Edit,
             "",
             15,
             244,
             391,
             63,
             Multiline | HScroll | VScroll | WantReturn,
             0,
             {},
             "Added Regions"},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelRegionsPage::LabelRegionsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    onClick(UseLabelRegions, &LabelRegionsPage::onUseLabelRegions);
    onClick(AddLeftClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Left); });
    onClick(AddRightClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Right); });
    onClick(AddMiddleClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Middle); });
}

void LabelRegionsPage::exchange(DataExchange& dx) {
    LabelRegionSettings& s = settings_;
    dx.text(LeftRegionAction, s.leftRegionAction);
    dx.text(LeftRegionBottom, s.leftRegionBottom);
    dx.text(LeftRegionLeft, s.leftRegionLeft);
    dx.text(LeftRegionRight, s.leftRegionRight);
    dx.text(LeftRegionTop, s.leftRegionTop);
    dx.text(MiddleRegionAction, s.middleRegionAction);
    dx.text(MiddleRegionLeft, s.middleRegionLeft);
    dx.text(MiddleRegionBottom, s.middleRegionBottom);
    dx.text(MiddleRegionRight, s.middleRegionRight);
    dx.text(MiddleRegionTop, s.middleRegionTop);
    dx.text(RightRegionAction, s.rightRegionAction);
    dx.text(RightRegionBottom, s.rightRegionBottom);
    dx.text(RightRegionLeft, s.rightRegionLeft);
    dx.text(RightRegionRight, s.rightRegionRight);
    dx.text(RightRegionTop, s.rightRegionTop);
    dx.flag(UseLabelRegions, s.useLabelRegions);
    dx.multiLine(RegionList, s.regionList);
}

std::string LabelRegionsPage::buildRegionLine(RegionButton button) {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    if (mainPage_) {
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    return corvid::buildRegionLine(settings_, button, labelName);
}

void LabelRegionsPage::addRegionLine(RegionButton button) {
    const std::string line = buildRegionLine(button);
    appendListLine(RegionList, settings_.regionList, line);
}

void LabelRegionsPage::onUseLabelRegions() {
    updateRecord();
    enableControls({LeftRegionLeft, LeftRegionTop, LeftRegionRight, LeftRegionBottom, LeftRegionAction,
                    AddLeftClickRegionsToUseButton, RightRegionLeft, RightRegionTop, RightRegionRight,
                    RightRegionBottom, RightRegionAction, AddRightClickRegionsToUseButton, MiddleRegionLeft,
                    MiddleRegionTop, MiddleRegionRight, MiddleRegionBottom, MiddleRegionAction,
                    AddMiddleClickRegionsToUseButton},
                   settings_.useLabelRegions == 1);
}

void LabelRegionsPage::refreshEnabling() {
    if (settings_.useLabelRegions != LabelRegionSettings{}.useLabelRegions) onUseLabelRegions();
}

} // namespace corvid
