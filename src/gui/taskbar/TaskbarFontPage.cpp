#include "taskbar/TaskbarFontPage.h"

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{422, 319, {}};
    return dialogTemplate;
}

} // namespace

TaskbarFontPage::TaskbarFontPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {}

void TaskbarFontPage::exchange(DataExchange& /*dx*/) {}

} // namespace corvid
