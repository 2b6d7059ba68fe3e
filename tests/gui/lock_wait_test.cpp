// Another program holding the configuration file's lock while the window saves or loads: the
// window keeps answering, a progress message offers to stop waiting, and the duplicate-name check
// and the save wait as one. Lines and names from the file show cut to a hundred characters.
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "saving/PlatformFile.h"
#include "support/HeldLock.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/LocalText.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::HeldLock;
using corvid::test::writeFile;
using Kind = corvid::test::ScriptedDialogService::Kind;
using W = corvid::MainConfigDialog::Control;

class LockWaitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    // The file "held.rc" holding `contents`, named in the path box.
    QString heldFile(const std::string& contents) {
        const QString file = s->path("held.rc");
        writeFile(file, contents);
        s->typePath(file);
        return file;
    }

private slots:
    void init() { s = std::make_unique<test::WindowSession>(); }

    void cleanup() {
        if (s) QVERIFY(s->finish());
        s.reset();
    }

    // "Save And Add More" while another program holds the lock: the window's timers keep running
    // during the wait, the progress message names the file, and cancelling it ends the save with
    // nothing written and no further message.
    void waitIsCancelledAndTheWindowKeepsAnswering() {
        const std::string mine = "; mine\r\n";
        const QString file = heldFile(mine);
        HeldLock lock(file);
        QVERIFY(lock.held());

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(5);
        s->service.queueProgress(8);
        QElapsedTimer took;
        took.start();
        s->click(W::SaveAndAddMore);
        timer.stop();

        QVERIFY2(took.elapsed() < 5000, "cancelled, not waited out");
        QCOMPARE(s->service.shown().size(), 1);
        QCOMPARE(s->service.shown().first().kind, Kind::Progress);
        QVERIFY2(s->service.shown().first().text.contains(file), qPrintable(s->service.shown().first().text));
        QVERIFY2(ticks > 0, "the window's timers ran during the wait");
        QCOMPARE(fileBytes(file), mine);
        QVERIFY(!s->closed());
    }

    // The lock is held through the duplicate-name check and let go meanwhile: one progress message
    // for the whole command, and the save then goes through.
    void duplicateCheckAndSaveWaitAsOne() {
        const std::string mine = "; mine\r\n";
        const QString file = heldFile(mine);
        HeldLock lock(file);
        QVERIFY(lock.held());
        s->service.queueProgress(-1, [&lock](int asked) {
            if (asked == 5) lock.release();
        });
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->service.shown().size(), 2);
        QCOMPARE(s->service.shown().first().kind, Kind::Progress);
        QCOMPARE(s->service.shown().last().text, "Settings Are Saved In " + file);
        QCOMPARE(fileBytes(file),
                 mine + buildLabelText(kModeQuill, LabelRecords{}) + buildTaskbarText(TaskbarRecords{}));
    }

    // "Load..." while the lock is held, cancelled: no list and no message.
    void loadWaitIsCancelled() {
        const QString file = heldFile("; mine\r\n");
        HeldLock lock(file);
        QVERIFY(lock.held());
        s->service.queueProgress(2);
        s->click(W::Load);
        QCOMPARE(s->service.shown().size(), 1);
        QCOMPARE(s->service.shown().first().kind, Kind::Progress);
    }

    // A label name of ten thousand characters that stands in the file: the question shows its
    // first hundred characters, marked as cut.
    void longNameShowsCut() {
        const QString file = s->path("long.rc");
        const std::string name(10000, 'N');
        writeFile(file, "*Label " + name + "\r\n");
        s->typePath(file);
        // Set at once: typing ten thousand characters takes seconds.
        s->control<QLineEdit>(test::LabelMainControls::LabelName)->setText(QString::fromStdString(name));
        s->service.queueAnswer(false);
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->service.shown().size(), 1);
        const QString shown = s->service.shown().first().text;
        QVERIFY2(
            shown.startsWith("A label named \"" + QString(100, u'N') + QChar(0x2026) + "\" already stands in line 1"),
            qPrintable(shown.left(300)));
        QVERIFY(shown.size() < 400);
    }
};

QTEST_MAIN(LockWaitTest)
#include "lock_wait_test.moc"
