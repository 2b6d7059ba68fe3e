/*
 * Builds the text that hooks modules, sliders and other labels into a label. The two make
 * functions each return one finished line for hookedLabels, and appendModuleHooks writes that list
 * after the lines switched on by flags.
 */
#include "label/LabelHookSettings.h"

#include "ModuleMode.h"
#include "SettingsLine.h"

namespace corvid {

void appendModuleHooks(std::string& text, std::string_view mode, const LabelHookSettings& settings,
                       const LabelMainSettings& main) {
    if (main.ghosted != 0 || !modeWritesModuleHooks(mode)) return;

    // Hook lines belong to no single label: the "*" and the label name are part of their key.
    SettingsLine line(text);
    // For the default name "Label" the key is "*LabelModuleHook ", with the blank before the bang
    // included.
    const std::string hookKey = "*" + main.labelName + std::string(kModuleHookKey);

    line.empty();
    if (main.useTextEdit == 1) line.key(kUseTextEditLine);
    line.empty();
    line.heading(kModulesHookHeading);
    for (const HookRow& row : kHookRows)
        if (settings.*row.flag == 1) line.bare(hookKey, row.bang);
    // These stored lines already hold the label name they were built with, so a later change of
    // labelName does not reach them.
    line.verbatim(settings.hookedLabels);
    if (main.alphaMap == 0 && settings.hookIntoBox == 0) line.bare(kLabelDeclarationKey, main.labelName);
}

std::string makeSliderHookLine(const LabelHookSettings& settings, std::string_view labelName) {
    const LabelHookSettings& s = settings;
    std::string line = "*";
    line += labelName;
    line += kModuleHookKey;
    line += "!SliderHook \"";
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
    // The "#" is added here, so sliderFlags holds only what follows it: the defaults end the line
    // as #0I [WINAMP] 0.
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
    line += kModuleHookKey;
    line += "!LabelLsBoxHook ";
    line += settings.labelToHook;
    line += kLineEnd;
    return line;
}

} // namespace corvid
