#pragma once

#include <string>

#include "label/ShortcutSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Shortcuts" page of the label tab set: the switch of the Shortcut2 emulation, its optional
// configuration file, and the inputs of one shortcut that "Add Shortcut To Use" turns into a line
// of the "Already Added Shortcuts" list.
class ShortcutsPage : public RecordPage<ShortcutSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        XPosition = 1003,
        YPosition = 1004,
        NormalImage = 1005,
        HoverImage = 1006,
        PressedImage = 1007,
        HoverImageButton = 1008,
        PressedImageButton = 1009,
        LeftClickAction = 1013,
        RightClickAction = 1014,
        MiddleClickAction = 1015,
        UseShortcut2 = 1068,
        NormalImageButton = 1069,
        Group = 1070,
        Flags = 1071,
        Caption = 1073,
        AddShortcutToUseButton = 1074,
        XRelative = 1075,
        YRelative = 1076,
        HookIntoLabel = 1118,
        ShortcutList = 1121,
        HoverSound = 1139,
        PressedSound = 1140,
        HoverSoundButton = 1141,
        PressedSoundButton = 1142,
        ConfigFileButton = 1147,
        ShortcutConfigFile = 1149,
    };

    explicit ShortcutsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;

    // The Main Settings page, read for the label name of hooked shortcuts; not owned.
    void setMainPage(LabelMainPage* mainPage) { mainPage_ = mainPage; }

    // One shortcut line from the inputs, with the label name the Main Settings page shows now.
    // Both pages first take what their controls show.
    std::string buildShortcutLine();

private:
    void onAddShortcut();
    void onUseShortcut2();

    LabelMainPage* mainPage_ = nullptr;
};

} // namespace corvid
