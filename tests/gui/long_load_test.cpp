// "Load..." on a file that takes a while to read and look through: the window keeps answering,
// a progress message offers to stop, and stopping leaves the window as it was and usable.
#include <QLineEdit>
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
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/WindowSession.h"

using namespace corvid;
using corvid::test::writeFile;
using Kind = corvid::test::ScriptedDialogService::Kind;
using W = corvid::MainConfigDialog::Control;

namespace {

constexpr int kLabels = 100000;

// A file of many small labels, as a theme collected over years holds them: tens of megabytes,
// whose reading and listing takes a good part of a second even on a fast machine.
std::string manyLabels() {
    std::string file;
    for (int n = 0; n < kLabels; ++n) {
        LabelRecords r;
        r.main.labelName = "Label" + std::to_string(n);
        r.main.x = std::to_string(n % 1024);
        r.main.y = std::to_string(n % 768);
        file += buildLabelText(kModeQuill, r);
    }
    return file;
}

} // namespace

class LongLoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;
    QString file;
    QString namedBefore; // the label name box before loading

    QString labelName() { return s->control<QLineEdit>(test::LabelMainControls::LabelName)->text(); }

private slots:
    void initTestCase() {
        // The message is asked for as the work starts, not after half a second: the script does
        // not depend on how fast the machine reads.
        BackgroundWork::showProgressAfter() = std::chrono::milliseconds(0);
    }

    void init() {
        s = std::make_unique<test::WindowSession>();
        file = s->path("many.rc");
        writeFile(file, manyLabels());
        s->typePath(file);
        namedBefore = labelName();
    }

    void cleanup() {
        const bool scriptKept = !s || s->finish();
        s.reset();
        QVERIFY(scriptKept);
    }

    // Stopped while it reads: the window's timers ran meanwhile, no list and no message follows,
    // nothing is loaded; "Load..." then works again and lists every label.
    void stoppedLoadListsNothingAndTheWindowStaysUsable() {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(1);
        int ticksWhenStopped = -1;
        s->service.queueProgress(2, [&](int asked) {
            if (asked == 3) ticksWhenStopped = ticks;
        });
        s->click(W::Load);
        timer.stop();

        QCOMPARE(s->service.shown().size(), 1);
        const auto& shown = s->service.shown().first();
        QCOMPARE(shown.kind, Kind::Progress);
        QCOMPARE(shown.text, QStringLiteral("Reading \"%1\" and looking for its labels and taskbars...").arg(file));
        QVERIFY2(ticksWhenStopped > 0, "the window's timers ran while the file was read");
        QCOMPARE(labelName(), namedBefore);
        QVERIFY(!s->closed());

        // Again, to the end: the list holds every label of the file.
        s->service.queueProgress(-1);
        s->service.queueCancel();
        s->click(W::Load);
        QCOMPARE(s->service.shown().size(), 3);
        QCOMPARE(s->service.shown()[1].kind, Kind::Progress);
        const auto& list = s->service.shown()[2];
        QCOMPARE(list.kind, Kind::List);
        QCOMPARE(list.items.size(), kLabels);
        // Each label of the "Quill" mode at its defaults but for its place: seventeen lines.
        QCOMPARE(list.items.first(), QStringLiteral("Label \"Label0\", lines 1 to 17"));
        QCOMPARE(list.items.last(), QStringLiteral("Label \"Label99999\", lines 1699984 to 1700000"));
        QCOMPARE(labelName(), namedBefore);
    }

    // Let go on: the list shows, and the chosen label, read while the window answers, fills the pages.
    void finishedLoadFillsThePages() {
        s->service.queueProgress(-1);
        s->service.queueChoice(kLabels - 1);
        s->service.queueProgress(-1);
        s->click(W::Load);
        QCOMPARE(s->service.shown().size(), 3);
        QCOMPARE(s->service.shown()[1].kind, Kind::List);
        QCOMPARE(s->service.shown()[2].kind, Kind::Progress);
        QCOMPARE(s->service.shown()[2].text,
                 QStringLiteral("Reading the label \"Label%1\" from \"%2\"...").arg(kLabels - 1).arg(file));
        QCOMPARE(labelName(), QStringLiteral("Label%1").arg(kLabels - 1));
    }

    // Stopped while the chosen label is read: the pages stay as they were.
    void stoppedReadOfTheChosenLabelLoadsNothing() {
        s->service.queueProgress(-1);
        s->service.queueChoice(0);
        s->service.queueProgress(0);
        s->click(W::Load);
        QCOMPARE(s->service.shown().size(), 3);
        QCOMPARE(s->service.shown()[2].kind, Kind::Progress);
        QCOMPARE(labelName(), namedBefore);
    }
};

QTEST_MAIN(LongLoadTest)
#include "long_load_test.moc"
