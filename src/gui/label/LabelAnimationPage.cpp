#include "label/LabelAnimationPage.h"

namespace corvid {

namespace {
const DialogTemplate kTemplate{422, 319, {}};
} // namespace

LabelAnimationPage::LabelAnimationPage(QWidget* parent) : SettingsPage(kTemplate, parent) {
    setObjectName("LabelAnimationPage");
    updateControls();
}

void LabelAnimationPage::exchange(DataExchange&) {}

} // namespace corvid
