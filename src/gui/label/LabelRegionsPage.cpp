#include "label/LabelRegionsPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

LabelRegionsPage::LabelRegionsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void LabelRegionsPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
