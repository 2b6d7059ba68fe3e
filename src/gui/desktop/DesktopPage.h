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
class DesktopPage : public RecordPage<DesktopSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        CursorButton = 1002,
        Y = 1003,
        ItemWidth = 1004,
        ItemHeight = 1005,
        XSpacing = 1006,
        YSpacing = 1007,
        WrapCount = 1008,
        SaturationIntensity = 1009,
        HueIntensity = 1010,
        TextSpacing = 1011,
        AlphaTransparency = 1012,
        Background = 1013,
        BackgroundButton = 1014,
        HueColor = 1015,
        HueColorButton = 1016,
        FontHeight = 1017,
        FontColor = 1018,
        FontColorButton = 1019,
        FontShadowColor = 1020,
        FontShadowColorButton = 1021,
        FontShadowY = 1022,
        BackgroundBorderLight = 1023,
        BackgroundBorderLightButton = 1024,
        BackgroundBorderDark = 1025,
        BackgroundBorderDarkButton = 1026,
        AutoCreate = 1076,
        ConfigFile = 1077,
        Direction = 1078,
        WrapDirection = 1079,
        RememberPosition = 1080,
        StartHidden = 1081,
        X = 1082,
        Cursor = 1083,
        ConfigFileButton = 1084,
        IconSize = 1085,
        TextPosition = 1086,
        FontButton = 1087,
        Font = 1088,
        FontBold = 1089,
        FontItalic = 1090,
        FontUnderline = 1091,
        FontShadow = 1092,
        FontShadowX = 1093,
        SetDesktop = 1124,
        EasyFocus = 1171,
        OnLeftClick = 1172,
        OnRightClick = 1173,
        OnMiddleClick = 1174,
        Moveable = 1175,
        OnLeftDoubleClickOpen = 1177,
        OnRightDoubleClickOpen = 1179,
        OnMiddleDoubleClickOpen = 1180,
    };

    explicit DesktopPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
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
