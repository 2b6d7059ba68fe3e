// Blocks edited by hand in a text editor, each edit changing no setting: the block is still listed
// where it stands, every setting is read as written, and changing one setting rewrites that
// setting's line alone, in place, in the writer's form and with its own line end.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "reader/BlockEdit.h"
#include "reader/ConfigBlocks.h"
#include "reader/ConfigLines.h"
#include "reader/LabelFileReader.h"
#include "reader/LoadedBlocks.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::readFirstLabel;
using corvid::testing::readFirstTaskbar;

// `text` with `from` (which stands in it once) replaced by `to`.
std::string replacedOnce(std::string text, std::string_view from, std::string_view to) {
    // Gives back the text unchanged when `from` is missing, after recording a failure. The checks
    // are EXPECT and not ASSERT because a fatal gtest assertion can only be used in a function
    // returning void.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return text;
    // A second match would leave it open which line the user edited, so each pattern must be
    // unique in the text it is applied to. That is why some patterns carry a line end or a piece
    // of the neighbouring line, such as the dashes before "SunX".
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
}

// Turns every CR LF into a bare LF, while a CR with no LF after it stays.
std::string withLf(std::string text) {
    // After the erase, `at` points to the LF that followed the CR, so the search can go on from
    // the same place. In "a\r\nb" the match is at 1, the text becomes "a\nb", and the next search
    // starts at the LF.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

constexpr std::string_view kBefore = "*Script before\r\n";
// Starts with a comment and an empty line, the same kinds of line the edits put inside a block.
// The checks on the block's end thus also prove that formatting lines after the last setting are
// not taken into the block.
constexpr std::string_view kAfter = "; after the block\r\n\r\n*Script after\r\n";

// `changedFrom` is searched in the block after the hand edit, so it must show the line with the
// user's blanks and line end. `changedTo` is the same line in the writer's form, but still with
// the user's line end.
struct HandEdit {
    const char* what;
    std::function<std::string(const std::string&)> edit; // the block as the user leaves it
    std::string changedFrom, changedTo;                  // the one line a changed setting rewrites
};

// The strings are taken by value and `from` and `to` are copied into the lambda, because the
// stored function runs long after this call has returned.
HandEdit replacing(const char* what, std::string from, std::string to, std::string changedFrom, std::string changedTo) {
    return {what, [from, to](const std::string& block) { return replacedOnce(block, from, to); },
            std::move(changedFrom), std::move(changedTo)};
}

// The one block of `kind` in `file`, checked to stand where the edited block stands.
std::optional<ConfigBlock> listedBlock(const std::string& file, ConfigBlockKind kind, const std::string& block,
                                       const std::string& name) {
    // None or several blocks give nullopt, which the caller must check before reading. A wrong
    // name, kind or position is only recorded as a failure, and the block is still returned so
    // that the later checks run too.
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    if (blocks.size() != 1) return std::nullopt;
    const ConfigBlock& b = blocks.front();
    EXPECT_EQ(b.kind, kind);
    EXPECT_EQ(b.name, name);
    EXPECT_EQ(b.begin, kBefore.size());
    EXPECT_EQ(b.end, kBefore.size() + block.size());
    EXPECT_EQ(b.firstLine, 2u);
    // Lines the user added count as lines of the block, so the count comes from the edited text
    // and not from the writer's.
    EXPECT_EQ(b.lineCount, splitConfigLines(block).size());
    return b;
}

// A setting the reader failed to recognise would turn up among the kept lines, so only comments,
// empty lines and the like may be there.
void expectOnlyFormattingKept(const std::vector<KeptLine>& kept) {
    for (const KeptLine& line : kept)
        EXPECT_TRUE(isFormattingLine(line.text))
            << "line " << line.lineNumber << " taken for no setting: " << line.text;
}

// The values are ones the edit patterns name literally, such as SunX "10" and Font "Tahoma".
// Changing one here means changing the patterns and the expected lines in the cases as well.
LabelRecords sunLabel() {
    LabelRecords r;
    r.main.labelName = "Sun";
    r.main.x = "10";
    r.main.y = "20";
    r.main.width = "200";
    r.main.height = "30";
    r.main.image = "sun.bmp";
    r.text.text = "Hi";
    r.desktop.setDesktop = 1;
    r.desktop.font = "Tahoma";
    return r;
}

TEST(HandEdits, LabelsOfEveryModeAreListedReadAndEditedLineByLine) {
    // Used mostly where the hand edit touches some other line: the width line is rewritten, and
    // the user's comment, empty line or blanks elsewhere must survive the save.
    const auto setWidth = [](LabelRecords& r) { r.main.width = "64"; };
    // `change` must alter the very setting whose line `hand` names in changedFrom and changedTo.
    // Nothing but the final comparison ties the two together.
    struct Case {
        std::string_view mode;
        HandEdit hand;
        std::function<void(LabelRecords&)> change;
    };
    // Where the edited line is also the changed one, its odd blanks go: SunWidth, a tab and "200"
    // becomes SunWidth, one space and "64". Where another line changes, the blanks stay, as with
    // the spaced AutoCreate line. In the LF cases the rewritten line ends in LF as before,
    // although the writer itself uses CR LF.
    const Case cases[] = {
        {"Quill",
         replacing("a comment between X and Y", "SunX \"10\"\r\n", "SunX \"10\"\r\n; moved left\r\n",
                   "SunWidth \"200\"\r\n", "SunWidth \"64\"\r\n"),
         setWidth},
        {"Quill",
         replacing("an empty line between X and Y", "SunX \"10\"\r\n", "SunX \"10\"\r\n\r\n", "SunWidth \"200\"\r\n",
                   "SunWidth \"64\"\r\n"),
         setWidth},
        {"Quill",
         replacing("a comment right after the heading", "---\r\nSunX", "---\r\n  ; the clock\r\nSunX",
                   "SunWidth \"200\"\r\n", "SunWidth \"64\"\r\n"),
         setWidth},
        {"Quill",
         replacing("X and Y swapped", "SunX \"10\"\r\nSunY \"20\"\r\n", "SunY \"20\"\r\nSunX \"10\"\r\n",
                   "SunX \"10\"\r\n", "SunX \"11\"\r\n"),
         [](LabelRecords& r) { r.main.x = "11"; }},
        {"Quill",
         replacing("width and height swapped", "SunWidth \"200\"\r\nSunHeight \"30\"\r\n",
                   "SunHeight \"30\"\r\nSunWidth \"200\"\r\n", "SunWidth \"200\"\r\n", "SunWidth \"64\"\r\n"),
         setWidth},
        {"Quill",
         replacing("a tab between key and value", "SunWidth \"200\"", "SunWidth\t\"200\"", "SunWidth\t\"200\"\r\n",
                   "SunWidth \"64\"\r\n"),
         setWidth},
        {"Quill",
         replacing("spaces between key and value", "SunImage \"sun.bmp\"", "SunImage    \"sun.bmp\"",
                   "SunImage    \"sun.bmp\"\r\n", "SunImage \"moon.bmp\"\r\n"),
         [](LabelRecords& r) { r.main.image = "moon.bmp"; }},
        {"Quill",
         replacing("blanks after the closing quote", "SunX \"10\"", "SunX \"10\" \t ", "SunX \"10\" \t \r\n",
                   "SunX \"11\"\r\n"),
         [](LabelRecords& r) { r.main.x = "11"; }},
        {"Quill",
         replacing("blanks before a key", "SunText \"Hi\"", "  \tSunText \"Hi\"", "  \tSunText \"Hi\"\r\n",
                   "SunText \"Ho\"\r\n"),
         [](LabelRecords& r) { r.text.text = "Ho"; }},
        {"Quill",
         replacing("spaces before a desktop value", "Font \"Tahoma\"", "Font   \"Tahoma\"", "Font   \"Tahoma\"\r\n",
                   "Font \"Verdana\"\r\n"),
         [](LabelRecords& r) { r.desktop.font = "Verdana"; }},
        {"Quill",
         replacing("blanks around a switch word", "AutoCreate True", "  AutoCreate   True ", "SunWidth \"200\"\r\n",
                   "SunWidth \"64\"\r\n"),
         setWidth},
        {"Mural",
         replacing("a comment between width and height", "SunWidth \"200\"\r\n",
                   "SunWidth \"200\"\r\n; as tall as the bar\r\n", "SunHeight \"30\"\r\n", "SunHeight \"32\"\r\n"),
         [](LabelRecords& r) { r.main.height = "32"; }},
        {"Mural",
         replacing("a tab before a key and after a value", "SunY \"20\"", "\tSunY \"20\"\t", "\tSunY \"20\"\t\r\n",
                   "SunY \"21\"\r\n"),
         [](LabelRecords& r) { r.main.y = "21"; }},
        {"Strand",
         replacing("image and height swapped, one of them spaced", "SunHeight \"30\"\r\nSunImage \"sun.bmp\"\r\n",
                   "SunImage  \"sun.bmp\"\r\nSunHeight \"30\"\r\n", "SunImage  \"sun.bmp\"\r\n",
                   "SunImage \"moon.bmp\"\r\n"),
         [](LabelRecords& r) { r.main.image = "moon.bmp"; }},
        {"Mural",
         {"LF line ends", [](const std::string& block) { return withLf(block); }, "SunX \"10\"\n", "SunX \"11\"\n"},
         [](LabelRecords& r) { r.main.x = "11"; }},
        {"Quill",
         replacing("mixed line ends", "SunX \"10\"\r\nSunY \"20\"\r\n", "SunX \"10\"\nSunY \"20\"\r\n", "SunX \"10\"\n",
                   "SunX \"11\"\n"),
         [](LabelRecords& r) { r.main.x = "11"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand.what) + ", mode " + std::string(c.mode));
        LabelRecords written = sunLabel();
        if (c.mode == "Strand") written.desktop = {};
        const std::string original = buildLabelText(c.mode, written);
        const std::string block = c.hand.edit(original);
        // An edit that changed nothing would let the case pass without testing anything. A failed
        // ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_NE(block, original);
        const std::string file = std::string(kBefore) + block + std::string(kAfter);

        const std::optional<ConfigBlock> listed = listedBlock(file, ConfigBlockKind::Label, block, "Sun");
        ASSERT_TRUE(listed);

        // The yardstick is the unedited text read back, not `written`, so that only the effect of
        // the hand edit is measured. The literal checks below catch the case where both reads lose
        // the same setting.
        const LabelReadResult asWritten = *readFirstLabel(original);
        const LabelReadResult read = readLabelBlock(file, *listed);
        EXPECT_EQ(read.mode, asWritten.mode);
        EXPECT_TRUE(read.records == asWritten.records);
        EXPECT_EQ(read.records.main.x, "10");
        EXPECT_EQ(read.records.main.width, "200");
        EXPECT_EQ(read.records.main.image, "sun.bmp");
        EXPECT_EQ(read.records.main.solidPainting, 0) << "the image line was missed";
        expectOnlyFormattingKept(read.keptLines);

        // Saving unchanged: the same bytes; one setting changed: its line alone.
        const std::string_view mode = labelModeFor(read);
        // Built from what was read, not from the file, so it holds none of the user's formatting.
        // It and the text of the changed records differ only by the change, while `block` supplies
        // the bytes to be kept.
        const std::string before = buildLabelText(mode, read.records);
        EXPECT_EQ(editLoadedBlock(ConfigBlockKind::Label, block, before, before), block);
        LabelRecords changed = read.records;
        c.change(changed);
        const std::optional<std::string> saved =
            editLoadedBlock(ConfigBlockKind::Label, block, before, buildLabelText(mode, changed));
        ASSERT_TRUE(saved);
        // Compares the whole block, so any other byte that moved fails the case. The line to be
        // changed must also stand in the block exactly once.
        EXPECT_EQ(*saved, replacedOnce(block, c.hand.changedFrom, c.hand.changedTo));
    }
}

TEST(HandEdits, ATaskbarIsListedReadAndEditedLineByLine) {
    const auto setX = [](TaskbarRecords& r) { r.main.x = "7"; };
    struct Case {
        HandEdit hand;
        std::function<void(TaskbarRecords&)> change;
    };
    // The first case parts the heading from the name line with a comment and an empty line, and
    // both must still belong to one block. In the swapped case the Y line, now standing first, is
    // the one changed, so it must be rewritten where it stands and not moved back.
    const Case cases[] = {
        {replacing("a comment between heading and name", "--\r\n*Strand Bar", "--\r\n; my bar\r\n\r\n*Strand Bar",
                   "BarX 0\r\n", "BarX 7\r\n"),
         setX},
        {replacing("a comment between X and Y", "BarX 0\r\n", "BarX 0\r\n; left edge\r\n", "BarX 0\r\n", "BarX 7\r\n"),
         setX},
        {replacing("an empty line between two flags", "BarShowIcon\r\n", "BarShowIcon\r\n\r\n", "BarX 0\r\n",
                   "BarX 7\r\n"),
         setX},
        {replacing("X and Y swapped", "BarX 0\r\nBarY 0\r\n", "BarY 0\r\nBarX 0\r\n", "BarY 0\r\n", "BarY 9\r\n"),
         [](TaskbarRecords& r) { r.main.y = "9"; }},
        {replacing("blanks before a key", "BarHeight 32", "  BarHeight 32", "  BarHeight 32\r\n", "BarHeight 40\r\n"),
         [](TaskbarRecords& r) { r.main.height = "40"; }},
        {replacing("blanks before the name line and after a flag", "*Strand Bar\r\nBarShowTooltip\r\n",
                   " *Strand Bar\r\nBarShowTooltip  \r\n", "BarX 0\r\n", "BarX 7\r\n"),
         setX},
        {replacing("a tab before a per-state key", "BarIconX 0", "\tBarIconX 0", "\tBarIconX 0\r\n", "BarIconX 4\r\n"),
         [](TaskbarRecords& r) { r.icons.sets[0].iconX = "4"; }},
        {{"LF line ends", [](const std::string& block) { return withLf(block); }, "BarX 0\n", "BarX 7\n"}, setX},
    };
    // Only the name is set, so values such as BarX 0 and BarHeight 32 in the cases are the
    // defaults of the records. A changed default would break the patterns.
    TaskbarRecords written;
    written.main.taskbarName = "Bar";
    const std::string original = buildTaskbarText(written);
    const TaskbarReadResult asWritten = *readFirstTaskbar(original);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand.what);
        const std::string block = c.hand.edit(original);
        const std::string file = std::string(kBefore) + block + std::string(kAfter);
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].name, "Bar");
        EXPECT_EQ(blocks[0].begin, kBefore.size());
        EXPECT_EQ(blocks[0].end, kBefore.size() + block.size());

        const TaskbarReadResult read = readTaskbarBlock(file, blocks[0]);
        EXPECT_TRUE(read.records == asWritten.records);
        expectOnlyFormattingKept(read.keptLines);

        // Cut out by the listed bounds, so the edit works on the bytes those bounds select. The
        // expected text is derived from the same piece, which leaves wrong bounds to be caught by
        // the begin and end checks above.
        const std::string blockText = file.substr(blocks[0].begin, blocks[0].end - blocks[0].begin);
        const std::string before = buildTaskbarText(read.records);
        TaskbarRecords changed = read.records;
        c.change(changed);
        const std::optional<std::string> saved =
            editLoadedBlock(ConfigBlockKind::Taskbar, blockText, before, buildTaskbarText(changed));
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, replacedOnce(blockText, c.hand.changedFrom, c.hand.changedTo));
    }
}

} // namespace
