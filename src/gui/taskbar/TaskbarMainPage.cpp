/*
 * Describes the page as a table of rows bound to members of TaskbarMainSettings and adds the three
 * click handlers the table can't express. Each handler first calls updateRecord(), so that
 * settings_ matches the controls, and then acts on the record: two switch the tab of another page,
 * the third adds a line to the removal list. refreshEnabling() runs the two tab handlers without a
 * click. The tabs are reached through the pointers from setTabControl(), which stay null until it
 * is called. The image box and its chooser share one field, so both rows must name the same
 * member.
 */
#include "taskbar/TaskbarMainPage.h"

#include "taskbar/TaskbarEventSettings.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

using enum TaskbarMainPage::Control;

using T = TaskbarMainSettings;
using R = Rows<T>;
using namespace style;

// A row per control in tab order. Each box has its caption to its right, the two removal names
// theirs above them. Digits, capitals, most characters and the directions come from the section's
// rules.
const RowTable<T> kTable{
    422,
    319,
    true,
    taskbarrows::kRules,
    {
        R::frame("Very Special:", {153, 145, 255, 76}),
        R::text("*Note: The name is only important if you want to set more then ONE\n"
                "Taskbar, otherwise keep this empty\n"
                "Example: A Bottom Bar only with Fonts and a Side Bar with Icons.",
                {162, 183, 238, 37}),
        R::text("Taskbar Remove:", {17, 241, 58, 8}),

        R::edit(1183, "X", {5, 6, 69, 14}, &T::x).captionAt({77, 9, 8, 8}),
        R::edit(1184, "Y", {5, 23, 69, 14}, &T::y).captionAt({77, 26, 8, 8}),
        R::edit(1185, "Width", {125, 7, 69, 14}, &T::width).captionAt({197, 10, 22, 8}),
        R::edit(1186, "Height", {125, 23, 69, 14}, &T::height).captionAt({197, 26, 24, 8}),
        R::edit(1192, "Left Border", {5, 42, 69, 14}, &T::leftBorder).captionAt({77, 45, 36, 8}).with(Centered),
        R::edit(1193, "Right Border", {5, 59, 69, 14}, &T::rightBorder).captionAt({77, 62, 42, 8}).with(Centered),
        R::edit(1194, "Top Border", {125, 41, 69, 14}, &T::topBorder).captionAt({197, 44, 38, 8}).with(Centered),
        R::edit(1195, "Bottom Border", {125, 58, 69, 14}, &T::bottomBorder).captionAt({197, 61, 48, 8}).with(Centered),
        R::checkBox(1188, "Start Hidden", {257, 7, 55, 10}, &T::startHidden),
        R::checkBox(1202, "Focus On Enter", {324, 7, 65, 10}, &T::focusOnEnter),
        R::checkBox(1201, "Load In Box", {257, 21, 54, 10}, &T::loadInBox),
        R::checkBox(1196, "Update Interval", {324, 21, 66, 10}, &T::updateIntervall),
        R::checkBox(ShowIcon, "Show Icon", {257, 35, 50, 10}, &T::showIcon),
        R::checkBox(ShowText, "Show Text", {324, 35, 50, 10}, &T::showText),
        R::checkBox(1203, "Show Tooltip", {257, 48, 57, 10}, &T::showTooltip),
        R::checkBox(1189, "Transparency Mode", {324, 48, 79, 10}, &T::transparencyMode),
        R::checkBox(1187, "Always On Top", {257, 62, 64, 10}, &T::alwaysOnTop),
        R::checkBox(1311, "No Create At Startup", {324, 62, 81, 10}, &T::noCreateAtStartup),
        R::edit(1197, "Max Button Width", {6, 80, 69, 14}, &T::maxButtonWidth).captionAt({78, 83, 60, 8}),
        R::edit(1198, "Max Button Height", {6, 96, 69, 14}, &T::maxButtonHeight).captionAt({78, 99, 62, 8}),
        R::edit(1199, "Button X Spacing", {6, 114, 69, 14}, &T::buttonXSpacing).captionAt({78, 117, 58, 8}),
        R::edit(1200, "Button Y Spacing", {6, 130, 69, 14}, &T::buttonYSpacing).captionAt({78, 133, 58, 8}),
        R::edit(1205, nullptr, {155, 79, 89, 14}, &T::image),
        R::imageChooser(1206, "Image", {246, 79, 50, 14}, &T::image),
        R::dropDown(1204, "Button Direction", {308, 80, 50, 71}, &T::buttonDirection)
            .captionAt({361, 82, 56, 8})
            .with(Sorted),
        R::edit(1210, "Image Left Edge", {154, 99, 41, 14}, &T::imageLeftEdge)
            .captionAt({198, 102, 54, 8})
            .with(Centered),
        R::edit(1211, "Image Right Edge", {154, 115, 41, 14}, &T::imageRightEdge)
            .captionAt({198, 118, 58, 8})
            .with(Centered),
        R::edit(1212, "Image Top Edge", {274, 101, 41, 14}, &T::imageTopEdge)
            .captionAt({318, 104, 54, 8})
            .with(Centered),
        R::edit(1213, "Image Bottom Edge", {274, 117, 41, 14}, &T::imageBottomEdge)
            .captionAt({318, 120, 62, 8})
            .with(Centered),
        R::edit(1207, "Saturation Intensity", {13, 151, 40, 14}, &T::saturationIntensity)
            .captionAt({56, 154, 66, 8})
            .with(Centered),
        R::edit(1209, "Hue Color", {13, 167, 40, 14}, &T::hueColor).captionAt({56, 170, 34, 8}).with(Centered),
        R::edit(1208, "Hue Intensity", {13, 183, 40, 14}, &T::hueIntensity).captionAt({56, 186, 46, 8}).with(Centered),
        R::edit(1303, "Alpha Transparency", {13, 198, 40, 14}, &T::alphaTransparency).captionAt({56, 201, 66, 8}),
        R::edit(1310, "TaskbarName*", {161, 162, 105, 14}, &T::taskbarName).captionAt({270, 165, 48, 8}),
        R::edit(1216, "Window Name", {87, 238, 138, 14}, &T::removeWindowName).captionAt({87, 229, 46, 8}),
        R::edit(1217, "Class Name", {240, 238, 138, 14}, &T::removeClassName).captionAt({240, 229, 38, 8}),
        R::button(AddMoreTaskbarRemoveButton, "Add More TaskbarRemove", {18, 254, 388, 14}),
        // No want-return style: Enter does nothing here, Ctrl+Enter starts a new line.
        R::multiLine(RemoveList, nullptr, {15, 271, 391, 42}, &T::removeList).with(Multiline | HScroll | VScroll),
    },
};

} // namespace

// Only the controls with a handler have a name in Control; the other rows carry bare numbers. The
// handlers are connected but not run here: the tab pointers are still null at this point, so the
// tabs get their first state from a later refreshEnabling().
TaskbarMainPage::TaskbarMainPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(ShowIcon, &TaskbarMainPage::onShowIcon);
    onClick(ShowText, &TaskbarMainPage::onShowText);
    onClick(AddMoreTaskbarRemoveButton, &TaskbarMainPage::onAddMoreTaskbarRemove);
}

// Takes the new tick into the record before reading it; without updateRecord() the tab would
// follow the state from before the click.
void TaskbarMainPage::onShowIcon() {
    updateRecord();
    // The page pointer tells the tab control which tab is meant, so iconPage_ must be the page
    // that was put into that tab set. Any value but 0 counts as ticked: showIcon 1 enables the
    // tab, 0 disables it. Without a tab control the record is still updated and nothing else
    // happens.
    if (tabControl_) tabControl_->enablePageTab(iconPage_, settings_.showIcon != 0);
}

// Works as onShowIcon() does, but for the font tab; the two boxes are independent, so both tabs
// can be off at once.
void TaskbarMainPage::onShowText() {
    updateRecord();
    if (tabControl_) tabControl_->enablePageTab(fontPage_, settings_.showText != 0);
}

// Builds one line from the taskbar name, window name and class name and adds it to the list. The
// name box serves twice: it is a setting of its own and the first part of each line built here.
void TaskbarMainPage::onAddMoreTaskbarRemove() {
    // Needed for all four fields used below: text just typed into the three boxes, and edits made
    // by hand in the list, must be in the record before the new line is added.
    updateRecord();
    TaskbarMainSettings& s = settings_;
    // Gets both the control's number and the record's text, since the list exists in both places.
    // The three source boxes are not cleared here, so the next line can be made by changing just
    // one of them.
    appendListLine(RemoveList, s.removeList, buildRemoveLine(s.taskbarName, s.removeWindowName, s.removeClassName));
}

// The tabs these boxes switch keep what they showed before: both steps run whatever the record says.
void TaskbarMainPage::refreshEnabling() {
    // Both handlers begin with updateRecord(), so the controls must already show the loaded values
    // when this runs; otherwise their older contents would go back into settings_ and decide the
    // tabs.
    onShowIcon();
    onShowText();
}

} // namespace corvid
