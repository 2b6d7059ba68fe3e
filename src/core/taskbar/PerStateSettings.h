#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "SectionRows.h"
#include "SettingsLine.h"
#include "taskbar/TaskbarState.h"

namespace corvid {

// What the button-image, font and icon records share: one use flag and one set of values per state.
// The Normal set doubles as the set for all buttons. Each record adds its one-for-all flag under its
// own name.
template <typename Set> struct PerStateSettings {
    using SetType = Set;

    int useNormal = 0;
    int useActive = 0;
    int useMinimized = 0;
    int useFlashing = 0;
    std::array<Set, 4> sets;

    Set& set(TaskbarState state) { return sets[stateIndex(state)]; }
    const Set& set(TaskbarState state) const { return sets[stateIndex(state)]; }

    int useFlag(TaskbarState state) const {
        switch (state) {
        case TaskbarState::Normal:
            return useNormal;
        case TaskbarState::Active:
            return useActive;
        case TaskbarState::Minimized:
            return useMinimized;
        case TaskbarState::Flashing:
            return useFlashing;
        }
        return 0;
    }

    bool operator==(const PerStateSettings&) const = default;
};

// The key prefix of `state` on a per-state page whose one-for-all flag is `oneForAll`: empty when one
// set serves all buttons, else the state's text.
constexpr std::string_view statePrefix(int oneForAll, TaskbarState state) {
    return oneForAll == 1 ? std::string_view() : stateKeyText(state);
}

// The four key prefixes of one per-state page, indexed by state. They point at static literals.
using StatePrefixes = std::array<std::string_view, 4>;

// The key prefixes of a per-state page, worked out once before its lines are written.
constexpr StatePrefixes statePrefixesOf(int oneForAll) {
    StatePrefixes prefixes;
    for (TaskbarState state : kTaskbarStates)
        prefixes[stateIndex(state)] = statePrefix(oneForAll, state);
    return prefixes;
}

// What the fields of one state's set may hold, in the set of each state. The rules hold in the
// Normal set, which doubles as the set for all buttons; in the Active, Minimized and Flashing sets
// they hold too, except that the fields listed in `limitsInNormalSetOnly` take text of any length
// there (their boxes take the most characters in the Normal set only).
template <typename Set> struct StateRules {
    std::span<const FieldRule<Set>> rules;
    std::span<std::string Set::*const> limitsInNormalSetOnly{};

    // The rule of `field` in the set of `state`; a field with none takes any text.
    constexpr ValueRule of(std::string Set::*field, TaskbarState state) const {
        ValueRule rule = ruleOf(rules, field);
        if (state == TaskbarState::Normal) return rule;
        for (std::string Set::*limited : limitsInNormalSetOnly)
            if (limited == field) rule.mostCharacters = 0;
        return rule;
    }
};

// The section step of a per-state record, called like every other step with the text being built, the
// taskbar prefix, the page's state prefixes and the record. A section is its comment line, the record's
// one-for-all flag and the lines of one set; the order of the blocks and which of them are written are
// the same for all three.
template <typename Record> class PerStateSection {
public:
    using Set = typename Record::SetType;

    // `rows` are the lines of one set, written after the taskbar prefix and the state's prefix.
    constexpr PerStateSection(std::string_view comment, int Record::*oneForAll, std::span<const SectionRow<Set>> rows)
        : comment_(comment), oneForAll_(oneForAll), rows_(rows) {}

    std::span<const SectionRow<Set>> rows() const { return rows_; }

    // Appends the comment line, then one block per state in use, in state order.
    void operator()(std::string& text, std::string_view prefix, const StatePrefixes& statePrefixes,
                    const Record& settings) const {
        SettingsLine(text).heading(comment_);
        for (TaskbarState state : kTaskbarStates) {
            if (!blockWritten(settings, state)) continue;
            SettingsLine line(text, std::string(prefix) + std::string(statePrefixes[stateIndex(state)]));
            writeRows(line, rows_, settings.set(state));
        }
    }

private:
    // Whether the block of `state` is written: the Normal set serves all buttons when one set is used
    // for all; otherwise each state's set is written when its use flag is on.
    bool blockWritten(const Record& settings, TaskbarState state) const {
        if (settings.*oneForAll_ == 1) return state == TaskbarState::Normal;
        return settings.useFlag(state) == 1;
    }

    std::string_view comment_;
    int Record::*oneForAll_;
    std::span<const SectionRow<Set>> rows_;
};

} // namespace corvid
