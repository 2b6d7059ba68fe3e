#include "label/LabelMainPage.h"

namespace corvid {

namespace {
const DialogTemplate kTemplate{422, 319, {}};
} // namespace

LabelMainPage::LabelMainPage(QWidget* parent) : SettingsPage(kTemplate, parent) {
    setObjectName("LabelMainPage");
    updateControls();
}

void LabelMainPage::exchange(DataExchange&) {}

} // namespace corvid
namespace corvid {
void LabelMainPage::onMoveable() {}
} // namespace corvid
