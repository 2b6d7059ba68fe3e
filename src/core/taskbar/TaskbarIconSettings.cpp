#include "taskbar/TaskbarIconSettings.h"

#include "SettingsLine.h"

namespace corvid {

// Every icon key is followed by one blank and the value.
constinit const PerStateSection<TaskbarIconSettings> appendTaskbarIconSettings{
    "; --------------Taskbar Icon Settings--------------", &TaskbarIconSettings::oneIconForAll,
    [](SettingsLine& line, const IconSet& s) {
        line.bare("IconX ", s.iconX);
        line.bare("IconY ", s.iconY);
        if (s.iconSize != "16") line.bare("IconSize ", s.iconSize);
        if (s.iconHueColor != "FFFFFF") line.bare("IconHueColor ", s.iconHueColor);
        if (s.iconHueIntensity != "0") line.bare("IconHueIntensity ", s.iconHueIntensity);
        if (s.iconSaturationIntensity != "255") line.bare("IconSaturationIntensity ", s.iconSaturationIntensity);
    }};

} // namespace corvid
