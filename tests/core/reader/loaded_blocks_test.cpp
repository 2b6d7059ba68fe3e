// A label loaded from the configuration file: the label mode it is shown in.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    EXPECT_EQ(findTaskbarNameLine("; mine\r\n  *Strand Bar\r\n", "Bar"), 2u);
}

// Where a name stands, for the question before adding another block of it: the lines of the
// block of this tool that carries it, as the list of the file's blocks names them, or the one line
// of the user's own.
TEST(LoadedBlocks, NamesTheLinesWhereANameStands) {
    // The label: its heading, five settings, the text heading and line, the event heading and the
    // four closing lines, 13 lines from line 2.
    const std::string label = "; ----------------Label Main Settings----------------\r\n"
                              "SunX \"1\"\r\nSunY \"2\"\r\nSunWidth \"\"\r\nSunHeight \"\"\r\nSunImage \"\"\r\n"
                              "; ----------------Label Text Settings----------------\r\nSunText \"Hi\"\r\n"
                              "; ----------------Label Event Settings----------------\r\n\r\n\r\n\r\n\r\n";
    const std::string taskbar = "; --------------Taskbar Settings--------------\r\n*Strand Bar\r\nBarX 0\r\n";
    const std::string file = "; mine\r\n" + label + "*Label Moon\r\n" + taskbar + "*Strand Own\r\n";
    struct Case {
        const char* what;
        ConfigBlockKind kind;
        std::string_view name;
        std::optional<std::pair<std::size_t, std::size_t>> lines;
    };
    const Case cases[] = {
        {"a label of this tool", ConfigBlockKind::Label, "Sun", std::make_pair(2u, 14u)},
        {"a label declared by hand", ConfigBlockKind::Label, "Moon", std::make_pair(15u, 15u)},
        {"a taskbar of this tool", ConfigBlockKind::Taskbar, "Bar", std::make_pair(16u, 18u)},
        {"a taskbar declared by hand", ConfigBlockKind::Taskbar, "Own", std::make_pair(19u, 19u)},
        {"a name standing nowhere", ConfigBlockKind::Label, "Star", std::nullopt},
        {"an unnamed taskbar", ConfigBlockKind::Taskbar, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<NameStanding> at = whereNameStands(file, c.kind, c.name);
        ASSERT_EQ(at.has_value(), c.lines.has_value()) << c.what;
        if (!at) continue;
        EXPECT_EQ(at->firstLine, c.lines->first) << c.what;
        EXPECT_EQ(at->lastLine, c.lines->second) << c.what;
    }
}

} // namespace
