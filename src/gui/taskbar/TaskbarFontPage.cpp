#include "taskbar/TaskbarFontPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarFontPage::TaskbarFontPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("TaskbarFontPage"));
    updateControls();
}

void TaskbarFontPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
