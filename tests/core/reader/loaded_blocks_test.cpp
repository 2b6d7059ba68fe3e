// A label loaded from the configuration file: the label mode it is shown in.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "reader/LoadedBlocks.h"

namespace {

using namespace corvid;

// A label read in a label mode is shown in that mode. One that only the taskbar mode writes as it
// stands is shown in the first label mode that writes the same lines with the desktop switched as
// the window switches it there (the Mural modes switch it on), or else in "Quill".
TEST(LoadedBlocks, ShowsALabelReadBackInALabelMode) {
    struct Case {
        const char* name;
        std::string_view readMode;
        int ghosted, setDesktop, useShortcut2;
        std::string_view expected;
    };
    const Case cases[] = {
        {"read in a label mode", kModeQuillLight, 0, 0, 0, kModeQuillLight},
        {"read in the Mural mode", kModeMural, 0, 1, 0, kModeMural},
        // Ghosted: no mode writes hooks, so the first label mode writes the same lines.
        {"ghosted", kModeStrand, 1, 0, 0, kModeQuill},
        // With the desktop on, "Quill" adds the desktop section; the light mode writes none.
        {"ghosted, desktop on", kModeStrand, 1, 1, 0, kModeQuillLight},
        // ... but the light modes drop the shortcut section, and "Mural" adds the desktop one.
        {"ghosted, desktop and shortcuts on", kModeStrand, 1, 1, 1, kModeQuill},
        // Not ghosted: every label mode but "Mural" writes hooks, and "Mural" needs the desktop.
        {"hooks left out", kModeStrand, 0, 0, 0, kModeQuill},
    };
    for (const Case& c : cases) {
        LabelReadResult read;
        read.mode = c.readMode;
        read.records.main.labelName = "Sun";
        read.records.main.ghosted = c.ghosted;
        read.records.desktop.setDesktop = c.setDesktop;
        read.records.shortcuts.useShortcut2 = c.useShortcut2;
        EXPECT_EQ(labelModeFor(read), c.expected) << c.name;
    }
}

// The line that declares a taskbar of that name, in a block or among the user's lines; letter case
// counts, and an unnamed taskbar has no name to stand anywhere.
TEST(LoadedBlocks, FindsTheLineThatDeclaresATaskbarName) {
    const std::string file = "; mine\r\n*Strand bar\r\n; --------------Taskbar Settings--------------\r\n"
                             "*Strand Bar\r\nBarX 0\n*Strand Other";
    EXPECT_EQ(findTaskbarNameLine(file, "Bar"), 4u);
    EXPECT_EQ(findTaskbarNameLine(file, "bar"), 2u);
    EXPECT_EQ(findTaskbarNameLine(file, "Other"), 6u);
    EXPECT_EQ(findTaskbarNameLine(file, "BAR"), std::nullopt);
    EXPECT_EQ(findTaskbarNameLine(file, ""), std::nullopt);
}

} // namespace
