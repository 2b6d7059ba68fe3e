// The window on the keyboard: Ctrl+Tab and Ctrl+PgDn land in the page they show, so that Enter
// presses no save button; the access keys of the window's buttons and tab captions press or show
// what they name, and no two of them that are in sight together share a letter.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "app/MainConfigDialog.h"
#include "app/WindowMnemonics.h"
#include "label/LabelMainPage.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::WindowSession;
using W = corvid::MainConfigDialog;

namespace {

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

    void activate() {
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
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
        s->page<LabelMainPage>().control(LabelMainPage::LabelName)->setFocus();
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
        QWidget* start = s->page<LabelMainPage>().control(LabelMainPage::LabelName);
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
