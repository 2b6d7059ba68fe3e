#include "taskbar/TaskbarButtonPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarButtonPage::TaskbarButtonPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarButtonPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
