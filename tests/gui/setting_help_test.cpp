// What the window tells about its settings: every bound control's tooltip names its key (worked
// out from the writers), F1 on a control shows it, and the find box reaches a control by its key
// or a word of its caption, saying why when the mode does not use the control's page.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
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
#include "label/ShortcutsPage.h"
#include "support/PageControls.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::WindowSession;

namespace {

const SettingKey* keyOf(WindowSession& s, const QString& page, int id) {
    for (const SettingKey& key : s.window->settingHelp().keys())
        if (key.page->objectName() == page && key.id == id) return &key;
    return nullptr;
}

// The texts a user sees on a page: static texts, the captions of buttons and boxes to tick, and
// frame captions, as they read on screen (a line break reads as a blank, no access-key marks).
QStringList visibleCaptions(const QWidget* page) {
    QStringList texts;
    const auto add = [&texts](QString text) { texts << text.remove(u'&').replace(u'\n', u' ').simplified(); };
    for (const QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        add(label->text());
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        add(button->text());
    for (const QGroupBox* frame : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        add(frame->title());
    return texts;
}

// The bang commands a page's notes may name: each module's own.
QStringList commandsOfModule(const QString& page) {
    if (page == "DesktopPage") return {"!LabelDesktop", "!Mural"};
    if (page.startsWith("Taskbar")) return {"!Strand"};
    return {"!Label"};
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
        FindSettingPopup* popup = s->window->findChild<FindSettingPopup*>(QStringLiteral("FindSetting"));
        if (popup == nullptr || !popup->isVisible()) return nullptr;
        typedBox(popup)->clear();
        QTest::keyClicks(typedBox(popup), typed);
        return popup;
    }
    static QLineEdit* typedBox(const FindSettingPopup* popup) {
        return popup->findChild<QLineEdit*>(QStringLiteral("findText"));
    }
    static QListWidget* matchList(const FindSettingPopup* popup) {
        return popup->findChild<QListWidget*>(QStringLiteral("findMatches"));
    }
    QStringList rows(const FindSettingPopup* popup) {
        QStringList list;
        for (int row = 0; row < matchList(popup)->count(); ++row)
            list << matchList(popup)->item(row)->text();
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
        QTest::newRow("label X") << "LabelMainPage" << int(test::LabelMainControls::X) << "X";
        QTest::newRow("auto width mode") << "LabelMainPage" << int(test::LabelMainControls::AutoWidthMode)
                                         << "AutoWidthMode";
        QTest::newRow("snapping: two gates") << "LabelMainPage" << int(test::LabelMainControls::SnapTo) << "SnapTo";
        QTest::newRow("hover colours: three gates")
            << "LabelMainPage" << int(LabelMainPage::HoverBgColor) << "SolidPaintingHoverColors";
        QTest::newRow("flag") << "LabelMainPage" << int(test::LabelMainControls::AlwaysOnTop) << "AlwaysOnTop";
        QTest::newRow("font height") << "LabelTextPage" << int(test::TextControls::FontHeight) << "FontHeight";
        QTest::newRow("shadow offset") << "LabelTextPage" << int(test::TextControls::FontShadowX) << "FontShadowX";
        QTest::newRow("update interval") << "LabelTextPage" << int(test::TextControls::UpdateInterval)
                                         << "UpdateIntervall";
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
        auto* x = s->control<QLineEdit>(test::LabelMainControls::X);
        QVERIFY(x != nullptr);
        x->setText(QStringLiteral("123"));
        s->page("LabelMainPage").updateRecord();
        const SettingKey* found = keyOf(*s, "LabelMainPage", int(test::LabelMainControls::X));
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
                             << "LabelTextPage" << int(test::TextControls::FontHeight) << 1;
        QTest::newRow("key as in the file") << "LabelAutoWidthMode"
                                            << "LabelMainPage" << int(test::LabelMainControls::AutoWidthMode) << 0;
        QTest::newRow("part of a key") << "ntervall"
                                       << "LabelTextPage" << int(test::TextControls::UpdateInterval) << 1;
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
        for (int r = 0; r < matchList(popup)->count(); ++r)
            if (matchList(popup)->item(r)->text().contains(caption) &&
                keyOf(*s, page, id) ==
                    &s->window->settingHelp().keys()[matchList(popup)->item(r)->data(Qt::UserRole).toULongLong()])
                row = r;
        QVERIFY2(row >= 0, qPrintable(rows(popup).join("\n")));
        matchList(popup)->setCurrentRow(row);
        QTest::keyClick(typedBox(popup), Qt::Key_Return);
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
        typedBox(popup)->setText(QStringLiteral("NormalFontColor"));
        QVERIFY(matchList(popup)->count() > 0);
        QVERIFY(!popup->choose(0));
        QVERIFY(popup->note().contains("\"Strand\""));
    }

    // A box is named by its own caption, not by a neighbour's that the eye might pair with it.
    void aBoxTakesItsOwnCaption_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main hue colour") << "LabelMainPage" << int(test::LabelMainControls::HueColor)
                                         << "Choose Hue Color";
        QTest::newRow("auto max width") << "LabelMainPage" << int(test::LabelMainControls::AutoMaxWidth)
                                        << "Auto Max Width";
        QTest::newRow("auto max height") << "LabelMainPage" << int(test::LabelMainControls::AutoMaxHeight)
                                         << "Auto Max Height";
        QTest::newRow("main cursor") << "LabelMainPage" << int(LabelMainPage::Cursor) << "Cursor";
        // The Main page's boxes beside their choosers and its twin captions.
        using Main = test::LabelMainControls;
        QTest::newRow("main image") << "LabelMainPage" << int(Main::Image) << "Image";
        QTest::newRow("main pressed image") << "LabelMainPage" << int(Main::PressedImage) << "Pressed Image";
        QTest::newRow("main hover dark border colour")
            << "LabelMainPage" << int(Main::HoverDarkBorderColor) << "Dark Border Color";
        QTest::newRow("main normal background") << "LabelMainPage" << int(Main::NormalBgColor) << "BG Color";
        QTest::newRow("main pressed border method") << "LabelMainPage" << int(Main::PressedBorderMethod) << "Pressed";
        QTest::newRow("main bevel size") << "LabelMainPage" << int(Main::BevelSize) << "Bevel Size";
        QTest::newRow("main snap distance") << "LabelMainPage" << int(Main::SnapDistance) << "Snap Distance";
        QTest::newRow("main saturation") << "LabelMainPage" << int(Main::SaturationIntensity) << "Saturation Intensity";
        QTest::newRow("desktop cursor") << "DesktopPage" << int(test::DesktopControls::Cursor) << "Desktop Cursor";
        QTest::newRow("desktop hue colour")
            << "DesktopPage" << int(test::DesktopControls::HueColor) << "Desktop Hue Color";
        QTest::newRow("desktop font") << "DesktopPage" << int(test::DesktopControls::Font) << "Choose Font";
        QTest::newRow("text font colour") << "LabelTextPage" << 1033 << "Font Color";
        QTest::newRow("task main image") << "TaskbarMainPage" << int(test::TaskMainControls::Image) << "Image";
        for (int id : {int(TaskbarButtonPage::HueColor), 1247, 1248, 1249})
            QTest::addRow("button hue colour %d", id) << "TaskbarButtonPage" << id << "Hue Color";
        for (int id : {int(TaskbarIconPage::IconHueColor), 1264, 1265, 1266})
            QTest::addRow("icon hue colour %d", id) << "TaskbarIconPage" << id << "Hue Color";
    }
    void aBoxTakesItsOwnCaption() {
        QFETCH(QString, page);
        QFETCH(int, id);
        QFETCH(QString, caption);
        const SettingKey* key = keyOf(*s, page, id);
        QVERIFY(key != nullptr);
        QCOMPARE(key->caption, caption);
        QVERIFY2(key->control->toolTip().startsWith("<b>" + caption + "</b>"), qPrintable(key->control->toolTip()));
    }

    // Every bound control has a caption a user sees on its page, and typing that caption into the
    // find box lists the control.
    void everyControlIsFoundByItsVisibleCaption() {
        activate();
        FindSettingPopup* popup = find(QStringLiteral("x"));
        QVERIFY(popup != nullptr);
        const auto& keys = s->window->settingHelp().keys();
        QStringList faults;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const SettingKey& key = keys[i];
            const QString where = key.page->objectName() + " " + QString::number(key.id);
            QString shown = key.caption;
            // A button whose screen-reader name tells it from its twins ("Conf.") shows its own text.
            if (auto* button = qobject_cast<QAbstractButton*>(key.control)) shown = button->text().remove(u'&');
            // Controls with no caption on screen at all (a bare box to tick beside an event's
            // boxes, the list of added regions) are named for screen readers only.
            const bool uncaptioned =
                (key.page->objectName() == "LabelEventsPage" && key.id >= 1127 && key.id <= 1129) ||
                (key.page->objectName() == "LabelRegionsPage" && key.id == 1123);
            if (!uncaptioned && (shown.isEmpty() || !visibleCaptions(key.page).contains(shown.simplified()))) {
                faults << where + ": caption \"" + key.caption + "\" is not on the page";
                continue;
            }
            typedBox(popup)->setText(key.caption);
            bool listed = false;
            for (int row = 0; row < matchList(popup)->count() && !listed; ++row)
                listed = matchList(popup)->item(row)->data(Qt::UserRole).toULongLong() == i;
            if (!listed) faults << where + ": not found by \"" + key.caption + "\"";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A note stands on the field it was written for: every note a tooltip shows names commands of
    // its own page's module, and the desktop and taskbar fields show no label notes.
    void notesBelongToTheirModule() {
        QStringList faults;
        int noted = 0;
        for (const SettingKey& key : s->window->settingHelp().keys()) {
            const QString page = key.page->objectName();
            const QString tip = key.control->toolTip();
            if (key.note.isEmpty()) continue;
            ++noted;
            if (!tip.contains(key.note.toHtmlEscaped()))
                faults << page + " " + QString::number(key.id) + ": note not shown";
            const QRegularExpression command(QStringLiteral("![A-Za-z0-9]+"));
            for (const QRegularExpressionMatch& found : command.globalMatch(key.note)) {
                bool own = false;
                for (const QString& prefix : commandsOfModule(page))
                    own = own || found.captured().startsWith(prefix);
                if (!own) faults << page + " " + QString::number(key.id) + ": " + found.captured();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QVERIFY(noted > 0);
    }

    // The controls that once showed a label note for a key of the same text show none, and the
    // fields the notes were written for keep theirs.
    void notesStandOnTheirOwnFields_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("note");
        QTest::newRow("label X") << "LabelMainPage" << int(test::LabelMainControls::X) << "!LabelMove";
        // The Main page's notes, each on the field it explains.
        using Main = test::LabelMainControls;
        QTest::newRow("label Y") << "LabelMainPage" << int(Main::Y) << "top edge";
        QTest::newRow("label height") << "LabelMainPage" << int(Main::Height) << "!LabelResize";
        QTest::newRow("label group") << "LabelMainPage" << int(Main::AddToGroup) << "!LabelRefresh";
        QTest::newRow("label on top") << "LabelMainPage" << int(Main::AlwaysOnTop) << "!LabelToggleAlwaysOnTop";
        QTest::newRow("label start hidden") << "LabelMainPage" << int(Main::StartHidden) << "!LabelShow";
        QTest::newRow("label ghosted") << "LabelMainPage" << int(Main::Ghosted) << "!LabelToggleGhosted";
        QTest::newRow("label alpha") << "LabelMainPage" << int(Main::AlphaTransparency) << "!LabelSetAlpha";
        QTest::newRow("label moveable") << "LabelMainPage" << int(Main::Moveable) << "!LabelMoveBy";
        QTest::newRow("label image mode") << "LabelMainPage" << int(Main::ImageMode) << "";
        QTest::newRow("label hue intensity") << "LabelMainPage" << int(Main::HueIntensity) << "";
        QTest::newRow("label text") << "LabelTextPage" << int(test::TextControls::Text) << "escape sequences";
        QTest::newRow("desktop config file")
            << "DesktopPage" << int(test::DesktopControls::ConfigFile) << "!MuralCreate";
        QTest::newRow("shortcut config file")
            << "ShortcutsPage" << int(test::ShortcutsControls::ShortcutConfigFile) << "Save Position";
        QTest::newRow("desktop X") << "DesktopPage" << int(test::DesktopControls::X) << "";
        QTest::newRow("desktop moveable") << "DesktopPage" << int(test::DesktopControls::Moveable) << "";
        QTest::newRow("desktop font colour") << "DesktopPage" << int(test::DesktopControls::FontColor) << "";
        QTest::newRow("task main width") << "TaskbarMainPage" << int(test::TaskMainControls::Width) << "";
        QTest::newRow("task main start hidden") << "TaskbarMainPage" << int(test::TaskMainControls::StartHidden) << "";
        QTest::newRow("task main alpha") << "TaskbarMainPage" << int(test::TaskMainControls::AlphaTransparency) << "";
    }
    void notesStandOnTheirOwnFields() {
        QFETCH(QString, page);
        QFETCH(int, id);
        QFETCH(QString, note);
        const SettingKey* key = keyOf(*s, page, id);
        QVERIFY(key != nullptr);
        const QString tip = key->control->toolTip();
        if (note.isEmpty()) {
            QVERIFY2(key->note.isEmpty(), qPrintable(tip));
            QVERIFY2(!tip.contains(QStringLiteral("label's")) && !tip.contains(u'!'), qPrintable(tip));
        } else {
            QVERIFY2(tip.contains(note), qPrintable(tip));
        }
    }

    // The find box takes a key as the tooltip names it and a caption as the page shows it.
    void findTakesKeysAndCaptionsAsShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("hook key with its star") << "*ModuleHook" << QStringList{"Label Hook"};
        QTest::newRow("caption on screen") << "Auto Max" << QStringList{"Auto Max Width", "Auto Max Height"};
    }
    void findTakesKeysAndCaptionsAsShown() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        activate();
        FindSettingPopup* popup = find(typed);
        QVERIFY(popup != nullptr);
        const QString all = rows(popup).join("\n");
        for (const QString& part : listed)
            QVERIFY2(all.contains(part), qPrintable(typed + ":\n" + all));
    }

    // F1 on a bound control shows its tooltip; on the path box it keeps the About box.
    void f1TellsTheKey() {
        activate();
        QWidget* height = s->page<LabelTextPage>().control(test::TextControls::FontHeight);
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
