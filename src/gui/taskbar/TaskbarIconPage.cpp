#include "taskbar/TaskbarIconPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarIconPage::TaskbarIconPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarIconPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
