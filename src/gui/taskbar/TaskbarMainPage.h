#pragma once

#include "taskbar/TaskbarMainSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class PageTabControl;

// The "Task Main Settings" page of the taskbar tab set (dialog 146): position and size of the
// taskbar, its switches, its image and colouring, the layout of its buttons, the taskbar name and
// the window-removal list. "Show Icon" and "Show Text" switch the Icon Settings and Font Settings
// tabs; "Add More TaskbarRemove" appends a removal line to the list.
class TaskbarMainPage : public RecordPage<TaskbarMainSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        X = 1183,
        Y = 1184,
        Width = 1185,
        Height = 1186,
        AlwaysOnTop = 1187,
        StartHidden = 1188,
        TransparencyMode = 1189,
        ShowIcon = 1190,
        ShowText = 1191,
        LeftBorder = 1192,
        RightBorder = 1193,
        TopBorder = 1194,
        BottomBorder = 1195,
        UpdateIntervall = 1196,
        MaxButtonWidth = 1197,
        MaxButtonHeight = 1198,
        ButtonXSpacing = 1199,
        ButtonYSpacing = 1200,
        LoadInBox = 1201,
        FocusOnEnter = 1202,
        ShowTooltip = 1203,
        ButtonDirection = 1204,
        Image = 1205,
        ImageButton = 1206,
        SaturationIntensity = 1207,
        HueIntensity = 1208,
        HueColor = 1209,
        ImageLeftEdge = 1210,
        ImageRightEdge = 1211,
        ImageTopEdge = 1212,
        ImageBottomEdge = 1213,
        RemoveList = 1214,
        AddMoreTaskbarRemoveButton = 1215,
        RemoveWindowName = 1216,
        RemoveClassName = 1217,
        AlphaTransparency = 1303,
        TaskbarName = 1310,
        NoCreateAtStartup = 1311,
    };

    // Tabs of the taskbar tab set that this page switches, numbered as the main window adds them.
    static constexpr int kFontSettingsTab = 2;
    static constexpr int kIconSettingsTab = 3;

    explicit TaskbarMainPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;

    // The taskbar tab set, whose Font Settings and Icon Settings tabs this page switches; not owned.
    void setTabControl(PageTabControl* tabControl) { tabControl_ = tabControl; }

private:
    void onShowIcon();
    void onShowText();
    void onAddMoreTaskbarRemove();

    PageTabControl* tabControl_ = nullptr;
};

} // namespace corvid
