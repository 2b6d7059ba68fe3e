#include "label/LabelSettingsWriter.h"

#include "ModuleMode.h"
#include "SettingsLine.h"

namespace corvid {

std::string buildLabelText(std::string_view mode, const LabelRecords& records) {
    const LabelMainSettings& main = records.main;
    const std::string& prefix = main.labelName;
    const bool hookingMode = mode == kModeQuill || mode == kModeQuillLight || mode == kModeQuillLightMural;
    const bool lightMode = mode == kModeQuillLight || mode == kModeQuillLightMural;
    const bool desktopMode = mode == kModeQuill || mode == kModeQuillLightMural || mode == kModeMural;

    std::string text;
    if (main.ghosted == 0 && hookingMode) appendModuleHooks(text, mode, records.hook, main);
    appendLabelMainSettings(text, main, records.hook);
    appendLabelTextSettings(text, prefix, records.text, main.ghosted);
    if (main.ghosted == 0) appendLabelEventSettings(text, prefix, records.events, main.ghosted);
    if (main.ghosted == 0 && records.regions.useLabelRegions == 1)
        appendRegionSettings(text, records.regions, main.ghosted);
    if (main.alphaMap == 0) appendAnimationSettings(text, prefix, records.animation, main.alphaMap, main.ghosted);
    if (!lightMode && records.shortcuts.useShortcut2 == 1) appendShortcutSettings(text, mode, records.shortcuts);
    if (desktopMode && records.desktop.setDesktop == 1) appendDesktopSettings(text, mode, records.desktop);

    // The closing lines keep one label apart from whatever is appended after it.
    SettingsLine closing(text);
    for (int i = 0; i < 4; ++i)
        closing.empty();
    return text;
}

} // namespace corvid
