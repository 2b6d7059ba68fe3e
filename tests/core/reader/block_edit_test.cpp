// Saving a loaded block line by line: an edit changes the lines of its own field and nothing else,
// whatever the block looked like when it was loaded, and saving again changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "RecordGenerator.h"
#include "reader/BlockEdit.h"
#include "reader/ConfigBlocks.h"
#include "reader/LoadedBlocks.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::savedBack;

std::string joined(std::initializer_list<std::string_view> lines, std::string_view end) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += end;
    }
    return out;
}

// `text` with the one line `from` (with its line end) replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The file after loading its first block of `kind`, changing the records with `change` and saving:
// what the window does, with the pages showing the records as read.
std::string taskbarSavedBack(const std::string& file, const std::function<void(TaskbarRecords&)>& change) {
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    EXPECT_FALSE(blocks.empty());
    if (blocks.empty()) return {};
    const ConfigBlock& block = blocks.front();
    const TaskbarReadResult read = readTaskbarBlock(file, block);
    TaskbarRecords records = read.records;
    change(records);
    const std::optional<std::string> edited =
        editLoadedBlock(ConfigBlockKind::Taskbar, file.substr(block.begin, block.end - block.begin),
                        buildTaskbarText(read.records), buildTaskbarText(records));
    EXPECT_TRUE(edited);
    return edited ? savedBack(file, block, *edited) : std::string();
}

std::string labelSavedBack(const std::string& file, const std::function<void(LabelRecords&)>& change,
                           std::string_view newMode = {}) {
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    EXPECT_FALSE(blocks.empty());
    if (blocks.empty()) return {};
    const ConfigBlock& block = blocks.front();
    const LabelReadResult read = readLabelBlock(file, block);
    const std::string_view mode = labelModeFor(read);
    LabelRecords records = read.records;
    change(records);
    const std::optional<std::string> edited =
        editLoadedBlock(ConfigBlockKind::Label, file.substr(block.begin, block.end - block.begin),
                        buildLabelText(mode, read.records), buildLabelText(newMode.empty() ? mode : newMode, records));
    EXPECT_TRUE(edited);
    return edited ? savedBack(file, block, *edited) : std::string();
}

// A taskbar edited by hand: LF line ends, Y before X, a comment inside, a value after two blanks,
// a key written twice (the first one counts), with the user's lines around it.
const std::string kHandTaskbar = "; my own line\r\n" +
                                 joined({"; --------------Taskbar Settings--------------",
                                         "*Strand Bar",
                                         "BarShowTooltip",
                                         "BarY 0",
                                         "BarX 0",
                                         "; the bar's image",
                                         "BarImage ",
                                         "BarHeight 32",
                                         "BarHeight 40",
                                         "BarWidth  $resolutionx$",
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
                                         "Bar \"Calc\" .none"},
                                        "\n") +
                                 "*Script mine\r\n";

TEST(BlockEdit, OneFieldEditedInAHandEditedTaskbarChangesOnlyItsLine) {
    struct Case {
        const char* what;
        std::function<void(TaskbarRecords&)> change;
        std::string from, to;
    };
    const Case cases[] = {
        {"a value changed after its reordered neighbour", [](TaskbarRecords& r) { r.main.x = "7"; }, "BarX 0\n",
         "BarX 7\n"},
        {"a value after a comment", [](TaskbarRecords& r) { r.main.image = "sky.bmp"; }, "BarImage \n",
         "BarImage sky.bmp\n"},
        {"the first of a key written twice", [](TaskbarRecords& r) { r.main.height = "50"; }, "BarHeight 32\n",
         "BarHeight 50\n"},
        {"a value with extra blanks", [](TaskbarRecords& r) { r.main.width = "100"; }, "BarWidth  $resolutionx$\n",
         "BarWidth 100\n"},
        {"a field back at the value that writes no line", [](TaskbarRecords& r) { r.main.buttonDirection = ".left"; },
         "BarButtonDirection .right\n", ""},
        {"a flag switched on goes after the name line", [](TaskbarRecords& r) { r.main.alwaysOnTop = 1; },
         "*Strand Bar\n", "*Strand Bar\nBarAlwaysOnTop\n"},
        {"a value off its default goes after the last line before it",
         [](TaskbarRecords& r) { r.main.hueColor = "255"; }, "BarWidth  $resolutionx$\n",
         "BarWidth  $resolutionx$\nBarHueColor 255\n"},
        {"an event command", [](TaskbarRecords& r) { r.events.onRemove = "!Bang"; }, "BarOnRightClickButton .menu\n",
         "BarOnRightClickButton .menu\nBarOnRemove !Bang\n"},
        {"the removal list", [](TaskbarRecords& r) { r.main.removeList += "\r\nBar .none \"Shell\""; },
         "Bar \"Calc\" .none\n", "Bar \"Calc\" .none\nBar .none \"Shell\"\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(taskbarSavedBack(kHandTaskbar, c.change), replaced(kHandTaskbar, c.from, c.to)) << c.what;
    }
    // Nothing changed: the same bytes.
    EXPECT_EQ(taskbarSavedBack(kHandTaskbar, [](TaskbarRecords&) {}), kHandTaskbar);
}

TEST(BlockEdit, OneFieldEditedInAHandEditedLabelChangesOnlyItsLine) {
    // Written in the taskbar mode (no hooks), then edited by hand: LF ends, a comment, the height
    // before the width.
    const std::string label = joined({"; ----------------Label Main Settings----------------", "SunX \"1\"",
                                      "SunY \"2\"", "; keep me", "SunHeight \"\"", "SunWidth \"\"", "SunImage \"\"",
                                      "; ----------------Label Text Settings----------------", "SunText \"Hi\"",
                                      "; ----------------Label Event Settings----------------", "", "", "", ""},
                                     "\n");
    const std::string file = "*Label Moon\r\n" + label;
    struct Case {
        const char* what;
        std::function<void(LabelRecords&)> change;
        std::string from, to;
    };
    const Case cases[] = {
        {"a value", [](LabelRecords& r) { r.main.x = "5"; }, "SunX \"1\"\n", "SunX \"5\"\n"},
        {"a value after a comment", [](LabelRecords& r) { r.main.width = "64"; }, "SunWidth \"\"\n",
         "SunWidth \"64\"\n"},
        {"a text", [](LabelRecords& r) { r.text.text = "Ho"; }, "SunText \"Hi\"\n", "SunText \"Ho\"\n"},
    };
    for (const Case& c : cases) {
        const std::string saved = labelSavedBack(file, c.change);
        EXPECT_EQ(saved, replaced(file, c.from, c.to)) << c.what;
        EXPECT_EQ(saved.find(";Modules Hook"), std::string::npos) << c.what;
    }
}

// Damaged blocks: saved three times in a row (the first with a change), the second and third
// saves write what the first wrote.
TEST(BlockEdit, SavingADamagedBlockAgainChangesNothing) {
    const std::string noImageHeading =
        replaced(kHandTaskbar, "; --------------Taskbar Image Settings--------------\n", "");
    std::string file = noImageHeading;
    const ConfigBlock block = findConfigBlocks(file).front();
    const TaskbarReadResult read = readTaskbarBlock(file, block);
    TaskbarRecords records = read.records;
    records.main.x = "9";
    LoadedBlock loaded;
    loaded.kind = ConfigBlockKind::Taskbar;
    loaded.blockText = file.substr(block.begin, block.end - block.begin);
    loaded.written = buildTaskbarText(read.records);
    std::string first;
    for (int save = 0; save < 3; ++save) {
        const std::string written = buildTaskbarText(records);
        const std::optional<std::string> text = loadedBlockAfter(loaded, written);
        ASSERT_TRUE(text);
        const std::optional<ConfigBlock> at =
            locateConfigBlock(file, ConfigBlockKind::Taskbar, loaded.blockText, block.firstLine);
        ASSERT_TRUE(at) << "save " << save;
        file = savedBack(file, *at, *text);
        loaded.blockText = *text;
        loaded.written = written;
        if (save == 0) first = file;
        EXPECT_EQ(file, first) << "save " << save;
    }
    EXPECT_EQ(first, replaced(noImageHeading, "BarX 0\n", "BarX 9\n"));

    // Loading the saved file anew and saving it unchanged gives it back, with or without a change
    // the first time, for a label without its ghosting line or its configuration-file line too.
    const std::string desktopLabel = joined({"; ----------------Label Main Settings----------------", "SunX \"1\"",
                                             "SunY \"2\"", "SunWidth \"\"", "SunHeight \"\"", "SunImage \"\"",
                                             "; ----------------Desktop Settings----------------", "", "", "", ""},
                                            "\r\n");
    for (const std::string& damaged : {noImageHeading, desktopLabel}) {
        const bool isLabel = damaged == desktopLabel;
        std::string saved = damaged;
        for (int save = 0; save < 3; ++save) {
            const std::string again =
                isLabel ? labelSavedBack(saved, [](LabelRecords&) {}) : taskbarSavedBack(saved, [](TaskbarRecords&) {});
            EXPECT_EQ(again, damaged) << save;
            saved = again;
        }
    }
}

// A taskbar whose list ends in empty lines, and a list with a line typed by hand: the block holds
// every line of the list, and saving it back, changed elsewhere, keeps the list as it stands.
TEST(BlockEdit, RemovalListsKeepEveryLine) {
    const std::string head = "; --------------Taskbar Settings--------------\r\n";
    TaskbarRecords records;
    records.main.removeList = "Strand \"A\" .none\r\n\r\n";
    const std::string emptyEnd = buildTaskbarText(records) + "*Script after\r\n";
    records.main.removeList = "Strand \"A\" .none\r\nmy own line\r\n; a note\r\nStrand .none \"B\"";
    const std::string typed = buildTaskbarText(records) + "*Script after\r\n";
    for (const std::string& file : {emptyEnd, typed}) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(file.substr(blocks[0].end), "*Script after\r\n");
        const TaskbarReadResult read = readTaskbarBlock(file, blocks[0]);
        EXPECT_EQ(buildTaskbarText(read.records) + "*Script after\r\n", file);
        EXPECT_EQ(taskbarSavedBack(file, [](TaskbarRecords& r) { r.main.x = "3"; }),
                  replaced(file, "StrandX 0\r\n", "StrandX 3\r\n"));
    }
}

// `text` with every CR LF made LF alone, as an editor might save it.
std::string withLf(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// Random blocks of this tool in every mode: a random edit of the records, applied line by line to
// the block as written, gives the writer's text for the edited records exactly; applied to the
// block with LF line ends, the same text with LF line ends.
TEST(BlockEdit, RandomEditsOfWrittenBlocksGiveTheWritersText) {
    corvid::testing::RecordGenerator generator(0xB10CED17);
    std::size_t lfCases = 0;
    for (std::size_t i = 0; i < 600; ++i) {
        const std::string_view mode = kModuleModes[i % kModuleModes.size()].name;
        const LabelRecords a = generator.labelRecords();
        LabelRecords b = generator.labelRecords();
        b.main.labelName = a.main.labelName;
        const std::string before = buildLabelText(mode, a);
        const std::string after = buildLabelText(mode, b);
        const std::optional<std::string> edited = editLoadedBlock(ConfigBlockKind::Label, before, before, after);
        ASSERT_TRUE(edited) << i;
        ASSERT_EQ(*edited, after) << "case " << i << ", mode " << mode;
        // Texts holding a CR of their own are left out: LF alone would not tell their lines.
        if (withLf(before).find('\r') == std::string::npos && withLf(after).find('\r') == std::string::npos) {
            ++lfCases;
            const std::optional<std::string> lf =
                editLoadedBlock(ConfigBlockKind::Label, withLf(before), before, after);
            ASSERT_TRUE(lf) << i;
            ASSERT_EQ(*lf, withLf(after)) << "LF case " << i << ", mode " << mode;
        }

        const TaskbarRecords ta = generator.taskbarRecords();
        TaskbarRecords tb = generator.taskbarRecords();
        tb.main.taskbarName = ta.main.taskbarName;
        const std::string tbefore = buildTaskbarText(ta);
        const std::string tafter = buildTaskbarText(tb);
        const std::optional<std::string> tedited = editLoadedBlock(ConfigBlockKind::Taskbar, tbefore, tbefore, tafter);
        ASSERT_TRUE(tedited) << i;
        ASSERT_EQ(*tedited, tafter) << "taskbar case " << i;
        // A comment of the user's before the event heading stays there.
        const std::string events = "; --------------Taskbar Event Settings--------------\r\n";
        const auto commented = [&events](std::string text) { return text.insert(text.find(events), "; my note\r\n"); };
        const std::optional<std::string> kept =
            editLoadedBlock(ConfigBlockKind::Taskbar, commented(tbefore), tbefore, tafter);
        ASSERT_TRUE(kept) << i;
        ASSERT_EQ(*kept, commented(tafter)) << "commented taskbar case " << i;
    }
    EXPECT_GT(lfCases, 300u);
}

} // namespace
