#include "label/LabelTextPage.h"

namespace corvid {

namespace {
const DialogTemplate kTemplate{422, 319, {}};
} // namespace

LabelTextPage::LabelTextPage(QWidget* parent) : SettingsPage(kTemplate, parent) {
    setObjectName("LabelTextPage");
    updateControls();
}

void LabelTextPage::exchange(DataExchange&) {}

} // namespace corvid
