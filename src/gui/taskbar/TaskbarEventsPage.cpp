#include "taskbar/TaskbarEventsPage.h"

namespace corvid {

namespace {

using enum TaskbarEventsPage::Control;

using K = ControlKind;
using namespace style;

// The entries of the three button-action lists, in the order they are added; the lists show them
// sorted.
std::vector<const char*> buttonActions() {
    std::vector<const char*> items;
    for (std::string_view action : kButtonActions)
        items.push_back(action.data()); // each entry is a whole literal, so it ends in a NUL
    return items;
}

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them. Each list and
            // box has its label to its right, on the same line.
            {-1, K::GroupBox, "Button Actions", 9, 4, 400, 60},
            {-1, K::Static, "On Left Click Button", 180, 17, 68, 8},
            {-1, K::Static, "On Right Click Button", 180, 33, 72, 8},
            {-1, K::Static, "On Middle Click Button", 180, 48, 76, 8},
            {-1, K::GroupBox, "Taskbar Actions", 9, 67, 400, 252},
            {-1, K::Static, "On Left Click Up", 278, 81, 56, 8},
            {-1, K::Static, "On Left Click Down", 278, 97, 64, 8},
            {-1, K::Static, "On Middle Click Up", 278, 114, 64, 8},
            {-1, K::Static, "On Middle Click Down", 278, 131, 72, 8},
            {-1, K::Static, "On Right Click Up", 278, 148, 60, 8},
            {-1, K::Static, "On Right Click Down", 278, 165, 68, 8},
            {-1, K::Static, "On Wheel Down", 278, 182, 52, 8},
            {-1, K::Static, "On Wheel Up", 278, 199, 44, 8},
            {-1, K::Static, "On Enter", 278, 216, 30, 8},
            {-1, K::Static, "On Leave", 278, 233, 32, 8},
            {-1, K::Static, "On Add", 278, 250, 26, 8},
            {-1, K::Static, "On Remove", 278, 267, 38, 8},
            {-1, K::Static, "On Move", 278, 284, 30, 8},
            {-1, K::Static, "On Resize", 278, 301, 34, 8},

            {OnLeftClickButton, K::ComboList, "", 42, 15, 132, 80, Sorted, 0, buttonActions()},
            {OnRightClickButton, K::ComboList, "", 42, 31, 132, 80, Sorted, 0, buttonActions()},
            {OnMiddleClickButton, K::ComboList, "", 42, 46, 132, 80, Sorted, 0, buttonActions()},
            {OnLeftClickUp, K::Edit, "", 34, 78, 241, 14},
            {OnLeftClickDown, K::Edit, "", 34, 94, 241, 14},
            {OnMiddleClickUp, K::Edit, "", 34, 111, 241, 14},
            {OnMiddleClickDown, K::Edit, "", 34, 128, 241, 14},
            {OnRightClickUp, K::Edit, "", 34, 145, 241, 14},
            {OnRightClickDown, K::Edit, "", 34, 162, 241, 14},
            {OnWheelDown, K::Edit, "", 34, 179, 241, 14},
            {OnWheelUp, K::Edit, "", 34, 196, 241, 14},
            {OnEnter, K::Edit, "", 34, 213, 241, 14},
            {OnLeave, K::Edit, "", 34, 230, 241, 14},
            {OnAdd, K::Edit, "", 34, 247, 241, 14},
            {OnRemove, K::Edit, "", 34, 264, 241, 14},
            {OnMove, K::Edit, "", 34, 281, 241, 14},
            {OnResize, K::Edit, "", 34, 298, 241, 14},
        },
        true,
    };
    return dialogTemplate;
}

} // namespace

TaskbarEventsPage::TaskbarEventsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarEventsPage::exchange(DataExchange& dx) {
    TaskbarEventSettings& s = settings_;
    dx.text(OnAdd, s.onAdd);
    dx.text(OnEnter, s.onEnter);
    dx.text(OnLeave, s.onLeave);
    dx.text(OnLeftClickDown, s.onLeftClickDown);
    dx.text(OnLeftClickUp, s.onLeftClickUp);
    dx.text(OnMiddleClickDown, s.onMiddleClickDown);
    dx.text(OnMiddleClickUp, s.onMiddleClickUp);
    dx.text(OnMove, s.onMove);
    dx.text(OnRemove, s.onRemove);
    dx.text(OnResize, s.onResize);
    dx.text(OnRightClickDown, s.onRightClickDown);
    dx.text(OnRightClickUp, s.onRightClickUp);
    dx.text(OnWheelDown, s.onWheelDown);
    dx.text(OnWheelUp, s.onWheelUp);
    dx.choice(OnLeftClickButton, s.onLeftClickButton);
    dx.choice(OnMiddleClickButton, s.onMiddleClickButton);
    dx.choice(OnRightClickButton, s.onRightClickButton);
}

} // namespace corvid
