#pragma once

// Theme files as their authors collect them with "Save And Add More", for the benchmarks of
// reading and saving.

#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "label/LabelSettingsWriter.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid::bench {

// A label with hooks, every section and lists of several lines, as a theme author's file holds
// them; `n` makes its name and values differ from the next one's.
inline LabelRecords themeLabel(int n) {
    LabelRecords r;
    LabelMainSettings& m = r.main;
    m.labelName = "Label" + std::to_string(n);
    m.x = std::to_string(n % 1024);
    m.y = std::to_string(n % 768);
    m.width = m.height = "64";
    m.image = "label" + std::to_string(n) + ".bmp";
    m.hoverImage = "hover.bmp";
    m.moveable = m.alwaysOnTop = 1;
    m.transparencyMode = "fake";
    m.overblendStyle = "Wave(lr)";
    r.hook.hookClockWork = r.hook.hookTasks = 1;
    r.hook.labelToHook = "Weather";
    for (int i = 0; i < 3; ++i)
        r.hook.hookedLabels += makeLabelHookLine(r.hook, m.labelName);
    LabelTextSettings& t = r.text;
    t.text = "[time(\"HH:mm\")] " + std::to_string(n);
    t.font = "Tahoma";
    t.fontColor = "FFFFFF";
    t.fontShadow = 1;
    t.tooltip = "Label number " + std::to_string(n);
    r.events.onLeftClick = "!execute [notepad]";
    r.events.onRightClick = "!popup";
    r.regions.useLabelRegions = 1;
    for (RegionButton button : {RegionButton::Left, RegionButton::Right, RegionButton::Middle})
        r.regions.regionList += buildRegionLine(r.regions, button, m.labelName);
    r.animation.imageFrame = "frames.bmp";
    r.animation.frameCount = "5";
    r.shortcuts.useShortcut2 = n % 4 == 0 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        r.shortcuts.shortcutList += buildShortcutLine(r.shortcuts, m.labelName);
    r.desktop.setDesktop = n % 8 == 0 ? 1 : 0;
    return r;
}

inline TaskbarRecords themeTaskbar(int n) {
    TaskbarRecords r;
    r.main.taskbarName = "Dock" + std::to_string(n);
    r.main.image = "taskbar.bmp";
    r.images.oneImageForAll = 0;
    r.images.useNormal = r.images.useActive = 1;
    r.images.sets[1].image = "active.bmp";
    r.fonts.sets[0].font = "Tahoma";
    r.events.onAdd = "!Beep";
    for (int i = 0; i < 5; ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    return r;
}

// About `bytes` of a theme file: the user's own lines, then labels and now and then a taskbar, as
// "Save And Add More" appends them, with a few lines of the user's between them.
inline std::string themeFile(std::size_t bytes) {
    std::string file = "; My theme\r\nLSBoxFile \"$themedir$boxes.rc\"\r\n\r\n";
    const std::string_view modes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural};
    for (int n = 0; file.size() < bytes; ++n) {
        file += buildLabelText(modes[n % 3], themeLabel(n));
        if (n % 10 == 9) file += buildTaskbarText(themeTaskbar(n));
        if (n % 7 == 0) file += "; edited by hand\r\nClock" + std::to_string(n) + "X 10\r\n";
    }
    return file;
}

} // namespace corvid::bench
