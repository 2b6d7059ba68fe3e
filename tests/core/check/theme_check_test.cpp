// The check of a theme file: one faulty line of each kind, with the exact lines `--check` prints for
// it, and the lines that look odd but are sound, which must check without a warning.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleMode.h"
#include "check/ThemeCheck.h"
#include "label/LabelSettingsWriter.h"
#include "reader/ConfigLines.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace {

using namespace corvid;

// Answers file lookups from a fixed set instead of the disk. The match is an exact string
// comparison, so a path counts as there only in the form the check asks for: folder and name
// joined, with forward slashes.
class FakeFiles : public FileLookup {
public:
    explicit FakeFiles(std::set<std::string> paths) : paths_(std::move(paths)) {}
    bool exists(const std::string& path) const override { return paths_.count(path) > 0; }

private:
    std::set<std::string> paths_;
};

// The folder the theme is taken to lie in. It has no slash at its end, yet "clock.bmp" and
// "$themedir$bar.bmp" both have to be looked up as entries directly below it, such as
// "/themes/blue/bar.bmp".
constexpr std::string_view kFolder = "/themes/blue";

// The label that the tests damage. Its values turn up as whole lines in the tables below, for
// example fontHeight "12" as ClockFontHeight "12", so a value changed here must be changed there
// too, or `replaced` no longer finds its line.
LabelRecords clockLabel(std::string name = "Clock") {
    LabelRecords r;
    r.main.labelName = std::move(name);
    r.main.x = "10";
    r.main.y = "20";
    r.main.image = "clock.bmp";
    r.main.imageLeftEdge = "4";
    r.main.hueColor = "FF0000";
    r.main.transparencyMode = "fake";
    r.text.fontColor = "FFFFFF";
    r.text.fontHeight = "12";
    r.text.leftBorder = "2";
    r.animation.frameLoops = "3";
    r.desktop.setDesktop = 1;
    // Looked up relative to the theme's folder, so kAllThere has to hold "/themes/blue/desk.rc"
    // for the theme to check without a note.
    r.desktop.configFile = "desk.rc";
    // The module's own lines around the settings: the hooks with their switch above them, a click
    // region (the loop count follows its list), the shortcut section's switch.
    r.main.useTextEdit = 1;
    r.hook.hookClockWork = 1;
    r.regions.useLabelRegions = 1;
    // Built from the region records and the name, so both must be filled in first. The name comes
    // from the record because the parameter was moved from above and no longer holds it reliably.
    r.regions.regionList = buildRegionLine(r.regions, RegionButton::Left, r.main.labelName);
    r.shortcuts.useShortcut2 = 1;
    return r;
}

// The taskbar that the tests damage, tied to the tables in the same way as the label. With an
// empty name its settings are written with "Strand" in front, which the tests of unnamed taskbars
// rely on.
TaskbarRecords dockTaskbar(std::string name = "Dock") {
    TaskbarRecords r;
    r.main.taskbarName = std::move(name);
    r.main.image = "$themedir$bar.bmp";
    r.main.buttonDirection = ".right";
    r.fonts.sets[0].font = "Tahoma";
    // The button images one set per state: the Normal and the Minimized set.
    r.images.oneImageForAll = 0;
    r.images.useNormal = 1;
    r.images.useMinimized = 1;
    // Index 2 is the Minimized set: these two values are the ones written as
    // DockMinimizedButtonImageMode tile and DockMinimizedButtonHueColor 123456.
    r.images.sets[2].imageMode = "tile";
    r.images.sets[2].hueColor = "123456";
    return r;
}

// A theme with the user's own lines around a label and a taskbar.
std::string theme() {
    return "; Blue theme\r\n*Script x\r\n" + buildLabelText(kModeQuill, clockLabel()) +
           buildTaskbarText(dockTaskbar()) + "; end\r\n";
}

// Holds the three files the theme names, so that tests about other faults see no "file not found"
// notes. Tests of missing files pass a set of their own.
const FakeFiles kAllThere({"/themes/blue/clock.bmp", "/themes/blue/desk.rc", "/themes/blue/bar.bmp"});

// Runs the check and returns its findings as printed lines, in the order the check gives them.
// Tests compare the whole list, so a surplus finding or a wrong order fails just as a missing one
// does.
std::vector<std::string> checkLines(std::string_view contents, const FileLookup& files = kAllThere) {
    std::vector<std::string> out;
    // Looping over a data member of the returned object keeps that whole object alive until the
    // loop ends. Going through a function that returns a reference would not promise this.
    for (const CheckFinding& finding : checkThemeFile(contents, kFolder, &files).findings)
        out.push_back(findingLine("theme.rc", finding));
    return out;
}

// The number of the `nth` line of `contents` that is `text`, counted from 1.
std::size_t lineOf(std::string_view contents, std::string_view text, int nth = 1) {
    std::size_t number = 1;
    std::size_t start = 0;
    // The equals sign lets a text that ends in a line feed have one last empty line. The loop
    // still ends, because without a further line feed `end` becomes the size and `start` goes one
    // past it.
    while (start <= contents.size()) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string_view::npos) end = contents.size();
        std::string_view line = contents.substr(start, end - start);
        // The carriage return goes, but blanks and tabs stay, so callers pass the exact spacing.
        // That is how "*Strand Dock" and "*Strand Dock \t" can be told apart in one file.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // `nth` is counted down only on a matching line, because the right side runs only when the
        // left is true. With nth 2 the first match leaves 1 and the second reaches 0 and returns.
        if (line == text && --nth == 0) return number;
        ++number;
        start = end + 1;
    }
    // Records the failure without leaving the test. The 0 returned after it can't be mistaken for
    // a real line, as the count starts at 1.
    ADD_FAILURE() << "no line " << text;
    return 0;
}

// Swaps the first whole line equal to `line` for `by`, which may itself hold several lines and so
// can insert some. Callers that may need the very first line of a text put "\n" in front and cut
// it off again with substr(1), so that line numbers stay right.
std::string replaced(std::string contents, std::string_view line, std::string_view by) {
    // The line feed before and the line end after make this a match of a whole line: "DockX 0" is
    // not found inside "  DockX 0" or "DockX 05".
    const std::size_t at = contents.find("\n" + std::string(line) + "\r\n");
    // A fatal ASSERT can't be used in a function that returns a value. If the line is absent, the
    // failure is recorded and the text comes back unchanged.
    EXPECT_NE(at, std::string::npos) << line;
    // `at` stands on the line feed before the line, hence the 1. Just the line's own characters
    // are replaced, so its line end stays and also closes whatever `by` adds.
    if (at != std::string::npos) contents.replace(at + 1, line.size(), by);
    return contents;
}

// The line expected for a finding, as in "theme.rc:7: warning: did you mean ...". The file name
// must be the one `checkLines` hands to `findingLine`.
std::string at(std::size_t line, std::string_view severity, std::string_view text) {
    return "theme.rc:" + std::to_string(line) + ": " + std::string(severity) + ": " + std::string(text);
}

// The ground the other tests stand on: they expect exactly the findings their own change causes,
// which works only while the unchanged theme yields none, notes included.
TEST(ThemeCheck, TheThemeAsWrittenChecksClean) {
    EXPECT_EQ(checkLines(theme()), std::vector<std::string>{});
}

// A faulty line in place of a sound one: the lines printed for it.
struct Fault {
    // Becomes the test's name with each character other than a letter or digit turned into an
    // underscore, so two names must still differ after that.
    const char* name;
    // Must equal a full line of `theme()`, quotes and spacing included, without its line end.
    const char* line; // the sound line
    // May hold more than one line; the finding is then expected on the last of them.
    const char* by;   // the faulty one
    const char* severity;
    const char* text;
};

// Each entry is applied alone to a fresh theme and must give exactly one finding. That is the
// point of the entries that damage a declaration or an X line: the rest of the block must not be
// reported along with it.
const Fault kFaults[] = {
    {"two neighbouring letters swapped", "ClockFontHeight \"12\"", "ClockFontHieght \"12\"", "warning",
     "did you mean \"ClockFontHeight\"?"},
    {"a letter left out", "DockFont Tahoma", "DockFnt Tahoma", "warning", "did you mean \"DockFont\"?"},
    {"a letter added", "ClockHeight \"\"", "ClockHeightt \"\"", "warning", "did you mean \"ClockHeight\"?"},
    {"a letter changed", "ClockImage \"clock.bmp\"", "ClockImagg \"clock.bmp\"", "warning",
     "did you mean \"ClockImage\"?"},
    {"a desktop key, which carries no name", "AutoCreate True", "AutoCraete True", "warning",
     "did you mean \"AutoCreate\"?"},
    {"a state's key of a taskbar", "DockFont Tahoma", "DockNormalFnot Tahoma", "warning",
     "did you mean \"DockNormalFont\"?"},
    {"a near miss with blanks before it", "DockX 0", "  DockXX 0", "warning", "did you mean \"DockX\"?"},
    {"a letter other than a digit", "ClockLeftBorder \"2\"", "ClockLeftBorder \"2px\"", "warning",
     "\"ClockLeftBorder\" takes digits only, not \"2px\""},
    {"a loop count of the animation that is no number", "ClockFrameLoops \"3\"", "ClockFrameLoops \"x3\"", "warning",
     "\"ClockFrameLoops\" takes digits only, not \"x3\""},
    {"a colour of three digits", "ClockFontColor \"FFFFFF\"", "ClockFontColor \"FFF\"", "warning",
     "\"ClockFontColor\" takes a colour of six hexadecimal digits, not \"FFF\""},
    {"a colour with a letter past F", "ClockFontColor \"FFFFFF\"", "ClockFontColor \"FFFFFG\"", "warning",
     "\"ClockFontColor\" takes a colour of six hexadecimal digits, not \"FFFFFG\""},
    {"a value no entry begins with", "DockButtonDirection .right", "DockButtonDirection right", "warning",
     "\"DockButtonDirection\" takes one of \".left\", \".right\", \".top\", \".bottom\", not \"right\""},
    {"a fixed entry of the desktop", "OnLeftClick .move", "OnLeftClick .drag", "warning",
     "\"OnLeftClick\" takes one of \".none\", \".open\", \".move\", \".properties\", \".context\", not "
     "\".drag\""},
    {"a line of no setting", "ClockY \"20\"", "ClockY \"20\"\r\nhello there", "note", "this line holds no setting"},
    {"a colour of the label's main settings", "ClockHueColor \"FF0000\"", "ClockHueColor \"FF00\"", "warning",
     "\"ClockHueColor\" takes a colour of six hexadecimal digits, not \"FF00\""},
    {"an image edge with a letter", "ClockImageLeftEdge \"4\"", "ClockImageLeftEdge \"4px\"", "warning",
     "\"ClockImageLeftEdge\" takes digits only, not \"4px\""},
    {"a fixed entry of the label's main settings", "ClockTransparencyMode \"fake\"", "ClockTransparencyMode \"faux\"",
     "warning", "\"ClockTransparencyMode\" takes one of \"true\", \"fake\", \"false\", not \"faux\""},
    {"a colour of one state's button image", "DockMinimizedButtonHueColor 123456", "DockMinimizedButtonHueColor 12345G",
     "warning", "\"DockMinimizedButtonHueColor\" takes a colour of six hexadecimal digits, not \"12345G\""},
    {"a fixed entry of one state's button image", "DockMinimizedButtonImageMode tile",
     "DockMinimizedButtonImageMode tiles", "warning",
     "\"DockMinimizedButtonImageMode\" takes one of \"stretch\", \"tile\", \"tile-horizontal\", \"tile-vertical\", "
     "not \"tiles\""},
    // Lines whose fault changes how the block is read.
    {"the label's X line, without which the reader sees no label", "ClockX \"10\"", "ClockXX \"10\"", "warning",
     "did you mean \"ClockX\"?"},
    {"the name misspelled on the label's Y line", "ClockY \"20\"", "ClcokY \"20\"", "warning",
     "did you mean \"ClockY\"?"},
    {"a name misspelled before its key", "DockFont Tahoma", "DcokFont Tahoma", "warning", "did you mean \"DockFont\"?"},
    {"the taskbar's declaration", "*Strand Dock", "*Strnad Dock", "warning", "did you mean \"*Strand Dock\"?"},
    {"the name in the taskbar's declaration", "*Strand Dock", "*Strand Dokc", "warning",
     "did you mean \"*Strand Dock\"?"},
    {"the label's declaration", "*Label Clock", "*Labl Clock", "warning", "did you mean \"*Label Clock\"?"},
    {"a hook line", "*ClockModuleHook !ClockWorkHook", "*ClockModuleHok !ClockWorkHook", "warning",
     "did you mean \"*ClockModuleHook\"?"},
    {"a hook line without its star", "*ClockModuleHook !ClockWorkHook", "ClockModuleHook !ClockWorkHook", "warning",
     "did you mean \"*ClockModuleHook\"?"},
    {"the text edit switch above the hooks", "QuillUseTextEdit", "QuillUseTextEdt", "warning",
     "did you mean \"QuillUseTextEdit\"?"},
    {"the loop count after the click regions", "ClockFrameLoops \"3\"", "ClockFrameLops \"3\"", "warning",
     "did you mean \"ClockFrameLoops\"?"},
    {"the shortcut section's switch", "QuillUseShortcut2", "QuillUseShortcut", "warning",
     "did you mean \"QuillUseShortcut2\"?"},
    {"the label's last line", "OnRightDoubleClick .none", "OnRightDoubleClik .none", "warning",
     "did you mean \"OnRightDoubleClick\"?"},
    {"the taskbar's last setting", "DockOnRightClickButton .menu", "DockOnRightClikButton .menu", "warning",
     "did you mean \"DockOnRightClickButton\"?"},
    {"digits with blanks and a tab after the quote", "ClockLeftBorder \"2\"", "ClockLeftBorder \"2x\"  \t", "warning",
     "\"ClockLeftBorder\" takes digits only, not \"2x\""},
    {"a bare value with blanks and a tab after it", "DockButtonDirection .right", "DockButtonDirection right \t ",
     "warning", "\"DockButtonDirection\" takes one of \".left\", \".right\", \".top\", \".bottom\", not \"right\""},
};

class FaultyLine : public ::testing::TestWithParam<Fault> {};

// Makes the one change, then looks up the number of the changed line in the changed file, so
// entries need no line numbers of their own.
TEST_P(FaultyLine, IsNamedOnItsLine) {
    const Fault& f = GetParam();
    const std::string file = replaced(theme(), f.line, f.by);
    std::string faulty(f.by);
    // `lineOf` compares single lines, so a replacement of several is cut to its last one: from
    // ClockY "20" followed by "hello there", just "hello there" is left.
    if (const std::size_t end = faulty.rfind('\n'); end != std::string::npos) faulty = faulty.substr(end + 1);
    EXPECT_EQ(checkLines(file), std::vector<std::string>{at(lineOf(file, faulty), f.severity, f.text)});
}

// GoogleTest takes only letters, digits and underscores in these names and requires them to be
// unique: "a letter left out" becomes "a_letter_left_out". The cast to unsigned char is needed
// because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Kinds, FaultyLine, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c != 0; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(ThemeCheck, ASettingWrittenTwiceIsNamedOnTheSecondLine) {
    const std::string file =
        replaced(theme(), "ClockLeftBorder \"2\"", "ClockLeftBorder \"2\"\r\nClockFontHeight \"14\"");
    // Taken from the file after the change. The copy has the value "14", so this finds the first
    // setting and not the copy, and the message must point back to it.
    const std::size_t first = lineOf(file, "ClockFontHeight \"12\"");
    EXPECT_EQ(checkLines(file),
              std::vector<std::string>{at(lineOf(file, "ClockFontHeight \"14\""), "warning",
                                          "\"ClockFontHeight\" is already set on line " + std::to_string(first))});
}

// A setting's line again below it, spaced as the user likes: named on the copy, with the line of the
// first.
TEST(ThemeCheck, ASettingWrittenTwiceIsNamedWhereverTheBlockReadsTheCopy) {
    // `copy` must differ from `line` in spacing or value, if only by one blank at the end, because
    // `lineOf` finds the two by their exact text. `key` is what the message quotes, which for a
    // declaration is the star, the word and the name.
    struct Twice {
        const char* name;
        const char* line;
        const char* copy;
        const char* key;
    };
    const Twice cases[] = {
        {"a taskbar setting spaced by hand", "DockX 0", "  DockX   0 \t", "DockX"},
        {"the loop count after the click regions", "ClockFrameLoops \"3\"", "ClockFrameLoops \"4\"", "ClockFrameLoops"},
        {"the shortcut section's switch, which its list would take", "QuillUseShortcut2", "QuillUseShortcut2 ",
         "QuillUseShortcut2"},
        {"a desktop switch", "AutoCreate True", "AutoCreate False", "AutoCreate"},
        {"the label's last line", "OnRightDoubleClick .none", "OnRightDoubleClick .open", "OnRightDoubleClick"},
        {"the taskbar's last setting", "DockOnRightClickButton .menu", "\tDockOnRightClickButton .menu",
         "DockOnRightClickButton"},
        {"the taskbar's declaration", "*Strand Dock", " *Strand Dock\t", "*Strand Dock"},
    };
    for (const Twice& c : cases) {
        // The copy goes directly below the first: "DockX 0" becomes "DockX 0" and then "  DockX
        // 0 \t", closed by the line end that `replaced` leaves in place.
        const std::string file = replaced(theme(), c.line, std::string(c.line) + "\r\n" + c.copy);
        EXPECT_EQ(checkLines(file),
                  std::vector<std::string>{at(lineOf(file, c.copy), "warning",
                                              "\"" + std::string(c.key) + "\" is already set on line " +
                                                  std::to_string(lineOf(file, c.line)))})
            << c.name;
    }
}

// The module reads a block's settings wherever they stand in the file: a line of the block's name after
// its end (past a comment and an empty line, which close the block) is still the block's.
TEST(ThemeCheck, ALineOfTheBlocksNameAfterItsEndIsStillTheBlocks) {
    // One line added after a block has ended. A "%" in `text` stands for the number of the line
    // that set the key first, which is known only once the file is put together.
    struct After {
        const char* name;
        const char* last;  // the block's last line
        const char* added; // after it, past a comment and an empty line
        const char* text;  // what the check says of it; empty: nothing
    };
    // The two silent cases mark the limits: "ClockworkSpeed" begins with the label's name but must
    // not be taken for a misspelled key of it, and "ClockAlwaysOnTop" is a key of the label not
    // set before, so it is no repeat.
    const After cases[] = {
        {"a label's key one letter off", "OnRightDoubleClick .none", "ClockFontHieght \"12\"",
         "did you mean \"ClockFontHeight\"?"},
        {"a label's setting again", "OnRightDoubleClick .none", "ClockFontHeight \"14\"",
         "\"ClockFontHeight\" is already set on line %"},
        {"a taskbar's key one letter off", "DockOnRightClickButton .menu", "  DockXX 0", "did you mean \"DockX\"?"},
        {"a taskbar's setting again", "DockOnRightClickButton .menu", "DockX 5", "\"DockX\" is already set on line %"},
        {"another module's line that begins with the name", "OnRightDoubleClick .none", "ClockworkSpeed 3", ""},
        {"a label's key it did not write", "OnRightDoubleClick .none", "ClockAlwaysOnTop", ""},
        {"a value its field cannot hold, of a key the label did not write", "OnRightDoubleClick .none",
         "ClockTopBorder \"1x\"", "\"ClockTopBorder\" takes digits only, not \"1x\""},
    };
    for (const After& c : cases) {
        const std::string file = replaced(theme(), c.last, std::string(c.last) + "\r\n; later\r\n\r\n" + c.added);
        std::vector<std::string> expected;
        // An empty text leaves `expected` empty, so the case passes only if the check gives no
        // warning at all.
        if (*c.text != '\0') {
            std::string text = c.text;
            if (const std::size_t mark = text.find('%'); mark != std::string::npos) {
                // Only the two cases with a "%" get here, and their added lines begin with the
                // name itself, so its first letters are enough to choose between the label's and
                // the taskbar's first setting.
                const std::string key =
                    std::string_view(c.added).starts_with("Clock") ? "ClockFontHeight \"12\"" : "DockX 0";
                text.replace(mark, 1, std::to_string(lineOf(file, key)));
            }
            expected.push_back(at(lineOf(file, c.added), "warning", text));
        }
        // Notes aside: whether a line no module reads is noted depends on where the block ends.
        std::vector<std::string> warnings;
        // Picks warnings by the severity as it stands between colons in the printed line, so this
        // depends on the format of `findingLine`.
        for (const std::string& line : checkLines(file))
            if (line.find(": warning: ") != std::string::npos) warnings.push_back(line);
        EXPECT_EQ(warnings, expected) << c.name;
    }
}

// A painted label's colours stand three to a line, each six hexadecimal digits; a colour field left
// empty writes no word, which the module reads as its default.
TEST(ThemeCheck, EachColourOfAPaintedLineIsChecked) {
    // Fills all three normal colours, in capital and small letters, but just the first hover
    // colour. The clean check below thus covers a full line of three words as well as a shorter
    // one.
    LabelRecords paint;
    paint.main.labelName = "Paint";
    paint.main.solidPainting = 1;
    paint.main.paintHover = 1;
    paint.main.normalBgColor = "FF0000";
    paint.main.normalLightBorderColor = "00ff00";
    paint.main.normalDarkBorderColor = "0000FF";
    paint.main.hoverBgColor = "ABCDEF";
    const std::string file = buildLabelText(kModeMural, paint);
    EXPECT_EQ(checkLines(file), std::vector<std::string>{});
    // Takes one digit from the middle colour and adds a blank at the end, so the check has to
    // split the line into words. The "\n" in front lets `replaced` match even the first line, and
    // substr(1) removes it again.
    const std::string faulty = replaced("\n" + file, "PaintSolidPaintingColors FF0000 00ff00 0000FF",
                                        "PaintSolidPaintingColors FF0000 00ff0 0000FF ")
                                   .substr(1);
    EXPECT_EQ(checkLines(faulty),
              std::vector<std::string>{at(lineOf(faulty, "PaintSolidPaintingColors FF0000 00ff0 0000FF "), "warning",
                                          "\"PaintSolidPaintingColors\" takes a colour of six hexadecimal digits, "
                                          "not \"00ff0\"")});
}

// A label whose X line is misspelled is no label to the reader, so Load does not list it; the check
// names the line and checks the label's other lines all the same.
TEST(ThemeCheck, ALabelTheReaderDoesNotSeeForItsXLineIsCheckedAllTheSame) {
    const std::string file = replaced(theme(), "ClockX \"10\"", "ClockXX \"10\"");
    // With no file there, each file name that is checked gives a note. The notes for ClockImage
    // and ConfigFile show that the lines of the unlisted label are still read.
    const FakeFiles none({});
    const ThemeCheck check = checkThemeFile(file, kFolder, &none);
    // The sizes are asserted before the elements are used, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(check.blocks.size(), 1u);
    EXPECT_EQ(check.blocks[0].kind, ConfigBlockKind::Taskbar);
    ASSERT_EQ(check.unlisted.size(), 1u);
    EXPECT_EQ(check.unlisted[0].name, "Clock");
    EXPECT_EQ(check.unlisted[0].firstLine, 3u);
    ASSERT_FALSE(check.findings.empty());
    // A finding's block index runs on from `blocks` into `unlisted`: with one listed block, 0 is
    // the taskbar and 1 is unlisted[0]. Indexing `blocks` directly with it would go past the end
    // here, which is why `blockOf` and `isListed` exist.
    EXPECT_EQ(check.findings[0].block, 1u);
    // Compares addresses, so `blockOf` must return a reference to the element inside `check` and
    // not to a copy.
    EXPECT_EQ(&check.blockOf(check.findings[0]), &check.unlisted[0]);
    EXPECT_FALSE(check.isListed(check.findings[0]));
    EXPECT_EQ(checkLines(file, none),
              (std::vector<std::string>{
                  at(lineOf(file, "ClockXX \"10\""), "warning", "did you mean \"ClockX\"?"),
                  at(lineOf(file, "ClockImage \"clock.bmp\""), "note", "file not found: \"clock.bmp\""),
                  at(lineOf(file, "ConfigFile \"desk.rc\""), "note", "file not found: \"desk.rc\""),
                  at(lineOf(file, "DockImage $themedir$bar.bmp"), "note", "file not found: \"$themedir$bar.bmp\""),
              }));
}

TEST(ThemeCheck, ASecondLabelOrTaskbarOfANameUsedIsNamed) {
    const std::string first = theme();
    // Gives the blocks Clock, Dock, Clock, Dock, Other, with indices 0 to 4. A repeated block must
    // bring one warning on its name line, not one more for each setting it shares with the first.
    const std::string file = first + buildLabelText(kModeQuill, clockLabel()) + buildTaskbarText(dockTaskbar()) +
                             buildLabelText(kModeQuill, clockLabel("Other"));
    const std::vector<ConfigBlock> blocks = checkThemeFile(file, kFolder, &kAllThere).blocks;
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(checkLines(file),
              (std::vector<std::string>{
                  at(blocks[2].nameLine, "warning",
                     "a label named \"Clock\" is already defined on line " + std::to_string(blocks[0].nameLine)),
                  at(blocks[3].nameLine, "warning",
                     "a taskbar named \"Dock\" is already defined on line " + std::to_string(blocks[1].nameLine)),
              }));
    // The second Clock carries the warning, while Other, whose name is new, must stay without one
    // although it follows two repeated blocks.
    EXPECT_TRUE(checkThemeFile(file, kFolder, &kAllThere).blockHasWarning(2));
    EXPECT_FALSE(checkThemeFile(file, kFolder, &kAllThere).blockHasWarning(4));

    // An empty name counts as a name for this rule: two taskbars without one clash, and the
    // message says so instead of quoting an empty name.
    const std::string unnamed = buildTaskbarText(dockTaskbar("")) + buildTaskbarText(dockTaskbar(""));
    const std::vector<ConfigBlock> twice = checkThemeFile(unnamed, kFolder, &kAllThere).blocks;
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(checkLines(unnamed), std::vector<std::string>{at(twice[1].nameLine, "warning",
                                                               "a taskbar without a name is already defined on line " +
                                                                   std::to_string(twice[0].nameLine))});
}

// The module reads a name without the blanks around it, wherever a hand put them: a second block of
// the name is named on the first line that carries it.
TEST(ThemeCheck, ASecondBlockOfANameUsedIsNamedWhateverItsSpacing) {
    // Every line of the second label a tab in.
    std::string indented;
    const std::string written = buildLabelText(kModeQuill, clockLabel());
    // Only lines that begin with the label's name get the tab; its declaration and the desktop's
    // lines stay as they were. Text and line end are joined again separately, so the original
    // endings are kept.
    for (const ConfigLine& line : splitConfigLines(written))
        indented += (line.text.starts_with("Clock") ? "\t" : "") + std::string(line.text) + std::string(line.end);
    std::string file = theme() + indented;
    ThemeCheck check = checkThemeFile(file, kFolder, &kAllThere);
    ASSERT_EQ(check.blocks.size(), 3u);
    // A label's name line is its X line here. The tab makes its text differ from the first
    // label's, so `lineOf` can't return the wrong one.
    EXPECT_EQ(check.blocks[2].nameLine, lineOf(file, "\tClockX \"10\""));
    EXPECT_EQ(checkLines(file), std::vector<std::string>{at(check.blocks[2].nameLine, "warning",
                                                            "a label named \"Clock\" is already defined on line " +
                                                                std::to_string(lineOf(file, "ClockX \"10\"")))});

    // The second taskbar's declaration with blanks and a tab after the name: its lines are still its
    // own, and a fault among them is found.
    std::string second = "\n" + buildTaskbarText(dockTaskbar());
    // The inner call changes the declaration, the outer one a setting below it. Two findings are
    // then expected, which shows that the name with blanks after it still claims the lines that
    // follow.
    second = replaced(replaced(second, "*Strand Dock", "*Strand Dock \t"), "DockY 0", "DockYY 0").substr(1);
    file = theme() + second;
    check = checkThemeFile(file, kFolder, &kAllThere);
    ASSERT_EQ(check.blocks.size(), 3u);
    EXPECT_EQ(checkLines(file), (std::vector<std::string>{
                                    at(lineOf(file, "*Strand Dock \t"), "warning",
                                       "a taskbar named \"Dock\" is already defined on line " +
                                           std::to_string(lineOf(file, "*Strand Dock"))),
                                    at(lineOf(file, "DockYY 0"), "warning", "did you mean \"DockY\"?"),
                                }));

    // Two taskbars without a name, the second with a comment of the user's after its heading: named
    // on its first setting, which carries the name "Strand".
    std::string unnamed = "\n" + buildTaskbarText(dockTaskbar(""));
    unnamed = replaced(unnamed, "StrandShowTooltip", "; my second bar\r\nStrandShowTooltip").substr(1);
    file = buildTaskbarText(dockTaskbar("")) + unnamed;
    // Both taskbars write the same text for this line, so the second is reached with nth 2 and the
    // first with the default.
    EXPECT_EQ(checkLines(file), std::vector<std::string>{at(lineOf(file, "StrandShowTooltip", 2), "warning",
                                                            "a taskbar without a name is already defined on line " +
                                                                std::to_string(lineOf(file, "StrandShowTooltip")))});
}

TEST(ThemeCheck, AFileThatIsNotThereIsNoted) {
    const std::string file = theme();
    const FakeFiles none({});
    // The label's image from the theme's folder, the desktop's configuration file, the taskbar's
    // image through $themedir$.
    EXPECT_EQ(checkLines(file, none),
              (std::vector<std::string>{
                  at(lineOf(file, "ClockImage \"clock.bmp\""), "note", "file not found: \"clock.bmp\""),
                  at(lineOf(file, "ConfigFile \"desk.rc\""), "note", "file not found: \"desk.rc\""),
                  at(lineOf(file, "DockImage $themedir$bar.bmp"), "note", "file not found: \"$themedir$bar.bmp\""),
              }));
    // Any other variable is not looked into; an absolute name is looked for where it says.
    const std::string other = replaced(replaced(file, "DockImage $themedir$bar.bmp", "DockImage $images$bar.bmp"),
                                       "ClockImage \"clock.bmp\"", "ClockImage \"C:\\art\\clock.bmp\"");
    // The absolute name is written with backslashes but must be looked up with forward ones.
    // bar.bmp is left out on purpose: since "$images$" is not resolved, its absence must not bring
    // a note.
    const FakeFiles art({"C:/art/clock.bmp", "/themes/blue/desk.rc"});
    EXPECT_EQ(checkLines(other, art), std::vector<std::string>{});
}

TEST(ThemeCheck, SoundLinesThatLookOddGetNoWarning) {
    struct Case {
        const char* name;
        const char* line;
        const char* by;
    };
    // ".RIG" is sound because a value may be the beginning of an entry in either letter case. The
    // faulty entries above show the other side: "right" lacks the dot, and "tiles" is longer than
    // "tile".
    const Case cases[] = {
        {"an entry's beginning in other letter case", "DockButtonDirection .right", "DockButtonDirection .RIG"},
        {"a colour in small letters", "ClockFontColor \"FFFFFF\"", "ClockFontColor \"a0b1c2\""},
        {"digits spaced by hand", "DockX 0", "\tDockX   0  "},
        {"a quoted value spaced by hand", "ClockLeftBorder \"2\"", "  ClockLeftBorder \t \"2\"  "},
        {"comments and empty lines among the settings", "ClockY \"20\"", "ClockY \"20\"\r\n; note\r\n\r\n   ;x"},
        {"a setting of the section out of order", "ClockX \"10\"", "ClockHeight \"\"\r\nClockX \"10\""},
    };
    for (const Case& c : cases) {
        std::string file = replaced(theme(), c.line, c.by);
        // This case puts ClockHeight above ClockX, so the original must go or it would be reported
        // as set twice. Searching for it together with ClockWidth leaves the moved one alone. The
        // case is recognised by its name, so both strings must change together.
        if (std::string_view(c.name) == "a setting of the section out of order")
            file = replaced(file, "ClockWidth \"\"\r\nClockHeight \"\"", "ClockWidth \"\"");
        EXPECT_EQ(checkLines(file), std::vector<std::string>{}) << c.name;
    }
}

TEST(ThemeCheck, FindingsComeInLineOrder) {
    // The second label's name is found after its block is checked; a fault in a later block and one
    // in an earlier block still come in line order.
    std::string other = buildLabelText(kModeQuill, clockLabel("Other"));
    other = replaced("\n" + other, "OtherFontHeight \"12\"", "OtherFontHieght \"12\"").substr(1);
    // The blocks are Clock, Dock, the second Clock and Other. The faults lie in blocks 0 and 3
    // with the repeated name in block 2 between them, so findings gathered by kind instead of by
    // line would come out in another order.
    const std::string file = replaced(theme(), "ClockLeftBorder \"2\"", "ClockLeftBorder \"x\"") +
                             buildLabelText(kModeQuill, clockLabel()) + other;
    const ThemeCheck check = checkThemeFile(file, kFolder, &kAllThere);
    ASSERT_EQ(check.blocks.size(), 4u);
    EXPECT_EQ(
        checkLines(file),
        (std::vector<std::string>{
            at(lineOf(file, "ClockLeftBorder \"x\""), "warning", "\"ClockLeftBorder\" takes digits only, not \"x\""),
            at(check.blocks[2].nameLine, "warning",
               "a label named \"Clock\" is already defined on line " + std::to_string(check.blocks[0].nameLine)),
            at(lineOf(file, "OtherFontHieght \"12\""), "warning", "did you mean \"OtherFontHeight\"?"),
        }));
    EXPECT_EQ(check.findings[0].block, 0u);
    EXPECT_EQ(check.findings[2].block, 3u);
    // The key kept in the finding is the correct one, without the label's name and with the blank
    // that ends it, whereas the message shows the full "OtherFontHeight".
    EXPECT_EQ(check.findings[2].key, "FontHeight ");
}

} // namespace
