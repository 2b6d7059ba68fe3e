#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarIconSettings.h"

namespace corvid {

// The "Icon Settings" page of the taskbar tab set (dialog 150): where and in which colours the task
// buttons show their icons, one set for all buttons or one per state. Ticking "Use One Icon For All
// Buttons" again clears "Use Normal Icon".
class TaskbarIconPage : public PerStatePage<TaskbarIconSettings> {
    Q_OBJECT
public:
    explicit TaskbarIconPage(QWidget* parent = nullptr);

    // The page's controls, by their control numbers: the common controls, then the controls of the
    // Normal (all) set, which also name the roles of every state's set (setControl()).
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
        IconX = 1243,
        IconY = 1244,
        IconSize = 1245,
        IconSaturationIntensity = 1246,
        IconHueIntensity = 1247,
        IconHueColor = 1248,
        HueColorButton = 1285,
    };
};

} // namespace corvid
