#include "label/ShortcutsPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

ShortcutsPage::ShortcutsPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("ShortcutsPage"));
    updateControls();
}

void ShortcutsPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
