#pragma once

#include <string_view>

#include "desktop/DesktopSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Desktop" page of the label tab set: the desktop-icon emulation's configuration file, item
// grid, icons, text font and colours, mouse actions and pointer. In the Quill mode the whole page
// follows its "Set Desktop" box; in the two Mural modes the main window switches it on for the
// Mural module, all but the alpha box and the controls that only the label module's own emulation
// reads; in the QuillLight mode it is entirely inactive.
class DesktopPage : public RowPage<DesktopSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        AlphaTransparency = 1012,
        FontShadow = 1092,
        SetDesktop = 1124,
    };

    explicit DesktopPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

    // 1 while the page edits the label module's own desktop emulation (modes "Quill" and
    // "QuillLight"), 0 while it edits the Mural module. Only a mode change alters it.
    int labelEmulation() const { return labelEmulation_; }

    // "Set Desktop" clicked; a mode change runs it too.
    void applySetDesktop();
    // For the label module's own emulation: the whole page follows "Set Desktop".
    void enableAllForSetDesktop();

    // The page's part of a change to `mode`, with the mode's `setDesktop` and `labelEmulation`
    // from the main window's mode table: "Set Desktop" is usable in the Quill mode only, the page
    // shows its record with the new `setDesktop` and follows "Set Desktop", and the two Mural
    // modes, whose module has no alpha setting, make the alpha box inactive. What was typed on the
    // page since it last refreshed its record is kept. "Strand" leaves the page alone.
    void followModuleMode(std::string_view mode, int setDesktop, int labelEmulation);

private:
    void onFontShadow();

    int labelEmulation_ = 1;
};

} // namespace corvid
