#pragma once

#include <string>

#include "taskbar/TaskbarButtonImageSettings.h"
#include "taskbar/TaskbarEventSettings.h"
#include "taskbar/TaskbarFontSettings.h"
#include "taskbar/TaskbarIconSettings.h"
#include "taskbar/TaskbarMainSettings.h"

namespace corvid {

// The records of the five taskbar pages that carry settings, as the writer reads them.
struct TaskbarRecords {
    TaskbarMainSettings main;
    TaskbarButtonImageSettings images;
    TaskbarFontSettings fonts;
    TaskbarIconSettings icons;
    TaskbarEventSettings events;

    bool operator==(const TaskbarRecords&) const = default;
};

// The whole taskbar text: settings, images, icons (when shown), fonts (when shown), events and the
// window-removal list, every line ended by CR LF.
std::string buildTaskbarText(const TaskbarRecords& records);

} // namespace corvid
