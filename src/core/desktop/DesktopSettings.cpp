/*
 * Appends the desktop section by running its row table, and supplies the writer and reader of the
 * irregular row.
 */
#include "desktop/DesktopSettings.h"

#include "ModuleMode.h"

namespace corvid {

namespace desktoprows {

void writeInclude(SettingsLine& line, std::string_view key, const D& d) {
    line.quoted(key, d.configFile);
}

bool readInclude(D&, std::string_view) {
    return true;
}

} // namespace desktoprows

void appendDesktopSettings(std::string& text, std::string_view mode, const DesktopSettings& settings) {
    if (!modeWritesDesktop(mode) || settings.setDesktop != 1) return;
    SettingsLine line(text);
    line.heading(kDesktopSettingsHeading);
    // The mode reaches the rows only as desktopActions, which labelActions tests for each row it
    // guards.
    writeRows<DesktopSettings>(line, desktoprows::kRows, settings, {.desktopActions = modeWritesDesktopActions(mode)});
}

} // namespace corvid
