// The main window: its start state, the module modes, the tab sets, the save, preview and quit
// commands, the keys and the About box. Every test works on a fresh window; controls are found
// by their control numbers, and every chooser and message box goes through a scripted service.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "app/ShowSettingsDialog.h"
#include "desktop/DesktopPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "label/ShortcutsPage.h"
#include "support/BindingCheck.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/SettingsPage.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::ScriptedDialogService;
using corvid::test::writeFile;

namespace {

// The main window with its modal dialogs caught instead of run: each is recorded as it would
// have been shown, then counts as closed with OK.
class TestWindow : public MainConfigDialog {
public:
    struct Shown {
        QString number; // the dialog's number
        QString caption;
        QString text; // the preview's box, or the About box's texts one per line
    };
    QList<Shown> modal;

protected:
    int runModal(QDialog& dialog) override {
        Shown shown{dialog.objectName(), dialog.windowTitle(), {}};
        if (auto* box = dialog.findChild<QPlainTextEdit*>(QStringLiteral("1120"))) {
            shown.text = box->toPlainText();
        }
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            shown.text += label->text() + '\n';
        }
        modal.append(shown);
        return QDialog::Accepted;
    }
};

// The label text of untouched pages and the taskbar text of untouched pages, from the writers.
std::string defaultLabelText(std::string_view mode = kModeQuill) {
    return buildLabelText(mode, LabelRecords{});
}
std::string defaultTaskbarText() {
    return buildTaskbarText(TaskbarRecords{});
}

QString shownAsLines(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

constexpr const char* kQuitQuestion = "You have changed Settings, do you really want to quit?";

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogService> script;
    std::unique_ptr<test::DialogServiceInstaller> installer;
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<QTemporaryDir> dir;

    // A new window, shown, with nothing queued.
    void freshWindow() {
        window.reset();
        window = std::make_unique<TestWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename W = QWidget> W* control(int id) const {
        return qobject_cast<W*>(findDialogControl(window.get(), id));
    }
    SettingsPage* page(const char* name) const { return window->findChild<SettingsPage*>(QLatin1String(name)); }
    template <typename W = QWidget> W* pageControl(const char* name, int id) const {
        return page(name)->control<W>(id);
    }
    void click(int id) { QTest::mouseClick(control(id), Qt::LeftButton); }
    void selectMode(const char* mode) {
        auto* combo = control<QComboBox>(1262);
        combo->setCurrentIndex(combo->findText(QLatin1String(mode)));
        QCOMPARE(combo->currentText(), QLatin1String(mode));
    }
    void typeLabelName(const QString& text) {
        auto* name = pageControl<QLineEdit>("LabelMainPage", LabelMainPage::LabelName);
        name->setFocus();
        QTest::keyClicks(name, text);
    }
    void typePath(const QString& path) { QTest::keyClicks(control(1002), path); }
    QString path(const char* name) const { return dir->filePath(QLatin1String(name)); }
    bool closed() const { return !window->isVisible(); }
    int askedQuestions() const {
        int count = 0;
        for (const auto& shown : script->shown()) {
            count += shown.kind == ScriptedDialogService::Kind::Question ? 1 : 0;
        }
        return count;
    }

private slots:
    void init() {
        script = std::make_unique<ScriptedDialogService>();
        installer = std::make_unique<test::DialogServiceInstaller>(*script);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        freshWindow();
    }

    void cleanup() {
        window.reset();
        QVERIFY(script->verify());
        installer.reset();
        script.reset();
        dir.reset();
    }

    void startState() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvid Config Tool by Varden"));
        QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(control<QLineEdit>(1002)->text(), QString());
        auto* combo = control<QComboBox>(1262);
        const QStringList modes{"Quill", "QuillLight", "QuillLight+Mural", "Mural", "Strand"};
        QCOMPARE(combo->count(), modes.size());
        for (int i = 0; i < modes.size(); ++i) {
            QCOMPARE(combo->itemText(i), modes[i]);
        }
        QCOMPARE(combo->currentText(), QStringLiteral("Quill"));
        QVERIFY(control<QCheckBox>(1305)->isChecked());
        QVERIFY(control<QCheckBox>(1306)->isChecked());

        const QStringList labelCaptions{"Main Settings", "Text",    "Events",    "Regions",      "Label Hook",
                                        "Animation",     "Desktop", "Shortcuts", "Misc Settings"};
        const QStringList labelPages{"LabelMainPage",    "LabelTextPage", "LabelEventsPage",
                                     "LabelRegionsPage", "LabelHookPage", "LabelAnimationPage",
                                     "DesktopPage",      "ShortcutsPage", "LabelReferencePage"};
        const QStringList taskbarCaptions{"Task Main Settings", "Button", "Font Settings",
                                          "Icon Settings",      "Events", "Misc Settings"};
        const QStringList taskbarPages{"TaskbarMainPage", "TaskbarButtonPage", "TaskbarFontPage",
                                       "TaskbarIconPage", "TaskbarEventsPage", "TaskbarReferencePage"};
        auto* labelTabs = control<PageTabControl>(1117);
        auto* taskbarTabs = control<PageTabControl>(1182);
        QCOMPARE(labelTabs->count(), labelCaptions.size());
        for (int i = 0; i < labelTabs->count(); ++i) {
            QCOMPARE(labelTabs->tabBar()->tabText(i), labelCaptions[i]);
            QCOMPARE(labelTabs->page(i)->objectName(), labelPages[i]);
            QVERIFY(labelTabs->isTabUsable(i));
            QCOMPARE(labelTabs->page(i)->isVisible(), i == 0);
        }
        QCOMPARE(taskbarTabs->count(), taskbarCaptions.size());
        for (int i = 0; i < taskbarTabs->count(); ++i) {
            QCOMPARE(taskbarTabs->tabBar()->tabText(i), taskbarCaptions[i]);
            QCOMPARE(taskbarTabs->page(i)->objectName(), taskbarPages[i]);
        }
        QVERIFY(labelTabs->isVisible());
        QVERIFY(!taskbarTabs->isVisible());
        QCOMPARE(labelTabs->geometry(), taskbarTabs->geometry());
        QCOMPARE(labelTabs->currentIndex(), 0);

        // The snapshot holds the label text of the untouched pages in the mode "Quill".
        QCOMPARE(window->settingsSnapshot(), defaultLabelText());
    }

    // Every page's bindings are sound: each field control bound once, each binding to a control
    // of the field's kind.
    void pageBindings() {
        const QList<SettingsPage*> pages = window->findChildren<SettingsPage*>();
        QCOMPARE(pages.size(), 15);
        for (SettingsPage* each : pages) {
            const QStringList problems = test::checkBindings(*each);
            if (!problems.isEmpty()) {
                QFAIL(qPrintable(each->objectName() + ": " + problems.join("; ")));
            }
        }
    }

    void modeTable_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("labelShown");
        QTest::addColumn<QList<int>>("usable"); // tabs 0 to 8
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("useTextedit");
        QTest::addColumn<int>("setDesktop");
        QTest::addColumn<int>("labelEmulation");
        QTest::newRow("Quill") << "Quill" << true << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1} << 0 << true << 0 << 1;
        QTest::newRow("QuillLight") << "QuillLight" << true << QList<int>{1, 1, 1, 1, 1, 1, 0, 0, 1} << 0 << false << 0
                                    << 1;
        QTest::newRow("QuillLight+Mural")
            << "QuillLight+Mural" << true << QList<int>{1, 1, 1, 1, 1, 1, 1, 0, 1} << 0 << false << 1 << 0;
        QTest::newRow("Mural") << "Mural" << true << QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 1} << 6 << true << 1 << 0;
        // "Strand" leaves the label set as it was: the start state.
        QTest::newRow("Strand") << "Strand" << false << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1} << 0 << true << 0 << 1;
    }

    void modeTable() {
        QFETCH(QString, mode);
        QFETCH(bool, labelShown);
        QFETCH(QList<int>, usable);
        QFETCH(int, selected);
        QFETCH(bool, useTextedit);
        QFETCH(int, setDesktop);
        QFETCH(int, labelEmulation);

        // From the start and, for the label modes, again after "Strand".
        for (const char* before : {"", "Strand"}) {
            freshWindow();
            if (*before != '\0') {
                selectMode(before);
            }
            selectMode(mode.toLatin1().constData());
            QCOMPARE(window->moduleMode(), mode.toStdString());

            auto* labelTabs = control<PageTabControl>(1117);
            QCOMPARE(labelTabs->isVisible(), labelShown);
            QCOMPARE(control(1182)->isVisible(), !labelShown);
            for (int tab = 0; tab < 9; ++tab) {
                QCOMPARE(labelTabs->isTabUsable(tab), usable[tab] == 1);
            }
            QCOMPARE(labelTabs->currentIndex(), selected);
            QCOMPARE(labelTabs->page(selected)->isVisibleTo(labelTabs), true);
            for (int tab = 0; tab < 9; ++tab) {
                if (tab != selected) {
                    QVERIFY(!labelTabs->page(tab)->isVisibleTo(labelTabs));
                }
            }
            QCOMPARE(pageControl("LabelMainPage", LabelMainPage::UseTextEdit)->isEnabled(), useTextedit);
            auto* desktop = static_cast<DesktopPage*>(page("DesktopPage"));
            QCOMPARE(desktop->settings().setDesktop, setDesktop);
            QCOMPARE(desktop->labelEmulation(), labelEmulation);
        }
    }

    void modeSequences() {
        auto* labelTabs = control<PageTabControl>(1117);
        auto* taskbarTabs = control<PageTabControl>(1182);

        // "QuillLight" then "Mural": the Desktop tab becomes usable and shows its page; Main
        // Settings becomes unusable.
        selectMode("QuillLight");
        selectMode("Mural");
        QCOMPARE(labelTabs->currentIndex(), 6);
        QVERIFY(page("DesktopPage")->isVisible());
        QVERIFY(!page("LabelMainPage")->isVisible());
        QVERIFY(!labelTabs->isTabUsable(0));

        // Then "Quill": tabs 0 to 7 usable again, Main Settings selected.
        selectMode("Quill");
        for (int tab = 0; tab < 8; ++tab) {
            QVERIFY(labelTabs->isTabUsable(tab));
        }
        QCOMPARE(labelTabs->currentIndex(), 0);
        QVERIFY(page("LabelMainPage")->isVisible());
        QVERIFY(!page("DesktopPage")->isVisible());

        // "Strand" then "Quill": the label set comes back on Main Settings; the taskbar set keeps
        // the tab it showed and its pages their records.
        auto* taskbarMain = static_cast<TaskbarMainPage*>(page("TaskbarMainPage"));
        taskbarMain->settings().taskbarName = "Bar";
        selectMode("Strand");
        QVERIFY(taskbarTabs->selectTab(2));
        selectMode("QuillLight");
        selectMode("Quill");
        QVERIFY(labelTabs->isVisible());
        QVERIFY(!taskbarTabs->isVisible());
        QCOMPARE(labelTabs->currentIndex(), 0);
        selectMode("Strand");
        QCOMPARE(taskbarTabs->currentIndex(), 2);
        QVERIFY(page("TaskbarFontPage")->isVisible());
        QCOMPARE(taskbarMain->settings().taskbarName, std::string("Bar"));

        // A page made unusable keeps its record.
        auto* shortcuts = static_cast<ShortcutsPage*>(page("ShortcutsPage"));
        shortcuts->settings().useShortcut2 = 1;
        selectMode("QuillLight");
        QCOMPARE(shortcuts->settings().useShortcut2, 1);
        selectMode("Quill");
        QCOMPARE(shortcuts->settings().useShortcut2, 1);
    }

    // Screen readers can name every control of the window and of every page: boxes by the caption
    // beside them, captioned controls by their caption, the three "Conf." radios by their state.
    void everyControlHasAnAccessibleName() {
        QStringList unnamed;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            bool numbered = false;
            widget->objectName().toInt(&numbered);
            if (!numbered) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 of %2").arg(widget->objectName(), widget->parentWidget()->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));

        const auto nameOf = [this](const char* page, int id) {
            return QAccessible::queryAccessibleInterface(pageControl(page, id))->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("LabelMainPage", LabelMainPage::NormalConf), QStringLiteral("Normal colours"));
        QCOMPARE(nameOf("LabelMainPage", LabelMainPage::HoverConf), QStringLiteral("Hover colours"));
        QCOMPARE(nameOf("LabelMainPage", LabelMainPage::PressedConf), QStringLiteral("Pressed colours"));
        QCOMPARE(nameOf("LabelMainPage", LabelMainPage::LabelName), QStringLiteral("Label Name"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control(1002))->text(QAccessible::Name),
                 QStringLiteral("Save Config File"));
    }

    // Tab follows the eye: path, "Search", "Load...", mode, tab row, the page's controls in template
    // order, then the bottom row, and round to the path.
    void tabOrderOnTheMainSettingsPage() {
        SettingsPage* main = page("LabelMainPage");
        QList<QWidget*> expected{control(1001), control(1307), control(1262), control<PageTabControl>(1117)->tabBar()};
        for (QObject* child : main->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(main))
                expected << widget;
        }
        for (int id : {1, 3, 2, 1305, 1306, 1304, 1002})
            expected << control(id);
        QVERIFY(expected.size() > 20);

        control(1002)->setFocus();
        QList<QWidget*> visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        const auto names = [](const QList<QWidget*>& widgets) {
            QStringList list;
            for (QWidget* widget : widgets)
                list << (widget ? widget->objectName() + "/" + widget->metaObject()->className() : "none");
            return list;
        };
        QCOMPARE(names(visited), names(expected));
    }

    // On a screen smaller than the window the tab sets scroll inside it; the window is no larger
    // than the screen's free area and the bottom row stays in sight.
    void smallScreenKeepsTheBottomRowInSight() {
        const QSize available(640, 450);
        window->fitInto(available);
        QVERIFY(window->width() <= available.width() && window->height() <= available.height());
        auto* scroller = window->findChild<QScrollArea*>();
        QVERIFY(scroller);
        for (int id : {1002, 1001, 1262, 1117, 1182})
            QVERIFY(scroller->widget()->isAncestorOf(control(id)));
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        // The bottom row stands below the scrolled part, inside the window, and follows it sideways.
        const auto placeOf = [this](int id) {
            return QRect(control(id)->mapTo(window.get(), QPoint(0, 0)), control(id)->size());
        };
        for (int id : {1, 3, 2}) {
            QVERIFY2(window->rect().contains(placeOf(id)), qPrintable(QString::number(id)));
            QVERIFY(placeOf(id).top() > scroller->geometry().bottom());
            QVERIFY(control(id)->isVisible());
        }
        const int before = placeOf(1304).left();
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        QCOMPARE(placeOf(1304).left(), before - scroller->horizontalScrollBar()->maximum());
        QVERIFY(window->rect().contains(placeOf(1304)));

        // The window keeps working: a page control is still reached and the save still writes.
        const QString file = path("small.rc");
        typePath(file);
        typeLabelName("Small");
        script->queueMessage();
        click(3);
        QVERIFY(fileBytes(file).find("*Label LabelSmall") != std::string::npos);
    }

    // In every label mode Ctrl+Tab and the arrow keys go round exactly the usable tabs.
    void tabKeysReachEveryUsableTab_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("usable");
        QTest::newRow("Quill") << "Quill" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("QuillLight") << "QuillLight" << QList<int>{0, 1, 2, 3, 4, 5, 8};
        QTest::newRow("QuillLight+Mural") << "QuillLight+Mural" << QList<int>{0, 1, 2, 3, 4, 5, 6, 8};
        QTest::newRow("Mural") << "Mural" << QList<int>{6, 8};
    }
    void tabKeysReachEveryUsableTab() {
        QFETCH(QString, mode);
        QFETCH(QList<int>, usable);
        selectMode(qPrintable(mode));
        auto* labelTabs = control<PageTabControl>(1117);
        const auto visits = [&](const std::function<void()>& press) {
            QList<int> seen{labelTabs->currentIndex()};
            for (int i = 1; i < usable.size(); ++i) {
                press();
                seen << labelTabs->currentIndex();
            }
            press(); // and round to the start
            seen << labelTabs->currentIndex();
            return seen;
        };
        const int start = labelTabs->currentIndex();
        QVERIFY(usable.contains(start));
        QList<int> expected;
        const qsizetype first = usable.indexOf(start);
        for (qsizetype i = 0; i <= usable.size(); ++i)
            expected << usable[(first + i) % usable.size()];
        control(1002)->setFocus(); // a control of the window itself, outside the tab set
        QCOMPARE(visits([&] { QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier); }), expected);

        // The arrow keys on the tab row stop at the ends instead of going round.
        labelTabs->tabBar()->setFocus();
        QTest::keyClick(labelTabs->tabBar(), Qt::Key_Home);
        QCOMPARE(labelTabs->currentIndex(), usable.first());
        for (qsizetype i = 1; i < usable.size(); ++i) {
            QTest::keyClick(labelTabs->tabBar(), Qt::Key_Right);
            QCOMPARE(labelTabs->currentIndex(), usable[i]);
        }
        QTest::keyClick(labelTabs->tabBar(), Qt::Key_Right);
        QCOMPARE(labelTabs->currentIndex(), usable.last());
    }

    // An unusable tab refuses to be selected by click, by key and by the program; the page shown
    // stays shown. The keyboard passes over it.
    void tabRefusal() {
        selectMode("QuillLight");
        auto* labelTabs = control<PageTabControl>(1117);
        QTabBar* bar = labelTabs->tabBar();

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(6).center());
        QCOMPARE(labelTabs->currentIndex(), 0);
        QVERIFY(page("LabelMainPage")->isVisible());
        QVERIFY(!page("DesktopPage")->isVisible());

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        QCOMPARE(labelTabs->currentIndex(), 5);
        // The arrow key passes over the two unusable tabs to "Misc Settings" and back.
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(labelTabs->currentIndex(), 8);
        QVERIFY(page("LabelReferencePage")->isVisible());
        QVERIFY(!page("DesktopPage")->isVisible());
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(labelTabs->currentIndex(), 5);
        QVERIFY(page("LabelAnimationPage")->isVisible());

        QVERIFY(!labelTabs->selectTab(7));
        QCOMPARE(labelTabs->currentIndex(), 5);
        QVERIFY(labelTabs->selectTab(5));
        QVERIFY(labelTabs->selectTab(8));
        QVERIFY(page("LabelReferencePage")->isVisible());
    }

    void showSettings_data() {
        QTest::addColumn<bool>("label");
        QTest::addColumn<bool>("taskbar");
        QTest::newRow("both ticked") << true << true;
        QTest::newRow("label only") << true << false;
        QTest::newRow("taskbar only") << false << true;
        QTest::newRow("both cleared") << false << false;
    }

    // The preview shows the label text, then directly the taskbar text, each only when ticked,
    // and changes nothing.
    void showSettings() {
        QFETCH(bool, label);
        QFETCH(bool, taskbar);
        if (!label) {
            click(1305);
        }
        if (!taskbar) {
            click(1306);
        }
        typeLabelName("Clock");
        const std::string snapshot = window->settingsSnapshot();

        click(1304);

        LabelRecords records;
        records.main.labelName = "LabelClock";
        const std::string expected =
            (label ? buildLabelText(kModeQuill, records) : "") + (taskbar ? defaultTaskbarText() : "");
        QCOMPARE(window->modal.size(), 1);
        QCOMPARE(window->modal[0].number, QStringLiteral("143"));
        QCOMPARE(window->modal[0].caption, QStringLiteral("Show Settings"));
        QCOMPARE(window->modal[0].text, shownAsLines(expected));
        QCOMPARE(window->settingsSnapshot(), snapshot);
        QVERIFY(!closed());
    }

    // The preview dialog itself: its box is read-only; "Ok" and Escape close it.
    void showSettingsDialog() {
        for (bool escape : {false, true}) {
            ShowSettingsDialog dialog(window.get());
            dialog.setSettingsText("; a\r\nLabelX 1\r\n");
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto* box = dialog.findChild<QPlainTextEdit*>(QStringLiteral("1120"));
            QCOMPARE(box->toPlainText(), QStringLiteral("; a\nLabelX 1\n"));
            QVERIFY(box->isReadOnly());
            if (escape) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
            }
            QVERIFY(!dialog.isVisible());
        }
    }

    // The quit question appears exactly when the label text differs from the snapshot.
    void quitQuestion() {
        struct Case {
            const char* name;
            std::function<void()> act;
            bool asks;
        };
        const Case cases[] = {
            {"no change", [] {}, false},
            {"label name changed", [this] { typeLabelName("X"); }, true},
            {"taskbar record, path and check boxes changed",
             [this] {
                 static_cast<TaskbarMainPage*>(page("TaskbarMainPage"))->settings().taskbarName = "Bar";
                 typePath(path("unused.rc"));
                 click(1305);
                 click(1306);
             },
             false},
            {"label reference box edited",
             [this] { QTest::keyClicks(pageControl("LabelReferencePage", 1142), "typed"); }, false},
            {"mode changed without changing the label text", [this] { selectMode("QuillLight"); }, false},
            {"mode changed to one without module hooks", [this] { selectMode("Strand"); }, true},
            {"label changed, then saved",
             [this] {
                 typeLabelName("X");
                 typePath(path("saved.rc"));
                 script->queueMessage();
                 click(3);
             },
             false},
            {"label changed, saved, changed back",
             [this] {
                 typeLabelName("X");
                 typePath(path("saved.rc"));
                 script->queueAnswer(true); // "LabelX" stands in the file since the case before
                 script->queueMessage();
                 click(3);
                 QTest::keyClick(pageControl("LabelMainPage", LabelMainPage::LabelName), Qt::Key_Backspace);
             },
             true},
        };
        for (const Case& each : cases) {
            freshWindow();
            each.act();
            const int before = askedQuestions();
            if (each.asks) {
                script->queueAnswer(false);
                click(2);
                QVERIFY2(!closed(), each.name);
                QCOMPARE(askedQuestions(), before + 1);
                const auto& question = script->shown().last();
                QCOMPARE(question.text, QLatin1String(kQuitQuestion));
                QCOMPARE(question.title, QStringLiteral("Really Quit?"));
                script->queueAnswer(true);
            }
            click(2);
            QVERIFY2(closed(), each.name);
            QCOMPARE(window->result(), int(QDialog::Rejected));
            QVERIFY2(askedQuestions() == before + (each.asks ? 2 : 0), each.name);
        }
    }

    // With no path, both save commands ask for the file; cancelling the chooser stops the save
    // without a file and without a message.
    void saveWithoutPathCancelled() {
        for (int button : {1, 3}) {
            freshWindow();
            script->queueCancel();
            click(button);
            QVERIFY(!closed());
            QCOMPARE(control<QLineEdit>(1002)->text(), QString());
            QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            const auto& chooser = script->shown().last();
            QCOMPARE(chooser.kind, ScriptedDialogService::Kind::File);
            QCOMPARE(chooser.text, QLatin1String(kConfigFilter));
            QVERIFY(!chooser.mustExist);
        }
    }

    // "Search" puts the chosen file's full path into the path box; cancelling keeps what is there.
    void search() {
        typePath("typed.rc");
        script->queueCancel();
        click(1001);
        QCOMPARE(control<QLineEdit>(1002)->text(), QStringLiteral("typed.rc"));
        script->queueFile(path("chosen.box"));
        click(1001);
        QCOMPARE(control<QLineEdit>(1002)->text(), path("chosen.box"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // "Save And Add More" with a typed path: the path is used as it is, the file keeps its lines,
    // each save appends the texts again and reports where.
    void saveAndAddMoreTwice() {
        const QString file = path("theme.rc");
        writeFile(file, "first\nsecond");
        typePath(file);
        const std::string texts = defaultLabelText() + defaultTaskbarText();

        script->queueMessage();
        click(3);
        QCOMPARE(fileBytes(file), "first\r\nsecond\r\n" + texts);
        const auto& message = script->shown().last();
        QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(message.text, "Settings Are Saved In " + file);
        QCOMPARE(message.title, QStringLiteral("Saving Complete"));

        script->queueMessage();
        click(3);
        QCOMPARE(fileBytes(file), "first\r\nsecond\r\n" + texts + texts);
        QVERIFY(!closed());
        QCOMPARE(control<QLineEdit>(1002)->text(), file);
    }

    // A path pasted with a control character in it names no file the user can see: the box keeps
    // it exactly, the save is refused with a message that shows the character, and nothing is
    // written.
    void pathWithControlCharacters_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tab") << QStringLiteral("a\tb.rc") << QStringLiteral("a\\tb.rc");
        QTest::newRow("line break") << QStringLiteral("two\nlines.rc") << QStringLiteral("two\\nlines.rc");
        QTest::newRow("NUL before the tail")
            << QString::fromLatin1("nul.rc\0tail", 11) << QStringLiteral("nul.rc\\0tail");
        QTest::newRow("escape") << QStringLiteral("x\x1b.rc") << QStringLiteral("x\\x1b.rc");
    }
    void pathWithControlCharacters() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QApplication::clipboard()->setText(dir->path() + "/" + pasted);
        control(1002)->setFocus();
        QTest::keyClick(control(1002), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(1002)->text(), dir->path() + "/" + pasted);
        script->queueMessage();
        click(3);
        const auto& message = script->shown().last();
        QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
        QVERIFY2(message.text.contains(dir->path() + "/" + shown), qPrintable(message.text));
        QVERIFY2(message.text.startsWith("The path of the configuration file holds a control character"),
                 qPrintable(message.text));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!closed());
    }

    // A file whose name holds a line break, picked with "Search" (or by the save that asks for a
    // file): the box shows exactly the chosen name, and the save refuses it instead of saving into
    // another file.
    void chosenPathWithLineBreakIsRefused() {
        const QString chosen = dir->path() + "/two\nlines.rc";
        script->queueFile(chosen);
        click(1001);
        QCOMPARE(control<QLineEdit>(1002)->text(), chosen);
        for (int button : {3, 1}) {
            script->queueMessage();
            click(button);
            const auto& message = script->shown().last();
            QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
            QVERIFY2(message.text.startsWith("The path of the configuration file holds a control character"),
                     qPrintable(message.text));
            QVERIFY2(message.text.contains(dir->path() + "/two\\nlines.rc"), qPrintable(message.text));
            QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList());
            QVERIFY(!closed());
            QCOMPARE(control<QLineEdit>(1002)->text(), chosen);
        }
        freshWindow();
        script->queueFile(chosen);
        script->queueMessage();
        click(3);
        QVERIFY2(script->shown().last().text.startsWith("The path of the configuration file holds a control"),
                 qPrintable(script->shown().last().text));
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // The chooser's file is used by the save that asked for it.
    void saveAfterChoosing() {
        script->queueFile(path("new.box"));
        click(1);
        QCOMPARE(fileBytes(path("new.box")), defaultLabelText() + defaultTaskbarText());
        QVERIFY(closed());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void saveTable_data() {
        QTest::addColumn<bool>("label");
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<int>("button");
        QTest::newRow("both, Save And Close") << true << true << 1;
        QTest::newRow("label only, Save And Close") << true << false << 1;
        QTest::newRow("taskbar only, Save And Close") << false << true << 1;
        QTest::newRow("neither, Save And Close") << false << false << 1;
        QTest::newRow("taskbar only, Save And Add More") << false << true << 3;
        QTest::newRow("neither, Save And Add More") << false << false << 3;
    }

    // A save writes the file's own lines and what the check boxes say at that moment; "Save And
    // Close" then closes, "Save And Add More" reports. The snapshot follows only a save that
    // included the label text.
    void saveTable() {
        QFETCH(bool, label);
        QFETCH(bool, taskbar);
        QFETCH(int, button);
        writeFile(path("a.rc"), "old");
        typeLabelName("Clock");
        typePath(path("a.rc"));
        if (!label) {
            click(1305);
        }
        if (!taskbar) {
            click(1306);
        }
        if (button == 3) {
            script->queueMessage();
        }
        click(button);

        LabelRecords records;
        records.main.labelName = "LabelClock";
        const std::string labelText = buildLabelText(kModeQuill, records);
        QCOMPARE(fileBytes(path("a.rc")), "old\r\n" + (label ? labelText : "") + (taskbar ? defaultTaskbarText() : ""));
        QCOMPARE(window->settingsSnapshot(), label ? labelText : defaultLabelText());
        if (button == 1) {
            QVERIFY(closed());
            QCOMPARE(window->result(), int(QDialog::Accepted));
        } else {
            QVERIFY(!closed());
            QCOMPARE(script->shown().last().title, QStringLiteral("Saving Complete"));
        }
    }

    // A save that fails reports the file and the reason, and leaves the window open with every
    // setting as it was; the label text does not count as saved.
    void failedSave() {
        for (int button : {1, 3}) {
            freshWindow();
            typeLabelName("Clock");
            const QString folder = dir->path(); // a folder cannot be written as a file
            typePath(folder);
            script->queueMessage();
            click(button);

            QVERIFY(!closed());
            const auto& message = script->shown().last();
            QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
            QCOMPARE(message.icon, MessageIcon::Critical);
            QVERIFY2(message.text.contains(folder), qPrintable(message.text));
            QCOMPARE(message.title, QString()); // the application's name
            QCOMPARE(pageControl<QLineEdit>("LabelMainPage", LabelMainPage::LabelName)->text(),
                     QStringLiteral("LabelClock"));
            QCOMPARE(control<QLineEdit>(1002)->text(), folder);
            QCOMPARE(window->settingsSnapshot(), defaultLabelText());

            script->queueAnswer(false);
            click(2);
            QVERIFY(!closed());
        }
    }

    // Enter presses nothing unless a push button has the focus; Escape inside a page does
    // nothing; Escape on the window's own controls and the close box run the quit question.
    void keys() {
        // Inside a page.
        typeLabelName("X");
        QLineEdit* name = pageControl<QLineEdit>("LabelMainPage", LabelMainPage::LabelName);
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(name, Qt::Key_Enter);
        QTest::keyClick(name, Qt::Key_Escape);
        QTest::keyClick(pageControl("LabelReferencePage", 1142), Qt::Key_Escape);
        QVERIFY(!closed());
        QCOMPARE(name->text(), QStringLiteral("LabelX"));

        // On the path box: Enter neither saves nor searches; Escape asks.
        auto* pathBox = control<QLineEdit>(1002);
        pathBox->setFocus();
        QTest::keyClick(pathBox, Qt::Key_Return);
        QTest::keyClick(pathBox, Qt::Key_Enter);
        QVERIFY(!closed());
        QVERIFY(window->modal.isEmpty());
        script->queueAnswer(false);
        QTest::keyClick(pathBox, Qt::Key_Escape);
        QVERIFY(!closed());
        QCOMPARE(askedQuestions(), 1);

        // The close box asks too.
        script->queueAnswer(false);
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(askedQuestions(), 2);

        // Enter on a focused push button presses it.
        control(1304)->setFocus();
        QTest::keyClick(control(1304), Qt::Key_Return);
        QCOMPARE(window->modal.size(), 1);
        QCOMPARE(window->modal[0].number, QStringLiteral("143"));

        // Escape on the path box with the label text unchanged closes at once.
        freshWindow();
        control(1002)->setFocus();
        QTest::keyClick(control(1002), Qt::Key_Escape);
        QVERIFY(closed());
        QCOMPARE(window->result(), int(QDialog::Rejected));
    }

    // F1 and the window's context menu open the About box; the window stays as it was.
    void about() {
        typeLabelName("X");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(control(1002), Qt::Key_F1);
        QCOMPARE(window->modal.size(), 1);

        QString entry;
        QTimer::singleShot(0, this, [&entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            entry = menu->actions().value(0)->text();
            menu->actions().value(0)->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window.get(), &event);
        QCOMPARE(entry, QStringLiteral("About QuillCFG..."));
        QCOMPARE(window->modal.size(), 2);

        for (const auto& shown : window->modal) {
            QCOMPARE(shown.number, QStringLiteral("100"));
            QCOMPARE(shown.caption, QStringLiteral("About Corvid Config Tool"));
            QVERIFY(shown.text.contains("Corvid DonfigTool Version 1.0"));
            QVERIFY(shown.text.contains("This Tool is created for Corvid 3.x (Mural-1.1)\nIt is Possible that there "
                                        "will be settings missing in further Corvid versions."));
            QVERIFY(shown.text.contains("Improtant Information:\nThis tool is not able to do all the stuff for you, "
                                        "so you have to read also the Quill document for understanding the "
                                        "Settings and use the right.\n "));
            QVERIFY(shown.text.contains("* To use these Settings right, please read the FAQ "));
        }
        QVERIFY(!closed());
        QCOMPARE(pageControl<QLineEdit>("LabelMainPage", LabelMainPage::LabelName)->text(), QStringLiteral("LabelX"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
