#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "check/ThemeCheck.h"
#include "reader/ConfigBlocks.h"

namespace corvid {

class BackgroundWork;

class MainConfigDialog;
struct EditingSession;
struct LoadedIntoPages;

// Loading a label or taskbar that this tool wrote into the configuration file back into the
// window's pages: the file's blocks listed, the chosen one read into its pages with its mode and
// its "Show/Save" box, and what the user should know about it said afterwards. It works on the
// session the window hands it and on the window's pages.
class LoadFlow {
public:
    LoadFlow(MainConfigDialog& window, EditingSession& session);

    // "Load..." and Ctrl+O.
    void run();
    // "Check File..." and Ctrl+Shift+K: the findings of the check of the file in the path box, in a
    // list of their own, the warnings first; the one chosen loads its block into its pages (asking
    // first, as Load does) and puts the cursor on the field it is about.
    void check();

private:
    // The chosen block into its pages; false when the user kept the pages as they were or the
    // reading was stopped.
    bool loadLabel(const std::string& contents, const ConfigBlock& block);
    bool loadTaskbar(const std::string& contents, const ConfigBlock& block);
    // Reads the file in the path box while the window keeps answering, asking for one when the box
    // is empty; false (after saying why) when there is none to read or the user stopped it. `alsoDo`,
    // if given, works on the contents read on the same worker, asking `work` whether to go on.
    bool readPathFile(const QString& doing, std::string& contents,
                      const std::function<void(const std::string& contents, BackgroundWork& work)>& alsoDo);
    // Shows the field the line of `finding` sets, on its page.
    void goToField(const CheckFinding& finding, ConfigBlockKind kind);
    // Runs `read`, the reading of `block` from the file's contents, while the window keeps
    // answering; false when the user stopped it.
    bool readInBackground(const ConfigBlock& block, const std::function<void()>& read);
    // Tells what loading found that the user should know, after `notes` of the caller's own.
    void reportLoaded(const ConfigBlock& block, const LoadedIntoPages& loaded, QStringList notes, const QString& title);
    // After loading a block of `kind`: its "Show/Save" box ticked, the other one cleared unless a
    // block of that kind is loaded from the same file, so that a save changes only what was loaded.
    void tickSaveBoxesFor(ConfigBlockKind kind);

    MainConfigDialog& window_;
    EditingSession& session_;
};

} // namespace corvid
