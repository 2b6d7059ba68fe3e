// A label or taskbar loaded from the configuration file and saved back where it stands: the new
// contents of the file, and the label mode a label read back is shown in.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "TestText.h"
#include "reader/ConfigBlocks.h"
#include "reader/LoadedBlocks.h"

namespace {

using namespace corvid;
using corvid::test::crlf;

// A ghosted label "Sun" (no hooks, no events) whose text line says `text`.
std::string sun(std::string_view text) {
    return crlf({"; ----------------Label Main Settings----------------", "SunX \"1\"", "SunY \"2\"", "SunWidth \"\"",
                 "SunHeight \"\"", "SunImage \"\"", "SunGhosted",
                 "; ----------------Label Text Settings----------------"}) +
           "SunText \"" + std::string(text) + "\"\r\n" + crlf({"", "", "", ""});
}

// The taskbar "Bar" of `height`, its other settings at their defaults.
std::string bar(std::string_view height) {
    return crlf({"; --------------Taskbar Settings--------------", "*Strand Bar", "BarShowTooltip", "BarX 0", "BarY 0",
                 "BarImage "}) +
           "BarHeight " + std::string(height) + "\r\n" +
           crlf({"BarWidth $resolutionx$", "BarButtonDirection .right", "BarShowIcon", "BarShowText",
                 "; --------------Taskbar Image Settings--------------", "BarButtonImage ",
                 "; --------------Taskbar Icon Settings--------------", "BarIconX 0", "BarIconY 0",
                 "; --------------Taskbar Font Settings--------------",
                 "; --------------Taskbar Event Settings--------------", "BarOnLeftClickButton .select",
                 "BarOnMiddleClickButton .none", "BarOnRightClickButton .menu",
                 "; --------------Taskbar Remove Settings--------------", ""});
}

const std::string kHead = "; my theme\nLSBoxFile \"box.rc\"\r\n";
const std::string kMiddle = "; between\r\n";
const std::string kTail = "; the end, without a line end";

// The user's lines around a label and a taskbar.
std::string theme(std::string_view text, std::string_view height) {
    return kHead + sun(text) + kMiddle + bar(height) + kTail;
}

// The blocks of `file` as the window holds them once loaded.
std::vector<LoadedBlock> loadedFrom(const std::string& file) {
    std::vector<LoadedBlock> loaded;
    for (const ConfigBlock& block : findConfigBlocks(file))
        loaded.push_back({block.kind,
                          "theme.rc",
                          block.name,
                          file.substr(block.begin, block.end - block.begin),
                          block.firstLine,
                          block.lineCount,
                          {}});
    return loaded;
}

TEST(LoadedBlocks, ReplacesEachBlockWhereItStandsAndKeepsEveryOtherByte) {
    const std::string file = theme("Sunny", "32");
    const std::vector<LoadedBlock> loaded = loadedFrom(file);
    ASSERT_EQ(loaded.size(), 2u);

    // Given in either order, appended or not: the user's lines stay as they are, the LF alone
    // included; only a last line without a line end gets one before an appended text.
    struct Case {
        const char* name;
        std::vector<BlockReplacement> replacements;
        std::string_view appended;
        std::string expected;
    };
    const Case cases[] = {
        {"label only", {{&loaded[0], sun("Rainy")}}, "", theme("Rainy", "32")},
        {"both, in file order", {{&loaded[0], sun("Rainy")}, {&loaded[1], bar("40")}}, "", theme("Rainy", "40")},
        {"both, taskbar first", {{&loaded[1], bar("40")}, {&loaded[0], sun("Rainy")}}, "", theme("Rainy", "40")},
        {"a block grows, text appended",
         {{&loaded[0], sun("Rainy") + "; one more\r\n"}},
         "X\r\n",
         kHead + sun("Rainy") + "; one more\r\n" + kMiddle + bar("32") + kTail + "\r\nX\r\n"},
        {"nothing replaced, text appended", {}, "X\r\n", file + "\r\nX\r\n"},
        {"nothing at all", {}, "", file},
    };
    for (const Case& c : cases) {
        const LoadedBlock* missing = nullptr;
        EXPECT_EQ(replaceLoadedBlocks(file, c.replacements, c.appended, &missing), c.expected) << c.name;
        EXPECT_EQ(missing, nullptr) << c.name;
    }

    // A file that ends in a line end gets nothing before the appended text.
    EXPECT_EQ(replaceLoadedBlocks(file + "\n", {}, "X\r\n", nullptr), file + "\nX\r\n");
    // Lines added before the blocks since they were read move them; they are still replaced.
    EXPECT_EQ(replaceLoadedBlocks("; new\r\n" + file, {{&loaded[1], bar("40")}}, "", nullptr),
              "; new\r\n" + theme("Sunny", "40"));
}

TEST(LoadedBlocks, ReplacesNothingWhenABlockIsNoLongerAsItWasRead) {
    const std::string file = theme("Sunny", "32");
    const std::vector<LoadedBlock> loaded = loadedFrom(file);
    ASSERT_EQ(loaded.size(), 2u);
    const std::string changed = theme("Sunny", "30"); // the taskbar was edited by another program
    const LoadedBlock* missing = nullptr;
    EXPECT_EQ(replaceLoadedBlocks(changed, {{&loaded[0], sun("Rainy")}, {&loaded[1], bar("40")}}, "X\r\n", &missing),
              std::nullopt);
    EXPECT_EQ(missing, &loaded[1]);
    // Removed altogether.
    missing = nullptr;
    EXPECT_EQ(replaceLoadedBlocks(kHead + kMiddle + bar("32"), {{&loaded[0], sun("Rainy")}}, "", &missing),
              std::nullopt);
    EXPECT_EQ(missing, &loaded[0]);
}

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

} // namespace
