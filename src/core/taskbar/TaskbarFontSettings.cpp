#include "taskbar/TaskbarFontSettings.h"

#include "SettingsLine.h"

namespace corvid {

constinit const PerStateSection<TaskbarFontSettings> appendTaskbarFontSettings{
    "; --------------Taskbar Font Settings--------------", &TaskbarFontSettings::oneFontForAll,
    [](SettingsLine& line, const FontSet& s) {
        if (s.font != "Arial") line.bare("Font ", s.font);
        if (s.fontColor != "000000") line.bare("FontColor ", s.fontColor);
        if (s.fontHeight != "15") line.bare("FontHeight ", s.fontHeight);
        if (s.fontAlign != "left") line.bare("FontAlign ", s.fontAlign);
        if (s.fontVertAlign != "center") line.bare("FontVertAlign ", s.fontVertAlign);
        if (s.fontLeftBorder != "0") line.bare("FontLeftBorder ", s.fontLeftBorder);
        if (s.fontRightBorder != "0") line.bare("FontRightBorder ", s.fontRightBorder);
        if (s.fontTopBorder != "0") line.bare("FontTopBorder ", s.fontTopBorder);
        if (s.fontBottomBorder != "0") line.bare("FontBottomBorder ", s.fontBottomBorder);
        if (s.fontShadow == 1) line.key("FontShadow ");
        if (s.fontShadow == 1 && s.fontShadowX != "1") line.bare("FontShadowX ", s.fontShadowX);
        if (s.fontShadow == 1 && s.fontShadowY != "1") line.bare("FontShadowY ", s.fontShadowY);
        if (s.fontShadow == 1 && s.fontShadowColor != "000000") line.bare("FontShadowColor ", s.fontShadowColor);
    }};

} // namespace corvid
