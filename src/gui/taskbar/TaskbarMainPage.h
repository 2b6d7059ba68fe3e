#pragma once

#include "taskbar/TaskbarMainSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class PageTabControl;

// The "Task Main Settings" page of the taskbar tab set (dialog 146). It owns the record of the taskbar's main settings
// and its window-removal list. The page has no controls yet: it binds nothing, so its record keeps what is put into it
// through settings().
class TaskbarMainPage : public RecordPage<TaskbarMainSettings> {
    Q_OBJECT
public:
    explicit TaskbarMainPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    // The taskbar tab set, whose Font Settings and Icon Settings tabs this page switches.
    void setTabControl(PageTabControl* tabControl) { tabControl_ = tabControl; }

private:
    PageTabControl* tabControl_ = nullptr;
};

} // namespace corvid
