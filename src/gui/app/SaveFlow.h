#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reader/ConfigBlocks.h"

namespace corvid {

struct LoadedIntoPages;

// One block that a save writes now: the label or the taskbar, its lines, and the loaded block it
// takes the place of (null when it is added at the end of the file).
struct PlannedBlock {
    ConfigBlockKind kind;
    std::string text; // what goes into the file: a loaded block edited line by line, or a new block
    const LoadedIntoPages* replaces = nullptr;
    std::string written; // the block as the writer writes it now, from the records
    std::string name;    // the label's or taskbar's name
};

class BackgroundWork;
class MainConfigDialog;
class SaveHistory;
struct EditingSession;
enum class AfterSave;

// Saving and previewing the window's texts: what the "Show/Save" boxes tick, each loaded block
// replaced where it stands in the file and the rest appended, with the questions and messages on
// the way. It works on the session the window hands it, as the window's commands have just read
// it from the controls, and on the window's pages. The file is read and written on a worker while
// the window keeps answering; every question is asked before or after, on the window's thread.
class SaveFlow {
public:
    SaveFlow(MainConfigDialog& window, EditingSession& session, SaveHistory& history);

    // Writes the ticked texts into the file that the path box names (a path is chosen already).
    // True once the file holds them and the snapshot follows; false when the user declined, a
    // field cannot be written or the file cannot be read or written (each said in a message).
    bool save(AfterSave after);
    // What a save would write, for the preview: a loaded block with the lines of its own that the
    // pages do not hold. False, with a message, when a field cannot be written.
    bool previewText(std::string& text);
    // The blocks "Save And Add More" would write now, as the "Show/Save" boxes tick them, label
    // first; no check is made. The session must hold what the window's controls show.
    std::vector<PlannedBlock> plannedBlocks();

private:
    // What a save appends: a label and a taskbar, with their names.
    struct Appended {
        bool label = false;
        std::string labelName;
        bool taskbar = false;
        std::string taskbarName;
    };
    // The questions before a save: a block that saving rewrites beyond what was changed, a label
    // or taskbar name that already stands in the file. False when the user declines.
    bool confirmSave(const Appended& appended, BackgroundWork& work);
    // The loaded block as saving writes it, now that the pages generate `written`: only the lines
    // that changed, or, when that cannot be placed line by line, `rewrite()` with the lines it
    // changes beyond the fields noted in `loaded.rewritten`.
    static std::string loadedBlockText(LoadedIntoPages& loaded, const std::string& written,
                                       const std::function<std::string()>& rewrite);
    // Before anything is written or shown: a field about to be written that holds characters the
    // local code page cannot hold is shown and named, with `whatNext` ("Nothing was saved; ...").
    // False then.
    bool textsFitCodePage(const QString& whatNext);

    MainConfigDialog& window_;
    EditingSession& session_;
    SaveHistory& history_;
};

} // namespace corvid
