#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ModuleMode.h"

namespace corvid {
namespace {

// One mode as the main window and the label writer treat it, written from their tables.
struct ExpectedMode {
    const char* name;
    bool showsLabelTabs;
    std::array<bool, kModeLabelTabCount> usableTabs; // Main, Text, Events, Regions, Label Hook, Animation,
                                                     // Desktop, Shortcuts
    LabelTab selectedTab;
    bool useTextEdit;
    int setDesktop;
    int labelEmulation;
    bool moduleHooks;
    bool shortcuts;
    bool desktop;
};

constexpr ExpectedMode kExpected[] = {
    {"Quill", true, {1, 1, 1, 1, 1, 1, 1, 1}, LabelTab::Main, true, 0, 1, true, true, true},
    {"QuillLight", true, {1, 1, 1, 1, 1, 1, 0, 0}, LabelTab::Main, false, 0, 1, true, false, false},
    {"QuillLight+Mural", true, {1, 1, 1, 1, 1, 1, 1, 0}, LabelTab::Main, false, 1, 0, true, false, true},
    {"Mural", true, {0, 0, 0, 0, 0, 0, 1, 0}, LabelTab::Desktop, true, 1, 0, false, true, true},
    {"Strand", false, {}, LabelTab::Main, false, 0, 0, false, true, false},
};

TEST(ModuleModes, TheFiveModesInComboOrderWithWhatEachShowsAndWrites) {
    ASSERT_EQ(kModuleModes.size(), std::size(kExpected));
    for (std::size_t i = 0; i < kModuleModes.size(); ++i) {
        const ModuleModeRow& row = kModuleModes[i];
        const ExpectedMode& expected = kExpected[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row.name, expected.name);
        EXPECT_EQ(row.showsLabelTabs, expected.showsLabelTabs);
        // The taskbar mode leaves the label tabs, "Use Textedit" and the Desktop page as they were.
        if (expected.showsLabelTabs) {
            EXPECT_EQ(row.usableTabs, expected.usableTabs);
            EXPECT_EQ(row.selectedTab, expected.selectedTab);
            EXPECT_EQ(row.useTextEdit, expected.useTextEdit);
            EXPECT_EQ(row.setDesktop, expected.setDesktop);
            EXPECT_EQ(row.labelEmulation, expected.labelEmulation);
        }
        EXPECT_EQ(row.writesModuleHooks, expected.moduleHooks);
        EXPECT_EQ(row.writesShortcuts, expected.shortcuts);
        EXPECT_EQ(row.writesDesktop, expected.desktop);

        EXPECT_EQ(findModuleMode(expected.name), &row);
        EXPECT_EQ(modeWritesModuleHooks(expected.name), expected.moduleHooks);
        EXPECT_EQ(modeWritesShortcuts(expected.name), expected.shortcuts);
        EXPECT_EQ(modeWritesDesktop(expected.name), expected.desktop);
    }
}

TEST(ModuleModes, ATextThatIsNoModeWritesNoHooksNoDesktopButTheShortcuts) {
    for (const std::string text : {"quill", "QUILL", "Quill ", " Mural", "quilllight", "Quilllight+mural", ""}) {
        SCOPED_TRACE("[" + text + "]");
        EXPECT_EQ(findModuleMode(text), nullptr);
        EXPECT_FALSE(modeWritesModuleHooks(text));
        EXPECT_TRUE(modeWritesShortcuts(text));
        EXPECT_FALSE(modeWritesDesktop(text));
    }
}

} // namespace
} // namespace corvid
