#include "desktop/DesktopPage.h"

#include <array>

#include "ModuleMode.h"

namespace corvid {

namespace {

using enum DesktopPage::Control;

using K = ControlKind;
using namespace style;

constexpr unsigned kDropDown = Sorted | VScroll;

const std::vector<const char*> kDirections{"left", "right", "up", "down"};
const std::vector<const char*> kClickActions{".none", ".open", ".move", ".properties", ".context"};

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::Static, "Desktop X", 49, 31, 34, 8},
            {-1, K::Static, "Desktop Y", 49, 48, 34, 8},
            {-1, K::Static, "Item Width", 138, 31, 35, 8},
            {-1, K::Static, "Item Height", 138, 48, 37, 8},
            {-1, K::Static, "X Spacing", 49, 69, 34, 8},
            {-1, K::Static, "Y Spacing", 49, 87, 34, 8},
            {-1, K::Static, "Desktop Wrap Count", 49, 126, 68, 8},
            {-1, K::Static, "Config File", 240, 13, 34, 8},
            {-1, K::Static, "Desktop Direction", 278, 107, 58, 8},
            {-1, K::Static, "Desktop Wrap Direction", 78, 107, 77, 8},
            {-1, K::Static, "Desktop Cursor", 192, 288, 50, 8},
            {-1, K::Static, "Desktop Icon Size", 49, 143, 59, 8},
            {-1, K::Static, "Desktop Saturation Intensity", 49, 161, 90, 8},
            {-1, K::Static, "Desktop Hue Intensity", 249, 126, 71, 8},
            {-1, K::Static, "Text Spacing", 64, 256, 43, 8},
            {-1, K::Static, "Desktop Alpha Transparency", 249, 161, 93, 8},
            {-1, K::Static, "Text Background", 304, 206, 56, 8},
            {-1, K::Static, "Desktop Hue Color", 320, 143, 61, 8},
            {-1, K::Static, "Text Position", 95, 205, 42, 8},
            {-1, K::Static, "Font Height", 64, 240, 38, 8},
            {-1, K::Static, "Font Color", 133, 223, 33, 8},
            {-1, K::Static, "Font Shadow X", 306, 279, 50, 8},
            {-1, K::Static, "Font Shadow Y", 306, 296, 50, 8},
            {-1, K::GroupBox, "Very Special Setting", 21, 270, 228, 40},
            {-1, K::Static, "Text Background Border Light", 304, 223, 96, 8},
            {-1, K::Static, "Text Background Border Dark", 304, 240, 96, 8},
            {-1, K::GroupBox, "Font Settings", 5, 175, 404, 140},
            {-1, K::Static, "Left Button", 143, 70, 36, 8},
            {-1, K::Static, "Right Button", 240, 70, 40, 8},
            {-1, K::Static, "Middle Button", 345, 72, 44, 8},

            // Every control but "Set Desktop" starts inactive.
            {ConfigFile, K::Edit, "", 78, 10, 89, 14, Disabled},
            {ConfigFileButton, K::PushButton, "Search Config File", 169, 10, 70, 14, Disabled},
            {RememberPosition, K::CheckBox, "Remember Position", 190, 31, 77, 10, Disabled},
            {X, K::Edit, "", 5, 28, 40, 14, Disabled},
            {Y, K::Edit, "", 5, 45, 40, 14, Disabled},
            {ItemWidth, K::Edit, "", 93, 28, 40, 14, Disabled},
            {ItemHeight, K::Edit, "", 93, 45, 40, 14, Disabled},
            {AutoCreate, K::CheckBox, "QuillDesktopAutoCreate", 292, 12, 99, 10, Disabled},
            {StartHidden, K::CheckBox, "Desktop Start Hidden", 292, 31, 84, 10, Disabled},
            {XSpacing, K::Edit, "", 5, 66, 40, 14, Centered | Disabled, 2},
            {YSpacing, K::Edit, "", 5, 84, 40, 14, Centered | Disabled, 2},
            {WrapDirection, K::ComboList, "", 5, 105, 70, 122, kDropDown | Disabled, 0, kDirections},
            {Direction, K::ComboList, "", 205, 105, 70, 122, kDropDown | Disabled, 0, kDirections},
            {WrapCount, K::Edit, "", 5, 122, 40, 14, Centered | Disabled},
            {HueIntensity, K::Edit, "", 205, 122, 40, 14, Centered | Digits | Disabled, 3},
            {IconSize, K::Edit, "", 5, 140, 40, 14, Centered | Disabled, 2},
            {HueColor, K::Edit, "", 205, 140, 40, 14, Centered | Uppercase | Disabled, 6},
            {HueColorButton, K::PushButton, "Choose Color", 246, 140, 70, 14, Disabled},
            {SaturationIntensity, K::Edit, "", 5, 158, 40, 14, Centered | Digits | Disabled, 3},
            {AlphaTransparency, K::Edit, "", 205, 158, 40, 14, Centered | Disabled, 3},
            {Font, K::Edit, "", 21, 185, 89, 14, Disabled},
            {FontButton, K::PushButton, "Choose Font", 111, 185, 70, 14, Disabled},
            {TextPosition,
             K::ComboList,
             "",
             21,
             203,
             70,
             122,
             kDropDown | Disabled,
             0,
             {"top", "bottom", "left", "right"}},
            {FontColor, K::Edit, "", 21, 220, 40, 14, Centered | Uppercase | Disabled, 6},
            {FontColorButton, K::PushButton, "Choose Color", 62, 220, 70, 14, Disabled},
            {FontHeight, K::Edit, "", 21, 237, 40, 14, Centered | Disabled},
            {TextSpacing, K::Edit, "", 21, 253, 40, 14, Centered | Disabled, 2},
            {FontItalic, K::CheckBox, "Font Italic", 184, 187, 47, 10, Disabled},
            {FontBold, K::CheckBox, "Font Bold", 242, 187, 46, 10, Disabled},
            {FontUnderline, K::CheckBox, "Font Underline", 302, 187, 62, 10, Disabled},
            {Background, K::Edit, "", 192, 203, 40, 14, Centered | Uppercase | Disabled, 6},
            {BackgroundButton, K::PushButton, "Choose Color", 233, 203, 70, 14, Disabled},
            {BackgroundBorderLight, K::Edit, "", 192, 220, 40, 14, Centered | Uppercase | Disabled, 6},
            {BackgroundBorderLightButton, K::PushButton, "Choose Color", 233, 220, 70, 14, Disabled},
            {BackgroundBorderDark, K::Edit, "", 192, 237, 40, 14, Centered | Uppercase | Disabled, 6},
            {BackgroundBorderDarkButton, K::PushButton, "Choose Color", 233, 237, 70, 14, Disabled},
            {FontShadow, K::CheckBox, "Use Font Shadow", 173, 261, 73, 10, Disabled},
            {FontShadowColor, K::Edit, "", 263, 259, 40, 14, Centered | Uppercase | Disabled, 6},
            {FontShadowColorButton, K::PushButton, "Font Shadow Color", 304, 259, 70, 14, Disabled},
            {FontShadowX, K::Edit, "", 263, 276, 40, 14, Centered | Disabled, 1},
            {FontShadowY, K::Edit, "", 263, 293, 40, 14, Centered | Disabled, 1},
            {Cursor, K::Edit, "", 29, 285, 89, 14, Disabled},
            {CursorButton, K::PushButton, "Search Cursor", 120, 285, 70, 14, Disabled},
            {SetDesktop, K::CheckBox, "Set Desktop", 8, 7, 55, 10},
            {EasyFocus, K::CheckBox, "Easy Focus (Focus On Hover)", 292, 47, 111, 10, Disabled},
            {OnLeftClick, K::ComboList, "", 93, 68, 48, 77, kDropDown | Disabled, 0, kClickActions},
            {OnRightClick, K::ComboList, "", 190, 68, 48, 66, kDropDown | Disabled, 0, kClickActions},
            {OnMiddleClick, K::ComboList, "", 292, 68, 48, 72, kDropDown | Disabled, 0, kClickActions},
            {Moveable, K::CheckBox, "Moveable", 190, 47, 47, 10, Disabled},
            {OnLeftDoubleClickOpen, K::CheckBox, "Left Double Click Open", 93, 86, 89, 10, Disabled},
            {OnRightDoubleClickOpen, K::CheckBox, "Right Double Click Open", 190, 86, 94, 10, Disabled},
            {OnMiddleDoubleClickOpen, K::CheckBox, "Middle Double Click Open", 292, 86, 98, 10, Disabled},
        },
    };
    return dialogTemplate;
}

// The shadow colour, its button and the two shadow offsets: usable only with "Use Font Shadow".
constexpr std::array kShadowControls{FontShadowColor, FontShadowColorButton, FontShadowX, FontShadowY};

// Everything both desktop emulations read, apart from the shadow controls.
constexpr std::array kMuralControls{ConfigFile,
                                    ConfigFileButton,
                                    AutoCreate,
                                    RememberPosition,
                                    StartHidden,
                                    X,
                                    Y,
                                    ItemWidth,
                                    ItemHeight,
                                    XSpacing,
                                    YSpacing,
                                    WrapDirection,
                                    Direction,
                                    WrapCount,
                                    HueIntensity,
                                    IconSize,
                                    HueColor,
                                    HueColorButton,
                                    SaturationIntensity,
                                    Font,
                                    FontButton,
                                    TextPosition,
                                    FontColor,
                                    FontColorButton,
                                    FontHeight,
                                    TextSpacing,
                                    FontItalic,
                                    FontBold,
                                    FontUnderline,
                                    Background,
                                    BackgroundButton,
                                    BackgroundBorderLight,
                                    BackgroundBorderLightButton,
                                    BackgroundBorderDark,
                                    BackgroundBorderDarkButton,
                                    FontShadow,
                                    Cursor,
                                    CursorButton};

// The alpha box, easy focus, moving and the mouse actions: only the label module's own emulation
// reads them. With the Mural controls they make up all controls of the page.
constexpr std::array kLabelEmulationControls{
    AlphaTransparency,      EasyFocus, OnLeftClick,           OnRightClick,
    OnMiddleClick,          Moveable,  OnLeftDoubleClickOpen, OnRightDoubleClickOpen,
    OnMiddleDoubleClickOpen};

template <std::size_t N> void enableSet(SettingsPage& page, const std::array<DesktopPage::Control, N>& ids, bool on) {
    for (int id : ids)
        page.enableControl(id, on);
}

void enableAllControls(SettingsPage& page, bool on) {
    enableSet(page, kMuralControls, on);
    enableSet(page, kLabelEmulationControls, on);
}

} // namespace

DesktopPage::DesktopPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    DesktopSettings& s = settings_;
    onClick(SetDesktop, &DesktopPage::applySetDesktop);
    onClick(FontShadow, &DesktopPage::onFontShadow);
    colorButton(HueColorButton, s.hueColor);
    colorButton(BackgroundButton, s.background);
    colorButton(BackgroundBorderLightButton, s.backgroundBorderLight);
    colorButton(BackgroundBorderDarkButton, s.backgroundBorderDark);
    colorButton(FontShadowColorButton, s.fontShadowColor);
    fontButton(FontButton, {s.font, s.fontColor, s.fontBold, s.fontHeight, s.fontItalic, s.fontUnderline});
    // The three buttons beside the configuration file, the font colour and the pointer fill their
    // boxes the way the other buttons of their kind do.
    fileButton(ConfigFileButton, s.configFile, kConfigFilter, FileStore::FullPath);
    colorButton(FontColorButton, s.fontColor);
    fileButton(CursorButton, s.cursor, kCursorFilter, FileStore::FileName);
}

void DesktopPage::exchange(DataExchange& dx) {
    DesktopSettings& s = settings_;
    dx.text(ConfigFile, s.configFile);
    dx.choice(TextPosition, s.textPosition);
    dx.text(AlphaTransparency, s.alphaTransparency);
    dx.flag(AutoCreate, s.autoCreate);
    dx.text(Cursor, s.cursor);
    dx.choice(Direction, s.direction);
    dx.text(Font, s.font);
    dx.flag(FontBold, s.fontBold);
    dx.text(FontColor, s.fontColor);
    dx.text(FontHeight, s.fontHeight);
    dx.text(FontShadowX, s.fontShadowX);
    dx.text(FontShadowY, s.fontShadowY);
    dx.flag(FontUnderline, s.fontUnderline);
    dx.text(ItemHeight, s.itemHeight);
    dx.text(HueIntensity, s.hueIntensity);
    dx.text(IconSize, s.iconSize);
    dx.flag(RememberPosition, s.rememberPosition);
    dx.text(SaturationIntensity, s.saturationIntensity);
    dx.flag(FontItalic, s.fontItalic);
    dx.text(FontShadowColor, s.fontShadowColor);
    dx.flag(StartHidden, s.startHidden);
    dx.text(Background, s.background);
    dx.text(TextSpacing, s.textSpacing);
    dx.flag(FontShadow, s.fontShadow);
    dx.text(ItemWidth, s.itemWidth);
    dx.text(WrapCount, s.wrapCount);
    dx.choice(WrapDirection, s.wrapDirection);
    dx.text(X, s.x);
    dx.text(XSpacing, s.xSpacing);
    dx.text(Y, s.y);
    dx.text(YSpacing, s.ySpacing);
    dx.text(HueColor, s.hueColor);
    dx.text(BackgroundBorderDark, s.backgroundBorderDark);
    dx.text(BackgroundBorderLight, s.backgroundBorderLight);
    dx.flag(SetDesktop, s.setDesktop);
    dx.flag(EasyFocus, s.easyFocus);
    dx.choice(OnLeftClick, s.onLeftClick);
    dx.flag(OnLeftDoubleClickOpen, s.onLeftDoubleClickOpen);
    dx.choice(OnMiddleClick, s.onMiddleClick);
    dx.flag(OnMiddleDoubleClickOpen, s.onMiddleDoubleClickOpen);
    dx.flag(Moveable, s.moveable);
    dx.choice(OnRightClick, s.onRightClick);
    dx.flag(OnRightDoubleClickOpen, s.onRightDoubleClickOpen);
}

void DesktopPage::applySetDesktop() {
    if (labelEmulation_ == 1) {
        enableAllForSetDesktop();
        return;
    }
    // The Mural module: switch its controls on; nothing is switched off here.
    updateRecord();
    if (settings_.setDesktop == 1) {
        enableSet(*this, kMuralControls, true);
        if (settings_.fontShadow == 1) enableSet(*this, kShadowControls, true);
    }
}

void DesktopPage::enableAllForSetDesktop() {
    updateRecord();
    if (settings_.setDesktop == 1) {
        enableAllControls(*this, true);
        if (settings_.fontShadow == 1) enableSet(*this, kShadowControls, true);
    } else {
        enableAllControls(*this, false);
        enableSet(*this, kShadowControls, false);
    }
}

void DesktopPage::followModuleMode(std::string_view mode, int setDesktop, int labelEmulation) {
    const ModuleModeRow* row = findModuleMode(mode);
    if (row == nullptr || row->desktopFamily == DesktopFamily::None) return;
    // The page shows its record again below; whatever was typed since the record was last
    // refreshed goes into it first, so that a mode change loses no value.
    updateRecord();
    enableControl(SetDesktop, row->setDesktopBox);
    settings_.setDesktop = setDesktop;
    labelEmulation_ = labelEmulation;
    updateControls();
    applySetDesktop();
    if (row->desktopFamily == DesktopFamily::Mural) enableControl(AlphaTransparency, false);
}

void DesktopPage::onFontShadow() {
    updateRecord();
    enableSet(*this, kShadowControls, settings_.fontShadow == 1);
}

// The page follows the mode, not its opening state: in the mode the main window set last, "Set
// Desktop" decides, the shadow box decides its controls on an active page, and the Mural module has
// no alpha setting.
void DesktopPage::refreshEnabling() {
    applySetDesktop();
    if (settings_.setDesktop == 1) onFontShadow();
    if (labelEmulation_ == 0) enableControl(AlphaTransparency, false);
}

} // namespace corvid
