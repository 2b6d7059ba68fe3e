#include "label/LabelSettingsWriter.h"

#include "SettingsLine.h"

namespace corvid {

// Every step decides for itself, from the mode and the records, whether its section is written.
std::string buildLabelText(std::string_view mode, const LabelRecords& records) {
    const LabelMainSettings& main = records.main;
    const std::string& prefix = main.labelName;

    std::string text;
    appendModuleHooks(text, mode, records.hook, main);
    appendLabelMainSettings(text, main, records.hook);
    appendLabelTextSettings(text, prefix, records.text, main.ghosted);
    appendLabelEventSettings(text, prefix, records.events, main.ghosted);
    appendRegionSettings(text, records.regions, main.ghosted);
    appendAnimationSettings(text, prefix, records.animation, main.alphaMap, main.ghosted);
    appendShortcutSettings(text, mode, records.shortcuts);
    appendDesktopSettings(text, mode, records.desktop);

    // The closing lines keep one label apart from whatever is appended after it.
    SettingsLine closing(text);
    for (int i = 0; i < 4; ++i)
        closing.empty();
    return text;
}

} // namespace corvid
