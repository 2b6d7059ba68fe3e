#pragma once

#include <string>
#include <string_view>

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
};

// Appends the "Label Event Settings" section with `prefix` (the label name) before every line but
// the heading. Nothing at all is appended while `ghosted` (the "Ghosted Image" flag) is set.
void appendLabelEventSettings(std::string& text, std::string_view prefix, const LabelEventSettings& settings,
                              int ghosted);

} // namespace corvid
