#pragma once

#include "label/LabelHookSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Label Hook" page: modules hooked into the label, one slider hook, labels hooked into this
// one, and whether this label itself sits inside a box or another label.
class LabelHookPage : public RecordPage<LabelHookSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        HookIntoBox = 1093,
        HookTaskbar = 1095,
        HookTasks = 1096,
        HookVTray = 1097,
        HookLsxCommand = 1098,
        HookClockWork = 1099,
        HookPrism = 1100,
        HookRainmeter = 1101,
        AddLSSliderToUseButton = 1102,
        SliderCaption = 1103,
        SliderX = 1104,
        SliderY = 1105,
        SliderOffset = 1106,
        SliderFlags = 1107,
        SliderMode = 1108,
        SliderOptions = 1109,
        SliderBackground = 1110,
        SliderHandle = 1111,
        ChooseBackgroundButton = 1112,
        ChooseHandleButton = 1113,
        AddLabelToUseButton = 1114,
        LabelToHook = 1115,
        HookedLabels = 1122,
        HookRabitVWM = 1126,
    };

    explicit LabelHookPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;

    // The Main Settings page, read for the label name and switched by "Hook This Label Into ..."; not owned.
    void setMainPage(LabelMainPage* page) { mainPage_ = page; }

private:
    using HookLineBuilder = std::string (*)(const LabelHookSettings&, std::string_view labelName);

    // "Add LSSlider To Use" and "Add Label To Use": append the built line to the hooked labels.
    void addHookLine(HookLineBuilder makeLine);
    void onHookIntoBox();

    LabelMainPage* mainPage_ = nullptr;
};

} // namespace corvid
