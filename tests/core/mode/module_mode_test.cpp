// The mode table is the one place that knows the modes; these tests check that its rows agree
// with one another and with what the rest of the program builds on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ModuleMode.h"

namespace corvid {
namespace {

bool usable(const ModuleModeRow& row, LabelTab tab) {
    return row.usableTabs[static_cast<std::size_t>(tab)];
}

TEST(ModuleModes, TheComboOffersTheFiveModeTextsInTheTablesOrderStartingWithQuill) {
    const std::vector<const char*> entries = moduleModeComboEntries();
    ASSERT_EQ(entries.size(), kModuleModes.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(std::string(entries[i]), kModuleModes[i].name);
    EXPECT_EQ(std::string(entries[0]), "Quill");
    EXPECT_EQ(kStartMode.name, "Quill");
    // The start state is the one the window shows before any mode change: every label tab usable.
    EXPECT_TRUE(std::ranges::all_of(kStartMode.usableTabs, [](bool b) { return b; }));
}

TEST(ModuleModes, NamesAreDistinctAndEachIsFoundExactly) {
    std::set<std::string_view> names;
    for (const ModuleModeRow& row : kModuleModes) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_EQ(findModuleMode(row.name), &row);
        EXPECT_EQ(modeWritesModuleHooks(row.name), row.writesModuleHooks);
        EXPECT_EQ(modeWritesShortcuts(row.name), row.writesShortcuts);
        EXPECT_EQ(modeWritesDesktop(row.name), row.writesDesktop);
        EXPECT_EQ(modeWritesDesktopActions(row.name), row.writesDesktopActions);
    }
}

TEST(ModuleModes, TheReaderTriesEveryModeOnce) {
    const auto order = modesInReaderOrder();
    std::set<const ModuleModeRow*> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), kModuleModes.size());
    EXPECT_EQ(seen.count(nullptr), 0u);
    // The full mode comes first: a label that fits it and another mode is named after it.
    EXPECT_EQ(order.front(), &kStartMode);
}

TEST(ModuleModes, ALabelModeWritesTheSectionsOfTheTabsItMakesUsable) {
    for (const ModuleModeRow& row : kModuleModes) {
        SCOPED_TRACE(std::string(row.name));
        if (!row.showsLabelTabs) continue;
        EXPECT_TRUE(usable(row, row.selectedTab));
        EXPECT_EQ(row.writesModuleHooks, usable(row, LabelTab::LabelHook));
        // Values on a tab a mode makes unusable still reach the text where the section is written,
        // as the shortcuts do in the Mural mode; a usable tab's section is always written.
        EXPECT_TRUE(!usable(row, LabelTab::Shortcuts) || row.writesShortcuts);
        EXPECT_EQ(row.writesDesktop, usable(row, LabelTab::Desktop));
        // The Desktop page edits the label module's emulation exactly when `labelEmulation` says so.
        EXPECT_EQ(row.desktopFamily == DesktopFamily::LabelEmulation, row.labelEmulation == 1);
        EXPECT_NE(row.desktopFamily, DesktopFamily::None);
        // A mode that switches the desktop on writes it, and leaves no "Set Desktop" box to clear.
        EXPECT_TRUE(row.setDesktop == 0 || row.writesDesktop);
        EXPECT_EQ(row.setDesktopBox, row.writesDesktop && row.setDesktop == 0);
        // The label module's own desktop lines belong to a mode that edits its emulation.
        EXPECT_TRUE(!row.writesDesktopActions || (row.writesDesktop && row.labelEmulation == 1));
    }
}

TEST(ModuleModes, TheTaskbarModeWritesNoLabelSectionThatDependsOnTheMode) {
    const auto taskbar = std::ranges::find_if(kModuleModes, [](const ModuleModeRow& r) { return !r.showsLabelTabs; });
    ASSERT_NE(taskbar, kModuleModes.end());
    EXPECT_EQ(std::ranges::count_if(kModuleModes, [](const ModuleModeRow& r) { return !r.showsLabelTabs; }), 1);
    EXPECT_FALSE(taskbar->writesModuleHooks);
    EXPECT_FALSE(taskbar->writesDesktop);
    EXPECT_FALSE(taskbar->writesDesktopActions);
    EXPECT_EQ(taskbar->desktopFamily, DesktopFamily::None);
}

TEST(ModuleModes, ATextThatIsNoModeWritesNoHooksNoDesktopButTheShortcuts) {
    for (const std::string text : {"quill", "QUILL", "Quill ", " Mural", "quilllight", "Quilllight+mural", ""}) {
        SCOPED_TRACE("[" + text + "]");
        EXPECT_EQ(findModuleMode(text), nullptr);
        EXPECT_FALSE(modeWritesModuleHooks(text));
        EXPECT_TRUE(modeWritesShortcuts(text));
        EXPECT_FALSE(modeWritesDesktop(text));
        EXPECT_FALSE(modeWritesDesktopActions(text));
    }
}

} // namespace
} // namespace corvid
