#include "taskbar/TaskbarButtonImageSettings.h"

#include "SettingsLine.h"

namespace corvid {

constinit const PerStateSection<TaskbarButtonImageSettings> appendTaskbarImageSettings{
    "; --------------Taskbar Image Settings--------------", &TaskbarButtonImageSettings::oneImageForAll,
    [](SettingsLine& line, const ButtonImageSet& s) {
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
    }};

} // namespace corvid
