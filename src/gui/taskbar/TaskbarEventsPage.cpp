#include "taskbar/TaskbarEventsPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarEventsPage::TaskbarEventsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarEventsPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
