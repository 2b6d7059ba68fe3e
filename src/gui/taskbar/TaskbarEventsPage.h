#pragma once

#include "taskbar/TaskbarEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the taskbar tab set (dialog 151). It owns the record of the taskbar's mouse actions. The page
// has no controls yet: it binds nothing, so its record keeps what is put into it through settings().
class TaskbarEventsPage : public RecordPage<TaskbarEventSettings> {
    Q_OBJECT
public:
    explicit TaskbarEventsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
