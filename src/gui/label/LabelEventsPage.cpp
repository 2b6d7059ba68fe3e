#include "label/LabelEventsPage.h"

#include <QString>
#include <optional>

#include "widgets/DialogService.h"
#include "widgets/FolderPath.h"
#include "widgets/FolderPickerDialog.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

using enum LabelEventsPage::Control;

using K = ControlKind;
using namespace style;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::Static, "On Enter", 312, 10, 29, 8},
            {-1, K::Static, "On Leave", 312, 26, 32, 8},
            {-1, K::Static, "On Drop", 312, 42, 28, 8},
            {-1, K::Static, "On Left Click (Up)", 312, 66, 57, 8},
            {-1, K::Static, "On Left Double Click", 312, 98, 66, 8},
            {-1, K::Static, "On Middle Click (Up)", 312, 123, 66, 8},
            {-1, K::Static, "On Middle Double Click", 312, 157, 75, 8},
            {-1, K::Static, "On Right Click (Up)", 312, 186, 62, 8},
            {-1, K::Static, "On Right Double Click", 312, 218, 71, 8},
            {-1, K::Static, "On Text Change", 312, 240, 53, 8},
            {-1, K::Static, "On Mouse Wheel Down", 312, 255, 77, 8},
            {-1, K::Static, "On Mouse Wheel Up", 312, 271, 68, 8},
            {-1, K::Static, "On Resize", 312, 288, 34, 8},
            {-1, K::Static, "On Move", 312, 303, 30, 8},
            {-1, K::Static, "On Left Click Down", 312, 81, 62, 8},
            {-1, K::Static, "On Middle Click Down", 312, 141, 71, 8},
            {-1, K::Static, "On Right Click Down", 312, 201, 67, 8},
            {-1, K::GroupBox, "Left Click Actions", 3, 53, 417, 58},
            {-1, K::GroupBox, "Middle Click Actions", 3, 112, 417, 58},
            {-1, K::GroupBox, "Right Click Actions", 3, 173, 417, 58},

            {OnEnter, K::Edit, "", 57, 6, 251, 14},
            {OnLeave, K::Edit, "", 57, 22, 251, 14},
            {DropAction, K::ComboList, "", 57, 39, 58, 54, Sorted | VScroll, 0, {"move", "copy", "delete files"}},
            {DropFolder, K::Edit, "", 119, 39, 138, 14},
            {ChoosePathButton, K::PushButton, "Choose Path", 258, 39, 50, 14},
            {OnLeftClick, K::Edit, "", 57, 62, 251, 14},
            {OnLeftDoubleClick, K::Edit, "", 57, 94, 251, 14, Disabled},
            {OnMiddleClick, K::Edit, "", 57, 121, 251, 14},
            {OnMiddleDoubleClick, K::Edit, "", 57, 153, 251, 14, Disabled},
            {OnRightClick, K::Edit, "", 57, 182, 251, 14},
            {OnRightDoubleClick, K::Edit, "", 57, 214, 251, 14, Disabled},
            {OnTextChange, K::Edit, "", 57, 236, 251, 14},
            {OnWheelDown, K::Edit, "", 57, 252, 251, 14},
            {OnWheelUp, K::Edit, "", 57, 268, 251, 14},
            {OnResize, K::Edit, "", 57, 284, 251, 14},
            {LeftSingleClick, K::CheckBox, "", 32, 81, 16, 8, None, 0, {}, "Single left click (up and down actions)"},
            {MiddleSingleClick,
             K::CheckBox,
             "",
             32,
             141,
             16,
             8,
             None,
             0,
             {},
             "Single middle click (up and down actions)"},
            {RightSingleClick,
             K::CheckBox,
             "",
             32,
             201,
             16,
             8,
             None,
             0,
             {},
             "Single right click (up and down actions)"},
            {OnMove, K::Edit, "", 57, 300, 251, 14},
            {OnLeftClickDown, K::Edit, "", 57, 78, 251, 14},
            {OnMiddleClickDown, K::Edit, "", 57, 138, 251, 14},
            {OnRightClickDown, K::Edit, "", 57, 198, 251, 14},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelEventsPage::LabelEventsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    onClick(LeftSingleClick, &LabelEventsPage::onLeftSingleClick);
    onClick(MiddleSingleClick, &LabelEventsPage::onMiddleSingleClick);
    onClick(RightSingleClick, &LabelEventsPage::onRightSingleClick);
    onClick(ChoosePathButton, &LabelEventsPage::onChoosePath);
}

void LabelEventsPage::exchange(DataExchange& dx) {
    LabelEventSettings& s = settings_;
    dx.choice(DropAction, s.dropAction);
    dx.text(DropFolder, s.dropFolder);
    dx.text(OnEnter, s.onEnter);
    dx.text(OnLeave, s.onLeave);
    dx.text(OnLeftClick, s.onLeftClick);
    dx.text(OnLeftDoubleClick, s.onLeftDoubleClick);
    dx.text(OnMiddleClick, s.onMiddleClick);
    dx.text(OnMiddleDoubleClick, s.onMiddleDoubleClick);
    dx.text(OnResize, s.onResize);
    dx.text(OnRightClick, s.onRightClick);
    dx.text(OnRightDoubleClick, s.onRightDoubleClick);
    dx.text(OnTextChange, s.onTextChange);
    dx.text(OnWheelDown, s.onWheelDown);
    dx.text(OnWheelUp, s.onWheelUp);
    dx.flag(LeftSingleClick, s.leftSingleClick);
    dx.flag(MiddleSingleClick, s.middleSingleClick);
    dx.flag(RightSingleClick, s.rightSingleClick);
    dx.text(OnMove, s.onMove);
    dx.text(OnLeftClickDown, s.onLeftClickDown);
    dx.text(OnMiddleClickDown, s.onMiddleClickDown);
    dx.text(OnRightClickDown, s.onRightClickDown);
}

void LabelEventsPage::onLeftSingleClick() {
    updateRecord();
    enableClickWay(settings_.leftSingleClick, OnLeftClick, OnLeftClickDown, OnLeftDoubleClick);
}

void LabelEventsPage::onMiddleSingleClick() {
    updateRecord();
    enableClickWay(settings_.middleSingleClick, OnMiddleClick, OnMiddleClickDown, OnMiddleDoubleClick);
}

void LabelEventsPage::onRightSingleClick() {
    updateRecord();
    enableClickWay(settings_.rightSingleClick, OnRightClick, OnRightClickDown, OnRightDoubleClick);
}

void LabelEventsPage::enableClickWay(int singleClick, Control clickUp, Control clickDown, Control doubleClick) {
    enableControls({clickUp, clickDown}, singleClick == 1);
    enableControl(doubleClick, singleClick != 1);
}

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
    updateControls();
}

void LabelEventsPage::refreshEnabling() {
    const LabelEventSettings opening;
    if (settings_.leftSingleClick != opening.leftSingleClick) onLeftSingleClick();
    if (settings_.middleSingleClick != opening.middleSingleClick) onMiddleSingleClick();
    if (settings_.rightSingleClick != opening.rightSingleClick) onRightSingleClick();
}

} // namespace corvid
