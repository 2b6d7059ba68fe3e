#include "label/LabelEventsPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

LabelEventsPage::LabelEventsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void LabelEventsPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
