#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvid {

// The Shortcuts page: the switch of the Shortcut2 emulation, an optional shortcut configuration
// file, the list of shortcut lines, and the inputs from which one shortcut line is built.
struct ShortcutSettings {
    std::string leftClickAction = "!none";
    std::string middleClickAction = "!none";
    std::string rightClickAction = "!none";
    std::string caption;
    std::string hoverImage = ".none";
    std::string normalImage = ".none";
    std::string pressedImage = ".none";
    int xRelative = 0;
    int yRelative = 0;
    std::string xPosition = "0";
    std::string yPosition = "0";
    std::string flags;
    std::string group = "0";
    int hookIntoLabel = 0;
    int useShortcut2 = 0;
    std::string shortcutList; // several lines, each ending in CR LF
    std::string hoverSound = ".none";
    std::string pressedSound = ".none";
    std::string shortcutConfigFile;

    bool operator==(const ShortcutSettings&) const = default;
};

inline constexpr std::string_view kShortcutHeading = "; ----------------Shortcut Settings----------------";
// The fixed line that switches the emulation on, first under the heading.
inline constexpr std::string_view kUseShortcut2Line = "QuillUseShortcut2";
// The key of the configuration-file line; its quoted value is a blank and the path.
inline constexpr std::string_view kShortcutConfigFileKey = "ShortcutConfigFile ";

// The five comment lines after the configuration-file line, which name the file.
std::array<std::string, 5> shortcutConfigFileNotice(std::string_view path);

// One shortcut line ending in CR LF: "*shortcut " and the body, or, when `hookIntoLabel` is not 0,
// "*", `labelName`, "ModuleHook !labellsboxhook " and the body.
std::string buildShortcutLine(const ShortcutSettings& settings, std::string_view labelName);

// The Shortcut Settings section: written only when the mode table lets it through for `mode` (every
// text but "QuillLight" and "QuillLight+Mural") and `useShortcut2` == 1. Its lines carry no prefix.
void appendShortcutSettings(std::string& text, std::string_view mode, const ShortcutSettings& settings);

} // namespace corvid
