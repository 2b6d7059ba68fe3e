#include "label/ShortcutsPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

ShortcutsPage::ShortcutsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void ShortcutsPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
