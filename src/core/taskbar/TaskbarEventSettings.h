#pragma once

#include <array>
#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

// The entries of the three button-action lists; the drop-down lists show them sorted.
inline constexpr std::array<std::string_view, 5> kButtonActions = {".none", ".select", ".menu", ".close", ".ontop"};

// The settings of the taskbar Events page: what a click on a task button does and the commands run on the
// taskbar's own events. Fields in the page's declared order.
struct TaskbarEventSettings {
    std::string onAdd;
    std::string onEnter;
    std::string onLeave;
    std::string onLeftClickDown;
    std::string onLeftClickUp;
    std::string onMiddleClickDown;
    std::string onMiddleClickUp;
    std::string onMove;
    std::string onRemove;
    std::string onResize;
    std::string onRightClickDown;
    std::string onRightClickUp;
    std::string onWheelDown;
    std::string onWheelUp;
    std::string onLeftClickButton = ".select";
    std::string onMiddleClickButton = ".none";
    std::string onRightClickButton = ".menu";

    bool operator==(const TaskbarEventSettings&) const = default;
};

inline constexpr std::string_view kTaskbarEventHeading = "; --------------Taskbar Event Settings--------------";
inline constexpr std::string_view kTaskbarRemoveHeading = "; --------------Taskbar Remove Settings--------------";

namespace taskbareventrows {
using TE = TaskbarEventSettings;

// The lines of the "Taskbar Event Settings" section after its heading, in the order they are
// written: the three button actions, then every command that is set.
inline constexpr SectionRow<TE> kRows[] = {
    bareRow("OnLeftClickButton ", &TE::onLeftClickButton).always(),
    bareRow("OnMiddleClickButton ", &TE::onMiddleClickButton).always(),
    bareRow("OnRightClickButton ", &TE::onRightClickButton).always(),
    bareRow("OnAdd ", &TE::onAdd),
    bareRow("OnRemove ", &TE::onRemove),
    bareRow("OnEnter ", &TE::onEnter),
    bareRow("OnLeave ", &TE::onLeave),
    bareRow("OnLeftClickDown ", &TE::onLeftClickDown),
    bareRow("OnLeftClickUp ", &TE::onLeftClickUp),
    bareRow("OnMiddleClickDown ", &TE::onMiddleClickDown),
    bareRow("OnMiddleClickUp ", &TE::onMiddleClickUp),
    bareRow("OnRightClickDowm ", &TE::onRightClickDown),
    bareRow("OnRightClickUp ", &TE::onRightClickUp),
    bareRow("OnWheelDown ", &TE::onWheelDown),
    bareRow("OnWheelUp ", &TE::onWheelUp),
    bareRow("OnMove ", &TE::onMove),
    bareRow("OnResize ", &TE::onResize),
};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<TE> kRules[] = {
    ruleFor(&TE::onLeftClickButton).fixed(kButtonActions),
    ruleFor(&TE::onRightClickButton).fixed(kButtonActions),
    ruleFor(&TE::onMiddleClickButton).fixed(kButtonActions),
};
} // namespace taskbareventrows

// Appends the "Taskbar Event Settings" section: the three button actions, then every command that is set.
void appendTaskbarEventSettings(std::string& text, std::string_view prefix, const TaskbarEventSettings& settings);

// Appends the "Taskbar Remove Settings" section: the window-removal list as it stands, then CR LF.
void appendTaskbarRemoveSettings(std::string& text, std::string_view removeList);

// The window or class part of a removal line that names no window or class.
inline constexpr std::string_view kRemoveNoName = ".none";

// One line of the window-removal list, CR LF included: the taskbar part ("Mural " for an unnamed taskbar),
// the quoted window name or ".none ", the quoted class name or ".none".
std::string buildRemoveLine(std::string_view taskbarName, std::string_view windowName, std::string_view className);

} // namespace corvid
