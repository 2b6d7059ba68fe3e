// Saving and "Undo Save" while the file work takes a while (another program holds the file's lock,
// or the file is large): the work runs on a worker as Load's does, the window keeps answering with
// a progress message, and no second command that reads or writes the file starts meanwhile.
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>
#include <string>

#include "ModuleMode.h"
#include "app/BackgroundWork.h"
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

namespace {

std::string defaultTexts() {
    return buildLabelText(kModeQuill, LabelRecords{}) + buildTaskbarText(TaskbarRecords{});
}

} // namespace

class LongSaveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;
    QTimer timer;
    int ticks = 0;

    // Clicks `control` while `lock` is held: the command waits for it with its progress message,
    // every other file command is tried meanwhile, and the lock is let go a while later; the report
    // after the command is answered. The timer's ticks counted while the command waited.
    int clickWhileHeld(HeldLock& lock, W control) {
        int ticksMeanwhile = -1;
        timer.start(1);
        s->service.queueProgress(-1, [&](int asked) {
            if (asked == 5) {
                ticksMeanwhile = ticks;
                tryEveryFileCommand();
            }
            if (asked == 10) lock.release();
        });
        s->service.queueMessage();
        s->click(control);
        timer.stop();
        return ticksMeanwhile;
    }

    // Every way a user starts a command that reads or writes the file, or leaves, as the window
    // receives them while one command runs. None may start: each would open a dialog the script
    // does not answer, or write the file a second time.
    void tryEveryFileCommand() {
        s->click(W::SaveAndAddMore);
        s->click(W::SaveAndClose);
        s->click(W::Load);
        QTest::keyClick(s->window.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(s->window.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        s->window->undoLastSave();
        // The label was changed: leaving would ask.
        QTest::keyClick(s->window.get(), Qt::Key_Escape);
        s->window->close();
        s->window->openConfigFile(s->path(QStringLiteral("other.rc")));
    }

private slots:
    void init() {
        s = std::make_unique<test::WindowSession>();
        ticks = 0;
        connect(&timer, &QTimer::timeout, this, [this] { ++ticks; });
    }

    void cleanup() {
        timer.stop();
        disconnect(&timer, nullptr, this, nullptr);
        BackgroundWork::showProgressAfter() = std::chrono::milliseconds(500);
        const bool scriptKept = !s || s->finish();
        s.reset();
        QVERIFY(scriptKept);
    }

    // "Save And Add More" held by another program's lock: while it waits the window's timers run and
    // every other command is refused; once the lock is let go, the texts are written once.
    void heldSaveKeepsTheWindowAnsweringAndStartsNothingElse() {
        const QString file = s->path(QStringLiteral("held.rc"));
        const std::string mine = "; mine\r\n";
        writeFile(file, mine);
        s->typePath(file);
        test::typeInto(s->page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("5"));
        LabelRecords records;
        records.main.x = "5";
        HeldLock lock(file);
        QVERIFY(lock.held());

        const int ticksMeanwhile = clickWhileHeld(lock, W::SaveAndAddMore);

        QVERIFY2(ticksMeanwhile > 0, "the window's timers ran while the save waited");
        QCOMPARE(s->service.shown().size(), 2);
        QCOMPARE(s->service.shown()[0].kind, Kind::Progress);
        QCOMPARE(s->service.shown()[1].text, "Settings Are Saved In " + file);
        COMPARE_BYTES(fileBytes(file), mine + buildLabelText(kModeQuill, records) + buildTaskbarText(TaskbarRecords{}));
        QVERIFY(!s->closed());
        QCOMPARE(test::textOf(*s->window, W::ConfigPath), file);
    }

    // "Undo Save" held by another program's lock: the same, and the file gets its old bytes back.
    void heldUndoKeepsTheWindowAnsweringAndStartsNothingElse() {
        const QString file = s->path(QStringLiteral("held.rc"));
        const std::string mine = "; mine\r\n";
        writeFile(file, mine);
        s->typePath(file);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), mine + defaultTexts());
        test::typeInto(s->page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("5"));
        HeldLock lock(file);
        QVERIFY(lock.held());

        const int ticksMeanwhile = clickWhileHeld(lock, W::UndoLastSave);

        QVERIFY2(ticksMeanwhile > 0, "the window's timers ran while the undo waited");
        QCOMPARE(s->service.shown().size(), 3);
        QCOMPARE(s->service.shown()[1].kind, Kind::Progress);
        QVERIFY2(s->service.shown()[1].text.contains(file), qPrintable(s->service.shown()[1].text));
        QCOMPARE(s->service.shown()[2].title, QStringLiteral("Undo Save"));
        QVERIFY2(s->service.shown()[2].text.contains(QStringLiteral("was taken back")),
                 qPrintable(s->service.shown()[2].text));
        COMPARE_BYTES(fileBytes(file), mine);
        QVERIFY(!s->closed());
    }

    // A large file whose lines end in LF alone, which a save writes anew with CR LF, and the save
    // taken back: each shows its progress message at once (as told to here), starts nothing else
    // meanwhile and writes the file once.
    void largeSaveAndItsUndoShowTheirProgress() {
        BackgroundWork::showProgressAfter() = std::chrono::milliseconds(0);
        const QString file = s->path(QStringLiteral("large.rc"));
        std::string lf;
        std::string crlf;
        // About 12 MB: a save that can still be taken back.
        for (int n = 0; n < 350000; ++n) {
            const std::string line = "; a line of the theme, number " + std::to_string(n);
            lf += line + "\n";
            crlf += line + "\r\n";
        }
        writeFile(file, lf);
        s->typePath(file);
        test::typeInto(s->page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("5"));
        LabelRecords records;
        records.main.x = "5";

        s->service.queueProgress(-1, [&](int asked) {
            if (asked == 1) tryEveryFileCommand();
        });
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->service.shown().size(), 2);
        QCOMPARE(s->service.shown()[0].kind, Kind::Progress);
        QCOMPARE(s->service.shown()[0].text, QStringLiteral("Saving the settings into \"%1\"...").arg(file));
        QCOMPARE(s->service.shown()[1].text, "Settings Are Saved In " + file);
        QVERIFY(fileBytes(file) == crlf + buildLabelText(kModeQuill, records) + buildTaskbarText(TaskbarRecords{}));

        s->service.queueProgress(-1, [&](int asked) {
            if (asked == 1) tryEveryFileCommand();
        });
        s->service.queueMessage();
        s->click(W::UndoLastSave);
        QCOMPARE(s->service.shown().size(), 4);
        QCOMPARE(s->service.shown()[2].kind, Kind::Progress);
        QCOMPARE(s->service.shown()[2].text, QStringLiteral("Taking back the last save into \"%1\"...").arg(file));
        QCOMPARE(s->service.shown()[3].title, QStringLiteral("Undo Save"));
        QVERIFY(fileBytes(file) == lf);
        QVERIFY(!s->closed());
    }
};

QTEST_MAIN(LongSaveTest)
#include "long_save_test.moc"
