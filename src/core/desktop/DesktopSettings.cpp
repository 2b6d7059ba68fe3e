#include "desktop/DesktopSettings.h"

#include "ModuleMode.h"
#include "SettingsLine.h"

namespace corvid {

namespace {

std::string_view openOrNone(int flag) {
    return flag == 1 ? ".open" : ".none";
}

} // namespace

void appendDesktopSettings(std::string& text, std::string_view mode, const DesktopSettings& settings) {
    if (!modeWritesDesktop(mode) || settings.setDesktop != 1) return;
    // Moving, alpha, easy focus and the mouse actions belong to the label module's own emulation:
    // among the modes that write this section, only "Quill" edits that one; the Mural modes edit
    // the Mural module.
    const bool quill = findModuleMode(mode)->labelEmulation == 1;
    const DesktopSettings& s = settings;
    SettingsLine line(text);

    line.heading("; ----------------Desktop Settings----------------");
    line.quoted("ConfigFile ", s.configFile);
    line.quoted("include ", s.configFile);
    line.key(s.autoCreate == 1 ? "AutoCreate True" : "AutoCreate False");
    if (quill && s.moveable == 0) line.key("Moveable FALSE");
    if (s.rememberPosition == 0) line.key("RememberPosition FALSE");
    if (s.x != "5") line.quoted("X ", s.x);
    if (s.y != "5") line.quoted("Y ", s.y);
    if (s.itemHeight != "75") line.quoted("ItemHeight ", s.itemHeight);
    if (s.itemWidth != "100") line.quoted("ItemWidth ", s.itemWidth);
    if (s.xSpacing != "5") line.quoted("XSpacing ", s.xSpacing);
    if (s.ySpacing != "5") line.quoted("YSpacing ", s.ySpacing);
    if (s.direction != "right") line.quoted("Direction ", s.direction);
    if (!s.wrapCount.empty()) line.quoted("WrapCount ", s.wrapCount);
    if (s.wrapDirection != "down") line.quoted("WrapDirection ", s.wrapDirection);
    if (s.iconSize != "32") line.quoted("IconSize ", s.iconSize);
    if (quill && s.alphaTransparency != "255") line.quoted("AlphaTransparency ", s.alphaTransparency);
    if (s.startHidden == 1) line.key("StartHidden");
    if (quill && s.easyFocus == 1) line.key("EasyFocus");
    if (quill) line.bare("OnLeftClick ", s.onLeftClick);
    if (quill) line.bare("OnMiddleClick ", s.onMiddleClick);
    if (quill) line.bare("OnRightClick ", s.onRightClick);
    if (quill) line.bare("OnLeftDoubleClick ", openOrNone(s.onLeftDoubleClickOpen));
    if (quill) line.bare("OnMiddleDoubleClick ", openOrNone(s.onMiddleDoubleClickOpen));
    if (quill) line.bare("OnRightDoubleClick ", openOrNone(s.onRightDoubleClickOpen));
    if (s.textPosition != "bottom") line.quoted("TextPosition ", s.textPosition);
    if (s.font != "Arial") line.quoted("Font ", s.font);
    if (s.fontHeight != "15") line.quoted("FontHeight ", s.fontHeight);
    if (s.fontShadow == 1) line.key("FontShadow");
    if (s.fontShadow == 1 && s.fontShadowX != "1") line.quoted("FontShadowX ", s.fontShadowX);
    if (s.fontShadow == 1 && s.fontShadowY != "1") line.quoted("FontShadowY ", s.fontShadowY);
    if (s.fontShadow == 1 && s.fontShadowColor != "808080") line.quoted("FontShadowColor ", s.fontShadowColor);
    if (s.fontUnderline == 1) line.key("FontUnderline");
    if (s.fontBold == 1) line.key("FontBold");
    if (s.fontItalic == 1) line.key("FontItalic");
    if (s.textSpacing != "5") line.quoted("TextSpacing ", s.textSpacing);
    if (s.saturationIntensity != "255") line.quoted("SaturationIntensity ", s.saturationIntensity);
    if (s.hueIntensity != "255") line.quoted("HueIntensity ", s.hueIntensity);
    if (!s.hueColor.empty()) line.quoted("HueColor ", s.hueColor);
    if (s.fontColor != "000000") line.quoted("FontColor ", s.fontColor);
    if (s.background != "FF00FF" || s.backgroundBorderLight != "FF00FF" || s.backgroundBorderDark != "FF00FF")
        line.bareValues("Background ", {quotedValue(s.background), quotedValue(s.backgroundBorderLight),
                                        quotedValue(s.backgroundBorderDark)});
    // The Desktop page keeps the pointer box usable in every mode that writes this section, so the
    // pointer is written in all of them rather than dropped in the two Mural modes.
    if (!s.cursor.empty()) line.quoted("Cursor ", s.cursor);
}

} // namespace corvid
