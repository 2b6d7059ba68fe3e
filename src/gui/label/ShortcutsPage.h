#pragma once

#include <string>

#include "label/ShortcutSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Shortcuts" page of the label tab set: the switch of the Shortcut2 emulation, its optional
// configuration file, and the inputs of one shortcut that "Add Shortcut To Use" turns into a line
// of the "Already Added Shortcuts" list.
class ShortcutsPage : public RowPage<ShortcutSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        UseShortcut2 = 1068,
        AddShortcutToUseButton = 1074,
        ShortcutList = 1121,
    };

    explicit ShortcutsPage(QWidget* parent = nullptr);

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
