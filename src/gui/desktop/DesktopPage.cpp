#include "desktop/DesktopPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

DesktopPage::DesktopPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void DesktopPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
