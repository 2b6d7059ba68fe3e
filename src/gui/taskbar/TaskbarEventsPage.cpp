/*
 * Builds a settings page wholly from a constant table: three sorted lists for the clicks on a
 * button, then fourteen text boxes for the commands. Each list or box row ties a control number to
 * a caption, a place and a member of TaskbarEventSettings, and the constructor hands the table to
 * RowPage, which does the rest. Control numbers need to be unique only within a page: 1187 is "On
 * Left Click Down" here and "Always On Top" in TaskbarMainPage.
 */
#include "taskbar/TaskbarEventsPage.h"

namespace corvid {

namespace {

using T = TaskbarEventSettings;
using R = Rows<T>;
using namespace style;

// A row per control in tab order; each list and box has its caption to its right, on the same
// line. The button actions come from the section's rules; the lists show them sorted.
const RowTable<T> kTable{
    422,
    319,
    true,
    taskbareventrows::kRules,
    {
        R::frame("Button Actions", {9, 4, 400, 60}),
        R::frame("Taskbar Actions", {9, 67, 400, 252}),

        R::dropDown(1312, "On Left Click Button", {42, 15, 132, 80}, &T::onLeftClickButton)
            .captionAt({180, 17, 68, 8})
            .with(Sorted),
        R::dropDown(1313, "On Right Click Button", {42, 31, 132, 80}, &T::onRightClickButton)
            .captionAt({180, 33, 72, 8})
            .with(Sorted),
        R::dropDown(1314, "On Middle Click Button", {42, 46, 132, 80}, &T::onMiddleClickButton)
            .captionAt({180, 48, 76, 8})
            .with(Sorted),
        R::edit(1252, "On Left Click Up", {34, 78, 241, 14}, &T::onLeftClickUp).captionAt({278, 81, 56, 8}),
        R::edit(1187, "On Left Click Down", {34, 94, 241, 14}, &T::onLeftClickDown).captionAt({278, 97, 64, 8}),
        R::edit(1188, "On Middle Click Up", {34, 111, 241, 14}, &T::onMiddleClickUp).captionAt({278, 114, 64, 8}),
        R::edit(1189, "On Middle Click Down", {34, 128, 241, 14}, &T::onMiddleClickDown).captionAt({278, 131, 72, 8}),
        R::edit(1190, "On Right Click Up", {34, 145, 241, 14}, &T::onRightClickUp).captionAt({278, 148, 60, 8}),
        R::edit(1191, "On Right Click Down", {34, 162, 241, 14}, &T::onRightClickDown).captionAt({278, 165, 68, 8}),
        R::edit(1253, "On Wheel Down", {34, 179, 241, 14}, &T::onWheelDown).captionAt({278, 182, 52, 8}),
        R::edit(1254, "On Wheel Up", {34, 196, 241, 14}, &T::onWheelUp).captionAt({278, 199, 44, 8}),
        R::edit(1255, "On Enter", {34, 213, 241, 14}, &T::onEnter).captionAt({278, 216, 30, 8}),
        R::edit(1256, "On Leave", {34, 230, 241, 14}, &T::onLeave).captionAt({278, 233, 32, 8}),
        R::edit(1196, "On Add", {34, 247, 241, 14}, &T::onAdd).captionAt({278, 250, 26, 8}),
        R::edit(1257, "On Remove", {34, 264, 241, 14}, &T::onRemove).captionAt({278, 267, 38, 8}),
        R::edit(1258, "On Move", {34, 281, 241, 14}, &T::onMove).captionAt({278, 284, 30, 8}),
        R::edit(1259, "On Resize", {34, 298, 241, 14}, &T::onResize).captionAt({278, 301, 34, 8}),
    },
};

} // namespace

// No onClick() follows, as no control here switches another. A further event needs a row with its
// own number and member, and more room: the last box ends at 298 + 14 = 312, inside the frame's
// lower edge at 67 + 252 = 319, while one more at 315 would end at 329.
TaskbarEventsPage::TaskbarEventsPage(QWidget* parent) : RowPage(kTable, parent) {}

} // namespace corvid
