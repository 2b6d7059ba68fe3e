#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QList>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "taskbar/TaskbarState.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The Button, Font Settings and Icon Settings pages of the taskbar tab set share one pattern: a
// one-for-all check box, four use check boxes, four "Modify" radios and, inside a group box, four
// complete sets of controls, one per button state, stacked on the same place so that exactly one
// set is visible. A page describes the controls of one state's set once, in a role table, with
// the four control numbers of each role; the page's template rows and its bindings are made from
// that table here.

// The control numbers of one role (or one kind of common control) in state order: Normal (all),
// Active, Minimized, Flashing.
using StateControls = std::array<int, 4>;

// The kinds of control in a set, each tied to a field of its state's set in its own way.
enum class SetControlKind {
    Edit,         // one-line edit box <-> text field
    DropDown,     // drop-down list <-> text field (the entry's text)
    CheckBox,     // check box <-> flag field
    ImageChooser, // push button: image file chooser for a text field, storing the file name
    ColorChooser, // push button: colour chooser for a text field
    FontChooser,  // push button: font chooser for the set's font fields
};

// What the one-for-all box does to "Use Normal" when it is ticked.
enum class NormalUse { Kept, Cleared };

// The controls around the sets, which every per-state page has at the same places.
struct PerStateCommon {
    int oneForAll;
    StateControls use;    // the use check boxes
    StateControls modify; // the "Modify" radios
    int groupBox;
    std::array<const char*, 5> boxCaptions;   // the one-for-all box, then the four use boxes
    std::array<int, 4> groupArea;             // the group box: x, y, width, height
    std::array<const char*, 5> groupCaptions; // the group box: for all buttons, then for each state's set
};

// The common rows of a per-state page's template: the group box, the one-for-all box, the use
// boxes and the "Modify" radios, with their start states.
std::vector<ControlSpec> perStateCommonRows(const PerStateCommon& common);

// The template's kind of control for a kind of set control.
ControlKind controlKind(SetControlKind kind);

// The group box caption for the set shown: the one for all buttons while the Normal set is shown
// and the one-for-all box is ticked, else the one of the shown set's state.
const char* perStateGroupCaption(const PerStateCommon& common, TaskbarState shown, bool oneForAll);

// The field of a state's set that a role's controls are tied to: a text, a flag, or the font
// fields that a font chooser fills.
template <typename Set> struct SetField {
    SetField() = default;
    SetField(std::string Set::*field) : text(field) {}
    SetField(int Set::*field) : flag(field) {}
    SetField(FontFields (*fields)(Set&)) : font(fields) {}

    std::string Set::*text = nullptr;
    int Set::*flag = nullptr;
    FontFields (*font)(Set&) = nullptr;
};

// Which sets' boxes of a role take the role's typing limit.
enum class LimitIn { EverySet, NormalSetOnly };

// One role of a state's set: the same control in every set, at the same place, tied to the same
// field of that state's set. A row of a role table reads like a row of the page's table of sets.
template <typename Set, typename Role> struct SetRole {
    Role role;
    int normal, active, minimized, flashing; // its control numbers in the four sets
    SetControlKind kind;
    // A button's or check box's own caption; for an edit box or a list, the static text to its
    // right, shared by the four sets ("" for none).
    const char* caption;
    int x, y, width, height; // dialog units
    unsigned styles = style::None;
    int limit = 0;
    SetField<Set> field = {};
    LimitIn limitIn = LimitIn::EverySet;
    std::vector<const char*> items = {}; // entries of a drop-down list

    // Its control number in the set of `state`.
    int id(TaskbarState state) const {
        const std::array<int, 4> ids{normal, active, minimized, flashing};
        return ids[stateIndex(state)];
    }

    bool isField() const {
        return kind == SetControlKind::Edit || kind == SetControlKind::DropDown || kind == SetControlKind::CheckBox;
    }

    // The static text beside the control, when it has one.
    std::optional<ControlSpec> besideRow() const {
        if (!isField() || kind == SetControlKind::CheckBox || *caption == '\0') return std::nullopt;
        return ControlSpec{-1, ControlKind::Static, caption, x + width + kBesideGap, y + 3};
    }

    // The template row of this role's control in the set of `state`: the sets other than the
    // Normal (all) set start hidden.
    ControlSpec row(TaskbarState state) const {
        const bool normal = state == TaskbarState::Normal;
        const bool limited = normal || limitIn == LimitIn::EverySet;
        const bool captioned = !isField() || kind == SetControlKind::CheckBox;
        return {id(state),
                controlKind(kind),
                captioned ? caption : "",
                x,
                y,
                width,
                height,
                normal ? styles : styles | style::Hidden,
                limited ? limit : 0,
                items};
    }

    // Whether the field given fits the kind of control; a role that does not is a fault of its page.
    bool fieldFits() const {
        switch (kind) {
        case SetControlKind::Edit:
        case SetControlKind::DropDown:
        case SetControlKind::ImageChooser:
        case SetControlKind::ColorChooser:
            return field.text != nullptr;
        case SetControlKind::CheckBox:
            return field.flag != nullptr;
        case SetControlKind::FontChooser:
            return field.font != nullptr;
        }
        return false;
    }

    static constexpr int kBesideGap = 4;
};

// A per-state page: its record's one-for-all flag, its common controls and its role table.
template <typename Record, typename Role> struct PerStateLayout {
    using Set = typename decltype(Record::sets)::value_type;

    int Record::*oneForAll;
    NormalUse normalUse;
    PerStateCommon common;
    std::vector<SetRole<Set, Role>> roles;

    // The page's template: the captions beside the sets' controls, the common controls, then the
    // four sets in state order.
    DialogTemplate pageTemplate() const {
        DialogTemplate made{422, 319, {}, true};
        for (const SetRole<Set, Role>& role : roles)
            if (const std::optional<ControlSpec> beside = role.besideRow()) made.controls.push_back(*beside);
        for (const ControlSpec& row : perStateCommonRows(common))
            made.controls.push_back(row);
        for (TaskbarState state : kTaskbarStates)
            for (const SetRole<Set, Role>& role : roles)
                made.controls.push_back(role.row(state));
        return made;
    }
};

// A page whose record holds one set of values per button state. It binds the one-for-all and use
// flags and every control of the four sets, runs the one-for-all box, the use boxes and the
// "Modify" radios, and wires the choosers of every set. A page derived from it holds its layout
// and what only it does.
template <typename Record, typename Role> class PerStatePage : public RecordPage<Record> {
public:
    using Layout = PerStateLayout<Record, Role>;
    using Set = typename Layout::Set;

    PerStatePage(const Layout& layout, QWidget* parent);

    void exchange(DataExchange& dx) override;
    // The "Modify" radios hold no field: the set shown is not stored.
    QList<int> unboundControls() const override { return {layout_.common.modify[0]}; }

    // The control number of a role in the set of a state.
    int setControl(Role role, TaskbarState state) const;
    // The state whose set is shown.
    TaskbarState shownSet() const { return shown_; }

protected:
    // Shows the record and marks "Modify Normal" without running its handler.
    void onOpen() override;

private:
    void onOneForAll();
    void onUse(TaskbarState state);
    void onModify(TaskbarState state);
    void wireChooser(const SetRole<Set, Role>& role, TaskbarState state);
    void showGroupCaption();
    static int& useFlag(Record& s, TaskbarState state);

    const Layout& layout_;
    TaskbarState shown_ = TaskbarState::Normal;
};

template <typename Record, typename Role>
PerStatePage<Record, Role>::PerStatePage(const Layout& layout, QWidget* parent)
    : RecordPage<Record>(layout.pageTemplate(), parent), layout_(layout) {
    const PerStateCommon& common = layout.common;
    this->onClick(common.oneForAll, [this] { onOneForAll(); });
    for (TaskbarState state : kTaskbarStates) {
        this->onClick(common.use[stateIndex(state)], [this, state] { onUse(state); });
        this->onClick(common.modify[stateIndex(state)], [this, state] { onModify(state); });
        for (const SetRole<Set, Role>& role : layout.roles)
            wireChooser(role, state);
    }
}

template <typename Record, typename Role> void PerStatePage<Record, Role>::exchange(DataExchange& dx) {
    Record& s = this->settings_;
    const PerStateCommon& common = layout_.common;
    dx.flag(common.oneForAll, s.*layout_.oneForAll);
    for (TaskbarState state : kTaskbarStates) {
        dx.flag(common.use[stateIndex(state)], useFlag(s, state));
        Set& set = s.sets[stateIndex(state)];
        for (const SetRole<Set, Role>& role : layout_.roles) {
            switch (role.kind) {
            case SetControlKind::Edit:
                dx.text(role.id(state), set.*role.field.text);
                break;
            case SetControlKind::DropDown:
                dx.choice(role.id(state), set.*role.field.text);
                break;
            case SetControlKind::CheckBox:
                dx.flag(role.id(state), set.*role.field.flag);
                break;
            case SetControlKind::ImageChooser:
            case SetControlKind::ColorChooser:
            case SetControlKind::FontChooser:
                break; // push buttons hold no field
            }
        }
    }
}

template <typename Record, typename Role>
int PerStatePage<Record, Role>::setControl(Role role, TaskbarState state) const {
    for (const SetRole<Set, Role>& each : layout_.roles)
        if (each.role == role) return each.id(state);
    qFatal("%s has no set control of role %d", this->metaObject()->className(), int(role));
}

template <typename Record, typename Role> void PerStatePage<Record, Role>::onOpen() {
    this->updateControls();
    this->template control<QAbstractButton>(layout_.common.modify[stateIndex(TaskbarState::Normal)])->setChecked(true);
}

// The one-for-all box: ticked, the use boxes and "Modify" radios go out of use; unticked, the
// Normal set is in use and the use boxes and "Modify Normal" come back. The other radios stay as
// they are until their use box is ticked again.
template <typename Record, typename Role> void PerStatePage<Record, Role>::onOneForAll() {
    this->updateRecord();
    Record& s = this->settings_;
    const PerStateCommon& common = layout_.common;
    if (s.*layout_.oneForAll == 1) {
        for (TaskbarState state : kTaskbarStates) {
            this->enableControl(common.use[stateIndex(state)], false);
            this->enableControl(common.modify[stateIndex(state)], false);
        }
        if (layout_.normalUse == NormalUse::Cleared) s.useNormal = 0;
    } else {
        s.useNormal = 1;
        for (TaskbarState state : kTaskbarStates)
            this->enableControl(common.use[stateIndex(state)], true);
        this->enableControl(common.modify[stateIndex(TaskbarState::Normal)], true);
    }
    this->updateControls();
    showGroupCaption();
}

// A use box makes its state's "Modify" radio usable or not; the set shown stays.
template <typename Record, typename Role> void PerStatePage<Record, Role>::onUse(TaskbarState state) {
    this->updateRecord();
    this->enableControl(layout_.common.modify[stateIndex(state)], useFlag(this->settings_, state) == 1);
}

// A "Modify" radio shows its state's set and hides the three others.
template <typename Record, typename Role> void PerStatePage<Record, Role>::onModify(TaskbarState state) {
    for (TaskbarState each : kTaskbarStates)
        for (const SetRole<Set, Role>& role : layout_.roles)
            this->showControl(role.id(each), each == state);
    shown_ = state;
    showGroupCaption();
}

// The choosers of a set fill that set's fields. A role whose field does not fit its kind of control
// is a fault of the page, as a wrong control number is.
template <typename Record, typename Role>
void PerStatePage<Record, Role>::wireChooser(const SetRole<Set, Role>& role, TaskbarState state) {
    if (!role.fieldFits())
        qFatal("Set control %d of %s has no field of its kind", role.id(state), this->metaObject()->className());
    Set& set = this->settings_.sets[stateIndex(state)];
    switch (role.kind) {
    case SetControlKind::ImageChooser:
        this->fileButton(role.id(state), set.*role.field.text, kImageFilter, FileStore::FileName);
        break;
    case SetControlKind::ColorChooser:
        this->colorButton(role.id(state), set.*role.field.text);
        break;
    case SetControlKind::FontChooser:
        this->fontButton(role.id(state), role.field.font(set));
        break;
    case SetControlKind::Edit:
    case SetControlKind::DropDown:
    case SetControlKind::CheckBox:
        break;
    }
}

// The group box names the set shown.
template <typename Record, typename Role> void PerStatePage<Record, Role>::showGroupCaption() {
    const PerStateCommon& common = layout_.common;
    const bool oneForAll = this->settings_.*layout_.oneForAll == 1;
    this->template control<QGroupBox>(common.groupBox)
        ->setTitle(QString::fromLocal8Bit(perStateGroupCaption(common, shown_, oneForAll)));
}

template <typename Record, typename Role> int& PerStatePage<Record, Role>::useFlag(Record& s, TaskbarState state) {
    const std::array<int*, 4> flags{&s.useNormal, &s.useActive, &s.useMinimized, &s.useFlashing};
    return *flags[stateIndex(state)];
}

} // namespace corvid
