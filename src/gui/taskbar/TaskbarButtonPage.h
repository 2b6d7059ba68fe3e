#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarButtonImageSettings.h"

namespace corvid {

// The "Button" page of the taskbar tab set (dialog 148): the image of the task buttons, one set for
// all buttons or one per state. Ticking "Use One Image For All Buttons" again leaves "Use Normal
// Button" as it is.
class TaskbarButtonPage : public PerStatePage<TaskbarButtonImageSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers: the common controls, then the controls of the
    // Normal (all) set, which also name the roles of every state's set (setControl()).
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
        ImageMode = 1221,
        Image = 1263,
        ImageButton = 1264,
        ImageLeftEdge = 1222,
        ImageRightEdge = 1223,
        ImageTopEdge = 1224,
        ImageBottomEdge = 1225,
        SaturationIntensity = 1217,
        HueIntensity = 1218,
        HueColor = 1219,
        HueColorButton = 1297,
        AlphaBlend = 1220,
    };

    explicit TaskbarButtonPage(QWidget* parent = nullptr);
};

} // namespace corvid
