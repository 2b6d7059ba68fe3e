// Every row of every section table, moved off its default on its own: the writer writes its line,
// the reader puts the value back into the same field and nothing else, and writing the records
// read gives the same bytes. A row added to a table is checked here without a change to this file.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ModuleMode.h"
#include "SectionRows.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::readFirstLabel;
using corvid::testing::readFirstTaskbar;

// Moves the fields of `row` off the values they hold in `r`: a text gains a letter (an empty one
// becomes "v"), a flag turns over, and a flag that decides whether the line is written takes the
// value that writes it.
template <typename Record> void moveOff(const SectionRow<Record>& row, Record& r) {
    // A null member is a slot the row does not use. The letter is added whatever the text held, so
    // "32" would become "32v": values travel as text here and need not make sense.
    for (std::string Record::*field : {row.text, row.more[0], row.more[1], row.more[2]}) {
        if (field != nullptr) r.*field = (r.*field).empty() ? std::string("v") : r.*field + "v";
    }
    // 1 becomes 0, and all other values become 1.
    if (row.flag != nullptr) r.*row.flag = r.*row.flag == 1 ? 0 : 1;
    // This has to come after the flag is turned over: where both name the same field, `showsValue`
    // wins and the line is written.
    if (row.shows != nullptr) r.*row.shows = row.showsValue;
}

// A row without a text, a flag or a first extra text has no value of its own to move. A gate or a
// flag in `shows` alone does not count.
template <typename Record> bool carriesAField(const SectionRow<Record>& row) {
    return row.text != nullptr || row.flag != nullptr || row.more[0] != nullptr;
}

// One section of a text: where its record sits in the records, the records it is tried on (the
// first whose text the moved row changes is used), and the switches outside the record.
template <typename Records, typename Record> struct SectionCase {
    const char* name;
    // The span refers to the table without copying it, so the table must outlive the case.
    std::span<const SectionRow<Record>> rows;
    // Returns a reference into the records handed in, so one function serves both to change a copy
    // and to pick the section out of the records read back.
    std::function<Record&(Records&)> record;
    std::vector<Records> bases;
    // Gates may ask for switches held in other sections. The taskbar cases leave this out and get
    // the default switches.
    std::function<OuterSwitches(const Records&)> outer = [](const Records&) { return OuterSwitches{}; };
};

// Writes, reads and writes again each row of `section` moved off its default; `write` gives the
// text of the records and `read` the records read back from it, with whether the read was exact.
template <typename Records, typename Record, typename Write, typename Read>
void checkRows(const SectionCase<Records, Record>& section, Write write, Read read) {
    // The bases are tried in turn until the moved row changes the text of one; that text is read
    // back, compared and written again. A row for which no base works is a failure, not a skip, so
    // a row added to a table may need a new base as well.
    for (const SectionRow<Record>& row : section.rows) {
        if (!carriesAField(row)) continue; // a line that repeats another's field
        SCOPED_TRACE(std::string(section.name) + ": " + std::string(row.key));
        bool checked = false;
        for (const Records& base : section.bases) {
            // The move is made on a copy, as the untouched base is written below for comparison.
            Records moved = base;
            moveOff(row, section.record(moved));
            // The gate gets the moved record and switches worked out from the moved records, since
            // the row may have changed the very thing the gate asks about. A closed gate sends the
            // search on to the next base.
            if (row.gate != nullptr && !row.gate(section.record(moved), section.outer(moved))) continue;
            const std::string text = write(moved);
            // An open gate is not enough: with the text unchanged, the move left nothing that
            // could be read back.
            if (text == write(base)) continue;

            Records back;
            bool exact = false;
            // A failed read ends this function, so the rows after it go unchecked; the checks
            // below let the loop go on.
            ASSERT_TRUE(read(text, back, exact)) << text;
            // The section is compared first, which shows a value lost within it; the whole records
            // then show one that strayed into another section.
            EXPECT_TRUE(section.record(back) == section.record(moved)) << text;
            EXPECT_TRUE(back == moved) << text;
            EXPECT_EQ(write(back), text);
            EXPECT_TRUE(exact) << text;
            checked = true;
            break;
        }
        EXPECT_TRUE(checked) << "no base record writes the moved row";
    }
}

// ---- Labels -----------------------------------------------------------------------------------

std::string writeLabel(const LabelRecords& r) {
    // One mode serves for all label rows: Quill writes the hooks and, once it is switched on, the
    // desktop section.
    return buildLabelText(kModeQuill, r);
}

bool readLabel(const std::string& text, LabelRecords& records, bool& exact) {
    const std::optional<LabelReadResult> read = readFirstLabel(text);
    // With no label found, `records` and `exact` keep their values, and the caller has to go by
    // the result.
    if (!read) return false;
    records = read->records;
    // Stricter than the reader's own answer, which can be exact with lines kept. Here the writer
    // made all the lines, so a kept one means that a field did not take its line.
    exact = read->exact && read->keptLines.empty();
    return true;
}

LabelRecords labelWith(const std::function<void(LabelRecords&)>& change) {
    LabelRecords r;
    change(r);
    return r;
}

// `ghosted` and `hookIntoBox` come from the records at hand, so a row that moves one of them moves
// the switch too. `desktopActions` is fixed, as `writeLabel` uses a single mode.
OuterSwitches labelSwitches(const LabelRecords& r) {
    return {.ghosted = r.main.ghosted, .hookIntoBox = r.hook.hookIntoBox, .desktopActions = true};
}

TEST(SectionRows, EveryLabelMainRowReadsBackIntoItsOwnField) {
    // Main rows can depend on one another, so the default record comes first and three more bases
    // stand ready for rows it does not show.
    const SectionCase<LabelRecords, LabelMainSettings> section{
        "main",
        mainrows::kRows,
        [](LabelRecords& r) -> LabelMainSettings& { return r.main; },
        {LabelRecords{}, labelWith([](LabelRecords& r) { r.main.moveable = 1; }), labelWith([](LabelRecords& r) {
             r.main.hoverImage = "h.bmp";
             r.main.transparencyMode = "fake";
         }),
         labelWith([](LabelRecords& r) {
             // A painted label writes no image line, so painting rows need a base of their own,
             // with the hover and pressed colours switched on.
             r.main.solidPainting = 1;
             r.main.paintHover = 1;
             r.main.paintPressed = 1;
             r.main.transparencyMode = "fake";
         })},
        labelSwitches};
    checkRows(section, writeLabel, readLabel);
}

TEST(SectionRows, EveryLabelTextRowReadsBackIntoItsOwnField) {
    // The second and third bases are for rows that are written only beside a text or a font
    // shadow.
    const SectionCase<LabelRecords, LabelTextSettings> section{
        "text",
        textrows::kRows,
        [](LabelRecords& r) -> LabelTextSettings& { return r.text; },
        {LabelRecords{}, labelWith([](LabelRecords& r) { r.text.text = "Hi"; }),
         labelWith([](LabelRecords& r) { r.text.fontShadow = 1; })},
        labelSwitches};
    checkRows(section, writeLabel, readLabel);
}

TEST(SectionRows, EveryLabelEventRowReadsBackIntoItsOwnField) {
    // With the default record as the only base, an event row has to be written with no other
    // setting turned on; one that depends on another field would need a base added here.
    const SectionCase<LabelRecords, LabelEventSettings> section{
        "events",
        eventrows::kRows,
        [](LabelRecords& r) -> LabelEventSettings& { return r.events; },
        {LabelRecords{}},
        labelSwitches};
    checkRows(section, writeLabel, readLabel);
}

TEST(SectionRows, EveryAnimationRowReadsBackIntoItsOwnField) {
    // The strip and the tail are two tables over the same record, so they share the bases. The one
    // with an image frame is for rows the default record does not write.
    const std::vector<LabelRecords> bases = {LabelRecords{},
                                             labelWith([](LabelRecords& r) { r.animation.imageFrame = "s.bmp"; })};
    const auto animation = [](LabelRecords& r) -> LabelAnimationSettings& { return r.animation; };
    checkRows(SectionCase<LabelRecords, LabelAnimationSettings>{"animation strip", animationrows::kStripRows, animation,
                                                                bases, labelSwitches},
              writeLabel, readLabel);
    checkRows(SectionCase<LabelRecords, LabelAnimationSettings>{"animation tail", animationrows::kTailRows, animation,
                                                                bases, labelSwitches},
              writeLabel, readLabel);
}

TEST(SectionRows, EveryDesktopRowReadsBackIntoItsOwnField) {
    // Both bases switch the desktop on, because without `setDesktop` Quill leaves the whole
    // section out.
    const SectionCase<LabelRecords, DesktopSettings> section{
        "desktop",
        desktoprows::kRows,
        [](LabelRecords& r) -> DesktopSettings& { return r.desktop; },
        {labelWith([](LabelRecords& r) { r.desktop.setDesktop = 1; }), labelWith([](LabelRecords& r) {
             r.desktop.setDesktop = 1;
             r.desktop.fontShadow = 1;
         })},
        labelSwitches};
    checkRows(section, writeLabel, readLabel);
}

TEST(SectionRows, EveryModuleHookReadsBackIntoItsOwnFlag) {
    // A hook row has a bang and a flag and is not a section row, so the check is spelled out here
    // without `checkRows`. A failed ASSERT leaves the test, and the hooks after it are not tried.
    for (const HookRow& row : kHookRows) {
        SCOPED_TRACE(std::string(row.bang));
        LabelRecords moved;
        moved.hook.*row.flag = 1;
        const std::string text = writeLabel(moved);
        ASSERT_NE(text, writeLabel(LabelRecords{}));
        LabelRecords back;
        bool exact = false;
        ASSERT_TRUE(readLabel(text, back, exact));
        // Comparing all the records also catches a hook read into another hook's flag.
        EXPECT_TRUE(back == moved);
        EXPECT_TRUE(exact);
    }
}

// ---- Taskbars ---------------------------------------------------------------------------------

std::string writeTaskbar(const TaskbarRecords& r) {
    return buildTaskbarText(r);
}

bool readTaskbar(const std::string& text, TaskbarRecords& records, bool& exact) {
    const std::optional<TaskbarReadResult> read = readFirstTaskbar(text);
    if (!read) return false;
    records = read->records;
    // As for labels, a kept line counts as a failed read, since the writer made the whole text.
    exact = read->exact && read->keptLines.empty();
    return true;
}

TEST(SectionRows, EveryTaskbarMainAndEventRowReadsBackIntoItsOwnField) {
    // Both sections are tried on default records with default outer switches, so each row that
    // carries a field must be written under these.
    checkRows(SectionCase<TaskbarRecords, TaskbarMainSettings>{"taskbar main",
                                                               taskbarrows::kRows,
                                                               [](TaskbarRecords& r) -> TaskbarMainSettings& {
                                                                   return r.main;
                                                               },
                                                               {TaskbarRecords{}}},
              writeTaskbar, readTaskbar);
    checkRows(SectionCase<TaskbarRecords, TaskbarEventSettings>{"taskbar events",
                                                                taskbareventrows::kRows,
                                                                [](TaskbarRecords& r) -> TaskbarEventSettings& {
                                                                    return r.events;
                                                                },
                                                                {TaskbarRecords{}}},
              writeTaskbar, readTaskbar);
}

// The rows of one per-state set, checked in the set for all buttons and in the Active set alone.
template <typename Set>
void checkStateRows(
    const char* name, std::span<const SectionRow<Set>> rows,
    std::function<PerStateSettings<Set>&(TaskbarRecords&)> settings, std::function<int&(TaskbarRecords&)> oneForAll,
    const std::function<void(Set&)>& opened = [](Set&) {}) {
    // In the first pass the switches keep their defaults, and the Normal set stands for all
    // buttons. In the second the shared set is off and Active is on, so the lines carry the
    // state's name; a value read into another state fails the comparison of the whole records.
    for (const TaskbarState state : {TaskbarState::Normal, TaskbarState::Active}) {
        // Gives the base for the state at hand, plain or with `opened` applied to the set under
        // test. Where the caller passes no `opened`, the two bases are equal.
        const auto stateBase = [&](bool open) {
            TaskbarRecords r;
            if (state == TaskbarState::Active) {
                oneForAll(r) = 0;
                settings(r).useActive = 1;
            }
            if (open) opened(settings(r).set(state));
            return r;
        };
        // The function refers to this pass's `state`, which works because `checkRows` is done
        // before the pass ends.
        checkRows(SectionCase<TaskbarRecords, Set>{name,
                                                   rows,
                                                   [&](TaskbarRecords& r) -> Set& { return settings(r).set(state); },
                                                   {stateBase(false), stateBase(true)}},
                  writeTaskbar, readTaskbar);
    }
}

TEST(SectionRows, EveryPerStateRowReadsBackIntoItsOwnFieldOfItsOwnState) {
    // The set type is spelled out because it cannot be deduced from a lambda that turns into a
    // std::function. The switch for all buttons has another name in each kind of settings, so it
    // is handed in as a function too.
    checkStateRows<ButtonImageSet>(
        "button images", buttonimagerows::kRows,
        [](TaskbarRecords& r) -> PerStateSettings<ButtonImageSet>& { return r.images; },
        [](TaskbarRecords& r) -> int& { return r.images.oneImageForAll; });
    checkStateRows<IconSet>(
        "icons", iconrows::kRows, [](TaskbarRecords& r) -> PerStateSettings<IconSet>& { return r.icons; },
        [](TaskbarRecords& r) -> int& { return r.icons.oneIconForAll; });
    // Fonts need the `opened` step: with the shadow on, rows that depend on it are written as
    // well.
    checkStateRows<FontSet>(
        "fonts", fontrows::kRows, [](TaskbarRecords& r) -> PerStateSettings<FontSet>& { return r.fonts; },
        [](TaskbarRecords& r) -> int& { return r.fonts.oneFontForAll; }, [](FontSet& s) { s.fontShadow = 1; });
}

} // namespace
