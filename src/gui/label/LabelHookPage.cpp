#include "label/LabelHookPage.h"

namespace corvid {

namespace {
const DialogTemplate kTemplate{422, 319, {}};
} // namespace

LabelHookPage::LabelHookPage(QWidget* parent) : SettingsPage(kTemplate, parent) {
    setObjectName("LabelHookPage");
    updateControls();
}

void LabelHookPage::exchange(DataExchange&) {}

} // namespace corvid
