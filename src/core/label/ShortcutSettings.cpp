/*
 * Turns shortcut settings into configuration text along two separate paths. One builds a single
 * shortcut line from the caption, position, images, sounds and click actions. The other appends
 * the whole section, taking its shortcut lines from the finished list in the settings. Neither
 * path feeds the other, so a built line reaches the section only once a caller has put it into
 * that list.
 */
#include "label/ShortcutSettings.h"

#include "ModuleMode.h"
#include "SettingsLine.h"

namespace corvid {

std::string buildShortcutLine(const ShortcutSettings& settings, std::string_view labelName) {
    const ShortcutSettings& s = settings;
    // "r" makes a coordinate relative to the previous shortcut.
    const std::string x = quotedValue(s.xPosition + (s.xRelative == 1 ? "r" : ""));
    // Only the value 1 adds the suffix: "10" gives "10r" with yRelative 1, but stays "10" with 0
    // or 2.
    const std::string y = quotedValue(s.yPosition + (s.yRelative == 1 ? "r" : ""));
    const std::string groupAndFlags = "#" + s.group + s.flags;
    // Click actions in the order left, right, middle.
    const std::string actions = "[" + s.leftClickAction + "][" + s.rightClickAction + "][" + s.middleClickAction + "]";

    std::string line;
    // A hooked shortcut becomes a module hook of this label; a plain one stands on its own.
    const bool hooked = s.hookIntoLabel != 0;
    // For a label "Dock" the prefix is "*Dock"; a plain line has no prefix because its key already
    // carries the asterisk.
    const std::string prefix = hooked ? "*" + std::string(labelName) : std::string();
    const std::string_view key = hooked ? "ModuleHook !labellsboxhook " : "*shortcut ";
    SettingsLine(line, prefix)
        .bareValues(key, {quotedValue(s.caption), x, y, quotedValue(s.normalImage), quotedValue(s.hoverImage),
                          quotedValue(s.pressedImage), groupAndFlags, quotedValue(s.hoverSound),
                          quotedValue(s.pressedSound), actions});
    return line;
}

std::array<std::string, 5> shortcutConfigFileNotice(std::string_view path) {
    const std::string rule = "; -------------------------------------------";
    return {"; ---------------- IMPORTNAT ----------------", rule,
            "; ----- Please copy the shortcuts into " + std::string(path) +
                " that it works as you want it to work -----",
            rule, rule};
}

void appendShortcutSettings(std::string& text, std::string_view mode, const ShortcutSettings& settings) {
    // Returns before `text` is touched; unlike hookIntoLabel, where any nonzero value counts, this
    // switch must be exactly 1.
    if (!modeWritesShortcuts(mode) || settings.useShortcut2 != 1) return;
    const std::string& path = settings.shortcutConfigFile;
    SettingsLine line(text);
    line.heading(kShortcutHeading);
    line.key(kUseShortcut2Line);
    if (!path.empty()) {
        line.quoted(kShortcutConfigFileKey, " " + path);
        for (const std::string& notice : shortcutConfigFileNotice(path))
            line.heading(notice);
    }
    line.verbatim(settings.shortcutList);
}

} // namespace corvid
