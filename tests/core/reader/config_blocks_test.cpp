// Finding the tool's labels and taskbars among the user's own lines, replacing one in place, and
// finding a label name already in the file.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::savedBack;

// Lines joined as the save writes them: each followed by CR LF.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

const std::string kUserHead = crlf({"; My own theme settings", "LSBoxFile \"box.rc\"", "*Label Sun", "SunX 5", ""});

// "Clock" at its defaults in the "Quill" mode: the hooks block, the main, text and event sections.
const std::string kClock =
    crlf({"", "", ";Modules Hook", "", "*Label Clock", "; ----------------Label Main Settings----------------",
          "ClockX \"\"", "ClockY \"\"", "ClockWidth \"\"", "ClockHeight \"\"", "ClockImage \"\"",
          "; ----------------Label Text Settings----------------",
          "; ----------------Label Event Settings----------------", "", "", "", ""});

const std::string kUserMiddle = crlf({"; the weather label follows"});

// "Weather", ghosted: no hooks, no events.
std::string weather(std::string_view text) {
    return crlf({"; ----------------Label Main Settings----------------", "WeatherX \"10\"", "WeatherY \"20\"",
                 "WeatherWidth \"\"", "WeatherHeight \"\"", "WeatherImage \"sun.bmp\"", "WeatherGhosted",
                 "; ----------------Label Text Settings----------------"}) +
           "WeatherText \"" + std::string(text) + "\"\r\n" + crlf({"", "", "", ""});
}

// "Date", hosting the clock module, with one click region; written in the "QuillLight" mode.
const std::string kDate = crlf({"",
                                "",
                                ";Modules Hook",
                                "*DateModuleHook !ClockWorkHook",
                                "",
                                "*Label Date",
                                "; ----------------Label Main Settings----------------",
                                "DateX \"\"",
                                "DateY \"\"",
                                "DateWidth \"\"",
                                "DateHeight \"\"",
                                "DateImage \"\"",
                                "; ----------------Label Text Settings----------------",
                                "; ----------------Label Event Settings----------------",
                                "; ----------------Region Settings----------------",
                                "*DateOnLeftClickRegion  0 20 0 10 !LabelHide",
                                "",
                                "",
                                "",
                                "",
                                ""});

// The taskbar "Bar" at its defaults otherwise.
const std::string kBar = crlf({"; --------------Taskbar Settings--------------",
                               "*Strand Bar",
                               "BarShowTooltip",
                               "BarX 0",
                               "BarY 0",
                               "BarImage ",
                               "BarHeight 32",
                               "BarWidth $resolutionx$",
                               "BarButtonDirection .right",
                               "BarShowIcon",
                               "BarShowText",
                               "; --------------Taskbar Image Settings--------------",
                               "BarButtonImage ",
                               "; --------------Taskbar Icon Settings--------------",
                               "BarIconX 0",
                               "BarIconY 0",
                               "; --------------Taskbar Font Settings--------------",
                               "; --------------Taskbar Event Settings--------------",
                               "BarOnLeftClickButton .select",
                               "BarOnMiddleClickButton .none",
                               "BarOnRightClickButton .menu",
                               "; --------------Taskbar Remove Settings--------------",
                               ""});

const std::string kUserTail = crlf({"; end of my theme"});

std::string themeFile(std::string_view weatherText = "Sunny") {
    return kUserHead + kClock + kUserMiddle + weather(weatherText) + kDate + kBar + kUserTail;
}

TEST(ConfigBlocks, FindsThreeLabelsAndATaskbarAmongTheUsersLines) {
    const std::string file = themeFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 4u);

    struct Expected {
        ConfigBlockKind kind;
        std::string_view name;
        std::size_t firstLine, lineCount, nameLine;
        const std::string* text;
    };
    const std::string weatherText = weather("Sunny");
    // The empty line before "Clock" is the user's: the hooks block claims two empty lines only.
    const Expected expected[] = {
        {ConfigBlockKind::Label, "Clock", 6, 17, 12, &kClock},
        {ConfigBlockKind::Label, "Weather", 24, 13, 25, &weatherText},
        {ConfigBlockKind::Label, "Date", 37, 21, 44, &kDate},
        {ConfigBlockKind::Taskbar, "Bar", 58, 23, 59, &kBar},
    };
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        EXPECT_EQ(blocks[k].kind, expected[k].kind);
        EXPECT_EQ(blocks[k].name, expected[k].name);
        EXPECT_EQ(blocks[k].firstLine, expected[k].firstLine);
        EXPECT_EQ(blocks[k].lineCount, expected[k].lineCount);
        EXPECT_EQ(blocks[k].nameLine, expected[k].nameLine);
        EXPECT_EQ(file.substr(blocks[k].begin, blocks[k].end - blocks[k].begin), *expected[k].text);
    }
}

TEST(ConfigBlocks, ReplacingTheSecondLabelKeepsEveryOtherByte) {
    const std::string file = themeFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 4u);

    LabelReadResult read = readLabelBlock(file, blocks[1]);
    EXPECT_EQ(read.records.main.labelName, "Weather");
    EXPECT_EQ(read.records.main.ghosted, 1);
    EXPECT_EQ(read.records.main.image, "sun.bmp");
    EXPECT_EQ(read.records.text.text, "Sunny");
    EXPECT_TRUE(read.exact);

    read.records.text.text = "Rainy";
    const std::string newBlock = labelBlockText(read.mode, read.records, read.keptLines);
    EXPECT_EQ(newBlock, weather("Rainy"));
    EXPECT_EQ(savedBack(file, blocks[1], newBlock), themeFile("Rainy"));
}

TEST(ConfigBlocks, ReadsEachBlockOfTheFile) {
    const std::string file = themeFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 4u);

    const LabelReadResult clock = readLabelBlock(file, blocks[0]);
    EXPECT_EQ(clock.mode, kModeQuill);
    EXPECT_EQ(buildLabelText(kModeQuill, clock.records), kClock);

    // Written in "QuillLight"; with no desktop or shortcut section "Quill" writes the same lines.
    const LabelReadResult date = readLabelBlock(file, blocks[2]);
    EXPECT_EQ(date.mode, kModeQuill);
    EXPECT_EQ(date.records.hook.hookClockWork, 1);
    EXPECT_EQ(date.records.hook.hookedLabels, "");
    EXPECT_EQ(date.records.regions.useLabelRegions, 1);
    EXPECT_EQ(date.records.regions.regionList, "*DateOnLeftClickRegion  0 20 0 10 !LabelHide\r\n");
    EXPECT_TRUE(date.exact);

    const TaskbarReadResult bar = readTaskbarBlock(file, blocks[3]);
    EXPECT_EQ(bar.records.main.taskbarName, "Bar");
    EXPECT_EQ(bar.records.main.removeList, "");
    EXPECT_EQ(buildTaskbarText(bar.records), kBar);
    EXPECT_TRUE(bar.exact);
}

TEST(ConfigBlocks, LocatesALoadedBlockAgainOnlyWhileItIsUnchanged) {
    const std::string file = themeFile();
    const ConfigBlock weatherBlock = findConfigBlocks(file)[1];
    const std::string loaded = file.substr(weatherBlock.begin, weatherBlock.end - weatherBlock.begin);

    // Lines added before it by another program move it; it is still found.
    const std::string moved = "; added by hand\r\n" + file;
    const std::optional<ConfigBlock> found = locateConfigBlock(moved, ConfigBlockKind::Label, loaded, 24);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->firstLine, 25u);
    EXPECT_EQ(moved.substr(found->begin, found->end - found->begin), loaded);

    EXPECT_FALSE(locateConfigBlock(themeFile("Rainy"), ConfigBlockKind::Label, loaded, 24));
    EXPECT_FALSE(locateConfigBlock(file, ConfigBlockKind::Taskbar, loaded, 24));
}

TEST(ConfigBlocks, FindsWhereALabelNameAlreadyStands) {
    const std::string file = themeFile();
    struct Case {
        std::string_view name;
        std::optional<std::size_t> line;
    };
    const Case cases[] = {
        {"Clock", 12},   // the tool's label: its first line that carries the name
        {"Weather", 25}, //
        {"Date", 44},    //
        {"Sun", 3},      // declared by hand
        {"Moon", std::nullopt},
        {"clock", std::nullopt}, // names are compared exactly
        {"Bar", std::nullopt},   // a taskbar, not a label
        {"", std::nullopt},      // no label of the tool has an empty name
    };
    for (const Case& c : cases)
        EXPECT_EQ(findLabelNameLine(file, c.name), c.line) << c.name;

    // A label set by hand without a declaration is found by its key lines.
    EXPECT_EQ(findLabelNameLine(crlf({"; mine", "MoonText \"x\""}), "Moon"), 2u);
    EXPECT_EQ(findLabelNameLine(crlf({"MoonTextColor 1"}), "Moon"), std::nullopt);
}

TEST(ConfigBlocks, ReadsAFileWithLfLineEnds) {
    std::string file = themeFile();
    std::string lf;
    for (char c : file)
        if (c != '\r') lf += c;
    const std::vector<ConfigBlock> blocks = findConfigBlocks(lf);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[2].firstLine, 37u);
    const LabelReadResult date = readLabelBlock(lf, blocks[2]);
    EXPECT_EQ(date.records.regions.regionList, "*DateOnLeftClickRegion  0 20 0 10 !LabelHide\n");
    // Writing it back makes its line ends CR LF, so it is no longer the same bytes.
    EXPECT_FALSE(date.exact);
    EXPECT_TRUE(date.keptLines.empty());
}

TEST(ConfigBlocks, TheUsersLinesRightAfterABlockStayOutsideIt) {
    struct Case {
        const char* what;
        std::string block;
        std::string after;
    };
    const Case cases[] = {
        {"a setting after a taskbar", kBar, crlf({"ClockFont \"Tahoma\"", "*Script bang"})},
        {"a comment after a taskbar", kBar, crlf({"; mine", "ClockX 5"})},
        {"empty lines after a label", weather("Sunny"), crlf({"", "", "ClockX 5"})},
    };
    for (const Case& c : cases) {
        const std::string file = c.block + c.after;
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        ASSERT_EQ(blocks.size(), 1u) << c.what;
        EXPECT_EQ(blocks[0].begin, 0u) << c.what;
        EXPECT_EQ(blocks[0].end, c.block.size()) << c.what;
    }
}

TEST(ConfigBlocks, EmptyLinesInsideALabelBeforeItsNextSectionDoNotEndIt) {
    std::string file = weather("Sunny");
    const std::string text = "; ----------------Label Text Settings----------------\r\n";
    file.insert(file.find(text), crlf({"", "", "", "", ""}));
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].end, file.size());
    const LabelReadResult read = readLabelBlock(file, blocks[0]);
    EXPECT_EQ(read.records.text.text, "Sunny");
    EXPECT_EQ(read.keptLines.size(), 5u);
    EXPECT_EQ(labelBlockText(read.mode, read.records, read.keptLines), file);
}

TEST(ConfigBlocks, AHeadingWithoutItsLabelLinesIsNoLabel) {
    const std::string file = crlf({"; ----------------Label Main Settings----------------", "just a note"}) + kBar;
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, ConfigBlockKind::Taskbar);
    EXPECT_EQ(blocks[0].firstLine, 3u);
}

} // namespace

// A search that its caller may stop: while it goes on, it finds what the plain search finds; once
// stopped, at any of its questions, it gives nothing and asks no more.
TEST(ConfigBlocks, AStoppableSearchFindsTheSameBlocksOrNothing) {
    // Enough lines of the user's before the blocks that the search asks while it goes through them.
    std::string file;
    for (int i = 0; i < 300000; ++i)
        file += "; line " + std::to_string(i) + "\r\n";
    file += themeFile();
    const std::vector<ConfigBlock> plain = findConfigBlocks(file);
    ASSERT_EQ(plain.size(), 4u);

    int asked = 0;
    const std::optional<std::vector<ConfigBlock>> all = findConfigBlocks(file, [&asked] {
        ++asked;
        return true;
    });
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        EXPECT_EQ((*all)[k].name, plain[k].name);
        EXPECT_EQ((*all)[k].begin, plain[k].begin);
        EXPECT_EQ((*all)[k].end, plain[k].end);
    }
    // Through the user's lines and before each block.
    EXPECT_GE(asked, 4 + 4);

    for (int stopAt = 1; stopAt <= asked; ++stopAt) {
        SCOPED_TRACE(stopAt);
        int questions = 0;
        const auto found = findConfigBlocks(file, [&questions, stopAt] { return ++questions < stopAt; });
        EXPECT_FALSE(found);
        EXPECT_EQ(questions, stopAt);
    }
}
