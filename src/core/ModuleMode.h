#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvid {

// The module modes of the mode combo, in the combo's order. The writers compare the chosen
// text with these exactly, letter case included.
inline constexpr std::string_view kModeQuill = "Quill";
inline constexpr std::string_view kModeQuillLight = "QuillLight";
inline constexpr std::string_view kModeQuillLightMural = "QuillLight+Mural";
inline constexpr std::string_view kModeMural = "Mural";
inline constexpr std::string_view kModeStrand = "Strand";

// The label tabs whose usability a mode decides, in the order their pages are added. The
// reference page after them is never made unusable.
enum class LabelTab { Main, Text, Events, Regions, LabelHook, Animation, Desktop, Shortcuts };
inline constexpr std::size_t kModeLabelTabCount = 8;

// What one mode shows and enables in the main window, and which of the label text's sections
// that depend on the mode it lets through.
struct ModuleModeRow {
    std::string_view name;
    // Whether the mode shows the label tab set. The taskbar mode shows the taskbar set instead and
    // leaves the label tabs, "Use Textedit" and the Desktop page as they are, so the next five
    // columns do not apply to it.
    bool showsLabelTabs;
    std::array<bool, kModeLabelTabCount> usableTabs; // indexed by LabelTab
    LabelTab selectedTab;                            // selected on switching to the mode
    bool useTextEdit;                                // "Use Textedit" on the Main Settings page enabled
    int setDesktop;                                  // the Desktop page's `setDesktop`
    int labelEmulation;                              // the Desktop page's `labelEmulation`
    // The label sections written in this mode (each still subject to its own switches).
    bool writesModuleHooks;
    bool writesShortcuts;
    bool writesDesktop;
};

// The mode table, in the combo's order.
inline constexpr std::array<ModuleModeRow, 5> kModuleModes = {{
    {kModeQuill, true, {1, 1, 1, 1, 1, 1, 1, 1}, LabelTab::Main, true, 0, 1, true, true, true},
    {kModeQuillLight, true, {1, 1, 1, 1, 1, 1, 0, 0}, LabelTab::Main, false, 0, 1, true, false, false},
    {kModeQuillLightMural, true, {1, 1, 1, 1, 1, 1, 1, 0}, LabelTab::Main, false, 1, 0, true, false, true},
    {kModeMural, true, {0, 0, 0, 0, 0, 0, 1, 0}, LabelTab::Desktop, true, 1, 0, false, true, true},
    {kModeStrand, false, {}, LabelTab::Main, false, 0, 0, false, true, false},
}};

// The row of `mode`, compared exactly, letter case included; nullptr for any other text.
constexpr const ModuleModeRow* findModuleMode(std::string_view mode) {
    for (const ModuleModeRow& row : kModuleModes)
        if (row.name == mode) return &row;
    return nullptr;
}

// Whether the label text of `mode` begins with the module hooks. A text that is not a mode
// writes none.
constexpr bool modeWritesModuleHooks(std::string_view mode) {
    const ModuleModeRow* row = findModuleMode(mode);
    return row != nullptr && row->writesModuleHooks;
}

// Whether the label text of `mode` may carry the shortcut section. The shortcut section is left
// out only by the two light modes, so a text that is not a mode keeps it, as the taskbar mode does.
constexpr bool modeWritesShortcuts(std::string_view mode) {
    const ModuleModeRow* row = findModuleMode(mode);
    return row == nullptr || row->writesShortcuts;
}

// Whether the label text of `mode` may carry the desktop section. A text that is not a mode
// writes none.
constexpr bool modeWritesDesktop(std::string_view mode) {
    const ModuleModeRow* row = findModuleMode(mode);
    return row != nullptr && row->writesDesktop;
}

} // namespace corvid
