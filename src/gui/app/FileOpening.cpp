#include "app/FileOpening.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

#include "app/MainConfigDialog.h"
#include "widgets/DialogTemplate.h"

namespace corvid {

namespace {

constexpr const char* kFilesKey = "recentFiles";
constexpr const char* kModeKey = "lastModuleMode";

// The platform's usual place for a user's program settings: the registry on Windows, a file
// elsewhere. A caller that chose another default format (the tests choose files in a folder of
// their own) gets that one, so that nothing ever reaches the user's registry from a test.
QSettings programSettings() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Corvid"),
                     QStringLiteral("QuillCFG"));
}

// The one local file a drop carries, or an empty text.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

QStringList RecentFiles::files() const {
    return programSettings().value(QLatin1String(kFilesKey)).toStringList();
}

QString RecentFiles::lastMode() const {
    return programSettings().value(QLatin1String(kModeKey)).toString();
}

void RecentFiles::remember(const QString& file, const QString& mode) {
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    while (list.size() > kKept)
        list.removeLast();
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(kFilesKey), list);
    settings.setValue(QLatin1String(kModeKey), mode);
}

FileOpening::FileOpening(MainConfigDialog& window) : QObject(&window), window_(window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    findDialogControl(&window, MainConfigDialog::ConfigPath)->installEventFilter(this);
}

void FileOpening::addRecentFiles(QMenu& menu) {
    for (const QString& file : recent_.files())
        menu.addAction(file, &window_, [this, file] { window_.openConfigFile(file); });
}

void FileOpening::addToMenu(QMenu& menu) {
    QMenu* recent = menu.addMenu(QStringLiteral("Recent Files"));
    addRecentFiles(*recent);
    recent->setEnabled(!recent->isEmpty());
    const QString mode = recent_.lastMode();
    if (!mode.isEmpty()) {
        QAction* last = menu.addAction(QStringLiteral("Last Module Mode: ") + mode, &window_,
                                       [this, mode] { window_.chooseModuleMode(mode); });
        last->setEnabled(QString::fromStdString(window_.moduleMode()) != mode);
    }
}

void FileOpening::saved(const QString& file, const QString& mode) {
    recent_.remember(file, mode);
}

bool FileOpening::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!droppedFile(enter->mimeData()).isEmpty()) enter->acceptProposedAction();
        return true;
    }
    if (watched == &window_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty()) return true;
        drop->acceptProposedAction();
        window_.openConfigFile(file);
        return true;
    }
    // Down in the path box lists the recent files below it.
    if (watched != &window_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        auto* path = static_cast<QWidget*>(watched);
        QMenu recent(path);
        addRecentFiles(recent);
        if (!recent.isEmpty()) recent.exec(path->mapToGlobal(QPoint(0, path->height())));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvid
