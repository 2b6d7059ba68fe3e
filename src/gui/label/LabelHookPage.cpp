#include "label/LabelHookPage.h"

#include <QAbstractButton>

#include "label/LabelMainPage.h"
#include "widgets/Pickers.h"

namespace corvid {

namespace {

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

            {1093, K::CheckBox, "Hook This Label Into LSBox Or Other Label", 9, 9, 153, 10},
            {1095, K::CheckBox, "Hook Taskbar Into This Label", 23, 32, 110, 10},
            {1098, K::CheckBox, "Hook LSXCommand Into This Label", 140, 32, 129, 10},
            {1101, K::CheckBox, "Hook Rainmeter Into This Label", 286, 32, 116, 10},
            {1096, K::CheckBox, "Hook Tasks Into This Label", 23, 45, 103, 10},
            {1099, K::CheckBox, "Hook ClockWork Into This Label", 140, 45, 119, 10},
            {1100, K::CheckBox, "Hook Prism Into This Label", 286, 45, 102, 10},
            {1097, K::CheckBox, "Hook VTray Into This Label", 23, 58, 103, 10},
            {1126, K::CheckBox, "Hook RabitVWM Into This Label", 140, 58, 119, 10},
            {1103, K::Edit, "", 27, 90, 65, 14},
            {1104, K::Edit, "", 130, 91, 65, 14},
            {1105, K::Edit, "", 218, 91, 65, 14},
            {1107, K::Edit, "", 317, 91, 40, 14, Centered},
            {1106, K::Edit, "", 27, 107, 65, 14, Centered},
            {1108, K::Edit, "", 130, 107, 40, 14, Centered},
            {1109, K::Edit, "", 218, 108, 40, 14, Centered},
            {1110, K::Edit, "", 27, 125, 65, 14},
            {1112, K::PushButton, "Choose Background", 93, 125, 72, 14},
            {1111, K::Edit, "", 208, 125, 65, 14},
            {1113, K::PushButton, "Choose Handle", 274, 125, 68, 14},
            {1102, K::PushButton, "Add LSSlider To Use", 26, 144, 371, 14},
            {1115, K::Edit, "", 76, 177, 142, 14},
            {1114, K::PushButton, "Add Label To Use", 26, 195, 371, 14},
            {1122, K::Edit, "", 8, 219, 406, 90, Multiline | HScroll | VScroll | WantReturn},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelHookPage::LabelHookPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName("LabelHookPage");

    const auto onClick = [this](int id, auto handler) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    onClick(1102, [this] { addHookLine(makeSliderHookLine); });
    onClick(1114, [this] { addHookLine(makeLabelHookLine); });
    onClick(1112, [this] { pickFile(*this, settings_.sliderBackground, kImageFilter, FileStore::FileName); });
    onClick(1113, [this] { pickFile(*this, settings_.sliderHandle, kImageFilter, FileStore::FileName); });
    onClick(1093, [this] { onHookIntoBox(); });

    updateControls();
}

void LabelHookPage::exchange(DataExchange& dx) {
    LabelHookSettings& s = settings_;
    dx.flag(1099, s.hookClockWork);
    dx.flag(1098, s.hookLsxCommand);
    dx.text(1115, s.labelToHook);
    dx.text(1110, s.sliderBackground);
    dx.text(1103, s.sliderCaption);
    dx.text(1107, s.sliderFlags);
    dx.text(1111, s.sliderHandle);
    dx.text(1106, s.sliderOffset);
    dx.text(1109, s.sliderOptions);
    dx.text(1108, s.sliderMode);
    dx.text(1105, s.sliderY);
    dx.text(1104, s.sliderX);
    dx.flag(1101, s.hookRainmeter);
    dx.flag(1095, s.hookTaskbar);
    dx.flag(1096, s.hookTasks);
    dx.flag(1097, s.hookVTray);
    dx.flag(1100, s.hookPrism);
    dx.flag(1093, s.hookIntoBox);
    dx.multiLine(1122, s.hookedLabels);
    dx.flag(1126, s.hookRabitVWM);
}

void LabelHookPage::addHookLine(HookLineBuilder makeLine) {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    if (mainPage_) {
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    settings_.hookedLabels += makeLine(settings_, labelName);
    updateControls();
}

void LabelHookPage::onHookIntoBox() {
    updateRecord();
    if (!mainPage_) return;
    if (settings_.hookIntoBox == 1) {
        for (int id : {1038, 1042, 1049, 1050, 1051})
            mainPage_->enableControl(id, false);
    }
    if (settings_.hookIntoBox == 0) {
        for (int id : {1038, 1042, 1049})
            mainPage_->enableControl(id, true);
        if (mainPage_->settings().moveable == 1) {
            mainPage_->onMoveable();
            updateControls();
        }
    }
}

} // namespace corvid
