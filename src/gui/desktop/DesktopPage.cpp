#include "desktop/DesktopPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

DesktopPage::DesktopPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("DesktopPage"));
    updateControls();
}

void DesktopPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
