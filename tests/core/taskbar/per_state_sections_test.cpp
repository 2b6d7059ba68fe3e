/*
 * Runs one group of tests over three per-state sections of the taskbar text: images, fonts and
 * icons. The section type given to the fixture supplies the record type, the expected lines and
 * the member pointers, so a test states a rule once and holds it against each section. A record
 * has one set per taskbar state; its one-for-all flag chooses between the normal set alone and the
 * sets whose use flags are 1. The plain tests at the end cover icon positions and the state
 * prefixes themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "PerStateSections.h"

namespace corvid {
namespace {

using test::Lines;

// The fixture is a dependent base class in a typed test, so the tests reach these helpers through
// this-> and the record type through TestFixture.
template <typename Section> class PerStateSections : public ::testing::Test {
protected:
    using Record = typename Section::Record;

    static Lines sectionLines(const Record& settings, std::string_view prefix = "Strand") {
        return test::sectionLines<Section>(settings, prefix);
    }

    // The use flag of `state`, named field by field.
    static int Record::*useFlag(TaskbarState state) {
        // The order must match stateIndex, which picks the entry; otherwise a test would switch on
        // one state and expect the block of another.
        const std::array<int Record::*, 4> flags = {&Record::useNormal, &Record::useActive, &Record::useMinimized,
                                                    &Record::useFlashing};
        return flags[stateIndex(state)];
    }

    // A record whose four sets are told apart by their marks.
    static Record marked(int oneForAll, int useFlags) {
        Record r;
        // The flag has its own name in each record, such as oneImageForAll, so the section hands
        // it over as a member pointer.
        r.*Section::kOneForAll = oneForAll;
        r.useNormal = r.useActive = r.useMinimized = r.useFlashing = useFlags;
        // The sets are marked even when their use flags are off, so a set written by mistake shows
        // up in the output.
        for (TaskbarState state : kTaskbarStates)
            Section::mark(r.set(state), Section::kMarks[stateIndex(state)]);
        return r;
    }

    // The comment line followed by the marked blocks of `states`, each after `prefix` and the state's word.
    static Lines withBlocks(std::initializer_list<TaskbarState> states, const std::string& prefix = "Strand") {
        // With no states the result is the comment line alone, which is what a section with its
        // use flags off should give.
        Lines lines = {Section::kComment};
        for (TaskbarState state : states) {
            const Lines block =
                Section::markedBlock(prefix + std::string(stateKeyText(state)), Section::kMarks[stateIndex(state)]);
            lines.insert(lines.end(), block.begin(), block.end());
        }
        return lines;
    }
};

using Sections = ::testing::Types<test::ImageSection, test::FontSection, test::IconSection>;
TYPED_TEST_SUITE(PerStateSections, Sections);

TYPED_TEST(PerStateSections, FreshRecord) {
    EXPECT_SAME_LINES(this->sectionLines(typename TestFixture::Record{}), TypeParam::freshLines());
}

TYPED_TEST(PerStateSections, OneSetForAllWritesOnlyTheNormalSetUnprefixed) {
    Lines expected = {TypeParam::kComment};
    const Lines block = TypeParam::markedBlock("Strand", TypeParam::kMarks[0]);
    expected.insert(expected.end(), block.begin(), block.end());
    // Both values must give the same lines, because the use flags have no say while one set serves
    // all states.
    for (int useFlags : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "use flags " << useFlags);
        EXPECT_SAME_LINES(this->sectionLines(this->marked(1, useFlags)), expected);
    }
}

TYPED_TEST(PerStateSections, SeparateSetsAreWrittenInStateOrderWithTheirStateWord) {
    using S = TaskbarState;
    // Any one-for-all value but 1 keeps the sets apart.
    for (int notOne : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "one-for-all flag " << notOne);
        EXPECT_SAME_LINES(this->sectionLines(this->marked(notOne, 1)),
                          this->withBlocks({S::Normal, S::Active, S::Minimized, S::Flashing}));
        // The taskbar's prefix comes before the state's word, as in DockActiveButtonImage.
        EXPECT_SAME_LINES(this->sectionLines(this->marked(notOne, 1), "Dock"),
                          this->withBlocks({S::Normal, S::Active, S::Minimized, S::Flashing}, "Dock"));
        EXPECT_SAME_LINES(this->sectionLines(this->marked(notOne, 0)), this->withBlocks({}));
    }
}

TYPED_TEST(PerStateSections, EachUseFlagWritesItsOwnSetAlone) {
    for (TaskbarState state : kTaskbarStates) {
        SCOPED_TRACE(stateKeyText(state));
        typename TestFixture::Record settings = this->marked(0, 0);
        settings.*this->useFlag(state) = 1;
        EXPECT_SAME_LINES(this->sectionLines(settings), this->withBlocks({state}));
        // A use flag is on only at 1.
        settings.*this->useFlag(state) = 2;
        EXPECT_SAME_LINES(this->sectionLines(settings), this->withBlocks({}));
    }
}

TYPED_TEST(PerStateSections, EveryRowOfABlockInOrderWithItsOwnField) {
    for (TaskbarState state : kTaskbarStates) {
        SCOPED_TRACE(stateKeyText(state));
        typename TestFixture::Record settings;
        settings.*TypeParam::kOneForAll = 0;
        TypeParam::fillEveryField(settings.set(state));
        settings.*this->useFlag(state) = 1;
        Lines expected = TypeParam::everyRow("Dock" + std::string(stateKeyText(state)));
        // everyRow gives the rows alone, so the comment that heads the section is put in front.
        expected.insert(expected.begin(), TypeParam::kComment);
        EXPECT_SAME_LINES(this->sectionLines(settings, "Dock"), expected);
    }
}

TYPED_TEST(PerStateSections, GatedRowsCompareTheWholeTextExactly) {
    const std::size_t freshCount = TypeParam::freshLines().size();
    for (const auto& row : TypeParam::gatedRows()) {
        typename TestFixture::Record settings;
        settings.set(TaskbarState::Normal).*row.field = row.literal;
        EXPECT_SAME_LINES(this->sectionLines(settings), TypeParam::freshLines()) << row.key << "at its literal";
        auto misses = test::nearMisses(row.literal);
        misses.push_back(row.caseMiss);
        for (const std::string& value : misses) {
            SCOPED_TRACE(testing::Message() << row.key << "[" << value << "]");
            // The record is reused, but each round overwrites the same field and the rest stays
            // fresh. The count is therefore one above the fresh one; for fonts, whose fresh
            // section is just the comment, that is 1 + 1 = 2.
            settings.set(TaskbarState::Normal).*row.field = value;
            const Lines lines = this->sectionLines(settings);
            EXPECT_EQ(test::countLine(lines, row.key + value), 1);
            EXPECT_EQ(lines.size(), freshCount + 1);
        }
    }
}

// A written icon block has its two position lines whatever they hold.
TEST(TaskbarIcons, ClearedPositionsAreStillWritten) {
    TaskbarIconSettings settings;
    settings.set(TaskbarState::Normal).iconX = "";
    settings.set(TaskbarState::Normal).iconY = " ";
    // The two spaces after StrandIconY are the separator and the value itself, a single space that
    // is not trimmed.
    EXPECT_SAME_LINES(test::sectionLines<test::IconSection>(settings),
                      (Lines{test::IconSection::kComment, "StrandIconX ", "StrandIconY  "}));
}

TEST(TaskbarStatePrefixes, EmptyOnlyWhenOneSetServesAll) {
    EXPECT_EQ(statePrefixesOf(1), (StatePrefixes{"", "", "", ""}));
    for (int notOne : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "one-for-all flag " << notOne);
        EXPECT_EQ(statePrefixesOf(notOne), (StatePrefixes{"Normal", "Active", "Minimized", "Flashing"}));
        EXPECT_EQ(statePrefix(notOne, TaskbarState::Minimized), "Minimized");
    }
}

} // namespace
} // namespace corvid
