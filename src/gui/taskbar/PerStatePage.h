#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QList>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "taskbar/PerStateSettings.h"
#include "taskbar/TaskbarState.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The Button, Font Settings and Icon Settings pages of the taskbar tab set share one pattern: a
// one-for-all check box, four use check boxes, four "Modify" radios and, inside a group box, four
// complete sets of controls, one per button state, stacked on the same place so that exactly one
// set is visible. A page describes the controls of one state's set once, in a role table, with
// the four control numbers of each role; the page's template rows and its bindings are made from
// that table here, with the value rules of the set's fields taken from the section in the core.

// The control numbers of one kind of common control (the use boxes, the "Modify" radios) in state
// order: Normal, Active, Minimized, Flashing.
using StateControls = std::array<int, 4>;

// The kinds of control in a set are the kinds of row of every page (PageRows.h): Edit, DropDown,
// CheckBox, ImageChooser, ColorChooser and FontChooser.
using SetControlKind = RowKind;

// What ticking the one-for-all box does to "Use Normal": the Button page leaves it as it is, the
// Font Settings and Icon Settings pages clear it.
enum class NormalUse { Kept, Cleared };

// The words that the captions of a per-state page's common controls are made of: the one-for-all
// box reads "Use One <thing> For All Buttons", a use box "Use <state> <button>", and the group box
// "<heading>: <All or state> <group>".
struct CaptionWords {
    const char* thing;
    const char* button;
    const char* heading;
    const char* group;
};

// The controls around the sets, which every per-state page has at the same places: the one-for-all
// box, the use boxes and "Modify" radios in state order, and the group box around the sets.
class PerStateCommon {
public:
    PerStateCommon(int oneForAll, StateControls use, StateControls modify, int groupBox, std::array<int, 4> groupArea,
                   CaptionWords words);

    // Their template rows with their start states, the group box first. The rows' captions point into
    // this object, which lives as long as the program.
    std::vector<ControlSpec> rows() const;
    // The group box caption for the set shown: the one for all buttons while the Normal set is
    // shown and one set serves all buttons, else the one of the shown set's state.
    QString groupCaption(TaskbarState shown, bool oneForAll) const;

    const int oneForAll;
    const StateControls use;
    const StateControls modify;
    const int groupBox;

private:
    std::array<int, 4> groupArea_; // x, y, width, height
    std::string oneForAllCaption_;
    std::array<std::string, 4> useCaptions_;
    std::string allGroupCaption_;
    std::array<std::string, 4> groupCaptions_;
};

// The field of a state's set that a role's controls are tied to.
template <typename Set> using SetField = RowField<Set>;

// One role of a state's set: the same control in every set, at the same place, tied to the same
// field of that state's set. The role is named by its control in the Normal (all) set. A row of a
// role table reads like a row of the page's table of sets. Digits only, capitals, the most
// characters and a list's entries come from the rule of the field in each state's set.
template <typename Set> struct SetRole {
    int normal, active, minimized, flashing; // its control numbers in the four sets
    SetControlKind kind;
    // A button's or check box's own caption; for an edit box or a list, the static text to its
    // right, shared by the four sets (nullptr for none).
    const char* caption;
    int x, y, width, height; // dialog units
    unsigned styles = style::None;
    SetField<Set> field = {};

    // Its control number in the set of `state`.
    int id(TaskbarState state) const {
        const std::array<int, 4> ids{normal, active, minimized, flashing};
        return ids[stateIndex(state)];
    }

    // Buttons and check boxes carry their caption themselves; edit boxes and lists have it beside them.
    bool ownCaption() const { return corvid::ownCaption(kind); }

    // The static text beside the control, when it has one.
    std::optional<ControlSpec> besideRow() const {
        if (ownCaption() || caption == nullptr) return std::nullopt;
        return ControlSpec{-1, ControlKind::Static, caption, x + width + kBesideGap, y + 3};
    }

    // The template row of this role's control in the set of `state`, with the rule of its field
    // in that set: the sets other than the Normal (all) set start hidden. A box is named by its
    // caption, or by `name` when it has none.
    ControlSpec row(TaskbarState state, const StateRules<Set>& rules, const char* name = nullptr) const {
        const bool normal = state == TaskbarState::Normal;
        // A chooser fills the field but takes no typing; only the boxes carry its rule.
        const ValueRule rule = !ownCaption() && field.text != nullptr ? rules.of(field.text, state) : ValueRule{};
        return ruledControl(id(state), controlKind(kind), ownCaption() && caption ? caption : "", {x, y, width, height},
                            normal ? styles : styles | style::Hidden, rule, {},
                            ownCaption() ? nullptr
                            : caption    ? caption
                                         : name);
    }

    // The caption of the chooser that fills this role's field, for a box without a caption.
    const char* chooserCaption(const std::vector<SetRole>& roles) const {
        for (const SetRole& other : roles)
            if (other.ownCaption() && other.field.text != nullptr && other.field.text == field.text)
                return other.caption;
        return nullptr;
    }

    static constexpr int kBesideGap = 4;
};

// A per-state page's template: the captions beside the sets' controls, the common controls, then
// the four sets in state order. Every template row is made from the common controls, the role
// table and the rules of the set's fields.
template <typename Set>
DialogTemplate perStateTemplate(const PerStateCommon& common, const std::vector<SetRole<Set>>& roles,
                                const StateRules<Set>& rules) {
    DialogTemplate made{422, 319, {}, true};
    for (const SetRole<Set>& role : roles)
        if (const std::optional<ControlSpec> beside = role.besideRow()) made.controls.push_back(*beside);
    for (const ControlSpec& row : common.rows())
        made.controls.push_back(row);
    for (TaskbarState state : kTaskbarStates)
        for (const SetRole<Set>& role : roles)
            made.controls.push_back(role.row(state, rules, role.chooserCaption(roles)));
    return made;
}

// A page whose record holds one set of values per button state. It binds the one-for-all and use
// flags and every control of the four sets, runs the one-for-all box, the use boxes and the
// "Modify" radios, and wires the choosers of every set. A page derived from it gives its common
// controls, its role table (both living as long as the program) and the rules of its section's
// set from the core, and adds what only it does.
template <typename Record> class PerStatePage : public RecordPage<Record> {
public:
    using Set = typename decltype(Record::sets)::value_type;

    PerStatePage(int Record::*oneForAll, NormalUse normalUse, const PerStateCommon& common,
                 const std::vector<SetRole<Set>>& roles, const StateRules<Set>& rules, QWidget* parent);

    void exchange(DataExchange& dx) override;

    // The control number of a role, named by its control in the Normal (all) set, in the set of a
    // state.
    int setControl(int role, TaskbarState state) const;

    // The use boxes and "Modify" radios as the one-for-all box and the use boxes of the record ask,
    // and the Normal set shown, as when the page opened. The record is left as it is.
    void refreshEnabling() override;
    // A control of a set: that set shown and its "Modify" radio marked, as a click on the radio does;
    // also while the state is not in use (its line misspelled, the reader saw none of its lines).
    void revealControl(int id) override;

protected:
    // Shows the record and marks "Modify Normal" without running its handler.
    void onOpen() override;

private:
    void onOneForAll();
    void onUse(TaskbarState state);
    void onModify(TaskbarState state);
    void wireChooser(const SetRole<Set>& role, TaskbarState state);
    void showGroupCaption();
    static int& useFlag(Record& s, TaskbarState state);

    int Record::*const oneForAll_;
    const NormalUse normalUse_;
    const PerStateCommon& common_;
    const std::vector<SetRole<Set>>& roles_;
    TaskbarState shown_ = TaskbarState::Normal;
};

template <typename Record>
PerStatePage<Record>::PerStatePage(int Record::*oneForAll, NormalUse normalUse, const PerStateCommon& common,
                                   const std::vector<SetRole<Set>>& roles, const StateRules<Set>& rules,
                                   QWidget* parent)
    : RecordPage<Record>(perStateTemplate(common, roles, rules), parent), oneForAll_(oneForAll), normalUse_(normalUse),
      common_(common), roles_(roles) {
    this->onClick(common.oneForAll, [this] { onOneForAll(); });
    for (TaskbarState state : kTaskbarStates) {
        this->onClick(common.use[stateIndex(state)], [this, state] { onUse(state); });
        this->onClick(common.modify[stateIndex(state)], [this, state] { onModify(state); });
        for (const SetRole<Set>& role : roles)
            wireChooser(role, state);
    }
}

template <typename Record> void PerStatePage<Record>::exchange(DataExchange& dx) {
    Record& s = this->settings_;
    dx.flag(common_.oneForAll, s.*oneForAll_);
    for (TaskbarState state : kTaskbarStates) {
        dx.flag(common_.use[stateIndex(state)], useFlag(s, state));
        Set& set = s.sets[stateIndex(state)];
        for (const SetRole<Set>& role : roles_)
            exchangeField(dx, role.id(state), role.kind, role.field, set);
    }
}

template <typename Record> int PerStatePage<Record>::setControl(int role, TaskbarState state) const {
    for (const SetRole<Set>& each : roles_)
        if (each.normal == role) return each.id(state);
    qFatal("%s has no set control of role %d", this->metaObject()->className(), role);
}

template <typename Record> void PerStatePage<Record>::onOpen() {
    this->updateControls();
    this->template control<QAbstractButton>(common_.modify[stateIndex(TaskbarState::Normal)])->setChecked(true);
}

template <typename Record> void PerStatePage<Record>::refreshEnabling() {
    const bool oneForAll = this->settings_.*oneForAll_ == 1;
    for (TaskbarState state : kTaskbarStates) {
        this->enableControl(common_.use[stateIndex(state)], !oneForAll);
        this->enableControl(common_.modify[stateIndex(state)], !oneForAll && useFlag(this->settings_, state) == 1);
    }
    this->template control<QAbstractButton>(common_.modify[stateIndex(TaskbarState::Normal)])->setChecked(true);
    onModify(TaskbarState::Normal);
}

template <typename Record> void PerStatePage<Record>::revealControl(int id) {
    for (TaskbarState state : kTaskbarStates) {
        for (const SetRole<Set>& role : roles_) {
            if (role.id(state) != id) continue;
            if (state == shown_) return;
            this->template control<QAbstractButton>(common_.modify[stateIndex(state)])->setChecked(true);
            onModify(state);
            return;
        }
    }
}

// The one-for-all box: ticked, the use boxes and "Modify" radios go out of use; unticked, the
// Normal set is in use and the use boxes and "Modify Normal" come back. The other radios stay as
// they are until their use box is ticked again.
template <typename Record> void PerStatePage<Record>::onOneForAll() {
    this->updateRecord();
    Record& s = this->settings_;
    if (s.*oneForAll_ == 1) {
        for (TaskbarState state : kTaskbarStates) {
            this->enableControl(common_.use[stateIndex(state)], false);
            this->enableControl(common_.modify[stateIndex(state)], false);
        }
        if (normalUse_ == NormalUse::Cleared) s.useNormal = 0;
    } else {
        s.useNormal = 1;
        for (TaskbarState state : kTaskbarStates)
            this->enableControl(common_.use[stateIndex(state)], true);
        this->enableControl(common_.modify[stateIndex(TaskbarState::Normal)], true);
    }
    this->updateControls();
    showGroupCaption();
}

// A use box makes its state's "Modify" radio usable or not; the set shown stays.
template <typename Record> void PerStatePage<Record>::onUse(TaskbarState state) {
    this->updateRecord();
    this->enableControl(common_.modify[stateIndex(state)], useFlag(this->settings_, state) == 1);
}

// A "Modify" radio shows its state's set and hides the three others.
template <typename Record> void PerStatePage<Record>::onModify(TaskbarState state) {
    for (TaskbarState each : kTaskbarStates)
        for (const SetRole<Set>& role : roles_)
            this->showControl(role.id(each), each == state);
    shown_ = state;
    showGroupCaption();
}

// The choosers of a set fill that set's fields.
template <typename Record> void PerStatePage<Record>::wireChooser(const SetRole<Set>& role, TaskbarState state) {
    SettingsPage::wireChooser(role.id(state), role.kind, role.field, this->settings_.sets[stateIndex(state)]);
}

// The group box names the set shown.
template <typename Record> void PerStatePage<Record>::showGroupCaption() {
    const bool oneForAll = this->settings_.*oneForAll_ == 1;
    this->template control<QGroupBox>(common_.groupBox)->setTitle(common_.groupCaption(shown_, oneForAll));
}

template <typename Record> int& PerStatePage<Record>::useFlag(Record& s, TaskbarState state) {
    const std::array<int*, 4> flags{&s.useNormal, &s.useActive, &s.useMinimized, &s.useFlashing};
    return *flags[stateIndex(state)];
}

} // namespace corvid
