/*
 * Appends the event and removal sections to the caller's text and builds single lines for the
 * removal list.
 */
#include "taskbar/TaskbarEventSettings.h"

#include "SettingsLine.h"

namespace corvid {

void appendTaskbarEventSettings(std::string& text, std::string_view prefix, const TaskbarEventSettings& s) {
    SettingsLine line(text, prefix);
    line.heading(kTaskbarEventHeading);
    writeRows<TaskbarEventSettings>(line, taskbareventrows::kRows, s);
}

void appendTaskbarRemoveSettings(std::string& text, std::string_view removeList) {
    // No prefix here: lines made by buildRemoveLine already begin with their taskbar part.
    SettingsLine line(text);
    line.heading(kTaskbarRemoveHeading);
    line.verbatim(removeList);
}

// Example: an empty taskbar name, window "Calc" and no class give Mural "Calc" .none and the line
// end.
std::string buildRemoveLine(std::string_view taskbarName, std::string_view windowName, std::string_view className) {
    std::string line;
    if (taskbarName.empty()) {
        line += "Mural ";
    } else {
        line += taskbarName;
        line += ' ';
    }
    if (windowName.empty()) {
        // Written without quotes, so a window really named .none, which gets quotes, stays
        // distinct.
        line += kRemoveNoName;
        line += ' ';
    } else {
        line += '"';
        line += windowName;
        line += "\" ";
    }
    if (className.empty()) {
        line += kRemoveNoName;
    } else {
        line += '"';
        line += className;
        line += '"';
    }
    line += kLineEnd;
    return line;
}

} // namespace corvid
