#include "taskbar/TaskbarIconPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarIconPage::TaskbarIconPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("TaskbarIconPage"));
    updateControls();
}

void TaskbarIconPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
