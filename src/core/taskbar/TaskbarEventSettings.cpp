#include "taskbar/TaskbarEventSettings.h"

#include "SettingsLine.h"

namespace corvid {

void appendTaskbarEventSettings(std::string& text, std::string_view prefix, const TaskbarEventSettings& s) {
    SettingsLine line(text, prefix);
    line.heading("; --------------Taskbar Event Settings--------------");
    line.bare("OnLeftClickButton ", s.onLeftClickButton);
    line.bare("OnMiddleClickButton ", s.onMiddleClickButton);
    line.bare("OnRightClickButton ", s.onRightClickButton);
    if (!s.onAdd.empty()) line.bare("OnAdd ", s.onAdd);
    if (!s.onRemove.empty()) line.bare("OnRemove ", s.onRemove);
    if (!s.onEnter.empty()) line.bare("OnEnter ", s.onEnter);
    if (!s.onLeave.empty()) line.bare("OnLeave ", s.onLeave);
    if (!s.onLeftClickDown.empty()) line.bare("OnLeftClickDown ", s.onLeftClickDown);
    if (!s.onLeftClickUp.empty()) line.bare("OnLeftClickUp ", s.onLeftClickUp);
    if (!s.onMiddleClickDown.empty()) line.bare("OnMiddleClickDown ", s.onMiddleClickDown);
    if (!s.onMiddleClickUp.empty()) line.bare("OnMiddleClickUp ", s.onMiddleClickUp);
    if (!s.onRightClickDown.empty()) line.bare("OnRightClickDowm ", s.onRightClickDown);
    if (!s.onRightClickUp.empty()) line.bare("OnRightClickUp ", s.onRightClickUp);
    if (!s.onWheelDown.empty()) line.bare("OnWheelDown ", s.onWheelDown);
    if (!s.onWheelUp.empty()) line.bare("OnWheelUp ", s.onWheelUp);
    if (!s.onMove.empty()) line.bare("OnMove ", s.onMove);
    if (!s.onResize.empty()) line.bare("OnResize ", s.onResize);
}

void appendTaskbarRemoveSettings(std::string& text, std::string_view removeList) {
    SettingsLine line(text);
    line.heading("; --------------Taskbar Remove Settings--------------");
    line.verbatim(removeList);
}

std::string buildRemoveLine(std::string_view taskbarName, std::string_view windowName, std::string_view className) {
    std::string line;
    if (taskbarName.empty()) {
        line += "Mural ";
    } else {
        line += taskbarName;
        line += ' ';
    }
    if (windowName.empty()) {
        line += ".none ";
    } else {
        line += '"';
        line += windowName;
        line += "\" ";
    }
    if (className.empty()) {
        line += ".none";
    } else {
        line += '"';
        line += className;
        line += '"';
    }
    line += kLineEnd;
    return line;
}

} // namespace corvid
