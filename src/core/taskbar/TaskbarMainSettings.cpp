/*
 * Derives the taskbar's line prefix and writes its main section.
 */
#include "taskbar/TaskbarMainSettings.h"

namespace corvid {

std::string taskbarPrefix(const TaskbarMainSettings& settings) {
    return settings.taskbarName.empty() ? std::string(kUnnamedTaskbarPrefix) : settings.taskbarName;
}

void appendTaskbarSettings(std::string& text, std::string_view prefix, const TaskbarMainSettings& s) {
    // Two writers share one text: the name "Dock" gives "*Strand Dock" unprefixed, then prefixed
    // lines such as "DockX 0".
    SettingsLine unprefixed(text);
    SettingsLine line(text, prefix);
    unprefixed.heading(kTaskbarHeading);
    if (!s.taskbarName.empty()) unprefixed.bare(kTaskbarNameKey, s.taskbarName);
    writeRows<TaskbarMainSettings>(line, taskbarrows::kRows, s);
}

} // namespace corvid
