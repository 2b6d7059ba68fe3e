#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "reader/ConfigBlocks.h"

namespace corvid {

class MainConfigDialog;
struct LoadedIntoPages;

// Loading a label or taskbar that this tool wrote into the configuration file back into the
// window's pages: the file's blocks listed, the chosen one read into its pages with its mode and
// its "Show/Save" box, and what the user should know about it said afterwards.
class LoadFlow {
public:
    explicit LoadFlow(MainConfigDialog& window);

    // "Load..." and Ctrl+O.
    void run();

private:
    // The chosen block into its pages.
    void loadLabel(const std::string& contents, const ConfigBlock& block);
    void loadTaskbar(const std::string& contents, const ConfigBlock& block);
    // Runs `read`, the reading of `block` from the file's contents, while the window keeps
    // answering; false when the user stopped it.
    bool readInBackground(const ConfigBlock& block, const std::function<void()>& read);
    // Tells what loading found that the user should know, after `notes` of the caller's own.
    void reportLoaded(const ConfigBlock& block, const LoadedIntoPages& loaded, QStringList notes, const QString& title);
    // After loading a block of `kind`: its "Show/Save" box ticked, the other one cleared unless a
    // block of that kind is loaded from the same file, so that a save changes only what was loaded.
    void tickSaveBoxesFor(ConfigBlockKind kind);

    MainConfigDialog& window_;
};

} // namespace corvid
