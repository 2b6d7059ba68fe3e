#include "desktop/DesktopSettings.h"

#include "ModuleMode.h"

namespace corvid {

namespace desktoprows {

namespace {
constexpr std::string_view kMagenta = "FF00FF";

bool notAllMagenta(const std::string_view (&parts)[3]) {
    return parts[0] != kMagenta || parts[1] != kMagenta || parts[2] != kMagenta;
}
} // namespace

void writeInclude(SettingsLine& line, std::string_view key, const D& d) {
    line.quoted(key, d.configFile);
}

bool readInclude(D&, std::string_view) {
    return true;
}

void writeBackground(SettingsLine& line, std::string_view key, const D& d) {
    if (d.background != kMagenta || d.backgroundBorderLight != kMagenta || d.backgroundBorderDark != kMagenta)
        line.bareValues(key, {quotedValue(d.background), quotedValue(d.backgroundBorderLight),
                              quotedValue(d.backgroundBorderDark)});
}

bool readBackground(D& d, std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
    std::string_view parts[3];
    if (!cutInThree(value.substr(1, value.size() - 2), "\" \"", parts, notAllMagenta)) return false;
    d.background = parts[0];
    d.backgroundBorderLight = parts[1];
    d.backgroundBorderDark = parts[2];
    return true;
}

} // namespace desktoprows

void appendDesktopSettings(std::string& text, std::string_view mode, const DesktopSettings& settings) {
    if (!modeWritesDesktop(mode) || settings.setDesktop != 1) return;
    SettingsLine line(text);
    line.heading(kDesktopSettingsHeading);
    writeRows<DesktopSettings>(line, desktoprows::kRows, settings, {.desktopActions = modeWritesDesktopActions(mode)});
}

} // namespace corvid
