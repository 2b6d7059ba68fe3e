#include "label/LabelEventSettings.h"

#include "SettingsLine.h"

namespace corvid {

void appendLabelEventSettings(std::string& text, std::string_view prefix, const LabelEventSettings& settings,
                              int ghosted) {
    if (ghosted != 0) return;

    const LabelEventSettings& s = settings;
    SettingsLine line(text, prefix);
    const bool deletesFiles = s.dropAction == "delete files";

    line.heading("; ----------------Label Event Settings----------------");
    if (!deletesFiles && !s.dropFolder.empty()) line.bare("OnDrop ", s.dropAction + " \"" + s.dropFolder + "\"");
    if (deletesFiles) line.bare("OnDrop ", "delete files");
    if (!s.onEnter.empty()) line.bare("OnEnter ", s.onEnter);
    if (!s.onLeave.empty()) line.bare("OnLeave ", s.onLeave);
    if (s.leftSingleClick == 1 && !s.onLeftClick.empty()) line.bare("OnLeftClick ", s.onLeftClick);
    if (s.leftSingleClick == 1 && !s.onLeftClickDown.empty()) line.bare("OnLeftClickDown ", s.onLeftClickDown);
    if (s.leftSingleClick != 1 && !s.onLeftDoubleClick.empty()) line.bare("OnLeftDoubleClick ", s.onLeftDoubleClick);
    if (s.middleSingleClick == 1 && !s.onMiddleClick.empty()) line.bare("OnMiddleClick ", s.onMiddleClick);
    if (s.middleSingleClick == 1 && !s.onMiddleClickDown.empty()) line.bare("OnMiddleClickDown ", s.onMiddleClickDown);
    if (s.middleSingleClick != 1 && !s.onMiddleDoubleClick.empty())
        line.bare("OnMiddleDoubleClick ", s.onMiddleDoubleClick);
    if (s.rightSingleClick == 1 && !s.onRightClick.empty()) line.bare("OnRightClick ", s.onRightClick);
    if (s.rightSingleClick == 1 && !s.onRightClickDown.empty()) line.bare("OnRightClickDown ", s.onRightClickDown);
    if (s.rightSingleClick != 1 && !s.onRightDoubleClick.empty())
        line.bare("OnRightDoubleClick ", s.onRightDoubleClick);
    if (!s.onResize.empty()) line.bare("OnResize ", s.onResize);
    if (!s.onMove.empty()) line.bare("OnMove ", s.onMove);
    if (!s.onTextChange.empty()) line.bare("OnTextChange ", s.onTextChange);
    if (!s.onWheelDown.empty()) line.bare("OnWheelDown ", s.onWheelDown);
    if (!s.onWheelUp.empty()) line.bare("OnWheelUp ", s.onWheelUp);
}

} // namespace corvid
