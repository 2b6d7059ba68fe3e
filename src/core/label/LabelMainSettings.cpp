#include "label/LabelMainSettings.h"

#include "label/LabelHookSettings.h"

namespace corvid {

namespace mainrows {

namespace {

bool noneOnly(const std::string_view (&parts)[3]) {
    return parts[0] == ".none" && parts[1] == ".none" && parts[2] == ".none";
}
bool notAllNone(const std::string_view (&parts)[3]) {
    return !noneOnly(parts);
}
bool anyCut(const std::string_view (&)[3]) {
    return true;
}

// Three bare values into three fields.
bool readTriple(std::string_view value, std::string& a, std::string& b, std::string& c,
                bool (*accept)(const std::string_view (&)[3])) {
    std::string_view parts[3];
    if (!cutInThree(value, " ", parts, accept)) return false;
    a = parts[0];
    b = parts[1];
    c = parts[2];
    return true;
}

} // namespace

void writeBorderMethods(SettingsLine& line, std::string_view key, const M& m) {
    if (m.normalBorderMethod != ".none" || m.hoverBorderMethod != ".none" || m.pressedBorderMethod != ".none")
        line.bareValues(key, {m.normalBorderMethod, m.hoverBorderMethod, m.pressedBorderMethod});
}
bool readBorderMethods(M& m, std::string_view value) {
    return readTriple(value, m.normalBorderMethod, m.hoverBorderMethod, m.pressedBorderMethod, notAllNone);
}

void writeNormalColors(SettingsLine& line, std::string_view key, const M& m) {
    line.bareValues(key, {m.normalBgColor, m.normalLightBorderColor, m.normalDarkBorderColor});
}
bool readNormalColors(M& m, std::string_view value) {
    return readTriple(value, m.normalBgColor, m.normalLightBorderColor, m.normalDarkBorderColor, anyCut);
}
void writeHoverColors(SettingsLine& line, std::string_view key, const M& m) {
    line.bareValues(key, {m.hoverBgColor, m.hoverLightBorderColor, m.hoverDarkBorderColor});
}
bool readHoverColors(M& m, std::string_view value) {
    return readTriple(value, m.hoverBgColor, m.hoverLightBorderColor, m.hoverDarkBorderColor, anyCut);
}
void writePressedColors(SettingsLine& line, std::string_view key, const M& m) {
    line.bareValues(key, {m.pressedBgColor, m.pressedLightBorderColor, m.pressedDarkBorderColor});
}
bool readPressedColors(M& m, std::string_view value) {
    return readTriple(value, m.pressedBgColor, m.pressedLightBorderColor, m.pressedDarkBorderColor, anyCut);
}

void writeSnapTo(SettingsLine& line, std::string_view key, const M& m) {
    line.bareValues(key, {m.snapDistance, m.snapTo});
}
bool readSnapTo(M& m, std::string_view value) {
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) return false;
    m.snapDistance = value.substr(0, blank);
    m.snapTo = value.substr(blank + 1);
    return true;
}

} // namespace mainrows

void appendLabelMainSettings(std::string& text, const LabelMainSettings& settings, const LabelHookSettings& hook) {
    SettingsLine line(text, settings.labelName);
    line.heading(kLabelMainHeading);
    writeRows<LabelMainSettings>(line, mainrows::kRows, settings, {.hookIntoBox = hook.hookIntoBox});
}

} // namespace corvid
