#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarFontSettings.h"

namespace corvid {

// The controls of one state's font set, by role; every state's set has one of each.
enum class FontSetRole {
    FontLeftBorder,
    FontTopBorder,
    FontRightBorder,
    FontBottomBorder,
    FontBold,
    FontUnderline,
    FontItalic,
    Font,
    FontButton,
    FontColor,
    FontColorButton,
    FontHeight,
    FontAlign,
    FontVertAlign,
    FontShadow,
    FontShadowColor,
    FontShadowColorButton,
    FontShadowX,
    FontShadowY
};

// The "Font Settings" page of the taskbar tab set (dialog 149): the text of the task buttons, one
// font set for all buttons or one per state. Ticking "Use One Font For All Buttons" again clears
// "Use Normal Font"; "Enable Font Shadow" switches the shadow controls of its own set.
class TaskbarFontPage : public PerStatePage<TaskbarFontSettings, FontSetRole> {
    Q_OBJECT
public:
    using Role = FontSetRole;

    // The page's common controls, by their control numbers; setControl() gives those of the sets.
    enum Control : int {
        OneFontForAll = 1287,
        UseNormal = 1288,
        UseActive = 1289,
        UseMinimized = 1290,
        UseFlashing = 1291,
        ModifyNormal = 1292,
        ModifyActive = 1293,
        ModifyMinimized = 1294,
        ModifyFlashing = 1295,
        CurrentSettings = 1296,
    };

    explicit TaskbarFontPage(QWidget* parent = nullptr);

private:
    void onFontShadow(TaskbarState state);
};

} // namespace corvid
