#include "taskbar/TaskbarButtonImageSettings.h"

#include "SettingsLine.h"

namespace corvid {

namespace {

// Whether the block of `state` is written: the Normal set serves all buttons when one image is used for
// all; otherwise each state's set is written when its use flag is on.
bool blockWritten(const TaskbarButtonImageSettings& s, TaskbarState state) {
    switch (state) {
    case TaskbarState::Normal:
        return s.oneImageForAll == 1 || s.useNormal == 1;
    case TaskbarState::Active:
        return s.oneImageForAll != 1 && s.useActive == 1;
    case TaskbarState::Minimized:
        return s.oneImageForAll != 1 && s.useMinimized == 1;
    case TaskbarState::Flashing:
        return s.oneImageForAll != 1 && s.useFlashing == 1;
    }
    return false;
}

void appendBlock(std::string& text, std::string_view prefix, std::string_view statePrefix, const ButtonImageSet& s) {
    SettingsLine line(text, std::string(prefix) + std::string(statePrefix));
    if (s.imageMode != "stretch") line.bare("ButtonImageMode ", s.imageMode);
    line.bare("ButtonImage ", s.image);
    if (s.imageLeftEdge != "0") line.bare("ButtonImageLeftEdge ", s.imageLeftEdge);
    if (s.imageRightEdge != "0") line.bare("ButtonImageRightEdge ", s.imageRightEdge);
    if (s.imageTopEdge != "0") line.bare("ButtonImageTopEdge ", s.imageTopEdge);
    if (s.imageBottomEdge != "0") line.bare("ButtonImageBottomEdge ", s.imageBottomEdge);
    if (s.hueColor != "FFFFFF") line.bare("ButtonHueColor ", s.hueColor);
    if (s.hueIntensity != "0") line.bare("ButtonHueIntensity ", s.hueIntensity);
    if (s.saturationIntensity != "255") line.bare("ButtonSaturationIntensity ", s.saturationIntensity);
    if (s.alphaBlend != "255") line.bare("ButtonAlphaBlend ", s.alphaBlend);
}

} // namespace

std::string_view statePrefix(const TaskbarButtonImageSettings& settings, TaskbarState state) {
    return settings.oneImageForAll == 1 ? std::string_view() : stateKeyText(state);
}

void appendTaskbarImageSettings(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                                const TaskbarButtonImageSettings& settings) {
    SettingsLine(text).heading("; --------------Taskbar Image Settings--------------");
    for (TaskbarState state : kTaskbarStates) {
        if (blockWritten(settings, state))
            appendBlock(text, prefix, statePrefixes[stateIndex(state)], settings.set(state));
    }
}

} // namespace corvid
