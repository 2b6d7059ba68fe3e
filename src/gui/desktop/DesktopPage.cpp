/*
 * Lays out the desktop settings page from a table of rows tied to fields of DesktopSettings, and
 * decides which controls are usable. updateRecord brings what the controls show into settings_,
 * and updateControls goes the other way. Three values drive the enabling: settings_.setDesktop,
 * settings_.fontShadow and labelEmulation_, the last handed in through followModuleMode. The click
 * handlers, followModuleMode and refreshEnabling all switch whole row sets, and the record is
 * refreshed from the controls before its flags are tested.
 */
#include "desktop/DesktopPage.h"

#include "ModuleMode.h"

namespace corvid {

namespace {

using enum DesktopPage::Control;
using D = DesktopSettings;
using R = Rows<D>;
using namespace style;

// Shared by every drop-down row of the table; each row adds Disabled to it.
constexpr unsigned kDropDown = Sorted | VScroll;

// The page's lists of controls that go in and out of use together:
// - everything both desktop emulations read, apart from the shadow controls;
// - the alpha box, easy focus, moving and the mouse actions, which only the label module's own
//   emulation reads (with the first list they make up all controls of the page);
// - the shadow colour, its button and the two shadow offsets, usable only with "Use Font Shadow".
constexpr RowSets kMural = 1;
// Each set has a bit of its own: 1, 2 and 4. The alpha box is in this set, so the label branch of
// applySetDesktop switches it on, while the Mural branch leaves it as it was.
constexpr RowSets kLabelEmulation = 2;
// The "Use Font Shadow" box itself belongs to kMural; in this set it would grey itself out when
// cleared and could not be ticked again. "Set Desktop" is in no set, so switching the sets never
// touches it.
constexpr RowSets kShadow = 4;

// Hands the font chooser, row 1087, all the font fields of the record together. They are matched
// by position, so their order has to follow that of FontFields.
FontFields fontFields(D& s) {
    return {s.font, s.fontColor, s.fontBold, s.fontHeight, s.fontItalic, s.fontUnderline};
}

// A row per control in tab order; every control but "Set Desktop" starts inactive. Digits,
// capitals, most characters and a list's entries come from the section's rules.
const RowTable<D> kTable{
    422,
    319,
    false,
    desktoprows::kRules,
    {
        R::frame("Very Special Setting", {21, 270, 228, 40}),
        R::frame("Font Settings", {5, 175, 404, 140}),

        R::edit(1077, "Config File", {78, 10, 89, 14}, &D::configFile)
            .captionAt({240, 13, 34, 8})
            .with(Disabled)
            .in(kMural)
            .noted("The desktop configuration file; !LabelDesktopCreate and !MuralCreate fill it from a folder."),
        R::fileChooser(1084, "Search Config File", {169, 10, 70, 14}, &D::configFile, kConfigFilter,
                       FileStore::FullPath)
            .with(Disabled)
            .in(kMural),
        R::checkBox(1080, "Remember Position", {190, 31, 77, 10}, &D::rememberPosition).with(Disabled).in(kMural),
        R::edit(1082, "Desktop X", {5, 28, 40, 14}, &D::x).captionAt({49, 31, 34, 8}).with(Disabled).in(kMural),
        R::edit(1003, "Desktop Y", {5, 45, 40, 14}, &D::y).captionAt({49, 48, 34, 8}).with(Disabled).in(kMural),
        R::edit(1004, "Item Width", {93, 28, 40, 14}, &D::itemWidth)
            .captionAt({138, 31, 35, 8})
            .with(Disabled)
            .in(kMural),
        R::edit(1005, "Item Height", {93, 45, 40, 14}, &D::itemHeight)
            .captionAt({138, 48, 37, 8})
            .with(Disabled)
            .in(kMural),
        R::checkBox(1076, "QuillDesktopAutoCreate", {292, 12, 99, 10}, &D::autoCreate).with(Disabled).in(kMural),
        R::checkBox(1081, "Desktop Start Hidden", {292, 31, 84, 10}, &D::startHidden).with(Disabled).in(kMural),
        R::edit(1006, "X Spacing", {5, 66, 40, 14}, &D::xSpacing)
            .captionAt({49, 69, 34, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(1007, "Y Spacing", {5, 84, 40, 14}, &D::ySpacing)
            .captionAt({49, 87, 34, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::dropDown(1079, "Desktop Wrap Direction", {5, 105, 70, 122}, &D::wrapDirection)
            .captionAt({78, 107, 77, 8})
            .with(kDropDown | Disabled)
            .in(kMural),
        R::dropDown(1078, "Desktop Direction", {205, 105, 70, 122}, &D::direction)
            .captionAt({278, 107, 58, 8})
            .with(kDropDown | Disabled)
            .in(kMural),
        R::edit(1008, "Desktop Wrap Count", {5, 122, 40, 14}, &D::wrapCount)
            .captionAt({49, 126, 68, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(1010, "Desktop Hue Intensity", {205, 122, 40, 14}, &D::hueIntensity)
            .captionAt({249, 126, 71, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(1085, "Desktop Icon Size", {5, 140, 40, 14}, &D::iconSize)
            .captionAt({49, 143, 59, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(1015, "Desktop Hue Color", {205, 140, 40, 14}, &D::hueColor)
            .captionAt({320, 143, 61, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::colorChooser(1016, "Choose Color", {246, 140, 70, 14}, &D::hueColor).with(Disabled).in(kMural),
        R::edit(1009, "Desktop Saturation Intensity", {5, 158, 40, 14}, &D::saturationIntensity)
            .captionAt({49, 161, 90, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(AlphaTransparency, "Desktop Alpha Transparency", {205, 158, 40, 14}, &D::alphaTransparency)
            .captionAt({249, 161, 93, 8})
            .with(Centered | Disabled)
            .in(kLabelEmulation),
        R::edit(1088, nullptr, {21, 185, 89, 14}, &D::font).named("Choose Font").with(Disabled).in(kMural),
        R::fontChooser(1087, "Choose Font", {111, 185, 70, 14}, fontFields).with(Disabled).in(kMural),
        R::dropDown(1086, "Text Position", {21, 203, 70, 122}, &D::textPosition)
            .captionAt({95, 205, 42, 8})
            .with(kDropDown | Disabled)
            .in(kMural),
        R::edit(1018, "Font Color", {21, 220, 40, 14}, &D::fontColor)
            .captionAt({133, 223, 33, 8})
            .with(Centered | Disabled)
            .in(kMural),
        // The buttons beside the configuration file, the font colour and the pointer fill their
        // boxes the way the other buttons of their kind do.
        R::colorChooser(1019, "Choose Color", {62, 220, 70, 14}, &D::fontColor).with(Disabled).in(kMural),
        R::edit(1017, "Font Height", {21, 237, 40, 14}, &D::fontHeight)
            .captionAt({64, 240, 38, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::edit(1011, "Text Spacing", {21, 253, 40, 14}, &D::textSpacing)
            .captionAt({64, 256, 43, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::checkBox(1090, "Font Italic", {184, 187, 47, 10}, &D::fontItalic).with(Disabled).in(kMural),
        R::checkBox(1089, "Font Bold", {242, 187, 46, 10}, &D::fontBold).with(Disabled).in(kMural),
        R::checkBox(1091, "Font Underline", {302, 187, 62, 10}, &D::fontUnderline).with(Disabled).in(kMural),
        R::edit(1013, "Text Background", {192, 203, 40, 14}, &D::background)
            .captionAt({304, 206, 56, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::colorChooser(1014, "Choose Color", {233, 203, 70, 14}, &D::background).with(Disabled).in(kMural),
        R::edit(1023, "Text Background Border Light", {192, 220, 40, 14}, &D::backgroundBorderLight)
            .captionAt({304, 223, 96, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::colorChooser(1024, "Choose Color", {233, 220, 70, 14}, &D::backgroundBorderLight).with(Disabled).in(kMural),
        R::edit(1025, "Text Background Border Dark", {192, 237, 40, 14}, &D::backgroundBorderDark)
            .captionAt({304, 240, 96, 8})
            .with(Centered | Disabled)
            .in(kMural),
        R::colorChooser(1026, "Choose Color", {233, 237, 70, 14}, &D::backgroundBorderDark).with(Disabled).in(kMural),
        R::checkBox(FontShadow, "Use Font Shadow", {173, 261, 73, 10}, &D::fontShadow).with(Disabled).in(kMural),
        R::edit(1020, nullptr, {263, 259, 40, 14}, &D::fontShadowColor).with(Centered | Disabled).in(kShadow),
        R::colorChooser(1021, "Font Shadow Color", {304, 259, 70, 14}, &D::fontShadowColor).with(Disabled).in(kShadow),
        R::edit(1093, "Font Shadow X", {263, 276, 40, 14}, &D::fontShadowX)
            .captionAt({306, 279, 50, 8})
            .with(Centered | Disabled)
            .in(kShadow),
        R::edit(1022, "Font Shadow Y", {263, 293, 40, 14}, &D::fontShadowY)
            .captionAt({306, 296, 50, 8})
            .with(Centered | Disabled)
            .in(kShadow),
        R::edit(1083, "Desktop Cursor", {29, 285, 89, 14}, &D::cursor)
            .captionAt({192, 288, 50, 8})
            .with(Disabled)
            .in(kMural),
        R::fileChooser(1002, "Search Cursor", {120, 285, 70, 14}, &D::cursor, kCursorFilter, FileStore::FileName)
            .with(Disabled)
            .in(kMural),
        R::checkBox(SetDesktop, "Set Desktop", {8, 7, 55, 10}, &D::setDesktop),
        R::checkBox(1171, "Easy Focus (Focus On Hover)", {292, 47, 111, 10}, &D::easyFocus)
            .with(Disabled)
            .in(kLabelEmulation),
        R::dropDown(1172, "Left Button", {93, 68, 48, 77}, &D::onLeftClick)
            .captionAt({143, 70, 36, 8})
            .with(kDropDown | Disabled)
            .in(kLabelEmulation),
        R::dropDown(1173, "Right Button", {190, 68, 48, 66}, &D::onRightClick)
            .captionAt({240, 70, 40, 8})
            .with(kDropDown | Disabled)
            .in(kLabelEmulation),
        R::dropDown(1174, "Middle Button", {292, 68, 48, 72}, &D::onMiddleClick)
            .captionAt({345, 72, 44, 8})
            .with(kDropDown | Disabled)
            .in(kLabelEmulation),
        R::checkBox(1175, "Moveable", {190, 47, 47, 10}, &D::moveable).with(Disabled).in(kLabelEmulation),
        R::checkBox(1177, "Left Double Click Open", {93, 86, 89, 10}, &D::onLeftDoubleClickOpen)
            .with(Disabled)
            .in(kLabelEmulation),
        R::checkBox(1179, "Right Double Click Open", {190, 86, 94, 10}, &D::onRightDoubleClickOpen)
            .with(Disabled)
            .in(kLabelEmulation),
        R::checkBox(1180, "Middle Double Click Open", {292, 86, 98, 10}, &D::onMiddleDoubleClickOpen)
            .with(Disabled)
            .in(kLabelEmulation),
    },
};

} // namespace

// The base class gets the table first, so the two boxes exist when their clicks are connected.
// Only these two need a handler, because only they decide whether other controls are usable.
DesktopPage::DesktopPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(SetDesktop, &DesktopPage::applySetDesktop);
    onClick(FontShadow, &DesktopPage::onFontShadow);
}

// Runs on a click on "Set Desktop", and again from followModuleMode and refreshEnabling.
// labelEmulation_ picks the branch, so it has to be current before the call.
void DesktopPage::applySetDesktop() {
    if (labelEmulation_ == 1) {
        enableAllForSetDesktop();
        return;
    }
    // The Mural module: switch its controls on; nothing is switched off here.
    updateRecord();
    // The record holds the box as 1 or 0. With setDesktop 1 and fontShadow 0, the kMural rows go
    // on and the shadow rows keep the state they had; onFontShadow is the method that also
    // switches those off.
    if (settings_.setDesktop == 1) {
        enableRows(kMural, true);
        if (settings_.fontShadow == 1) enableRows(kShadow, true);
    }
}

// Unlike the Mural branch, this one works in both directions, so clearing "Set Desktop" greys the
// page again.
void DesktopPage::enableAllForSetDesktop() {
    updateRecord();
    if (settings_.setDesktop == 1) {
        enableRows(kMural, true);
        enableRows(kLabelEmulation, true);
        if (settings_.fontShadow == 1) enableRows(kShadow, true);
    } else {
        // The shadow rows go off whatever fontShadow holds. That flag is not changed here, so
        // ticking "Set Desktop" again brings them back if it is still 1.
        enableRows(kMural, false);
        enableRows(kLabelEmulation, false);
        enableRows(kShadow, false);
    }
}

// Takes over a new module mode. The order of the steps matters: save what was typed, change the
// record, show it, and only then work out the enabling.
void DesktopPage::followModuleMode(std::string_view mode, int setDesktop, int labelEmulation) {
    const ModuleModeRow* row = findModuleMode(mode);
    // An unknown mode, or one without a desktop family, leaves the record, the controls and
    // labelEmulation_ as they were.
    if (row == nullptr || row->desktopFamily == DesktopFamily::None) return;
    // The page shows its record again below; whatever was typed since the record was last
    // refreshed goes into it first, so that a mode change loses no value.
    updateRecord();
    // The box is in no row set, so its own state has to be set here, from the mode's row.
    enableControl(SetDesktop, row->setDesktopBox);
    settings_.setDesktop = setDesktop;
    labelEmulation_ = labelEmulation;
    // Must come before applySetDesktop, which starts by reading the controls back. Say the box is
    // clear and setDesktop comes in as 1: without this step the old 0 would be read back over the
    // 1, and the page would stay inactive.
    updateControls();
    applySetDesktop();
    // Comes last because the box may still be usable from an earlier label mode, and the Mural
    // branch of applySetDesktop does not switch it off.
    if (row->desktopFamily == DesktopFamily::Mural) enableControl(AlphaTransparency, false);
}

// Handles a click on "Use Font Shadow". The record still holds the state from before the click, so
// it is refreshed first; the shadow rows then go on for 1 and off for any other value.
void DesktopPage::onFontShadow() {
    updateRecord();
    enableRows(kShadow, settings_.fontShadow == 1);
}

// The page follows the mode, not its opening state: in the mode the main window set last, "Set
// Desktop" decides, the shadow box decides its controls on an active page, and the Mural module has
// no alpha setting.
void DesktopPage::refreshEnabling() {
    // Also refreshes the record, so the test of setDesktop on the next line sees what the box
    // shows now.
    applySetDesktop();
    // Settles the shadow rows both ways, which applySetDesktop does not do on an active page. With
    // "Set Desktop" clear it must not run: a ticked shadow box would switch its rows on in an
    // inactive page.
    if (settings_.setDesktop == 1) onFontShadow();
    // Here the stored labelEmulation_ stands in for the mode's row, which followModuleMode looked
    // up but did not keep. As there, this comes after applySetDesktop so that its result holds.
    if (labelEmulation_ == 0) enableControl(AlphaTransparency, false);
}

} // namespace corvid
