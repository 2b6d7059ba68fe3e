#pragma once

#include "label/LabelHookSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Label Hook" page: modules hooked into the label, one slider hook, labels hooked into this
// one, and whether this label itself sits inside a box or another label.
class LabelHookPage : public RowPage<LabelHookSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        HookIntoBox = 1093,
        AddLSSliderToUseButton = 1102,
        AddLabelToUseButton = 1114,
        HookedLabels = 1122,
    };

    explicit LabelHookPage(QWidget* parent = nullptr);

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
