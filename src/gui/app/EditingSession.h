#pragma once

#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "app/LoadedBlockNotes.h"

namespace corvid {

// What the window's commands work on besides the pages: the configuration file named in the path
// box, the module mode, the two "Show/Save" boxes, the blocks loaded from files and the label text
// last saved. The main window owns it and keeps it level with its own controls; it hands it to the
// flows that save, load, show the lines and take saves back, which read and change it here and
// never reach into the window.
struct EditingSession {
    // The path box, as a file name for the file functions.
    std::string configPath;
    // The mode chosen in the mode combo: always a row of the mode table.
    const ModuleModeRow* mode = &kStartMode;
    // "Show/Save Label" and "Show/Save Taskbar", 0 or 1.
    int saveLabel = 1;
    int saveTaskbar = 1;
    // The label and the taskbar loaded from the configuration file, if any.
    LoadedFromFile loaded;
    // The label text when the window opened or when the label text was last saved: the quit
    // question compares against it.
    std::string snapshot;

    std::string_view modeName() const { return mode->name; }
    bool savesLabel() const { return saveLabel == 1; }
    bool savesTaskbar() const { return saveTaskbar == 1; }
};

} // namespace corvid
