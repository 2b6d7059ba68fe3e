#include "label/LabelHookPage.h"

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum LabelHookPage::Control;

using K = ControlKind;
using namespace style;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::GroupBox, "Hook Other Modules Into This Label", 15, 21, 391, 54},
            {-1, K::GroupBox, "Hook LSSlider Into This Label", 15, 79, 391, 83},
            {-1, K::GroupBox, "Hook Another Label Into This Label", 15, 166, 391, 46},
            {-1, K::Static, "Caption", 96, 93},
            {-1, K::Static, "X", 199, 94},
            {-1, K::Static, "Y", 286, 94},
            {-1, K::Static, "Flags", 361, 94},
            {-1, K::Static, "Offset", 95, 110},
            {-1, K::Static, "Slidermode", 173, 110},
            {-1, K::Static, "Options", 260, 111},
            {-1, K::Static, "Enter Labelname To Hook", 224, 180},
            {-1, K::Static, "Hooked Labels", 8, 230},

            {HookIntoBox, K::CheckBox, "Hook This Label Into LSBox Or Other Label", 9, 9, 153, 10},
            {HookTaskbar, K::CheckBox, "Hook Taskbar Into This Label", 23, 32, 110, 10},
            {HookLsxCommand, K::CheckBox, "Hook LSXCommand Into This Label", 140, 32, 129, 10},
            {HookRainmeter, K::CheckBox, "Hook Rainmeter Into This Label", 286, 32, 116, 10},
            {HookTasks, K::CheckBox, "Hook Tasks Into This Label", 23, 45, 103, 10},
            {HookClockWork, K::CheckBox, "Hook ClockWork Into This Label", 140, 45, 119, 10},
            {HookPrism, K::CheckBox, "Hook Prism Into This Label", 286, 45, 102, 10},
            {HookVTray, K::CheckBox, "Hook VTray Into This Label", 23, 58, 103, 10},
            {HookRabitVWM, K::CheckBox, "Hook RabitVWM Into This Label", 140, 58, 119, 10},
            {SliderCaption, K::Edit, "", 27, 90, 65, 14},
            {SliderX, K::Edit, "", 130, 91, 65, 14},
            {SliderY, K::Edit, "", 218, 91, 65, 14},
            {SliderFlags, K::Edit, "", 317, 91, 40, 14, Centered},
            {SliderOffset, K::Edit, "", 27, 107, 65, 14, Centered},
            {SliderMode, K::Edit, "", 130, 107, 40, 14, Centered},
            {SliderOptions, K::Edit, "", 218, 108, 40, 14, Centered},
            {SliderBackground, K::Edit, "", 27, 125, 65, 14},
            {ChooseBackgroundButton, K::PushButton, "Choose Background", 93, 125, 72, 14},
            {SliderHandle, K::Edit, "", 208, 125, 65, 14},
            {ChooseHandleButton, K::PushButton, "Choose Handle", 274, 125, 68, 14},
            {AddLSSliderToUseButton, K::PushButton, "Add LSSlider To Use", 26, 144, 371, 14},
            {LabelToHook, K::Edit, "", 76, 177, 142, 14},
            {AddLabelToUseButton, K::PushButton, "Add Label To Use", 26, 195, 371, 14},
            {HookedLabels, K::Edit, "", 8, 219, 406, 90, Multiline | HScroll | VScroll | WantReturn},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelHookPage::LabelHookPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    onClick(AddLSSliderToUseButton, [this] { addHookLine(makeSliderHookLine); });
    onClick(AddLabelToUseButton, [this] { addHookLine(makeLabelHookLine); });
    fileButton(ChooseBackgroundButton, settings_.sliderBackground, kImageFilter, FileStore::FileName);
    fileButton(ChooseHandleButton, settings_.sliderHandle, kImageFilter, FileStore::FileName);
    onClick(HookIntoBox, &LabelHookPage::onHookIntoBox);
}

void LabelHookPage::exchange(DataExchange& dx) {
    LabelHookSettings& s = settings_;
    dx.flag(HookClockWork, s.hookClockWork);
    dx.flag(HookLsxCommand, s.hookLsxCommand);
    dx.text(LabelToHook, s.labelToHook);
    dx.text(SliderBackground, s.sliderBackground);
    dx.text(SliderCaption, s.sliderCaption);
    dx.text(SliderFlags, s.sliderFlags);
    dx.text(SliderHandle, s.sliderHandle);
    dx.text(SliderOffset, s.sliderOffset);
    dx.text(SliderOptions, s.sliderOptions);
    dx.text(SliderMode, s.sliderMode);
    dx.text(SliderY, s.sliderY);
    dx.text(SliderX, s.sliderX);
    dx.flag(HookRainmeter, s.hookRainmeter);
    dx.flag(HookTaskbar, s.hookTaskbar);
    dx.flag(HookTasks, s.hookTasks);
    dx.flag(HookVTray, s.hookVTray);
    dx.flag(HookPrism, s.hookPrism);
    dx.flag(HookIntoBox, s.hookIntoBox);
    dx.multiLine(HookedLabels, s.hookedLabels);
    dx.flag(HookRabitVWM, s.hookRabitVWM);
}

void LabelHookPage::addHookLine(HookLineBuilder makeLine) {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    if (mainPage_) {
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    appendListLine(HookedLabels, settings_.hookedLabels, makeLine(settings_, labelName));
}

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
        if (mainPage_->settings().moveable == 1) {
            mainPage_->onMoveable();
            updateControls();
        }
    }
}

// After the Main Settings page has followed its own record: a label inside a box cannot move.
void LabelHookPage::refreshEnabling() {
    if (settings_.hookIntoBox != LabelHookSettings{}.hookIntoBox) onHookIntoBox();
}

} // namespace corvid
