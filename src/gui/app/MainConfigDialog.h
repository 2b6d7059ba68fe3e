#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "app/EditingSession.h"

class QAction;

namespace corvid {

class DataExchange;
class FileOpening;
class LabelPageSet;
class LinesView;
class LoadFlow;
class PageTabControl;
class SaveFlow;
class SettingHelp;
class SaveHistory;
class TaskbarPageSet;

// Whether building the label text also makes it the snapshot that the quit question compares
// against.
enum class Snapshot { Leave, Take };

// What the window does once a save has written the file.
enum class AfterSave { StayOpen, Close };

// Dialog 102, the program's one window: the path of the configuration file, the module mode,
// the label and taskbar tab sets with every page, and the commands that preview and save the
// generated text. It owns the pages, the path, the two "Show/Save" flags and the snapshot of the
// label text that the quit question compares against, in its EditingSession. Saving, loading, the
// lines view and taking saves back run in flows of their own (SaveFlow, LoadFlow, LinesView,
// SaveHistory), on the session the window hands them and on its pages.
class MainConfigDialog : public QDialog {
    Q_OBJECT
public:
    // The window's own controls.
    enum Control {
        SaveAndClose = 1,
        Cancel = 2,
        SaveAndAddMore = 3,
        Search = 1001,
        ConfigPath = 1002,
        LabelTabs = 1117,
        TaskbarTabs = 1182,
        ModuleMode = 1262,
        ShowSettings = 1304,
        SaveLabel = 1305,
        SaveTaskbar = 1306,
        // Beside "Search"; a number that no page uses.
        Load = 1402,
        // Under "Show Settings" and "Save And Add More".
        ShowLines = 1403,
        UndoLastSave = 1404,
    };

    explicit MainConfigDialog(QWidget* parent = nullptr);
    ~MainConfigDialog() override;

    // "Search": lets the user pick the configuration file; cancelling keeps the path.
    void chooseConfigFile();
    // "Load..." and Ctrl+O: lists the labels and taskbars that this tool wrote into the
    // configuration file; the one chosen fills its pages and selects its mode, and saving into
    // the same file then replaces it where it stands.
    void loadFromFile();
    // "Save And Close" and "Save And Add More": appends the ticked texts to the file.
    void saveConfiguration(AfterSave after);
    // "Show Settings": previews the ticked texts; nothing is saved.
    void showSettings();
    // "Cancel", the close box and Escape: leaves, asking first when the label text has changed.
    void confirmQuit();
    // The mode combo's selection changed: shows the mode's tab set and its usable tabs.
    void onModeChanged();
    // The About box, from the window's context menu or F1.
    void showAbout();
    // Puts `path` into the path box: a file named on the command line, dropped on the window or
    // chosen among the recent files.
    void openConfigFile(const QString& path);
    // Selects `mode` in the mode combo, as the user does; a text that is no mode changes nothing.
    void chooseModuleMode(const QString& mode);
    // "Lines View...", Ctrl+L and F7: the lines view beside the window, made on first use; it
    // takes the focus.
    void showLinesView();
    // "Undo Save": the last save of this session is taken back.
    void undoLastSave();
    // The part of the window between its top rows (the path box, the mode combo and the tab row)
    // and its bottom row, in screen coordinates: what the lines view may cover where the screen has
    // no room beside the window.
    QRect pageArea() const;

    // The whole label text of the pages as they are now, for the current mode; it becomes the
    // snapshot too with Snapshot::Take.
    std::string buildLabelText(Snapshot snapshot);
    // The whole taskbar text of the pages as they are now.
    std::string buildTaskbarText();

    std::string moduleMode() const { return std::string(session_.modeName()); }
    PageTabControl* labelTabs() const { return labelTabs_; }
    PageTabControl* taskbarTabs() const { return taskbarTabs_; }
    // Tooltips, F1 on a control and the find box (Ctrl+F).
    SettingHelp& settingHelp() const { return *settingHelp_; }
    LabelPageSet& labelPages() const { return *labelPages_; }
    TaskbarPageSet& taskbarPages() const { return *taskbarPages_; }

    // For the flows: the window's own controls (path box, mode combo, "Show/Save" boxes) copied
    // into the session, and the session copied back into them.
    void readControls();
    void showSession();
    // For a load: `mode` selected in the combo and applied to the window, then `fillPages` run (it
    // shows the loaded records), the limits of the mode standing afterwards whatever the records'
    // switches allow.
    void selectModuleMode(const ModuleModeRow& mode, const std::function<void()>& fillPages);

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
    void connectControls();
    void orderTabChain();
    void exchange(DataExchange& dx);
    void updateFields();   // controls -> fields
    void updateControls(); // fields -> controls
    // The one place a mode reaches the window: the session's mode decides the tab set shown, the
    // usable label tabs and the one selected, "Use Textedit" and the Desktop page. `fillPages`,
    // when given, runs after that, and what the mode makes unusable stays so.
    void applyModuleMode(const std::function<void()>& fillPages);
    // Runs `command` unless another command that reads or writes the file is running.
    void runCommand(const std::function<void()>& command);
    void saveNow(AfterSave after);

    // The path, the mode, the "Show/Save" boxes, the loaded blocks and the snapshot.
    EditingSession session_;
    // A command that reads or writes the file is running: no other starts until it has ended.
    bool busy_ = false;

    PageTabControl* labelTabs_ = nullptr;
    PageTabControl* taskbarTabs_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* loadAction_ = nullptr;

    // The pages, made once when the window opens; children of their tab sets.
    std::unique_ptr<LabelPageSet> labelPages_;
    std::unique_ptr<TaskbarPageSet> taskbarPages_;
    std::unique_ptr<SaveFlow> saveFlow_;
    std::unique_ptr<LoadFlow> loadFlow_;
    SettingHelp* settingHelp_ = nullptr;
    FileOpening* fileOpening_ = nullptr;
    std::unique_ptr<SaveHistory> saveHistory_;
    LinesView* linesView_ = nullptr;
    QAction* linesAction_ = nullptr;
    QAction* checkAction_ = nullptr;
    QAction* undoAction_ = nullptr;
};

} // namespace corvid
