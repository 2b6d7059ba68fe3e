#include "taskbar/TaskbarButtonPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarButtonPage::TaskbarButtonPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName(QStringLiteral("TaskbarButtonPage"));
    updateControls();
}

void TaskbarButtonPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
