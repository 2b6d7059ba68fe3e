#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarIconSettings.h"

namespace corvid {

// The controls of one state's icon set, by role; every state's set has one of each.
enum class IconSetRole {
    IconX,
    IconY,
    IconSize,
    IconSaturationIntensity,
    IconHueIntensity,
    IconHueColor,
    HueColorButton
};

// The "Icon Settings" page of the taskbar tab set (dialog 150): where and in which colours the task
// buttons show their icons, one set for all buttons or one per state. Ticking "Use One Icon For All
// Buttons" again clears "Use Normal Icon".
class TaskbarIconPage : public PerStatePage<TaskbarIconSettings, IconSetRole> {
    Q_OBJECT
public:
    using Role = IconSetRole;

    // The page's common controls, by their control numbers; setControl() gives those of the sets.
    enum Control : int {
        OneIconForAll = 1276,
        UseNormal = 1277,
        UseActive = 1278,
        UseMinimized = 1279,
        UseFlashing = 1280,
        ModifyNormal = 1281,
        ModifyActive = 1282,
        ModifyMinimized = 1283,
        ModifyFlashing = 1284,
        CurrentSettings = 1286,
    };

    explicit TaskbarIconPage(QWidget* parent = nullptr);
};

} // namespace corvid
