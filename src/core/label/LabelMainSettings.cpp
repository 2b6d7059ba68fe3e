/*
 * Writes the main section from its row table; hookIntoBox alone comes from the hook record and
 * drops lines such as Moveable.
 */
#include "label/LabelMainSettings.h"

#include "label/LabelHookSettings.h"

namespace corvid {

void appendLabelMainSettings(std::string& text, const LabelMainSettings& settings, const LabelHookSettings& hook) {
    SettingsLine line(text, settings.labelName);
    line.heading(kLabelMainHeading);
    writeRows<LabelMainSettings>(line, mainrows::kRows, settings, {.hookIntoBox = hook.hookIntoBox});
}

} // namespace corvid
