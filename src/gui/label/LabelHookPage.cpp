/*
 * Collects what is hooked into a label and builds lines for its list of hooked labels. The two
 * "Add" buttons share addHookLine, which combines this page's record with the label name from the
 * Main Settings page and appends the result to the multi-line box. "Hook This Label Into ..."
 * works in the other direction and switches controls on the Main Settings page. Both paths go
 * through mainPage_, which may be null: the name then falls back to the default and the switching
 * is skipped.
 */
#include "label/LabelHookPage.h"

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum LabelHookPage::Control;
using H = LabelHookSettings;
using R = Rows<H>;
using namespace style;

// A row per control in tab order. No field of the section has a rule of its own.
const RowTable<H> kTable{
    422,
    319,
    false,
    {},
    {
        R::frame("Hook Other Modules Into This Label", {15, 21, 391, 54}),
        R::frame("Hook LSSlider Into This Label", {15, 79, 391, 83}),
        R::frame("Hook Another Label Into This Label", {15, 166, 391, 46}),

        R::checkBox(HookIntoBox, "Hook This Label Into LSBox Or Other Label", {9, 9, 153, 10}, &H::hookIntoBox),
        R::checkBox(1095, "Hook Taskbar Into This Label", {23, 32, 110, 10}, &H::hookTaskbar),
        R::checkBox(1098, "Hook LSXCommand Into This Label", {140, 32, 129, 10}, &H::hookLsxCommand),
        R::checkBox(1101, "Hook Rainmeter Into This Label", {286, 32, 116, 10}, &H::hookRainmeter),
        R::checkBox(1096, "Hook Tasks Into This Label", {23, 45, 103, 10}, &H::hookTasks),
        R::checkBox(1099, "Hook ClockWork Into This Label", {140, 45, 119, 10}, &H::hookClockWork),
        R::checkBox(1100, "Hook Prism Into This Label", {286, 45, 102, 10}, &H::hookPrism),
        R::checkBox(1097, "Hook VTray Into This Label", {23, 58, 103, 10}, &H::hookVTray),
        R::checkBox(1126, "Hook RabitVWM Into This Label", {140, 58, 119, 10}, &H::hookRabitVWM),
        R::edit(1103, "Caption", {27, 90, 65, 14}, &H::sliderCaption).captionAt({96, 93}),
        R::edit(1104, "X", {130, 91, 65, 14}, &H::sliderX).captionAt({199, 94}),
        R::edit(1105, "Y", {218, 91, 65, 14}, &H::sliderY).captionAt({286, 94}),
        R::edit(1107, "Flags", {317, 91, 40, 14}, &H::sliderFlags).captionAt({361, 94}).with(Centered),
        R::edit(1106, "Offset", {27, 107, 65, 14}, &H::sliderOffset).captionAt({95, 110}).with(Centered),
        R::edit(1108, "Slidermode", {130, 107, 40, 14}, &H::sliderMode).captionAt({173, 110}).with(Centered),
        R::edit(1109, "Options", {218, 108, 40, 14}, &H::sliderOptions).captionAt({260, 111}).with(Centered),
        R::edit(1110, nullptr, {27, 125, 65, 14}, &H::sliderBackground),
        R::imageChooser(1112, "Choose Background", {93, 125, 72, 14}, &H::sliderBackground),
        R::edit(1111, nullptr, {208, 125, 65, 14}, &H::sliderHandle),
        R::imageChooser(1113, "Choose Handle", {274, 125, 68, 14}, &H::sliderHandle),
        R::button(AddLSSliderToUseButton, "Add LSSlider To Use", {26, 144, 371, 14}),
        R::edit(1115, "Enter Labelname To Hook", {76, 177, 142, 14}, &H::labelToHook).captionAt({224, 180}),
        R::button(AddLabelToUseButton, "Add Label To Use", {26, 195, 371, 14}),
        // Its caption lies under the box, which covers it.
        R::multiLine(HookedLabels, "Hooked Labels", {8, 219, 406, 90}, &H::hookedLabels)
            .captionAt({8, 230})
            .with(Multiline | HScroll | VScroll | WantReturn),
    },
};

} // namespace

// The two "Add" buttons differ only in the line builder they pass, so a further kind of hook line
// needs just another function with the HookLineBuilder signature.
LabelHookPage::LabelHookPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(AddLSSliderToUseButton, [this] { addHookLine(makeSliderHookLine); });
    onClick(AddLabelToUseButton, [this] { addHookLine(makeLabelHookLine); });
    onClick(HookIntoBox, &LabelHookPage::onHookIntoBox);
}

// The builder reads settings_, so the record is refreshed first; otherwise slider values or a
// label name typed just before the click would be missing from the line.
void LabelHookPage::addHookLine(HookLineBuilder makeLine) {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    // The other page's record can lag behind its boxes in the same way, so it is refreshed before
    // the name is taken.
    if (mainPage_) {
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    appendListLine(HookedLabels, settings_.hookedLabels, makeLine(settings_, labelName));
}

// 1 and 0 are tested separately, so another value changes nothing on the Main Settings page. This
// page's own record is refreshed even without a main page.
void LabelHookPage::onHookIntoBox() {
    updateRecord();
    if (!mainPage_) return;
    if (settings_.hookIntoBox == 1) {
        mainPage_->enableControls({LabelMainPage::AlphaFade, LabelMainPage::AlphaTransparency, LabelMainPage::Moveable,
                                   LabelMainPage::MoveModifierKey, LabelMainPage::MoveButton},
                                  false);
    }
    if (settings_.hookIntoBox == 0) {
        mainPage_->enableControls({LabelMainPage::AlphaFade, LabelMainPage::AlphaTransparency, LabelMainPage::Moveable},
                                  true);
        // Only three of the five controls come back unconditionally. The modifier and button boxes
        // depend on "Moveable", so onMoveable decides them: with moveable 0 they stay disabled,
        // with 1 it enables them.
        if (mainPage_->settings().moveable == 1) {
            mainPage_->onMoveable();
            updateControls();
        }
    }
}

// After the Main Settings page has followed its own record: a label inside a box cannot move.
void LabelHookPage::refreshEnabling() {
    // If the main page ran onMoveable after this, a record with moveable 1 would get its modifier
    // and button boxes enabled again although the label is hooked.
    if (settings_.hookIntoBox != LabelHookSettings{}.hookIntoBox) onHookIntoBox();
}

} // namespace corvid
