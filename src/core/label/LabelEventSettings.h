#pragma once

#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

// The record behind the Events page: the actions run on mouse, drop, text, move and resize
// events. Each button is configured either by single-click actions (flag 1) or by one
// double-click action; the flags only choose what is written, they never clear a field.
struct LabelEventSettings {
    std::string dropAction;
    std::string dropFolder;
    std::string onEnter;
    std::string onLeave;
    std::string onLeftClick;
    std::string onLeftDoubleClick;
    std::string onMiddleClick;
    std::string onMiddleDoubleClick;
    std::string onResize;
    std::string onRightClick;
    std::string onRightDoubleClick;
    std::string onTextChange;
    std::string onWheelDown;
    std::string onWheelUp;
    int leftSingleClick = 1;
    int middleSingleClick = 1;
    int rightSingleClick = 1;
    std::string onMove;
    std::string onLeftClickDown;
    std::string onMiddleClickDown;
    std::string onRightClickDown;

    bool operator==(const LabelEventSettings&) const = default;
};

inline constexpr std::string_view kLabelEventHeading = "; ----------------Label Event Settings----------------";

namespace eventrows {
using E = LabelEventSettings;

// What a drop onto the label does: "delete files" alone, or another action with the folder
// between double quotes (written only with a folder).
void writeDrop(SettingsLine& line, std::string_view key, const E& e);
bool readDrop(E& e, std::string_view value);

// The lines of the "Label Event Settings" section after its heading, in the order they are
// written; an action is left out while it is empty. A click action line is written only while its
// button is configured that way (single clicks: flag 1; a double click: any other value) and shows it
// when read.
inline constexpr SectionRow<E> kRows[] = {
    irregularRow("OnDrop ", LineForm::Bare, writeDrop, readDrop, &E::dropAction).carrying(&E::dropFolder),
    bareRow("OnEnter ", &E::onEnter),
    bareRow("OnLeave ", &E::onLeave),
    bareRow("OnLeftClick ", &E::onLeftClick).whileFlag(&E::leftSingleClick, 1),
    bareRow("OnLeftClickDown ", &E::onLeftClickDown).whileFlag(&E::leftSingleClick, 1),
    bareRow("OnLeftDoubleClick ", &E::onLeftDoubleClick).unlessFlag(&E::leftSingleClick),
    bareRow("OnMiddleClick ", &E::onMiddleClick).whileFlag(&E::middleSingleClick, 1),
    bareRow("OnMiddleClickDown ", &E::onMiddleClickDown).whileFlag(&E::middleSingleClick, 1),
    bareRow("OnMiddleDoubleClick ", &E::onMiddleDoubleClick).unlessFlag(&E::middleSingleClick),
    bareRow("OnRightClick ", &E::onRightClick).whileFlag(&E::rightSingleClick, 1),
    bareRow("OnRightClickDown ", &E::onRightClickDown).whileFlag(&E::rightSingleClick, 1),
    bareRow("OnRightDoubleClick ", &E::onRightDoubleClick).unlessFlag(&E::rightSingleClick),
    bareRow("OnResize ", &E::onResize),
    bareRow("OnMove ", &E::onMove),
    bareRow("OnTextChange ", &E::onTextChange),
    bareRow("OnWheelDown ", &E::onWheelDown),
    bareRow("OnWheelUp ", &E::onWheelUp),
};

inline constexpr std::string_view kDropActions[] = {"move", "copy", "delete files"};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<E> kRules[] = {
    ruleFor(&E::dropAction).fixed(kDropActions),
};
} // namespace eventrows

// Appends the "Label Event Settings" section with `prefix` (the label name) before every line but
// the heading. Nothing at all is appended while `ghosted` (the "Ghosted Image" flag) is set.
void appendLabelEventSettings(std::string& text, std::string_view prefix, const LabelEventSettings& settings,
                              int ghosted);

} // namespace corvid
