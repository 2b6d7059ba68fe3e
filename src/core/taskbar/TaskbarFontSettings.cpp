#include "taskbar/TaskbarFontSettings.h"

#include "SettingsLine.h"

namespace corvid {

namespace {

// Whether the block of `state` is written: the Normal set serves all buttons when one font is used for
// all; otherwise each state's set is written when its use flag is on.
bool blockWritten(const TaskbarFontSettings& s, TaskbarState state) {
    switch (state) {
    case TaskbarState::Normal:
        return s.oneFontForAll == 1 || s.useNormal == 1;
    case TaskbarState::Active:
        return s.oneFontForAll != 1 && s.useActive == 1;
    case TaskbarState::Minimized:
        return s.oneFontForAll != 1 && s.useMinimized == 1;
    case TaskbarState::Flashing:
        return s.oneFontForAll != 1 && s.useFlashing == 1;
    }
    return false;
}

void appendBlock(std::string& text, std::string_view prefix, std::string_view statePrefix, const FontSet& s) {
    SettingsLine line(text, std::string(prefix) + std::string(statePrefix));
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
}

} // namespace

std::string_view statePrefix(const TaskbarFontSettings& settings, TaskbarState state) {
    return settings.oneFontForAll == 1 ? std::string_view() : stateKeyText(state);
}

void appendTaskbarFontSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                               const TaskbarFontSettings& settings) {
    SettingsLine(text).heading("; --------------Taskbar Font Settings--------------");
    for (TaskbarState state : kTaskbarStates) {
        if (blockWritten(settings, state))
            appendBlock(text, prefix, statePrefixes[stateIndex(state)], settings.set(state));
    }
}

} // namespace corvid
