// The value rules a section states beside its rows: what a field may hold, asked for by the field
// or by the row of the line that carries it.
#include <gtest/gtest.h>

#include <string>

#include "desktop/DesktopSettings.h"
#include "label/LabelAnimationSettings.h"
#include "label/LabelEventSettings.h"
#include "label/LabelMainSettings.h"
#include "label/LabelTextSettings.h"
#include "taskbar/TaskbarButtonImageSettings.h"
#include "taskbar/TaskbarEventSettings.h"
#include "taskbar/TaskbarFontSettings.h"
#include "taskbar/TaskbarIconSettings.h"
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

    EXPECT_TRUE(ruleOfKey(mainrows::kRows, mainrows::kRules, "ImageLeftEdge ").digitsOnly);
    const ValueRule alpha = ruleOfKey(mainrows::kRows, mainrows::kRules, "AlphaTransparency ");
    EXPECT_TRUE(alpha.digitsOnly);
    EXPECT_EQ(alpha.mostCharacters, 3);
    const ValueRule moveButton = ruleOfKey(mainrows::kRows, mainrows::kRules, "MoveButton ");
    EXPECT_TRUE(moveButton.fixedEntries);
    EXPECT_TRUE(keepsRule(moveButton, "middle"));
    EXPECT_FALSE(keepsRule(moveButton, "Middle"));
    // The border methods are offered; the line of three carries the normal one first.
    const ValueRule borderMethod = ruleOfKey(mainrows::kRows, mainrows::kRules, "BorderMethod ");
    EXPECT_FALSE(borderMethod.fixedEntries);
    EXPECT_EQ(borderMethod.entries.size(), 5u);
    EXPECT_TRUE(keepsRule(borderMethod, "anything"));
    // The painted colours: capitals, six at most, for every field of the line.
    const ValueRule hoverDark = ruleOf<LabelMainSettings>(mainrows::kRules, &LabelMainSettings::hoverDarkBorderColor);
    EXPECT_TRUE(hoverDark.capitals);
    EXPECT_EQ(hoverDark.mostCharacters, 6);
    EXPECT_TRUE(ruleOfKey(mainrows::kRows, mainrows::kRules, "Cursor ").anyText());

    EXPECT_TRUE(ruleOfKey(buttonimagerows::kRows, buttonimagerows::kRules, "ButtonImageMode ").fixedEntries);
    EXPECT_EQ(ruleOfKey(iconrows::kRows, iconrows::kRules, "IconSize ").mostCharacters, 2);
    EXPECT_FALSE(ruleOfKey(iconrows::kRows, iconrows::kRules, "IconSize ").digitsOnly);
    EXPECT_TRUE(ruleOfKey(fontrows::kRows, fontrows::kRules, "FontVertAlign ").fixedEntries);
}

// A per-state set's rules hold in every state's set, but the boxes of the font colour, the shadow
// colour and the shadow offsets take their most characters in the Normal (all) set only.
TEST(ValueRules, PerStateSetsTakeSomeLimitsInTheNormalSetOnly) {
    const StateRules<FontSet>& font = fontrows::kStateRules;
    EXPECT_EQ(font.of(&FontSet::fontColor, TaskbarState::Normal).mostCharacters, 6);
    for (TaskbarState state : {TaskbarState::Active, TaskbarState::Minimized, TaskbarState::Flashing}) {
        const ValueRule color = font.of(&FontSet::fontColor, state);
        EXPECT_EQ(color.mostCharacters, 0);
        EXPECT_TRUE(color.capitals);
        EXPECT_TRUE(keepsRule(color, "FFFFFFF"));
        EXPECT_FALSE(keepsRule(color, "ffffff"));
        const ValueRule shadowY = font.of(&FontSet::fontShadowY, state);
        EXPECT_EQ(shadowY.mostCharacters, 0);
        EXPECT_TRUE(shadowY.digitsOnly);
        // The borders are not limited in any set.
        EXPECT_TRUE(font.of(&FontSet::fontLeftBorder, state).digitsOnly);
    }
    EXPECT_FALSE(keepsRule(font.of(&FontSet::fontShadowX, TaskbarState::Normal), "100"));
    // The button images and icons take theirs alike in every set.
    EXPECT_EQ(buttonimagerows::kStateRules.of(&ButtonImageSet::alphaBlend, TaskbarState::Flashing).mostCharacters, 3);
    EXPECT_EQ(iconrows::kStateRules.of(&IconSet::iconHueColor, TaskbarState::Minimized).mostCharacters, 6);
    EXPECT_TRUE(iconrows::kStateRules.of(&IconSet::iconX, TaskbarState::Active).anyText());
}

// Every field's default keeps its own rule: a fresh record holds what its boxes let be typed.
template <typename Record, std::size_t M>
void expectDefaultsKeepRules(const FieldRule<Record> (&rules)[M], std::string Record::*shownOtherwise = nullptr) {
    const Record fresh{};
    for (const FieldRule<Record>& each : rules) {
        if (each.field == shownOtherwise) continue;
        EXPECT_TRUE(keepsRule(each.rule, fresh.*each.field)) << "default \"" << fresh.*each.field << "\"";
    }
}

TEST(ValueRules, FreshRecordsKeepThem) {
    expectDefaultsKeepRules(textrows::kRules);
    expectDefaultsKeepRules(desktoprows::kRules);
    expectDefaultsKeepRules(taskbarrows::kRules);
    expectDefaultsKeepRules(taskbareventrows::kRules);
    expectDefaultsKeepRules(eventrows::kRules);
    expectDefaultsKeepRules(animationrows::kRules);
    expectDefaultsKeepRules(buttonimagerows::kRules);
    expectDefaultsKeepRules(fontrows::kRules);
    expectDefaultsKeepRules(iconrows::kRules);
    // The overblend style starts as "none", which its list shows as its entry "None"; no line is
    // written for either.
    expectDefaultsKeepRules(mainrows::kRules, &LabelMainSettings::overblendStyle);
    LabelMainSettings none;
    none.transparencyMode = "fake";
    none.overblendStyle = "None";
    EXPECT_FALSE(mainrows::overblendChosen(none));
}

} // namespace
} // namespace corvid
