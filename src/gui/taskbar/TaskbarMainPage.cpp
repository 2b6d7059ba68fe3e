#include "taskbar/TaskbarMainPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarMainPage::TaskbarMainPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("TaskbarMainPage"));
    updateControls();
}

void TaskbarMainPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
