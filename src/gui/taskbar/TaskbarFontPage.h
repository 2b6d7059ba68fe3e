#pragma once

#include "taskbar/TaskbarFontSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Font Settings" page of the taskbar tab set (dialog 149). It owns the record of the taskbar buttons' fonts, for
// all buttons or per state. The page has no controls yet: it binds nothing, so its record keeps what is put into it
// through settings().
class TaskbarFontPage : public RecordPage<TaskbarFontSettings> {
    Q_OBJECT
public:
    explicit TaskbarFontPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
