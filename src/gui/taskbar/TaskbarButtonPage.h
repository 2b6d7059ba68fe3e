#pragma once

#include "taskbar/TaskbarButtonImageSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Button" page of the taskbar tab set (dialog 148). It owns the record of the taskbar buttons' images, for all
// buttons or per state. The page has no controls yet: it binds nothing, so its record keeps what is put into it through
// settings().
class TaskbarButtonPage : public RecordPage<TaskbarButtonImageSettings> {
    Q_OBJECT
public:
    explicit TaskbarButtonPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
