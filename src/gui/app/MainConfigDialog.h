#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/LoadedBlock.h"

class QAction;

namespace corvid {

class DataExchange;
class DesktopPage;
class LabelAnimationPage;
class LabelEventsPage;
class LabelHookPage;
class LabelMainPage;
class LabelReferencePage;
class LabelRegionsPage;
class LabelTextPage;
class LockWait;
class PageTabControl;
class ShortcutsPage;
class TaskbarButtonPage;
class TaskbarEventsPage;
class TaskbarFontPage;
class TaskbarIconPage;
class TaskbarMainPage;
class TaskbarReferencePage;
struct LabelRecords;
struct TaskbarRecords;

// Dialog 102, the program's one window: the path of the configuration file, the module mode,
// the label and taskbar tab sets with every page, and the commands that preview and save the
// generated text. It owns the pages, the path, the two "Show/Save" flags and the snapshot of the
// label text that the quit question compares against.
class MainConfigDialog : public QDialog {
    Q_OBJECT
public:
    explicit MainConfigDialog(QWidget* parent = nullptr);
    ~MainConfigDialog() override;

    // "Search": lets the user pick the configuration file; cancelling keeps the path.
    void chooseConfigFile();
    // "Load..." and Ctrl+O: lists the labels and taskbars that this tool wrote into the
    // configuration file; the one chosen fills its pages and selects its mode, and saving into
    // the same file then replaces it where it stands.
    void loadFromFile();
    // "Save And Close" (1) and "Save And Add More" (0): appends the ticked texts to the file.
    void saveConfiguration(int closeAfterwards);
    // "Show Settings": previews the ticked texts; nothing is saved.
    void showSettings();
    // "Cancel", the close box and Escape: leaves, asking first when the label text has changed.
    void confirmQuit();
    // The mode combo's selection changed: shows the mode's tab set and its usable tabs.
    void onModeChanged();
    // The About box, from the window's context menu or F1.
    void showAbout();

    // The whole label text of the pages as they are now, for the current mode; with
    // takeSnapshot = 1 it also becomes the snapshot.
    std::string buildLabelText(int takeSnapshot);
    // The whole taskbar text of the pages as they are now.
    std::string buildTaskbarText();

    const std::string& settingsSnapshot() const { return settingsSnapshot_; }
    const std::string& moduleMode() const { return moduleMode_; }
    PageTabControl* labelTabs() const { return labelTabs_; }
    PageTabControl* taskbarTabs() const { return taskbarTabs_; }

    // The close box and Escape end here: they run the quit question.
    void reject() override;

    // Makes the window fit a screen area of this size: when the window is larger, the tab sets
    // scroll inside it and the bottom row stays in sight. The window runs it when it opens.
    void fitInto(const QSize& available);

protected:
    // Shows a dialog of this window (preview, About box) modally and returns its result.
    virtual int runModal(QDialog& dialog);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createPages();
    void orderTabChain();
    void exchange(DataExchange& dx);
    void updateFields();   // controls -> fields
    void updateControls(); // fields -> controls

    // The records of the label pages, or of the taskbar pages, as the pages show them now.
    LabelRecords labelRecords();
    TaskbarRecords taskbarRecords();

    // Loading: the chosen block into its pages.
    void loadLabel(const std::string& contents, const ConfigBlock& block);
    void loadTaskbar(const std::string& contents, const ConfigBlock& block);
    // Tells what loading found that the user should know, after `notes` of the caller's own.
    void reportLoaded(const ConfigBlock& block, const LoadedBlock& loaded, QStringList notes, const QString& title);
    // Selects `mode` in the combo and runs the mode change.
    void selectModuleMode(std::string_view mode);
    // After loading a block of `kind`: its "Show/Save" box ticked, the other one cleared unless a
    // block of that kind is loaded from the same file, so that a save changes only what was loaded.
    void tickSaveBoxesFor(ConfigBlockKind kind);
    // A block loaded from the file that the path box names now.
    bool loadedHere(const std::optional<LoadedBlock>& loaded) const;
    // The questions before a save: a block that saving rewrites beyond what was changed, a label
    // name that already stands in the file. False when the user declines.
    bool confirmSave(const std::string& labelName, bool appendsLabel, LockWait& wait);
    // Before anything is written or shown: a field about to be written that holds characters the
    // local code page cannot hold is shown and named, with `whatNext` ("Nothing was saved; ...").
    // False then.
    bool textsFitCodePage(const QString& whatNext);

    // Fields bound to the window's own controls.
    std::string configPath_;
    int saveLabel_ = 1;
    int saveTaskbar_ = 1;
    std::string moduleMode_ = "Quill";
    // The label text when the window opened or when the label text was last saved.
    std::string settingsSnapshot_;

    // The label and the taskbar loaded from the configuration file, if any.
    std::optional<LoadedBlock> loadedLabel_;
    std::optional<LoadedBlock> loadedTaskbar_;
    // The labels this window appended in this session, as (file, name): appending one of them
    // again asks nothing, so that "Save And Add More" twice appends the same label twice.
    std::set<std::pair<std::string, std::string>> appendedLabels_;

    PageTabControl* labelTabs_ = nullptr;
    PageTabControl* taskbarTabs_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* loadAction_ = nullptr;

    // The pages, made once when the window opens; children of their tab sets.
    LabelMainPage* mainPage_ = nullptr;
    LabelTextPage* textPage_ = nullptr;
    LabelEventsPage* eventsPage_ = nullptr;
    LabelRegionsPage* regionsPage_ = nullptr;
    LabelHookPage* hookPage_ = nullptr;
    LabelAnimationPage* animationPage_ = nullptr;
    DesktopPage* desktopPage_ = nullptr;
    ShortcutsPage* shortcutsPage_ = nullptr;
    LabelReferencePage* labelReferencePage_ = nullptr;
    TaskbarMainPage* taskbarMainPage_ = nullptr;
    TaskbarButtonPage* taskbarButtonPage_ = nullptr;
    TaskbarFontPage* taskbarFontPage_ = nullptr;
    TaskbarIconPage* taskbarIconPage_ = nullptr;
    TaskbarEventsPage* taskbarEventsPage_ = nullptr;
    TaskbarReferencePage* taskbarReferencePage_ = nullptr;
};

} // namespace corvid
