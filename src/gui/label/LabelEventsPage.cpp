/*
 * Binds the action boxes of a label to LabelEventSettings and keeps each mouse button's
 * single-click and double-click boxes mutually exclusive. kTable marks the boxes concerned with
 * row sets, and the three check box handlers pass the matching pair of sets to enableClickWay.
 * Each handler first reads the controls into settings_ with updateRecord, then decides from the
 * record. The folder button works the same way but also writes the record back to the controls.
 * refreshEnabling replays the check box handlers after a record has been loaded.
 */
#include "label/LabelEventsPage.h"

#include <QString>
#include <optional>

#include "paths/FolderPath.h"
#include "widgets/DialogService.h"
#include "widgets/FolderPickerDialog.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

using enum LabelEventsPage::Control;
using E = LabelEventSettings;
using R = Rows<E>;
using namespace style;

// The edit boxes each "single click" box puts in use (the click's up and down actions) or out of
// use (its double click), for the left, middle and right button.
constexpr RowSets kLeftSingle = 1, kLeftDouble = 2, kMiddleSingle = 4, kMiddleDouble = 8, kRightSingle = 16,
                  kRightDouble = 32;

// A row per control in tab order; each box has its caption to its right. The drop actions come
// from the section's rules.
const RowTable<E> kTable{
    422,
    319,
    false,
    eventrows::kRules,
    {
        R::frame("Left Click Actions", {3, 53, 417, 58}),
        R::frame("Middle Click Actions", {3, 112, 417, 58}),
        R::frame("Right Click Actions", {3, 173, 417, 58}),

        R::edit(1060, "On Enter", {57, 6, 251, 14}, &E::onEnter).captionAt({312, 10, 29, 8}),
        R::edit(1003, "On Leave", {57, 22, 251, 14}, &E::onLeave).captionAt({312, 26, 32, 8}),
        R::dropDown(1061, "On Drop", {57, 39, 58, 54}, &E::dropAction)
            .captionAt({312, 42, 28, 8})
            .with(Sorted | VScroll),
        R::edit(1004, nullptr, {119, 39, 138, 14}, &E::dropFolder).named("Choose Path"),
        R::button(ChoosePathButton, "Choose Path", {258, 39, 50, 14}),
        R::edit(1005, "On Left Click (Up)", {57, 62, 251, 14}, &E::onLeftClick)
            .captionAt({312, 66, 57, 8})
            .in(kLeftSingle),
        R::edit(1006, "On Left Double Click", {57, 94, 251, 14}, &E::onLeftDoubleClick)
            .captionAt({312, 98, 66, 8})
            .with(Disabled)
            .in(kLeftDouble),
        R::edit(1007, "On Middle Click (Up)", {57, 121, 251, 14}, &E::onMiddleClick)
            .captionAt({312, 123, 66, 8})
            .in(kMiddleSingle),
        R::edit(1008, "On Middle Double Click", {57, 153, 251, 14}, &E::onMiddleDoubleClick)
            .captionAt({312, 157, 75, 8})
            .with(Disabled)
            .in(kMiddleDouble),
        R::edit(1009, "On Right Click (Up)", {57, 182, 251, 14}, &E::onRightClick)
            .captionAt({312, 186, 62, 8})
            .in(kRightSingle),
        R::edit(1010, "On Right Double Click", {57, 214, 251, 14}, &E::onRightDoubleClick)
            .captionAt({312, 218, 71, 8})
            .with(Disabled)
            .in(kRightDouble),
        R::edit(1011, "On Text Change", {57, 236, 251, 14}, &E::onTextChange).captionAt({312, 240, 53, 8}),
        R::edit(1012, "On Mouse Wheel Down", {57, 252, 251, 14}, &E::onWheelDown).captionAt({312, 255, 77, 8}),
        R::edit(1013, "On Mouse Wheel Up", {57, 268, 251, 14}, &E::onWheelUp).captionAt({312, 271, 68, 8}),
        R::edit(1014, "On Resize", {57, 284, 251, 14}, &E::onResize).captionAt({312, 288, 34, 8}),
        // Boxes without a caption on screen, named for screen readers.
        R::checkBox(LeftSingleClick, "", {32, 81, 16, 8}, &E::leftSingleClick)
            .named("Single left click (up and down actions)"),
        R::checkBox(MiddleSingleClick, "", {32, 141, 16, 8}, &E::middleSingleClick)
            .named("Single middle click (up and down actions)"),
        R::checkBox(RightSingleClick, "", {32, 201, 16, 8}, &E::rightSingleClick)
            .named("Single right click (up and down actions)"),
        R::edit(1015, "On Move", {57, 300, 251, 14}, &E::onMove).captionAt({312, 303, 30, 8}),
        R::edit(1166, "On Left Click Down", {57, 78, 251, 14}, &E::onLeftClickDown)
            .captionAt({312, 81, 62, 8})
            .in(kLeftSingle),
        R::edit(1167, "On Middle Click Down", {57, 138, 251, 14}, &E::onMiddleClickDown)
            .captionAt({312, 141, 71, 8})
            .in(kMiddleSingle),
        R::edit(1168, "On Right Click Down", {57, 198, 251, 14}, &E::onRightClickDown)
            .captionAt({312, 201, 67, 8})
            .in(kRightSingle),
    },
};

} // namespace

// Only the three check boxes and the folder button need code. The remaining rows are plain fields,
// which the table already ties to the record.
LabelEventsPage::LabelEventsPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(LeftSingleClick, &LabelEventsPage::onLeftSingleClick);
    onClick(MiddleSingleClick, &LabelEventsPage::onMiddleSingleClick);
    onClick(RightSingleClick, &LabelEventsPage::onRightSingleClick);
    onClick(ChoosePathButton, &LabelEventsPage::onChoosePath);
}

// The record is refreshed first because the click has changed only the check box; without that,
// settings_.leftSingleClick would still hold the value from before the click and the wrong boxes
// would be switched. The middle and right handlers depend on the same order.
void LabelEventsPage::onLeftSingleClick() {
    updateRecord();
    enableClickWay(settings_.leftSingleClick, kLeftSingle, kLeftDouble);
}

// The sets are 4 and 8 here: boxes 1007 and 1167 against box 1008.
void LabelEventsPage::onMiddleSingleClick() {
    updateRecord();
    enableClickWay(settings_.middleSingleClick, kMiddleSingle, kMiddleDouble);
}

// The sets are 16 and 32 here: boxes 1009 and 1168 against box 1010.
void LabelEventsPage::onRightSingleClick() {
    updateRecord();
    enableClickWay(settings_.rightSingleClick, kRightSingle, kRightDouble);
}

// Any value other than 1 counts as the double-click way, so one of the two sets is always in use.
// For the left button with `singleClick` 1, boxes 1005 and 1166 are enabled and 1006 is disabled;
// with 0 it is the reverse. No row carries both sets of a button, so the order of the two calls
// does not matter.
void LabelEventsPage::enableClickWay(int singleClick, RowSets single, RowSets twice) {
    enableRows(single, singleClick == 1);
    enableRows(twice, singleClick != 1);
}

// What was typed is read into the record before the picker opens, because updateControls at the
// end rewrites the page from the record and would otherwise drop it.
void LabelEventsPage::onChoosePath() {
    updateRecord();
    // No owner: the picker belongs to the main window and starts in the current folder.
    const std::optional<QString> folder =
        dialogs().chooseFolder(nullptr, QStringLiteral("Please choose Folder:"),
                               QStringLiteral("The Files will be moved/copied in this Folder."), QString());
    // The picker has checked its path already; it is checked once more before it is kept.
    if (folder && chosenFitsCodePage(this, QStringLiteral("folder"), *folder) &&
        validateFolder(this, *folder) == FolderOk)
        settings_.dropFolder = toLocalText(*folder);
    // Runs on every path. After a cancelled or refused choice dropFolder still holds the text read
    // at the start, so the box keeps what it showed.
    updateControls();
}

// A handler runs only where the loaded value differs from a default record, so this relies on the
// boxes still being in the state the table opens them in. The controls must also show the record
// already: each handler begins with updateRecord and would otherwise read old check marks back
// over the loaded ones.
void LabelEventsPage::refreshEnabling() {
    const LabelEventSettings opening;
    if (settings_.leftSingleClick != opening.leftSingleClick) onLeftSingleClick();
    if (settings_.middleSingleClick != opening.middleSingleClick) onMiddleSingleClick();
    if (settings_.rightSingleClick != opening.rightSingleClick) onRightSingleClick();
}

} // namespace corvid
