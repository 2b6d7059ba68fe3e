#pragma once

#include "taskbar/PerStatePage.h"
#include "taskbar/TaskbarFontSettings.h"

namespace corvid {

// The "Font Settings" page of the taskbar tab set (dialog 149): the text of the task buttons, one
// font set for all buttons or one per state. Ticking "Use One Font For All Buttons" again clears
// "Use Normal Font"; "Enable Font Shadow" switches the shadow controls of its own set.
class TaskbarFontPage : public PerStatePage<TaskbarFontSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers: the common controls, then the controls of the
    // Normal (all) set, which also name the roles of every state's set (setControl()).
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
        FontLeftBorder = 1262,
        FontTopBorder = 1264,
        FontRightBorder = 1263,
        FontBottomBorder = 1265,
        FontBold = 1307,
        FontUnderline = 1309,
        FontItalic = 1308,
        Font = 1303,
        FontButton = 1304,
        FontColor = 1305,
        FontColorButton = 1306,
        FontHeight = 1301,
        FontAlign = 1310,
        FontVertAlign = 1311,
        FontShadow = 1266,
        FontShadowColor = 1267,
        FontShadowColorButton = 1268,
        FontShadowX = 1269,
        FontShadowY = 1302,
    };

    explicit TaskbarFontPage(QWidget* parent = nullptr);

    // The sets' use boxes and "Modify" radios, and each set's shadow controls as its shadow box asks.
    void refreshEnabling() override;

private:
    void onFontShadow(TaskbarState state);
};

} // namespace corvid
