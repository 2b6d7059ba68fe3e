/*
 * Builds the whole taskbar text by handing one string to each section step in turn, so the call
 * order is the section order.
 */
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

std::string buildTaskbarText(const TaskbarRecords& records) {
    const std::string prefix = taskbarPrefix(records.main);
    // The state prefixes of the three per-state pages are fixed before the first line is written.
    const StatePrefixes imagePrefixes = statePrefixesOf(records.images.oneImageForAll);
    // With one set for all the prefixes are empty; otherwise an Active key of an unnamed taskbar
    // starts "StrandActive".
    const StatePrefixes iconPrefixes = statePrefixesOf(records.icons.oneIconForAll);
    const StatePrefixes fontPrefixes = statePrefixesOf(records.fonts.oneFontForAll);

    std::string text;
    appendTaskbarSettings(text, prefix, records.main);
    appendTaskbarImageSettings(text, prefix, imagePrefixes, records.images);
    // When icons are off, even the section's heading is left out; the same holds for fonts below.
    if (records.main.showIcon == 1) appendTaskbarIconSettings(text, prefix, iconPrefixes, records.icons);
    if (records.main.showText == 1) appendTaskbarFontSettings(text, prefix, fontPrefixes, records.fonts);
    appendTaskbarEventSettings(text, prefix, records.events);
    appendTaskbarRemoveSettings(text, records.main.removeList);
    return text;
}

} // namespace corvid
