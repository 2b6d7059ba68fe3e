#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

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

// Which module the Desktop page edits in a mode: none (the page is left as it is), the label
// module's own desktop emulation, or the Mural module, which has no alpha setting.
enum class DesktopFamily { None, LabelEmulation, Mural };

// Everything the program asks of one mode: what it shows and enables in the main window, which
// of the label text's sections that depend on the mode it lets through, and when the reader
// tries it.
struct ModuleModeRow {
    std::string_view name;
    // Whether the mode shows the label tab set. The taskbar mode shows the taskbar set instead and
    // leaves the label tabs, "Use Textedit" and the Desktop page as they are, so the next six
    // columns do not apply to it.
    bool showsLabelTabs;
    std::array<bool, kModeLabelTabCount> usableTabs; // indexed by LabelTab
    LabelTab selectedTab;                            // selected on switching to the mode
    bool useTextEdit;                                // "Use Textedit" on the Main Settings page enabled
    bool setDesktopBox;                              // "Set Desktop" on the Desktop page enabled
    int setDesktop;                                  // the Desktop page's `setDesktop`
    int labelEmulation;                              // the Desktop page's `labelEmulation`
    DesktopFamily desktopFamily;                     // the module the Desktop page edits
    // The label sections written in this mode (each still subject to its own switches).
    bool writesModuleHooks;
    bool writesShortcuts;
    bool writesDesktop;
    // Whether the desktop section carries the label module's own lines: moving, alpha, easy focus
    // and the mouse actions.
    bool writesDesktopActions;
    // The turn in which the reader tries the mode when it works out the mode a label was written
    // in (0 first): where two modes write the same lines, the earlier turn is named.
    int readerTurn;
};

// The mode table, in the combo's order; the first row is the mode the window starts in.
inline constexpr std::array<ModuleModeRow, 5> kModuleModes = {{
    // name, label tabs, usable tabs, selected, Textedit, Set Desktop box, setDesktop, labelEmulation,
    // desktop family, hooks, shortcuts, desktop, desktop actions, reader's turn
    {kModeQuill,
     true,
     {1, 1, 1, 1, 1, 1, 1, 1},
     LabelTab::Main,
     true,
     true,
     0,
     1,
     DesktopFamily::LabelEmulation,
     true,
     true,
     true,
     true,
     0},
    {kModeQuillLight,
     true,
     {1, 1, 1, 1, 1, 1, 0, 0},
     LabelTab::Main,
     false,
     false,
     0,
     1,
     DesktopFamily::LabelEmulation,
     true,
     false,
     false,
     false,
     2},
    {kModeQuillLightMural,
     true,
     {1, 1, 1, 1, 1, 1, 1, 0},
     LabelTab::Main,
     false,
     false,
     1,
     0,
     DesktopFamily::Mural,
     true,
     false,
     true,
     false,
     1},
    {kModeMural,
     true,
     {0, 0, 0, 0, 0, 0, 1, 0},
     LabelTab::Desktop,
     true,
     false,
     1,
     0,
     DesktopFamily::Mural,
     false,
     true,
     true,
     false,
     3},
    {kModeStrand, false, {}, LabelTab::Main, false, false, 0, 0, DesktopFamily::None, false, true, false, false, 4},
}};

// The mode the window starts in.
inline constexpr const ModuleModeRow& kStartMode = kModuleModes[0];

// Whether a label whose desktop switch is `setDesktop` can have been written in `mode`: the window
// switches the desktop on in the modes that set it, so they fit only a label that has it on.
constexpr bool modeFitsDesktop(const ModuleModeRow& mode, int setDesktop) {
    return mode.setDesktop != 1 || setDesktop == 1;
}

// The row of `mode`, compared exactly, letter case included; nullptr for any other text.
constexpr const ModuleModeRow* findModuleMode(std::string_view mode) {
    for (const ModuleModeRow& row : kModuleModes)
        if (row.name == mode) return &row;
    return nullptr;
}

// The rows in the order the reader tries them.
constexpr std::array<const ModuleModeRow*, kModuleModes.size()> modesInReaderOrder() {
    std::array<const ModuleModeRow*, kModuleModes.size()> order{};
    for (const ModuleModeRow& row : kModuleModes)
        order[static_cast<std::size_t>(row.readerTurn)] = &row;
    return order;
}

// The entries of the mode combo, in the table's order. Every name is a whole string literal, so
// its characters end in a NUL.
inline std::vector<const char*> moduleModeComboEntries() {
    std::vector<const char*> entries;
    for (const ModuleModeRow& row : kModuleModes)
        entries.push_back(row.name.data());
    return entries;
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

// Whether the desktop section of `mode` carries the label module's own lines. A text that is not
// a mode writes no desktop section at all.
constexpr bool modeWritesDesktopActions(std::string_view mode) {
    const ModuleModeRow* row = findModuleMode(mode);
    return row != nullptr && row->writesDesktopActions;
}

} // namespace corvid
