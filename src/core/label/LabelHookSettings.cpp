#include "label/LabelHookSettings.h"

#include "ModuleMode.h"
#include "SettingsLine.h"

namespace corvid {

void appendModuleHooks(std::string& text, std::string_view mode, const LabelHookSettings& settings,
                       const LabelMainSettings& main) {
    if (main.ghosted != 0 || !modeWritesModuleHooks(mode)) return;

    const LabelHookSettings& s = settings;
    // Hook lines belong to no single label: the "*" and the label name are part of their key.
    SettingsLine line(text);
    const std::string hookKey = "*" + main.labelName + "ModuleHook ";

    line.empty();
    if (main.useTextEdit == 1) line.key("QuillUseTextEdit");
    line.empty();
    line.heading(";Modules Hook");
    if (s.hookClockWork == 1) line.bare(hookKey, "!ClockWorkHook");
    if (s.hookLsxCommand == 1) line.bare(hookKey, "!CommandBoxHook");
    if (s.hookRainmeter == 1) line.bare(hookKey, "!RainmeterLsBoxHook");
    if (s.hookTaskbar == 1) line.bare(hookKey, "!TaskbarBoxHook");
    if (s.hookTasks == 1) line.bare(hookKey, "!TasksBoxHook");
    if (s.hookVTray == 1) line.bare(hookKey, "!vTrayHook");
    if (s.hookRabitVWM == 1) line.bare(hookKey, "!VWMLoadBoxHook");
    if (s.hookPrism == 1) line.bare(hookKey, "!PrismLsBoxHook");
    line.verbatim(s.hookedLabels);
    if (main.alphaMap == 0 && s.hookIntoBox == 0) line.bare("*Label ", main.labelName);
}

std::string makeSliderHookLine(const LabelHookSettings& settings, std::string_view labelName) {
    const LabelHookSettings& s = settings;
    std::string line = "*";
    line += labelName;
    line += "ModuleHook !SliderHook \"";
    line += s.sliderCaption;
    line += "\" \"";
    line += s.sliderX;
    line += "\" \"";
    line += s.sliderY;
    line += "\" \"";
    line += s.sliderOffset;
    line += "\" \"";
    line += s.sliderBackground;
    line += "\" \"";
    line += s.sliderHandle;
    line += "\" ";
    line += "#";
    line += s.sliderFlags;
    line += " [";
    line += s.sliderMode;
    line += "] ";
    line += s.sliderOptions;
    line += kLineEnd;
    return line;
}

std::string makeLabelHookLine(const LabelHookSettings& settings, std::string_view labelName) {
    std::string line = "*";
    line += labelName;
    line += "ModuleHook !LabelLsBoxHook ";
    line += settings.labelToHook;
    line += kLineEnd;
    return line;
}

} // namespace corvid
