#pragma once

#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

// The Desktop page: the desktop-icon emulation's grid, icons, text, colours, mouse actions and
// pointer. A text field equal to its default writes no line (apart from the lines that are always
// written); colours are six hexadecimal digits in capitals.
struct DesktopSettings {
    std::string configFile = "$themedir$desktop.rc";
    std::string textPosition = "bottom";
    std::string alphaTransparency = "255";
    int autoCreate = 1;
    std::string cursor;
    std::string direction = "right";
    std::string font = "Arial";
    int fontBold = 0;
    std::string fontColor = "000000";
    std::string fontHeight = "15";
    std::string fontShadowX = "1";
    std::string fontShadowY = "1";
    int fontUnderline = 0;
    std::string itemHeight = "75";
    std::string hueIntensity = "255";
    std::string iconSize = "32";
    int rememberPosition = 1;
    std::string saturationIntensity = "255";
    int fontItalic = 0;
    std::string fontShadowColor = "808080";
    int startHidden = 0;
    std::string background = "FF00FF";
    std::string textSpacing = "5";
    int fontShadow = 0;
    std::string itemWidth = "100";
    std::string wrapCount;
    std::string wrapDirection = "down";
    std::string x = "5";
    std::string xSpacing = "5";
    std::string y = "5";
    std::string ySpacing = "5";
    std::string hueColor;
    std::string backgroundBorderDark = "FF00FF";
    std::string backgroundBorderLight = "FF00FF";
    int setDesktop = 0;
    int easyFocus = 0;
    std::string onLeftClick = ".move";
    int onLeftDoubleClickOpen = 1;
    std::string onMiddleClick = ".none";
    int onMiddleDoubleClickOpen = 0;
    int moveable = 1;
    std::string onRightClick = ".context";
    int onRightDoubleClickOpen = 0;

    bool operator==(const DesktopSettings&) const = default;
};

inline constexpr std::string_view kDesktopSettingsHeading = "; ----------------Desktop Settings----------------";

namespace desktoprows {
using D = DesktopSettings;

// "include " repeats the configuration file of the line before it; reading it fills nothing.
void writeInclude(SettingsLine& line, std::string_view key, const D& d);
bool readInclude(D& d, std::string_view value);
// Moving, alpha, easy focus and the mouse actions belong to the label module's own emulation:
// among the modes that write this section, only "Quill" edits that one; the Mural modes edit
// the Mural module.
constexpr bool labelActions(const D&, const OuterSwitches& o) {
    return o.desktopActions;
}
constexpr bool shadowOn(const D& d, const OuterSwitches&) {
    return d.fontShadow == 1;
}

// The lines of the "Desktop Settings" section after its heading, in the order they are written.
// A line with a value is left out at its default unless the row says otherwise.
inline constexpr SectionRow<D> kRows[] = {
    quotedRow("ConfigFile ", &D::configFile).always(),
    irregularRow("include ", LineForm::Quoted, writeInclude, readInclude),
    switchRow("AutoCreate ", &D::autoCreate, "True", "False"),
    switchRow("Moveable ", &D::moveable, "", "FALSE").when(labelActions),
    switchRow("RememberPosition ", &D::rememberPosition, "", "FALSE"),
    quotedRow("X ", &D::x),
    quotedRow("Y ", &D::y),
    quotedRow("ItemHeight ", &D::itemHeight),
    quotedRow("ItemWidth ", &D::itemWidth),
    quotedRow("XSpacing ", &D::xSpacing),
    quotedRow("YSpacing ", &D::ySpacing),
    quotedRow("Direction ", &D::direction),
    quotedRow("WrapCount ", &D::wrapCount),
    quotedRow("WrapDirection ", &D::wrapDirection),
    quotedRow("IconSize ", &D::iconSize),
    quotedRow("AlphaTransparency ", &D::alphaTransparency).when(labelActions),
    flagRow("StartHidden", &D::startHidden),
    flagRow("EasyFocus", &D::easyFocus).when(labelActions),
    bareRow("OnLeftClick ", &D::onLeftClick).always().when(labelActions),
    bareRow("OnMiddleClick ", &D::onMiddleClick).always().when(labelActions),
    bareRow("OnRightClick ", &D::onRightClick).always().when(labelActions),
    switchRow("OnLeftDoubleClick ", &D::onLeftDoubleClickOpen, ".open", ".none").when(labelActions),
    switchRow("OnMiddleDoubleClick ", &D::onMiddleDoubleClickOpen, ".open", ".none").when(labelActions),
    switchRow("OnRightDoubleClick ", &D::onRightDoubleClickOpen, ".open", ".none").when(labelActions),
    quotedRow("TextPosition ", &D::textPosition),
    quotedRow("Font ", &D::font),
    quotedRow("FontHeight ", &D::fontHeight),
    flagRow("FontShadow", &D::fontShadow),
    quotedRow("FontShadowX ", &D::fontShadowX).when(shadowOn),
    quotedRow("FontShadowY ", &D::fontShadowY).when(shadowOn),
    quotedRow("FontShadowColor ", &D::fontShadowColor).when(shadowOn),
    flagRow("FontUnderline", &D::fontUnderline),
    flagRow("FontBold", &D::fontBold),
    flagRow("FontItalic", &D::fontItalic),
    quotedRow("TextSpacing ", &D::textSpacing),
    quotedRow("SaturationIntensity ", &D::saturationIntensity),
    quotedRow("HueIntensity ", &D::hueIntensity),
    quotedRow("HueColor ", &D::hueColor),
    quotedRow("FontColor ", &D::fontColor),
    // The background and its light and dark border, written while one of them is not magenta.
    quotedValuesRow("Background ", &D::background, &D::backgroundBorderLight, &D::backgroundBorderDark),
    // The Desktop page keeps the pointer box usable in every mode that writes this section, so the
    // pointer is written in all of them rather than dropped in the two Mural modes.
    quotedRow("Cursor ", &D::cursor),
};

inline constexpr std::string_view kDirections[] = {"left", "right", "up", "down"};
inline constexpr std::string_view kTextPositions[] = {"top", "bottom", "left", "right"};
inline constexpr std::string_view kClickActions[] = {".none", ".open", ".move", ".properties", ".context"};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<D> kRules[] = {
    ruleFor(&D::xSpacing).most(2),
    ruleFor(&D::ySpacing).most(2),
    ruleFor(&D::wrapDirection).fixed(kDirections),
    ruleFor(&D::direction).fixed(kDirections),
    ruleFor(&D::hueIntensity).digits().most(3),
    ruleFor(&D::iconSize).most(2),
    ruleFor(&D::hueColor).capitals().most(6),
    ruleFor(&D::saturationIntensity).digits().most(3),
    ruleFor(&D::alphaTransparency).most(3),
    ruleFor(&D::textPosition).fixed(kTextPositions),
    ruleFor(&D::fontColor).capitals().most(6),
    ruleFor(&D::textSpacing).most(2),
    ruleFor(&D::background).capitals().most(6),
    ruleFor(&D::backgroundBorderLight).capitals().most(6),
    ruleFor(&D::backgroundBorderDark).capitals().most(6),
    ruleFor(&D::fontShadowColor).capitals().most(6),
    ruleFor(&D::fontShadowX).most(1),
    ruleFor(&D::fontShadowY).most(1),
    ruleFor(&D::onLeftClick).fixed(kClickActions),
    ruleFor(&D::onRightClick).fixed(kClickActions),
    ruleFor(&D::onMiddleClick).fixed(kClickActions),
};
} // namespace desktoprows

// The Desktop Settings section, written with the empty prefix only when the mode table lets it
// through for `mode` ("Quill", "QuillLight+Mural" and "Mural") and `setDesktop` == 1.
void appendDesktopSettings(std::string& text, std::string_view mode, const DesktopSettings& settings);

} // namespace corvid
