// Reading single blocks: lines no field holds are kept in place and reported, fields behind gates
// get the values that write the same lines, and the mode is worked out from what the block shows.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::readFirstLabel;
using corvid::testing::readFirstTaskbar;
using corvid::testing::savedBack;

// Puts "\r\n" after each line, the last one included, so an empty string in the list stands for an
// empty line. The four "" at the end of a label below thus give the four empty lines that close
// its block.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// The headings have to match the written ones byte for byte, since the tests compare whole blocks.
// Where no hooks come first, the main heading is also the line the block begins with.
const std::string kMainHeading = "; ----------------Label Main Settings----------------";
const std::string kTextHeading = "; ----------------Label Text Settings----------------";

// A ghosted label "Note" with lines of the user's own among its lines, after one line of the user's.
std::string noteFile(std::string_view x) {
    return crlf({"; mine", kMainHeading}) + "NoteX \"" + std::string(x) + "\"\r\n" +
           crlf({"NoteY \"2\"", "NoteWidth \"\"", "NoteHeight \"\"", "; my own note", "NoteImage \"\"",
                 "NoteImageMode \"stretch\"", "NoteBlink 1", "NoteX \"9\"", "NoteGhosted", kTextHeading,
                 "NoteText \"Hi\"", "", "", "", ""});
}

TEST(ReadBack, LinesNoFieldHoldsAreKeptInPlaceAndReported) {
    const std::string file = noteFile("1");
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].firstLine, 2u);
    LabelReadResult read = readLabelBlock(file, blocks[0]);

    // A comment, a default value written by hand, an unknown key and a second X line.
    const std::pair<std::size_t, std::string_view> kept[] = {
        {7, "; my own note"}, {9, "NoteImageMode \"stretch\""}, {10, "NoteBlink 1"}, {11, "NoteX \"9\""}};
    // A wrong count has to stop the test here, as the loop indexes the kept lines by the expected
    // ones.
    ASSERT_EQ(read.keptLines.size(), std::size(kept));
    for (std::size_t k = 0; k < std::size(kept); ++k) {
        EXPECT_EQ(read.keptLines[k].lineNumber, kept[k].first);
        EXPECT_EQ(read.keptLines[k].text, kept[k].second);
    }
    // The first X line fills the field; the second one, with "9", must not overwrite it and is
    // kept instead.
    EXPECT_EQ(read.records.main.x, "1");
    // The label is ghosted, and no mode writes hooks for such a label, so Quill, the first label
    // mode, writes the same lines.
    EXPECT_EQ(read.mode, kModeQuill);
    // The block is the last thing in the file, so the text from its beginning to the end of the
    // file is the whole block.
    const std::string block = file.substr(blocks[0].begin);
    // A read can be exact with lines kept: the records and the kept lines together give the
    // block's bytes again.
    EXPECT_TRUE(read.exact);
    EXPECT_EQ(labelBlockText(read.mode, read.records, read.keptLines), block);

    // A changed field: its own line changes, the kept lines stay where they stood.
    read.records.main.x = "5";
    EXPECT_EQ(savedBack(file, blocks[0], labelBlockText(read.mode, read.records, read.keptLines)), noteFile("5"));

    // The image line they followed is no longer written: they follow the nearest line before it.
    read.records.main.solidPainting = 1;
    read.records.main.paintNormal = 0;
    read.records.main.bevelSize = "1";
    EXPECT_EQ(labelBlockText(read.mode, read.records, read.keptLines),
              crlf({kMainHeading, "NoteX \"5\"", "NoteY \"2\"", "NoteWidth \"\"", "NoteHeight \"\"", "; my own note",
                    "NoteImageMode \"stretch\"", "NoteBlink 1", "NoteX \"9\"", "NoteGhosted", kTextHeading,
                    "NoteText \"Hi\"", "", "", "", ""}));
}

TEST(ReadBack, TaskbarLinesNoFieldHoldsAreKeptAndReported) {
    // No line declares a name for this taskbar, so its keys start with "Strand" itself. The block
    // begins on the first line of the text, which lets the last check compare the text as a whole.
    const std::string text = crlf({"; --------------Taskbar Settings--------------",
                                   "StrandShowTooltip",
                                   "StrandX 0",
                                   "StrandY 0",
                                   "StrandImage ",
                                   "StrandHeight 32",
                                   "StrandWidth $resolutionx$",
                                   "StrandButtonDirection .right",
                                   "StrandShowIcon",
                                   "StrandShowText",
                                   "StrandGlow 1",
                                   "; --------------Taskbar Image Settings--------------",
                                   "StrandButtonImage ",
                                   "StrandActiveButtonImage a.bmp",
                                   "; --------------Taskbar Icon Settings--------------",
                                   "StrandIconX 0",
                                   "StrandIconY 0",
                                   "; --------------Taskbar Font Settings--------------",
                                   "; --------------Taskbar Event Settings--------------",
                                   "StrandOnLeftClickButton .select",
                                   "StrandOnMiddleClickButton .none",
                                   "StrandOnRightClickButton .menu",
                                   "; --------------Taskbar Remove Settings--------------",
                                   "Mural .none \"Shell_TrayWnd\"",
                                   ""});
    const std::optional<TaskbarReadResult> read = readFirstTaskbar(text);
    ASSERT_TRUE(read);
    // An unknown key, and a line naming a state while the lines above it serve all buttons.
    ASSERT_EQ(read->keptLines.size(), 2u);
    EXPECT_EQ(read->keptLines[0].lineNumber, 11u);
    EXPECT_EQ(read->keptLines[0].text, "StrandGlow 1");
    EXPECT_EQ(read->keptLines[1].lineNumber, 14u);
    EXPECT_EQ(read->keptLines[1].text, "StrandActiveButtonImage a.bmp");
    // StrandButtonImage names no state, so one image serves all buttons, even with an empty value.
    // The state-named line after it goes into no record: sets[1] stays empty and a.bmp lives on in
    // the kept line.
    EXPECT_EQ(read->records.images.oneImageForAll, 1);
    EXPECT_EQ(read->records.images.sets[1].image, "");
    // The list keeps the line end of its last line, but the empty line that closes the block is
    // not part of it: the text ends in two line ends and the list in one.
    EXPECT_EQ(read->records.main.removeList, "Mural .none \"Shell_TrayWnd\"\r\n");
    EXPECT_TRUE(read->exact);
    EXPECT_EQ(taskbarBlockText(read->records, read->keptLines), text);
}

// A field without a line still needs a value, and it has to be one that writes no line again; any
// other would add a line on the next save.
TEST(ReadBack, AbsentLinesGiveTheValuesThatLeaveThemOut) {
    // A taskbar without a direction line and without its switches, sections or state-named lines.
    const std::string taskbar =
        crlf({"; --------------Taskbar Settings--------------", "*Strand Dock", "DockX 0", "DockY 0", "DockImage ",
              "DockHeight 32", "DockWidth $resolutionx$", "; --------------Taskbar Image Settings--------------",
              "; --------------Taskbar Event Settings--------------", "DockOnLeftClickButton .select",
              "DockOnMiddleClickButton .none", "DockOnRightClickButton .menu", "DockActiveFontColor FFFFFF",
              "; --------------Taskbar Remove Settings--------------", ""});
    const std::optional<TaskbarReadResult> bar = readFirstTaskbar(taskbar);
    ASSERT_TRUE(bar);
    // ".right" has a line of its own in the taskbar above, so a missing direction line is read as
    // ".left".
    EXPECT_EQ(bar->records.main.buttonDirection, ".left");
    EXPECT_EQ(bar->records.main.showTooltip, 0);
    EXPECT_EQ(bar->records.main.showIcon, 0);
    EXPECT_EQ(bar->records.main.showText, 0);
    // The image heading stands there with no image line under it. One image for all buttons would
    // write its line even when empty, as StrandButtonImage shows above, so that switch has to be
    // off, and `useNormal` with it.
    EXPECT_EQ(bar->records.images.oneImageForAll, 0);
    EXPECT_EQ(bar->records.images.useNormal, 0);
    EXPECT_EQ(bar->keptLines.size(), 1u); // the font line stands in the event section
    EXPECT_TRUE(bar->exact);

    // A painted label without colour or bevel lines: no normal colours, bevel size "1".
    const std::string painted = crlf(
        {kMainHeading, "PX \"\"", "PY \"\"", "PWidth \"\"", "PHeight \"\"", "PGhosted", kTextHeading, "", "", "", ""});
    const std::optional<LabelReadResult> p = readFirstLabel(painted);
    ASSERT_TRUE(p);
    // An unpainted label writes its image line even when the image is empty, so a missing one
    // means solid painting. Bevel size "1" is the value that writes no line, while "0" has one, as
    // in the painted case further down.
    EXPECT_EQ(p->records.main.solidPainting, 1);
    EXPECT_EQ(p->records.main.paintNormal, 0);
    EXPECT_EQ(p->records.main.bevelSize, "1");
    EXPECT_TRUE(p->exact);
}

// A label text with the hooks block (no hooks ticked) and "Label" as its name.
std::string hookedLabel(bool labelLine, std::initializer_list<std::string_view> mainLines) {
    // The hooks block stands before the main heading, and the "*Label" line is its last line if
    // `labelLine` asks for it. The caller's `mainLines` follow the four place and size lines and
    // decide whether the label has an image or is painted.
    std::string text = crlf({"", "", ";Modules Hook", ""});
    if (labelLine) text += "*Label Label\r\n";
    text += crlf({kMainHeading, "LabelX \"\"", "LabelY \"\"", "LabelWidth \"\"", "LabelHeight \"\""});
    for (std::string_view line : mainLines)
        text += std::string(line) + "\r\n";
    return text + crlf({kTextHeading, "; ----------------Label Event Settings----------------", "", "", "", ""});
}

TEST(ReadBack, TheLabelLineOfTheHooksTellsAlphaMapAndHooking) {
    struct Case {
        const char* what;
        std::string text;
        int alphaMap;
        int hookIntoBox;
    };
    // A "*Label" line means that neither switch is on. Where it is missing, one of the two has
    // left it out: an AlphaMap line tells of the alpha map, and an image label without that line
    // is taken as hooked into a box.
    const Case cases[] = {
        {"stands alone", hookedLabel(true, {"LabelImage \"\""}), 0, 0},
        {"hooked into a box", hookedLabel(false, {"LabelImage \"\""}), 0, 1},
        {"alpha map", hookedLabel(false, {"LabelImage \"\"", "LabelAlphaMap"}), 1, 0},
        // Painted: no "AlphaMap" line; a moving line shows the label is not hooked.
        {"painted alpha map", hookedLabel(false, {"LabelSolidPaintingBevelSize 0", "LabelMoveable "}), 1, 0},
    };
    for (const Case& c : cases) {
        const std::optional<LabelReadResult> read = readFirstLabel(c.text);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->records.main.alphaMap, c.alphaMap) << c.what;
        EXPECT_EQ(read->records.hook.hookIntoBox, c.hookIntoBox) << c.what;
        EXPECT_TRUE(read->exact) << c.what;
    }
}

TEST(ReadBack, ModeIsWorkedOutFromTheSectionsPresent) {
    struct Case {
        const char* what;
        std::string_view writtenIn;
        int ghosted, setDesktop, useShortcut2;
        std::string_view expected;
    };
    // `writtenIn` and `expected` differ where several modes write the same text for these records.
    // A light label without a desktop reads as Quill for that reason. Ghosted labels have no hooks
    // to go by, so the other sections decide: the light modes drop the shortcuts, so
    // QuillLightMural gives way to Mural once the shortcut section is there.
    const Case cases[] = {
        {"hooks only", kModeQuill, 0, 0, 0, kModeQuill},
        {"hooks only, light", kModeQuillLight, 0, 0, 0, kModeQuill},
        {"hooks and the Quill desktop", kModeQuill, 0, 1, 0, kModeQuill},
        {"hooks and the Mural desktop", kModeQuillLightMural, 0, 1, 0, kModeQuillLightMural},
        {"Mural desktop, no hooks", kModeMural, 0, 1, 0, kModeMural},
        {"Mural desktop and shortcuts", kModeMural, 0, 1, 1, kModeMural},
        {"no hooks, no desktop", kModeStrand, 0, 0, 0, kModeStrand},
        {"ghosted", kModeStrand, 1, 0, 0, kModeQuill},
        {"ghosted, Mural desktop", kModeMural, 1, 1, 0, kModeQuillLightMural},
        {"ghosted, Mural desktop and shortcuts", kModeMural, 1, 1, 1, kModeMural},
    };
    for (const Case& c : cases) {
        LabelRecords records;
        records.main.ghosted = c.ghosted;
        records.desktop.setDesktop = c.setDesktop;
        records.shortcuts.useShortcut2 = c.useShortcut2;
        const std::optional<LabelReadResult> read = readFirstLabel(buildLabelText(c.writtenIn, records));
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->mode, c.expected) << c.what;
        // The mode named need not be the one the text was written in, but the block must still
        // come out the same.
        EXPECT_TRUE(read->exact) << c.what;
    }
}

TEST(ReadBack, ListsKeepTheirLastLineEndOrItsLack) {
    // Equal lines of a list, next to each other or not, are each matched with one written line.
    for (const std::string list :
         {"a\r\nb\r\n", "a\r\nb", "\r\n\r\n", "", "a\r\n\r\n\r\n\r\n", "a\r\nb\r\na\r\na\r\nb\r\nb"}) {
        LabelRecords records;
        // Two of the lists have a switch, turned on here so that they are written. The same list
        // goes into three places of one label, so equal lines also stand in different sections and
        // must not be mixed up.
        records.regions.useLabelRegions = 1;
        records.regions.regionList = list;
        records.shortcuts.useShortcut2 = 1;
        records.shortcuts.shortcutList = list;
        records.hook.hookedLabels = list;
        const std::optional<LabelReadResult> read = readFirstLabel(buildLabelText(kModeQuill, records));
        ASSERT_TRUE(read);
        // "a\r\nb" and "a\r\nb\r\n" are different values and must stay so, and "\r\n\r\n" is a
        // list of two empty lines, not an empty list.
        EXPECT_EQ(read->records.regions.regionList, list);
        EXPECT_EQ(read->records.shortcuts.shortcutList, list);
        EXPECT_EQ(read->records.hook.hookedLabels, list);
        // If a line were matched with the wrong partner, another one would be left over and turn
        // up here as kept.
        EXPECT_TRUE(read->keptLines.empty());
        EXPECT_TRUE(read->exact);
    }
}

} // namespace
