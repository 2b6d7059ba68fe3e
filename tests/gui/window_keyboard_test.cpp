// The window on the keyboard: Ctrl+Tab and Ctrl+PgDn land in the page they show, so that Enter
// presses no save button; the access keys of the window's buttons and tab captions press or show
// what they name, and no two of them that are in sight together share a letter. Escape never ends
// the program by surprise: after a tab's key or a click on a tab it is the page's, in the lines
// view it closes the view, and where it does ask the quit question, Enter there answers No.
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "app/LinesView.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "support/PageControls.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::WindowSession;
using W = corvid::MainConfigDialog;

namespace {

// The access key Qt gives a caption (Alt and the letter after a lone "&"); a null character when
// it has none.
QChar accessKeyOf(const QString& caption) {
    const QKeySequence keys = QKeySequence::mnemonic(caption);
    return keys.isEmpty() ? QChar() : QChar(char16_t(keys[0].key()));
}

// The access keys of the controls of `root` in sight (buttons, captions that lead to a box), each
// with the control that carries it.
void collectKeys(QWidget* root, QMultiMap<QChar, QString>& keys) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            caption = label->text();
        else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab)
                if (const QChar key = accessKeyOf(bar->tabText(tab)); !key.isNull())
                    keys.insert(key, "tab " + bar->tabText(tab));
            continue;
        }
        if (const QChar key = accessKeyOf(caption); !key.isNull()) keys.insert(key, caption);
    }
}

} // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> s;

    // The window made the active one: a tool window of it, such as the lines view, counts as
    // active with it, so the application's active window is what tells.
    void activate() {
        s->window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), s->window.get());
    }

private slots:
    void init() { s = std::make_unique<WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // Every key that changes the page puts the focus on the new page's first control; Enter there
    // saves nothing, even with a path in the box.
    void pageKeysLandInThePage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 8;
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 8;
    }
    void pageKeysLandInThePage() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        activate();
        const QString theme = s->themeFile();
        s->control<QLineEdit>(W::ConfigPath)->setText(theme);
        // The focus starts on the Main Settings page, which the key hides.
        s->page<LabelMainPage>().control(test::LabelMainControls::LabelName)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        PageTabControl* tabs = s->window->labelTabs();
        QCOMPARE(tabs->currentIndex(), page);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(tabs->page(page)->isAncestorOf(focus), qPrintable(focus->objectName()));

        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        QVERIFY(!s->closed());
        QCOMPARE(fileBytes(theme), std::string("; my theme\n"));
        QVERIFY(s->service.shown().isEmpty());
        QVERIFY(s->window->modal.isEmpty());
    }

    // Alt and an access key press the window's button, show the tab, or go to the path box.
    void accessKeysPressWhatTheyName() {
        activate();
        QWidget* start = s->page<LabelMainPage>().control(test::LabelMainControls::LabelName);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(s->window->modal.size(), 1);
        QCOMPARE(s->window->modal[0].number, QStringLiteral("143"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(s->window->labelTabs()->currentIndex(), 1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), s->control(W::ConfigPath));

        // An unusable tab's key does nothing.
        s->selectMode(QStringLiteral("QuillLight"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(s->window->labelTabs()->currentIndex(), 0);

        // The taskbar tabs answer while their set is shown.
        s->showTaskbarPages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(s->window->taskbarTabs()->currentIndex(), 2);
    }

    // A tab's access key or a click on a tab shows the page with the cursor in its first field;
    // the next Escape is the page's and does nothing: nothing changed, so the window's Escape
    // would have ended the program without a question.
    void tabKeysAndClicksLeaveEscapeToThePage_data() {
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<int>("key"); // with Alt; 0 for a click on the tab
        QTest::addColumn<int>("tab");
        QTest::newRow("Alt+T: Text") << false << int(Qt::Key_T) << 1;
        QTest::newRow("Alt+G: Regions") << false << int(Qt::Key_G) << 3;
        QTest::newRow("Alt+M: the tab shown") << false << int(Qt::Key_M) << 0;
        QTest::newRow("click on Events") << false << 0 << 2;
        QTest::newRow("click on the tab shown") << false << 0 << 0;
        QTest::newRow("Alt+U: taskbar Button") << true << int(Qt::Key_U) << 1;
        QTest::newRow("click on taskbar Font Settings") << true << 0 << 2;
    }
    void tabKeysAndClicksLeaveEscapeToThePage() {
        QFETCH(bool, taskbar);
        QFETCH(int, key);
        QFETCH(int, tab);
        activate();
        PageTabControl* tabs = taskbar ? &s->showTaskbarPages() : s->window->labelTabs();
        // The focus starts on a control of the window itself, where Escape is the window's.
        s->control(W::ConfigPath)->setFocus();
        if (key != 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        } else {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        }
        QCOMPARE(tabs->currentIndex(), tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(tabs->page(tab)->isAncestorOf(focus), qPrintable(focus->objectName()));

        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!s->closed());
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(s->service.shown().isEmpty());
    }

    // A click on the tab shown while the cursor is in its page leaves the cursor where it is.
    void clickOnTheShownTabKeepsTheCursor() {
        activate();
        QWidget* x = s->page<LabelMainPage>().control(test::LabelMainControls::X);
        x->setFocus();
        QTabBar* bar = s->window->labelTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(QApplication::focusWidget(), x);
    }

    // The lines view takes the focus when it opens; Escape there closes the view alone, without a
    // question, and the keys go back to the window.
    void escapeInTheLinesViewClosesOnlyTheView_data() {
        QTest::addColumn<QKeySequence>("keys"); // empty: its button, clicked
        QTest::newRow("Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L);
        QTest::newRow("F7") << QKeySequence(Qt::Key_F7);
        QTest::newRow("Lines View... button") << QKeySequence();
    }
    void escapeInTheLinesViewClosesOnlyTheView() {
        QFETCH(QKeySequence, keys);
        activate();
        // A change: an Escape that reached the window would ask the quit question, which has no
        // answer in the script.
        QWidget* name = s->page<LabelMainPage>().control(test::LabelMainControls::LabelName);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Sun"));
        const auto open = [&] {
            if (keys.isEmpty())
                s->click(W::ShowLines);
            else
                QTest::keySequence(QApplication::focusWidget(), keys);
        };
        for (int round = 0; round < 2; ++round) {
            open();
            LinesView* view = s->linesView();
            QVERIFY(view != nullptr);
            QTRY_COMPARE(QApplication::activeWindow(), view);
            QVERIFY(view->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
            // Back in the window with the view still open, the same command gives the view the
            // focus again.
            activate();
            name->setFocus();
            open();
            QTRY_COMPARE(QApplication::activeWindow(), view);
            QVERIFY(view->isAncestorOf(QApplication::focusWidget()));

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!view->isVisible());
            QVERIFY(!s->closed());
            QCOMPARE(s->askedQuestions(), 0);
            QTRY_COMPARE(QApplication::activeWindow(), s->window.get());
        }
    }

    // Escape on a control of the window itself asks when the label settings changed; Enter on the
    // question keeps the window: its default button is No. Yes, chosen, ends the program.
    void enterOnTheQuitQuestionKeepsTheWindow() {
        activate();
        QTest::keyClicks(s->page<LabelMainPage>().control(test::LabelMainControls::LabelName), QStringLiteral("Sun"));
        QWidget* pathBox = s->control(W::ConfigPath);
        pathBox->setFocus();
        s->service.queueEnter();
        QTest::keyClick(pathBox, Qt::Key_Escape);
        QCOMPARE(s->askedQuestions(), 1);
        QCOMPARE(s->lastShown().title, QStringLiteral("Really Quit?"));
        QVERIFY(s->lastShown().defaultNo);
        QVERIFY(!s->closed());

        s->service.queueAnswer(true);
        QTest::keyClick(pathBox, Qt::Key_Escape);
        QVERIFY(s->closed());
        QCOMPARE(s->window->result(), int(QDialog::Rejected));
    }

    // With every page of both tab sets in turn, the access keys in sight are all different.
    void noTwoAccessKeysInSightClash() {
        for (const QString& mode : {QStringLiteral("Quill"), QStringLiteral("Strand")}) {
            s->selectMode(mode);
            PageTabControl* tabs = mode == "Strand" ? s->window->taskbarTabs() : s->window->labelTabs();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                QVERIFY(tabs->selectTab(tab));
                QMultiMap<QChar, QString> keys;
                collectKeys(s->window.get(), keys);
                QVERIFY(keys.size() >= 15);
                for (const QChar key : keys.uniqueKeys())
                    QVERIFY2(keys.count(key) == 1,
                             qPrintable(QStringLiteral("%1 on %2: %3")
                                            .arg(key, tabs->caption(tab), QStringList(keys.values(key)).join(", "))));
            }
        }
    }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
