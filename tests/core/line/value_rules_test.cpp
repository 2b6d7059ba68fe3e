// The value rules a section states beside its rows: what a field may hold, asked for by the field
// or by the row of the line that carries it.
#include <gtest/gtest.h>

#include <string>

#include "desktop/DesktopSettings.h"
#include "label/LabelTextSettings.h"
#include "taskbar/TaskbarEventSettings.h"
#include "taskbar/TaskbarMainSettings.h"

namespace corvid {
namespace {

struct KeepsCase {
    const char* name;
    ValueRule rule;
    const char* value;
    bool keeps;
};

constexpr std::string_view kTwo[] = {"left", "right"};

class KeepsRule : public testing::TestWithParam<KeepsCase> {};

TEST_P(KeepsRule, AsTheBoxWouldLetItBeTyped) {
    EXPECT_EQ(keepsRule(GetParam().rule, GetParam().value), GetParam().keeps);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KeepsRule,
    testing::Values(KeepsCase{"AnyTextWithoutARule", {}, "a b;c\"", true},
                    KeepsCase{"DigitsOnly", {.digitsOnly = true}, "0123", true},
                    KeepsCase{"DigitsRefuseASign", {.digitsOnly = true}, "-1", false},
                    KeepsCase{"DigitsRefuseABlank", {.digitsOnly = true}, "1 2", false},
                    KeepsCase{"MostCharactersReached", {.mostCharacters = 3}, "255", true},
                    KeepsCase{"MostCharactersPassed", {.mostCharacters = 3}, "2550", false},
                    KeepsCase{"CapitalsWithDigits", {.capitals = true}, "FF00A0", true},
                    KeepsCase{"CapitalsRefuseSmallLetters", {.capitals = true}, "ff00a0", false},
                    KeepsCase{"FixedEntry", {.entries = kTwo, .fixedEntries = true}, "right", true},
                    KeepsCase{"FixedEntryInAnotherCase", {.entries = kTwo, .fixedEntries = true}, "Right", false},
                    KeepsCase{"NothingChosenFromFixedEntries", {.entries = kTwo, .fixedEntries = true}, "", true},
                    KeepsCase{"OfferedEntriesTakeAnyText", {.entries = kTwo}, "middle", true}),
    [](const testing::TestParamInfo<KeepsCase>& info) { return std::string(info.param.name); });

// The rule of the line with `key` among a section's rows, found the way a file check finds it.
template <typename Record, std::size_t N, std::size_t M>
ValueRule ruleOfKey(const SectionRow<Record> (&rows)[N], const FieldRule<Record> (&rules)[M], std::string_view key) {
    for (const SectionRow<Record>& row : rows)
        if (row.key == key) return ruleOf<Record>(rules, row);
    ADD_FAILURE() << "no row with key " << key;
    return {};
}

TEST(ValueRules, EachSectionAnswersForTheKeyOfALine) {
    const ValueRule fontColor = ruleOfKey(textrows::kRows, textrows::kRules, "FontColor ");
    EXPECT_TRUE(fontColor.capitals);
    EXPECT_EQ(fontColor.mostCharacters, 6);
    EXPECT_FALSE(fontColor.digitsOnly);

    const ValueRule shadowX = ruleOfKey(textrows::kRows, textrows::kRules, "FontShadowX ");
    EXPECT_TRUE(shadowX.digitsOnly);
    EXPECT_EQ(shadowX.mostCharacters, 1);

    const ValueRule align = ruleOfKey(textrows::kRows, textrows::kRules, "Align ");
    EXPECT_TRUE(align.fixedEntries);
    ASSERT_EQ(align.entries.size(), 3u);
    EXPECT_EQ(align.entries[2], "center");

    // A line with no rule of its own takes any text.
    EXPECT_TRUE(ruleOfKey(textrows::kRows, textrows::kRules, "Text ").anyText());
    // A flag line carries no text field.
    EXPECT_TRUE(ruleOfKey(textrows::kRows, textrows::kRules, "FontItalic").anyText());

    const ValueRule onLeftClick = ruleOfKey(desktoprows::kRows, desktoprows::kRules, "OnLeftClick ");
    EXPECT_TRUE(onLeftClick.fixedEntries);
    EXPECT_EQ(onLeftClick.entries.size(), 5u);
    EXPECT_EQ(ruleOfKey(desktoprows::kRows, desktoprows::kRules, "HueIntensity ").mostCharacters, 3);

    EXPECT_TRUE(ruleOfKey(taskbarrows::kRows, taskbarrows::kRules, "ImageLeftEdge ").digitsOnly);
}

// Every field's default keeps its own rule: a fresh record holds what its boxes let be typed.
template <typename Record, std::size_t M> void expectDefaultsKeepRules(const FieldRule<Record> (&rules)[M]) {
    const Record fresh{};
    for (const FieldRule<Record>& each : rules)
        EXPECT_TRUE(keepsRule(each.rule, fresh.*each.field)) << "default \"" << fresh.*each.field << "\"";
}

TEST(ValueRules, FreshRecordsKeepThem) {
    expectDefaultsKeepRules(textrows::kRules);
    expectDefaultsKeepRules(desktoprows::kRules);
    expectDefaultsKeepRules(taskbarrows::kRules);
    expectDefaultsKeepRules(taskbareventrows::kRules);
}

} // namespace
} // namespace corvid
