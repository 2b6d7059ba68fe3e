#pragma once

#include "taskbar/TaskbarEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the taskbar tab set (dialog 151): what a click on a task button does, and
// the commands run on the taskbar's own events. The page has no handlers: its values reach the
// record when the writer asks for them.
class TaskbarEventsPage : public RecordPage<TaskbarEventSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        OnLeftClickDown = 1187,
        OnMiddleClickUp = 1188,
        OnMiddleClickDown = 1189,
        OnRightClickUp = 1190,
        OnRightClickDown = 1191,
        OnAdd = 1196,
        OnLeftClickUp = 1252,
        OnWheelDown = 1253,
        OnWheelUp = 1254,
        OnEnter = 1255,
        OnLeave = 1256,
        OnRemove = 1257,
        OnMove = 1258,
        OnResize = 1259,
        OnLeftClickButton = 1312,
        OnRightClickButton = 1313,
        OnMiddleClickButton = 1314,
    };

    explicit TaskbarEventsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
