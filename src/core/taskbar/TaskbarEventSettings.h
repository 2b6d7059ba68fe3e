#pragma once

#include <array>
#include <string>
#include <string_view>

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
};

// Appends the "Taskbar Event Settings" section: the three button actions, then every command that is set.
void appendTaskbarEventSettings(std::string& text, std::string_view prefix, const TaskbarEventSettings& settings);

// Appends the "Taskbar Remove Settings" section: the window-removal list as it stands, then CR LF.
void appendTaskbarRemoveSettings(std::string& text, std::string_view removeList);

// One line of the window-removal list, CR LF included: the taskbar part ("Mural " for an unnamed taskbar),
// the quoted window name or ".none ", the quoted class name or ".none".
std::string buildRemoveLine(std::string_view taskbarName, std::string_view windowName, std::string_view className);

} // namespace corvid
