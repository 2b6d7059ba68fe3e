/*
 * Builds the form for three click regions, one per mouse button, and turns their edges and actions
 * into lines of a list. The table ties each input to a field of the settings record, and the
 * handlers work on that record, so they call updateRecord before they read it. An add button takes
 * in this page, then the Main Settings page for the label name, builds one line from both records
 * and appends it to the list. The check box enables or disables the rows marked kRegions; the list
 * is outside that set and stays usable.
 */
#include "label/LabelRegionsPage.h"

#include <QPlainTextEdit>

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum LabelRegionsPage::Control;
using G = LabelRegionSettings;
using R = Rows<G>;
using namespace style;

// Everything "Use Label Regions" puts in and out of use: the three regions' boxes and buttons.
constexpr RowSets kRegions = 1;

// A row per control in tab order; everything but the switch and the list starts inactive, as
// "Use Label Regions" starts clear.
const RowTable<G> kTable{
    422,
    319,
    false,
    {},
    {
        R::frame("On Left Click Region", {13, 22, 396, 69}),
        R::frame("On Right Click Region", {13, 95, 396, 69}),
        R::frame("On Middle Click Region", {13, 167, 396, 69}),

        R::checkBox(UseLabelRegions, "Use Label Regions", {13, 8, 76, 10}, &G::useLabelRegions),
        R::edit(1040, "Left", {40, 34, 40, 14}, &G::leftRegionLeft)
            .captionAt({22, 37, 13, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1042, "Top", {145, 34, 40, 14}, &G::leftRegionTop)
            .captionAt({127, 37, 14, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1044, "Right", {252, 34, 40, 14}, &G::leftRegionRight)
            .captionAt({230, 37, 18, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1041, "Bottom", {354, 34, 40, 14}, &G::leftRegionBottom)
            .captionAt({327, 37, 23, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1043, "Action", {40, 53, 356, 14}, &G::leftRegionAction)
            .captionAt({18, 56, 21, 8})
            .with(Disabled)
            .in(kRegions),
        R::button(AddLeftClickRegionsToUseButton, "Add Left Click Regions To Use", {34, 72, 351, 14})
            .with(Disabled)
            .in(kRegions),
        R::edit(1046, "Left", {39, 108, 40, 14}, &G::rightRegionLeft)
            .captionAt({21, 111, 13, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1048, "Top", {145, 108, 40, 14}, &G::rightRegionTop)
            .captionAt({127, 111, 14, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1045, "Right", {251, 108, 40, 14}, &G::rightRegionRight)
            .captionAt({229, 111, 18, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1047, "Bottom", {353, 108, 40, 14}, &G::rightRegionBottom)
            .captionAt({327, 111, 23, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1049, "Action", {39, 127, 356, 14}, &G::rightRegionAction)
            .captionAt({17, 130, 21, 8})
            .with(Disabled)
            .in(kRegions),
        R::button(AddRightClickRegionsToUseButton, "Add Right Click Regions To Use", {34, 145, 351, 14})
            .with(Disabled)
            .in(kRegions),
        R::edit(1051, "Left", {40, 179, 40, 14}, &G::middleRegionLeft)
            .captionAt({22, 182, 13, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1053, "Top", {145, 179, 40, 14}, &G::middleRegionTop)
            .captionAt({127, 182, 14, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1050, "Right", {252, 179, 40, 14}, &G::middleRegionRight)
            .captionAt({230, 182, 18, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1052, "Bottom", {354, 179, 40, 14}, &G::middleRegionBottom)
            .captionAt({327, 182, 23, 8})
            .with(Centered | Disabled)
            .in(kRegions),
        R::edit(1054, "Action", {40, 198, 356, 14}, &G::middleRegionAction)
            .captionAt({18, 202, 21, 8})
            .with(Disabled)
            .in(kRegions),
        R::button(AddMiddleClickRegionsToUseButton, "Add Middle Click Regions To Use", {34, 217, 351, 14})
            .with(Disabled)
            .in(kRegions),
        // No caption on screen; named for screen readers.
        R::multiLine(RegionList, nullptr, {15, 244, 391, 63}, &G::regionList)
            .named("Added Regions")
            .with(Multiline | HScroll | VScroll | WantReturn),
    },
};

} // namespace

LabelRegionsPage::LabelRegionsPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(UseLabelRegions, &LabelRegionsPage::onUseLabelRegions);
    // A click passes no argument, so each lambda fixes which region its button stands for; all
    // three then share one path through addRegionLine.
    onClick(AddLeftClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Left); });
    onClick(AddRightClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Right); });
    onClick(AddMiddleClickRegionsToUseButton, [this] { addRegionLine(RegionButton::Middle); });
}

// Changes state as well as returning text: the records of this page and of the linked main page
// are both overwritten with what their controls show.
std::string LabelRegionsPage::buildRegionLine(RegionButton button) {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    // The link is set after construction and may be null; the line then carries the default label
    // name from a fresh LabelMainSettings.
    if (mainPage_) {
        // Must come before the name is read, or a label name just typed on the other page would be
        // missed and the line would carry the old one.
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    // The corvid:: qualifier is needed: inside the class the plain name finds this one-argument
    // member, which hides the free function of the same name.
    return corvid::buildRegionLine(settings_, button, labelName);
}

void LabelRegionsPage::addRegionLine(RegionButton button) {
    // Building the line first also refreshes settings_.regionList through updateRecord, so text
    // edited by hand in the list is in the record before the new line is added to it.
    const std::string line = buildRegionLine(button);
    appendListLine(RegionList, settings_.regionList, line);
}

void LabelRegionsPage::onUseLabelRegions() {
    // The test below reads the record, not the check box, so without this step it would act on the
    // state before the click.
    updateRecord();
    // Only the value 1 enables the rows; any other value disables them.
    enableRows(kRegions, settings_.useLabelRegions == 1);
}

void LabelRegionsPage::refreshEnabling() {
    // The table creates the rows in the state that fits the default setting, so only a differing
    // value needs work. For example, a record holding 1 where the default is clear runs the
    // handler, which enables the rows. The handler reads the controls back into the record, so
    // they must already show the loaded settings when this is called.
    if (settings_.useLabelRegions != LabelRegionSettings{}.useLabelRegions) onUseLabelRegions();
}

} // namespace corvid
