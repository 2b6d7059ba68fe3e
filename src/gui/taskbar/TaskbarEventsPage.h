#pragma once

#include "taskbar/TaskbarEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the taskbar tab set (dialog 151): what a click on a task button does, and
// the commands run on the taskbar's own events. The page is its table of rows and has no
// handlers: its values reach the record when the writer asks for them.
class TaskbarEventsPage : public RowPage<TaskbarEventSettings> {
    Q_OBJECT
public:
    explicit TaskbarEventsPage(QWidget* parent = nullptr);
};

} // namespace corvid
