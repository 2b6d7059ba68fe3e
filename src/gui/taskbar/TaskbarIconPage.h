#pragma once

#include "taskbar/TaskbarIconSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Icon Settings" page of the taskbar tab set (dialog 150). It owns the record of the taskbar buttons' icons, for
// all buttons or per state. The page has no controls yet: it binds nothing, so its record keeps what is put into it
// through settings().
class TaskbarIconPage : public RecordPage<TaskbarIconSettings> {
    Q_OBJECT
public:
    explicit TaskbarIconPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
