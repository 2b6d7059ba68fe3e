#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace corvid {

class MainConfigDialog;

// The files the program saved into last, with the module mode of each save: the only thing it
// remembers, in the platform's usual place for program settings (QSettings, native format).
class RecentFiles {
public:
    static constexpr int kKept = 8;

    // The files, the latest first.
    QStringList files() const;
    // The mode of the last save, or empty.
    QString lastMode() const;
    // Puts `file` first in the list, with `mode` as the last mode.
    void remember(const QString& file, const QString& mode);
};

// The ways a file gets into the window's path box besides typing and "Search": a file dropped on
// the window, and the recent files (in the window's context menu, and in a list that the Down key
// opens below the path box). The last mode is offered in the context menu too.
class FileOpening : public QObject {
    Q_OBJECT
public:
    explicit FileOpening(MainConfigDialog& window);

    // Adds "Recent Files" and the last mode to the window's context menu.
    void addToMenu(QMenu& menu);
    // A save into `file` in `mode` succeeded.
    void saved(const QString& file, const QString& mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One entry per recent file; choosing one puts it into the path box.
    void addRecentFiles(QMenu& menu);

    MainConfigDialog& window_;
    RecentFiles recent_;
};

} // namespace corvid
