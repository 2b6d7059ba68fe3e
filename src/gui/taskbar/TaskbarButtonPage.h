#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarButtonImageSettings.h"

namespace corvid {

// The controls of one state's image set, by role; every state's set has one of each.
enum class ButtonSetRole {
    ImageMode,
    Image,
    ImageButton,
    ImageLeftEdge,
    ImageRightEdge,
    ImageTopEdge,
    ImageBottomEdge,
    SaturationIntensity,
    HueIntensity,
    HueColor,
    HueColorButton,
    AlphaBlend
};

// The "Button" page of the taskbar tab set (dialog 148): the image of the task buttons, one set for
// all buttons or one per state. Ticking "Use One Image For All Buttons" again keeps "Use Normal
// Button" as it was.
class TaskbarButtonPage : public PerStatePage<TaskbarButtonImageSettings, ButtonSetRole> {
    Q_OBJECT
public:
    using Role = ButtonSetRole;

    // The page's common controls, by their control numbers; setControl() gives those of the sets.
    enum Control : int {
        OneImageForAll = 1266,
        UseNormal = 1267,
        UseActive = 1268,
        UseMinimized = 1269,
        UseFlashing = 1270,
        ModifyNormal = 1271,
        ModifyActive = 1272,
        ModifyMinimized = 1273,
        ModifyFlashing = 1274,
        CurrentModification = 1275,
    };

    explicit TaskbarButtonPage(QWidget* parent = nullptr);
};

} // namespace corvid
