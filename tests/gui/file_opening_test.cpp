// The ways a file reaches the path box: named on the command line, dropped on the window, or
// chosen among the recent files that the program remembers (in the session's temporary folder
// here, never in the user's settings), with the last module mode.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "app/ConfigToolApp.h"
#include "app/MainConfigDialog.h"
#include "support/WindowSession.h"

using namespace corvid;
using corvid::test::WindowSession;
using W = corvid::MainConfigDialog;

class FileOpeningTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> s;

    QString pathBox() const { return s->control<QLineEdit>(W::ConfigPath)->text(); }

    // The entries of the window's context menu, with `pick` triggered when one has that text.
    QStringList contextMenu(const QString& pick = QString()) {
        QStringList entries;
        QTimer::singleShot(0, this, [&entries, pick] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                entries << action->text();
                if (action->menu() != nullptr)
                    for (QAction* inner : action->menu()->actions()) {
                        entries << "  " + inner->text();
                        if (inner->text() == pick) chosen = inner;
                    }
                if (action->text() == pick) chosen = action;
            }
            menu->close();
            if (chosen != nullptr) chosen->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), s->window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s->window.get(), &event);
        return entries;
    }

private slots:
    void init() { s = std::make_unique<WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // "QuillCFG FILE" opens the window with FILE in the path box; "--" lets a name begin with "-".
    void fileOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("a file") << QStringList{"theme.rc"} << "theme.rc";
        QTest::newRow("after --") << QStringList{"--", "-odd.box"} << "-odd.box";
    }
    void fileOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        std::vector<std::string> words;
        for (const QString& argument : arguments)
            words.push_back(argument.toStdString());
        const CommandLineAnswer answer = answerCommandLine("QuillCFG", words);
        QVERIFY(!answer.answered);
        QCOMPARE(QString::fromStdString(answer.configFile), file);
        s->window->openConfigFile(QString::fromStdString(answer.configFile));
        QCOMPARE(pathBox(), file);
    }

    // A file dropped anywhere on the window lands in the path box; anything else is refused.
    void droppedFile() {
        const QString file = s->path(QStringLiteral("dropped.rc"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s->window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s->window.get(), &drop);
        QCOMPARE(pathBox(), file);

        QMimeData text;
        text.setText(QStringLiteral("just words"));
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(s->window.get(), &refused);
        QVERIFY(!refused.isAccepted());
        QCOMPARE(pathBox(), file);
    }

    // A save is remembered: the next window offers the file and the mode in its context menu and
    // the settings live in the session's folder.
    void recentFilesAndLastMode() {
        QVERIFY(contextMenu().contains("Recent Files"));
        const QString theme = s->themeFile();
        s->selectMode(QStringLiteral("QuillLight"));
        s->saveAndAddMore(theme, WindowSession::Texts::Label);
        QVERIFY(QFileInfo::exists(s->path(QStringLiteral("settings"))));

        s->freshWindow();
        QCOMPARE(pathBox(), QString());
        QCOMPARE(s->window->moduleMode(), std::string("Quill"));
        const QStringList entries = contextMenu("  " + theme);
        QVERIFY2(entries.contains("  " + theme), qPrintable(entries.join("\n")));
        QVERIFY(entries.contains("Last Module Mode: QuillLight"));
        contextMenu(theme);
        QCOMPARE(pathBox(), theme);
        contextMenu(QStringLiteral("Last Module Mode: QuillLight"));
        QCOMPARE(s->window->moduleMode(), std::string("QuillLight"));
        QCOMPARE(s->window->labelTabs()->isTabUsable(6), false);
    }
};

QTEST_MAIN(FileOpeningTest)
#include "file_opening_test.moc"
