#include "taskbar/TaskbarIconSettings.h"

#include "SettingsLine.h"

namespace corvid {

namespace {

// Whether the block of `state` is written: the Normal set serves all buttons when one icon is used for
// all; otherwise each state's set is written when its use flag is on.
bool blockWritten(const TaskbarIconSettings& s, TaskbarState state) {
    switch (state) {
    case TaskbarState::Normal:
        return s.oneIconForAll == 1 || s.useNormal == 1;
    case TaskbarState::Active:
        return s.oneIconForAll != 1 && s.useActive == 1;
    case TaskbarState::Minimized:
        return s.oneIconForAll != 1 && s.useMinimized == 1;
    case TaskbarState::Flashing:
        return s.oneIconForAll != 1 && s.useFlashing == 1;
    }
    return false;
}

// Every icon key is followed by one blank and the value.
void appendBlock(std::string& text, std::string_view prefix, std::string_view statePrefix, const IconSet& s) {
    SettingsLine line(text, std::string(prefix) + std::string(statePrefix));
    line.bare("IconX ", s.iconX);
    line.bare("IconY ", s.iconY);
    if (s.iconSize != "16") line.bare("IconSize ", s.iconSize);
    if (s.iconHueColor != "FFFFFF") line.bare("IconHueColor ", s.iconHueColor);
    if (s.iconHueIntensity != "0") line.bare("IconHueIntensity ", s.iconHueIntensity);
    if (s.iconSaturationIntensity != "255") line.bare("IconSaturationIntensity ", s.iconSaturationIntensity);
}

} // namespace

std::string_view statePrefix(const TaskbarIconSettings& settings, TaskbarState state) {
    return settings.oneIconForAll == 1 ? std::string_view() : stateKeyText(state);
}

void appendTaskbarIconSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                               const TaskbarIconSettings& settings) {
    SettingsLine(text).heading("; --------------Taskbar Icon Settings--------------");
    for (TaskbarState state : kTaskbarStates) {
        if (blockWritten(settings, state))
            appendBlock(text, prefix, statePrefixes[stateIndex(state)], settings.set(state));
    }
}

} // namespace corvid
