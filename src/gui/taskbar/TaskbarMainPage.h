#pragma once

#include "taskbar/TaskbarMainSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class PageTabControl;

// The "Task Main Settings" page of the taskbar tab set (dialog 146): position and size of the
// taskbar, its switches, its image and colouring, the layout of its buttons, the taskbar name and
// the window-removal list. "Show Icon" and "Show Text" switch the Icon Settings and Font Settings
// tabs; "Add More TaskbarRemove" appends a removal line to the list.
class TaskbarMainPage : public RowPage<TaskbarMainSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        ShowIcon = 1190,
        ShowText = 1191,
        RemoveList = 1214,
        AddMoreTaskbarRemoveButton = 1215,
    };

    explicit TaskbarMainPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

    // The taskbar tab set and the pages of the Font Settings and Icon Settings tabs, which this page
    // switches; none of them owned.
    void setTabControl(PageTabControl* tabControl, const QWidget* fontPage, const QWidget* iconPage) {
        tabControl_ = tabControl;
        fontPage_ = fontPage;
        iconPage_ = iconPage;
    }

private:
    void onShowIcon();
    void onShowText();
    void onAddMoreTaskbarRemove();

    PageTabControl* tabControl_ = nullptr;
    const QWidget* fontPage_ = nullptr;
    const QWidget* iconPage_ = nullptr;
};

} // namespace corvid
