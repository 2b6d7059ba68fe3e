// What the window tells about its settings: every bound control's tooltip names its key (worked
// out from the writers), F1 on a control shows it, and the find box reaches a control by its key
// or a word of its caption, saying why when the mode does not use the control's page.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "app/MainConfigDialog.h"
#include "app/SettingHelp.h"
#include "desktop/DesktopPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelTextPage.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarFontPage.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::WindowSession;

namespace {

const SettingKey* keyOf(WindowSession& s, const QString& page, int id) {
    for (const SettingKey& key : s.window->settingHelp().keys())
        if (key.page->objectName() == page && key.id == id) return &key;
    return nullptr;
}

} // namespace

class SettingHelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> s;

    void activate() {
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
    }
    FindSettingPopup* find(const QString& typed) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s->window.get(), Qt::Key_F,
                        Qt::ControlModifier);
        FindSettingPopup* popup = s->window->settingHelp().findPopup();
        if (popup == nullptr || !popup->isVisible()) return nullptr;
        popup->typed()->clear();
        QTest::keyClicks(popup->typed(), typed);
        return popup;
    }
    QStringList rows(const FindSettingPopup* popup) {
        QStringList list;
        for (int row = 0; row < popup->matches()->count(); ++row)
            list << popup->matches()->item(row)->text();
        return list;
    }

private slots:
    void init() { s = std::make_unique<WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // Keys the page tables of the label and taskbar sections give for these controls.
    void keysFromTheWriters_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("label X") << "LabelMainPage" << int(LabelMainPage::X) << "X";
        QTest::newRow("auto width mode") << "LabelMainPage" << int(LabelMainPage::AutoWidthMode) << "AutoWidthMode";
        QTest::newRow("snapping: two gates") << "LabelMainPage" << int(LabelMainPage::SnapTo) << "SnapTo";
        QTest::newRow("hover colours: three gates")
            << "LabelMainPage" << int(LabelMainPage::HoverBgColor) << "SolidPaintingHoverColors";
        QTest::newRow("flag") << "LabelMainPage" << int(LabelMainPage::AlwaysOnTop) << "AlwaysOnTop";
        QTest::newRow("font height") << "LabelTextPage" << int(LabelTextPage::FontHeight) << "FontHeight";
        QTest::newRow("shadow offset") << "LabelTextPage" << int(LabelTextPage::FontShadowX) << "FontShadowX";
        QTest::newRow("update interval") << "LabelTextPage" << int(LabelTextPage::UpdateInterval) << "UpdateIntervall";
        QTest::newRow("a state's font shadow: three gates") << "TaskbarFontPage" << 1283 << "MinimizedFontShadow";
        QTest::newRow("the Normal font shadow")
            << "TaskbarFontPage" << int(TaskbarFontPage::FontShadow) << "FontShadow";
    }
    void keysFromTheWriters() {
        QFETCH(QString, page);
        QFETCH(int, id);
        QFETCH(QString, key);
        const SettingKey* found = keyOf(*s, page, id);
        QVERIFY(found != nullptr);
        QVERIFY2(found->keys.contains(key), qPrintable(found->keys.join(",")));
    }

    // What a tooltip names as a fresh page's value is the value the page opened with, also when the
    // user typed into the field before the first tooltip.
    void freshValueIsThePagesOpeningValue() {
        auto* x = s->control<QLineEdit>(LabelMainPage::X);
        QVERIFY(x != nullptr);
        x->setText(QStringLiteral("123"));
        s->page("LabelMainPage").updateRecord();
        const SettingKey* found = keyOf(*s, "LabelMainPage", int(LabelMainPage::X));
        QVERIFY(found != nullptr);
        QVERIFY2(!found->defaultValue.contains(QStringLiteral("123")), qPrintable(found->defaultValue));
        QVERIFY2(!x->toolTip().contains(QStringLiteral("123")), qPrintable(x->toolTip()));
        QCOMPARE(x->text(), QStringLiteral("123"));
    }

    // Every bound control of every page has a tooltip naming a key, or saying that no line is
    // written for it.
    void everyBoundControlHasATooltip() {
        QElapsedTimer timer;
        timer.start();
        const auto& keys = s->window->settingHelp().keys();
        qInfo() << "keys worked out in" << timer.elapsed() << "ms";
        QVERIFY(keys.size() > 300);
        int withKey = 0;
        for (const SettingKey& key : keys) {
            QVERIFY(key.control != nullptr);
            const QString tip = key.control->toolTip();
            const QString where = key.page->objectName() + " " + QString::number(key.id) + ": " + tip;
            QVERIFY2(!tip.isEmpty(), qPrintable(where));
            bool named = false;
            for (const QString& k : key.keys)
                named = named || tip.contains("<b>" + k.toHtmlEscaped() + "</b>");
            if (named) ++withKey;
            QVERIFY2(named || key.prefix || key.listLines || tip.contains("No line is written"), qPrintable(where));
        }
        QVERIFY(withKey > 250);
    }

    // Ctrl+F, a key: the match names page, caption and key; Enter shows the page and puts the
    // focus on the control, marked. A caption word and a key with the label name before it do too.
    void findReachesTheControl_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("tab");
        QTest::newRow("key") << "FontHeight"
                             << "LabelTextPage" << int(LabelTextPage::FontHeight) << 1;
        QTest::newRow("key as in the file") << "LabelAutoWidthMode"
                                            << "LabelMainPage" << int(LabelMainPage::AutoWidthMode) << 0;
        QTest::newRow("part of a key") << "ntervall"
                                       << "LabelTextPage" << int(LabelTextPage::UpdateInterval) << 1;
        QTest::newRow("caption word") << "Snap Label"
                                      << "LabelMainPage" << int(LabelMainPage::SnapLabel) << 0;
    }
    void findReachesTheControl() {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(int, id);
        QFETCH(int, tab);
        activate();
        // Start on another page than the control's.
        s->window->labelTabs()->selectTab(tab == 1 ? 2 : 1);
        FindSettingPopup* popup = find(typed);
        QVERIFY(popup != nullptr);
        QWidget* control = s->page(page).control(id);
        const QString caption = keyOf(*s, page, id)->caption;
        int row = -1;
        for (int r = 0; r < popup->matches()->count(); ++r)
            if (popup->matches()->item(r)->text().contains(caption) &&
                keyOf(*s, page, id) ==
                    &s->window->settingHelp().keys()[popup->matches()->item(r)->data(Qt::UserRole).toULongLong()])
                row = r;
        QVERIFY2(row >= 0, qPrintable(rows(popup).join("\n")));
        popup->matches()->setCurrentRow(row);
        QTest::keyClick(popup->typed(), Qt::Key_Return);
        QCOMPARE(s->window->labelTabs()->currentIndex(), tab);
        QVERIFY(control->property("corvidMarked").toBool());
        if (control->isEnabled()) {
            QVERIFY(!popup->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), control);
        } else {
            // A control that a switch of its page holds off: shown and marked, and the box says why.
            QVERIFY(popup->isVisible());
            QVERIFY2(popup->note().contains(caption), qPrintable(popup->note()));
        }
        QTRY_VERIFY(!control->property("corvidMarked").toBool());
    }

    // A match on a page the mode does not use is not shown; the box says why.
    void findSaysWhyAPageIsOutOfReach() {
        activate();
        s->selectMode(QStringLiteral("QuillLight"));
        FindSettingPopup* popup = find(QStringLiteral("ItemWidth"));
        QVERIFY(popup != nullptr);
        const int desktopRow = int(rows(popup).indexOf(QRegularExpression("^Desktop .*")));
        QVERIFY2(desktopRow >= 0, qPrintable(rows(popup).join("\n")));
        QVERIFY(!popup->choose(desktopRow));
        QCOMPARE(s->window->labelTabs()->currentIndex(), 0);
        QVERIFY2(popup->note().contains("\"QuillLight\"") && popup->note().contains("\"Quill\""),
                 qPrintable(popup->note()));

        // Taskbar settings while the label pages are shown.
        popup->typed()->setText(QStringLiteral("NormalFontColor"));
        QVERIFY(popup->matches()->count() > 0);
        QVERIFY(!popup->choose(0));
        QVERIFY(popup->note().contains("\"Strand\""));
    }

    // F1 on a bound control shows its tooltip; on the path box it keeps the About box.
    void f1TellsTheKey() {
        activate();
        QWidget* height = s->page<LabelTextPage>().control(LabelTextPage::FontHeight);
        s->window->labelTabs()->selectTab(1);
        height->setFocus();
        QTest::keyClick(height, Qt::Key_F1);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains("<b>FontHeight</b>"));
        QVERIFY(s->window->modal.isEmpty());
        QToolTip::hideText();

        s->control(MainConfigDialog::ConfigPath)->setFocus();
        QTest::keyClick(s->control(MainConfigDialog::ConfigPath), Qt::Key_F1);
        QCOMPARE(s->window->modal.size(), 1);
        QCOMPARE(s->window->modal[0].number, QStringLiteral("100"));
    }
};

QTEST_MAIN(SettingHelpTest)
#include "setting_help_test.moc"
