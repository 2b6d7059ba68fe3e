#include "taskbar/TaskbarMainPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarMainPage::TaskbarMainPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarMainPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
