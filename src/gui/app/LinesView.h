#pragma once

#include <QDialog>
#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <string>
#include <vector>

#include "reader/ConfigBlocks.h"

class QLabel;
class QPlainTextEdit;

namespace corvid {

class MainConfigDialog;
class SaveFlow;
struct EditingSession;

// The lines view: beside the main window, not modal, it shows the lines that "Save And Add More"
// would write now, as the pages are filled in. A block loaded from the file is shown against its
// lines there: lines that stay are marked " ", lines that go "-" and lines that come "+", also in
// colour. A new block says after which line of the file it goes. It follows the "Show/Save" boxes;
// a field that the file's code page cannot hold is named instead of its block being shown.
//
// The pages' controls tell it of every change; it refreshes once the events waiting are done, so
// typing never waits for it. The file is read only to count its lines: when the view opens, when
// the path stops changing for a moment, after a save, a load or a save taken back, and a moment
// after another program changed the file.
class LinesView : public QDialog {
    Q_OBJECT
public:
    // Beside `window`, showing what `saves` would write for `session`, the window's.
    LinesView(MainConfigDialog& window, EditingSession& session, SaveFlow& saves);

    // Shows the view and gives it the focus; Escape closes it again. The first time it opens
    // beside the window where the screen has room, otherwise over the window's pages only; from
    // then on where the user left it, at the size they gave it.
    void showBeside();
    // The file was saved, loaded or a save taken back: its lines are counted again.
    void fileChanged();
    // Refreshes at once.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class RowKind { Heading, Same, Removed, Added };
    struct Row {
        RowKind kind;
        QString text;
    };

    void watchControls();
    void schedule();
    void countFileLines();
    QString whereNewLinesGo() const;
    void display(const QList<Row>& rows);

    MainConfigDialog& window_;
    EditingSession& session_;
    SaveFlow& saves_;
    QPlainTextEdit* lines_ = nullptr;
    QTimer refreshTimer_;
    QTimer pathTimer_;
    // The file counted, for another program's changes to it.
    QFileSystemWatcher watcher_;
    bool placed_ = false;
    QString shown_;

    // The file as last counted.
    struct CountedFile {
        bool counted = false;
        std::string path;
        bool exists = false;
        std::size_t lines = 0;
        QString problem;
        QString refused; // why a save into it is refused, if it is
        // The loaded blocks of the file that no longer stand in it as they were read.
        std::vector<ConfigBlockKind> changedBlocks;
    } file_;
};

} // namespace corvid
