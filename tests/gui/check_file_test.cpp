// "Check File..." (Ctrl+Shift+K and the context menu): the findings of the file in the path box in a
// list of their own, the warnings first; choosing one loads its label or taskbar and puts the cursor
// on the field its line sets. The Load list marks the blocks that have warnings.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QtTest>
#include <memory>
#include <string>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarSettingsWriter.h"

using namespace corvid;
using Kind = corvid::test::ScriptedDialogService::Kind;

namespace {

using W = MainConfigDialog;
// The "Font Height" box of the label's Text page, by its control number.
constexpr int kFontHeightBox = 1029;

LabelRecords clockLabel() {
    LabelRecords r;
    r.main.labelName = "Clock";
    r.main.x = "10";
    r.main.y = "20";
    r.text.fontHeight = "12";
    r.text.leftBorder = "2";
    return r;
}

TaskbarRecords dock() {
    TaskbarRecords r;
    r.main.taskbarName = "Dock";
    return r;
}

// A theme whose label has a misspelled key after a line of no setting, and a sound taskbar after it.
std::string faultyTheme() {
    std::string label = buildLabelText(kModeQuill, clockLabel());
    label = test::withLine(label, "ClockFontHeight \"12\"", "ClockFontHieght \"12\"");
    label = test::withLine(label, "ClockLeftBorder \"2\"", "ClockLeftBorder \"2\"\r\nsome words");
    return "; my theme\r\n" + label + buildTaskbarText(dock());
}

} // namespace

class CheckFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    QAction* checkAction() const {
        for (QAction* action : s->window->actions())
            if (action->text() == QStringLiteral("Check File...")) return action;
        return nullptr;
    }

private slots:
    void init() { s = std::make_unique<test::WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    void findingsAreListedWarningsFirstAndLeadToTheField() {
        const QString file = s->path("theme.rc");
        test::writeFile(file, faultyTheme());
        s->typePath(file);
        QAction* action = checkAction();
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));

        s->service.queueChoice(0);
        s->service.queueMessage(); // loading names the lines that hold no setting
        QTest::keyClick(s->window.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        const auto& list = s->service.shown().first();
        QCOMPARE(list.kind, Kind::List);
        QCOMPARE(list.title, QStringLiteral("Check File"));
        QVERIFY2(list.text.startsWith(QStringLiteral("1 warning and 1 note in \"theme.rc\"")), qPrintable(list.text));
        QCOMPARE(list.items, (QStringList{
                                 QStringLiteral("Line 14, Label \"Clock\": warning: did you mean \"ClockFontHeight\"?"),
                                 QStringLiteral("Line 16, Label \"Clock\": note: this line holds no setting"),
                             }));
        // The label is loaded, and the cursor stands in its font height box.
        QCOMPARE(test::textOf(s->page("LabelMainPage"), test::LabelMainControls::LabelName), QStringLiteral("Clock"));
        QWidget* height = s->control(kFontHeightBox);
        QVERIFY(height != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), height);
    }

    // A per-state taskbar line leads to its state's set: the Button page with the Active set shown
    // and the cursor in the Active image box, not in the Normal one.
    void aPerStateFindingLeadsToItsStatesSet() {
        TaskbarRecords bar = dock();
        bar.images.oneImageForAll = 0;
        bar.images.useNormal = 1;
        bar.images.useActive = 1;
        bar.images.sets[0].image = "normal.bmp";
        bar.images.sets[1].image = "active.bmp";
        const std::string theme = test::withLine(buildTaskbarText(bar), "DockActiveButtonImage active.bmp",
                                                 "DockActiveButonImage active.bmp");
        const QString file = s->path("theme.rc");
        test::writeFile(file, theme);
        s->typePath(file);
        s->service.queueChoice(0);
        s->service.queueMessage(); // loading names the line that holds no setting
        checkAction()->trigger();
        QCOMPARE(s->service.shown().first().items.first(),
                 QStringLiteral("Line 14, Taskbar \"Dock\": warning: did you mean \"DockActiveButtonImage\"?"));
        auto& page = s->page<TaskbarButtonPage>();
        QVERIFY(page.control<QAbstractButton>(TaskbarButtonPage::ModifyActive)->isChecked());
        QWidget* activeImage = page.control(page.setControl(TaskbarButtonPage::Image, TaskbarState::Active));
        QVERIFY(activeImage->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), activeImage);
    }

    // A label whose X line is misspelled is no label to Load: the finding is listed, and choosing it
    // says why the label is not loaded instead of loading it.
    void aLabelLoadCannotSeeIsListedAndNotLoaded() {
        const std::string theme = "; my theme\r\n" + test::withLine(buildLabelText(kModeQuill, clockLabel()),
                                                                    "ClockX \"10\"", "ClockXX \"10\"");
        const QString file = s->path("theme.rc");
        test::writeFile(file, theme);
        s->typePath(file);
        s->service.queueChoice(0);
        s->service.queueMessage();
        checkAction()->trigger();
        QCOMPARE(s->service.shown().first().items,
                 QStringList{QStringLiteral("Line 8, Label \"Clock\": warning: did you mean \"ClockX\"?")});
        QCOMPARE(s->lastShown().kind, Kind::Message);
        QCOMPARE(s->lastShown().text,
                 QStringLiteral("The label \"Clock\" cannot be loaded while line 8 is as it is: did "
                                "you mean \"ClockX\"?\nPut the line right in \"theme.rc\", then "
                                "load the label."));
        QCOMPARE(test::textOf(s->page("LabelMainPage"), test::LabelMainControls::LabelName), QStringLiteral("Label"));
    }

    void theLoadListMarksBlocksWithWarnings() {
        const QString file = s->path("theme.rc");
        test::writeFile(file, faultyTheme());
        s->typePath(file);
        s->service.queueCancel();
        s->click(W::Load);
        QCOMPARE(s->service.shown().first().items,
                 (QStringList{QStringLiteral("Label \"Clock\", lines 2 to 21  - has warnings (Check File...)"),
                              QStringLiteral("Taskbar \"Dock\", lines 22 to 44")}));
    }

    void aCleanFileIsSaidToBe() {
        const QString file = s->path("theme.rc");
        test::writeFile(file, buildLabelText(kModeQuill, clockLabel()));
        s->typePath(file);
        s->service.queueMessage();
        checkAction()->trigger();
        QCOMPARE(s->lastShown().kind, Kind::Message);
        QCOMPARE(s->lastShown().text,
                 QStringLiteral("The labels and taskbars in \"theme.rc\" check without a warning or a note."));
    }
};

QTEST_MAIN(CheckFileTest)
#include "check_file_test.moc"
