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
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/SettingsPage.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::ScriptedDialogService;
using corvid::test::TestWindow;
using corvid::test::WindowSession;
using W = corvid::MainConfigDialog;
using corvid::test::writeFile;

namespace {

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

    std::unique_ptr<WindowSession> s;

    template <typename Widget = QWidget> Widget* control(int id) const { return s->control<Widget>(id); }
    SettingsPage* page(const char* name) const { return &s->page(QLatin1String(name)); }
    template <typename Widget = QWidget> Widget* pageControl(const char* name, int id) const {
        return page(name)->control<Widget>(id);
    }
    void typeLabelName(const QString& text) {
        auto* name = pageControl<QLineEdit>("LabelMainPage", test::LabelMainControls::LabelName);
        name->setFocus();
        QTest::keyClicks(name, text);
    }
    QString path(const char* name) const { return s->path(QLatin1String(name)); }

private slots:
    void init() { s = std::make_unique<WindowSession>(); }

    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    void startState() {
        QCOMPARE(s->window->windowTitle(), QStringLiteral("Corvid Config Tool by Varden"));
        QVERIFY(!s->window->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), QString());
        auto* combo = control<QComboBox>(W::ModuleMode);
        const QStringList modes{"Quill", "QuillLight", "QuillLight+Mural", "Mural", "Strand"};
        QCOMPARE(combo->count(), modes.size());
        for (int i = 0; i < modes.size(); ++i) {
            QCOMPARE(combo->itemText(i), modes[i]);
        }
        QCOMPARE(combo->currentText(), QStringLiteral("Quill"));
        QVERIFY(control<QCheckBox>(W::SaveLabel)->isChecked());
        QVERIFY(control<QCheckBox>(W::SaveTaskbar)->isChecked());

        const QStringList labelCaptions{"Main Settings", "Text",    "Events",    "Regions",      "Label Hook",
                                        "Animation",     "Desktop", "Shortcuts", "Misc Settings"};
        const QStringList labelPages{"LabelMainPage",    "LabelTextPage", "LabelEventsPage",
                                     "LabelRegionsPage", "LabelHookPage", "LabelAnimationPage",
                                     "DesktopPage",      "ShortcutsPage", "LabelReferencePage"};
        const QStringList taskbarCaptions{"Task Main Settings", "Button", "Font Settings",
                                          "Icon Settings",      "Events", "Misc Settings"};
        const QStringList taskbarPages{"TaskbarMainPage", "TaskbarButtonPage", "TaskbarFontPage",
                                       "TaskbarIconPage", "TaskbarEventsPage", "TaskbarReferencePage"};
        auto* labelTabs = control<PageTabControl>(W::LabelTabs);
        auto* taskbarTabs = control<PageTabControl>(W::TaskbarTabs);
        QCOMPARE(labelTabs->count(), labelCaptions.size());
        for (int i = 0; i < labelTabs->count(); ++i) {
            QCOMPARE(labelTabs->caption(i), labelCaptions[i]);
            QCOMPARE(labelTabs->page(i)->objectName(), labelPages[i]);
            QVERIFY(labelTabs->isTabUsable(i));
            QCOMPARE(labelTabs->page(i)->isVisible(), i == 0);
        }
        QCOMPARE(taskbarTabs->count(), taskbarCaptions.size());
        for (int i = 0; i < taskbarTabs->count(); ++i) {
            QCOMPARE(taskbarTabs->caption(i), taskbarCaptions[i]);
            QCOMPARE(taskbarTabs->page(i)->objectName(), taskbarPages[i]);
        }
        QVERIFY(labelTabs->isVisible());
        QVERIFY(!taskbarTabs->isVisible());
        QCOMPARE(labelTabs->geometry(), taskbarTabs->geometry());
        QCOMPARE(labelTabs->currentIndex(), 0);

        // The snapshot holds the label text of the untouched pages in the mode "Quill": the pages
        // give that text, and closing the window asks nothing.
        QCOMPARE(s->window->buildLabelText(Snapshot::Leave), defaultLabelText());
        s->window->reject();
        QVERIFY(s->closed());
        QCOMPARE(s->askedQuestions(), 0);
    }

    // Every page's bindings are sound: each field control bound once, each binding to a control
    // of the field's kind.
    void pageBindings() {
        const QList<SettingsPage*> pages = s->window->findChildren<SettingsPage*>();
        QCOMPARE(pages.size(), 15);
        QVERIFY(test::expectSoundPages(pages));
    }

    // "Load..." is the one control of the window whose number this tool chose itself: no page and
    // no dialog of the window uses it, so that finding it by its number finds it alone.
    void loadButtonHasANumberOfItsOwn() {
        const QString load = QString::number(W::Load);
        QCOMPARE(control<QPushButton>(W::Load)->text(), QStringLiteral("&Load..."));
        QStringList users;
        for (QWidget* widget : s->window->findChildren<QWidget*>(load))
            if (widget->parentWidget() != s->window.get()) users << widget->parentWidget()->objectName();
        ShowSettingsDialog preview(s->window.get());
        if (preview.findChild<QWidget*>(load)) users << preview.objectName();
        QVERIFY2(users.isEmpty(), qPrintable(users.join(", ")));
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
            s->freshWindow();
            if (*before != '\0') {
                s->selectMode(before);
            }
            s->selectMode(mode.toLatin1().constData());
            QCOMPARE(s->window->moduleMode(), mode.toStdString());

            auto* labelTabs = control<PageTabControl>(W::LabelTabs);
            QCOMPARE(labelTabs->isVisible(), labelShown);
            QCOMPARE(control(W::TaskbarTabs)->isVisible(), !labelShown);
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
        auto* labelTabs = control<PageTabControl>(W::LabelTabs);
        auto* taskbarTabs = control<PageTabControl>(W::TaskbarTabs);

        // "QuillLight" then "Mural": the Desktop tab becomes usable and shows its page; Main
        // Settings becomes unusable.
        s->selectMode("QuillLight");
        s->selectMode("Mural");
        QCOMPARE(labelTabs->currentIndex(), 6);
        QVERIFY(page("DesktopPage")->isVisible());
        QVERIFY(!page("LabelMainPage")->isVisible());
        QVERIFY(!labelTabs->isTabUsable(0));

        // Then "Quill": tabs 0 to 7 usable again, Main Settings selected.
        s->selectMode("Quill");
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
        s->selectMode("Strand");
        QVERIFY(taskbarTabs->selectTab(2));
        s->selectMode("QuillLight");
        s->selectMode("Quill");
        QVERIFY(labelTabs->isVisible());
        QVERIFY(!taskbarTabs->isVisible());
        QCOMPARE(labelTabs->currentIndex(), 0);
        s->selectMode("Strand");
        QCOMPARE(taskbarTabs->currentIndex(), 2);
        QVERIFY(page("TaskbarFontPage")->isVisible());
        QCOMPARE(taskbarMain->settings().taskbarName, std::string("Bar"));

        // A page made unusable keeps its record.
        auto* shortcuts = static_cast<ShortcutsPage*>(page("ShortcutsPage"));
        shortcuts->settings().useShortcut2 = 1;
        s->selectMode("QuillLight");
        QCOMPARE(shortcuts->settings().useShortcut2, 1);
        s->selectMode("Quill");
        QCOMPARE(shortcuts->settings().useShortcut2, 1);
    }

    // Screen readers can name every control of the window and of every page: boxes by the caption
    // beside them, captioned controls by their caption, the three "Conf." radios by their state.
    void everyControlHasAnAccessibleName() {
        QStringList unnamed;
        for (QWidget* widget : s->window->findChildren<QWidget*>()) {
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
        QCOMPARE(nameOf("LabelMainPage", test::LabelMainControls::LabelName), QStringLiteral("Label Name"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control(W::ConfigPath))->text(QAccessible::Name),
                 QStringLiteral("Save Config File"));
    }

    // Tab follows the eye: path, "Search", "Load...", mode, tab row, the page's controls in template
    // order, then the bottom row, and round to the path.
    void tabOrderOnTheMainSettingsPage() {
        SettingsPage* main = page("LabelMainPage");
        QList<QWidget*> expected{control(W::Search), control(MainConfigDialog::Load), control(W::ModuleMode),
                                 control<PageTabControl>(W::LabelTabs)->tabBar()};
        for (QObject* child : main->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(main))
                expected << widget;
        }
        // "Undo Save" is disabled until a save.
        for (int id : {W::SaveAndClose, W::SaveAndAddMore, W::Cancel, W::SaveLabel, W::SaveTaskbar, W::ShowSettings,
                       W::ShowLines, W::ConfigPath})
            expected << control(id);
        QVERIFY(expected.size() > 20);

        control(W::ConfigPath)->setFocus();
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
        s->window->fitInto(available);
        QVERIFY(s->window->width() <= available.width() && s->window->height() <= available.height());
        auto* scroller = s->window->findChild<QScrollArea*>();
        QVERIFY(scroller);
        for (int id : {W::ConfigPath, W::Search, W::ModuleMode, W::LabelTabs, W::TaskbarTabs})
            QVERIFY(scroller->widget()->isAncestorOf(control(id)));
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        // The bottom row stands below the scrolled part, inside the window, and stays whole in sight
        // when the pages scroll sideways.
        const auto placeOf = [this](int id) {
            return QRect(control(id)->mapTo(s->window.get(), QPoint(0, 0)), control(id)->size());
        };
        for (int id : {W::SaveAndClose, W::SaveAndAddMore, W::Cancel}) {
            QVERIFY2(s->window->rect().contains(placeOf(id)), qPrintable(QString::number(id)));
            QVERIFY(placeOf(id).top() > scroller->geometry().bottom());
            QVERIFY(control(id)->isVisible());
        }
        const QRect before = placeOf(W::ShowSettings);
        QVERIFY(s->window->rect().contains(before));
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        QCOMPARE(placeOf(W::ShowSettings), before);

        // The window keeps working: a page control is still reached and the save still writes.
        const QString file = path("small.rc");
        s->typePath(file);
        typeLabelName("Small");
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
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
        s->selectMode(qPrintable(mode));
        auto* labelTabs = control<PageTabControl>(W::LabelTabs);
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
        control(W::ConfigPath)->setFocus(); // a control of the window itself, outside the tab set
        QCOMPARE(visits([&] { QTest::keyClick(s->window.get(), Qt::Key_Tab, Qt::ControlModifier); }), expected);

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
        s->selectMode("QuillLight");
        auto* labelTabs = control<PageTabControl>(W::LabelTabs);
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
            s->click(W::SaveLabel);
        }
        if (!taskbar) {
            s->click(W::SaveTaskbar);
        }
        typeLabelName("Clock");

        s->click(W::ShowSettings);

        LabelRecords records;
        records.main.labelName = "LabelClock";
        const std::string expected =
            (label ? buildLabelText(kModeQuill, records) : "") + (taskbar ? defaultTaskbarText() : "");
        QCOMPARE(s->window->modal.size(), 1);
        QCOMPARE(s->window->modal[0].number, QStringLiteral("143"));
        QCOMPARE(s->window->modal[0].caption, QStringLiteral("Show Settings"));
        QCOMPARE(s->window->modal[0].text, shownAsLines(expected));
        QVERIFY(!s->closed());
        // The settings shown do not count as saved: closing still asks.
        const int asked = s->askedQuestions();
        s->service.queueAnswer(false);
        s->window->reject();
        QCOMPARE(s->askedQuestions(), asked + 1);
        QVERIFY(!s->closed());
    }

    // The preview dialog itself: its box is read-only; "Ok" and Escape close it.
    void showSettingsDialog() {
        for (bool escape : {false, true}) {
            ShowSettingsDialog dialog(s->window.get());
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
                 s->typePath(path("unused.rc"));
                 s->click(W::SaveLabel);
                 s->click(W::SaveTaskbar);
             },
             false},
            {"label reference box edited",
             [this] { QTest::keyClicks(pageControl("LabelReferencePage", 1142), "typed"); }, false},
            {"mode changed without changing the label text", [this] { s->selectMode("QuillLight"); }, false},
            {"mode changed to one without module hooks", [this] { s->selectMode("Strand"); }, true},
            {"label changed, then saved",
             [this] {
                 typeLabelName("X");
                 s->typePath(path("saved.rc"));
                 s->service.queueMessage();
                 s->click(W::SaveAndAddMore);
             },
             false},
            {"label changed, saved, changed back",
             [this] {
                 typeLabelName("X");
                 s->typePath(path("saved.rc"));
                 s->service.queueAnswer(true); // "LabelX" stands in the file since the case before
                 s->service.queueMessage();
                 s->click(W::SaveAndAddMore);
                 QTest::keyClick(pageControl("LabelMainPage", test::LabelMainControls::LabelName), Qt::Key_Backspace);
             },
             true},
        };
        for (const Case& each : cases) {
            s->freshWindow();
            each.act();
            const int before = s->askedQuestions();
            if (each.asks) {
                s->service.queueAnswer(false);
                s->click(W::Cancel);
                QVERIFY2(!s->closed(), each.name);
                QCOMPARE(s->askedQuestions(), before + 1);
                const auto& question = s->service.shown().last();
                QCOMPARE(question.text, QLatin1String(kQuitQuestion));
                QCOMPARE(question.title, QStringLiteral("Really Quit?"));
                s->service.queueAnswer(true);
            }
            s->click(W::Cancel);
            QVERIFY2(s->closed(), each.name);
            QCOMPARE(s->window->result(), int(QDialog::Rejected));
            QVERIFY2(s->askedQuestions() == before + (each.asks ? 2 : 0), each.name);
        }
    }

    // With no path, both save commands ask for the file; cancelling the chooser stops the save
    // without a file and without a message.
    void saveWithoutPathCancelled() {
        for (int button : {W::SaveAndClose, W::SaveAndAddMore}) {
            s->freshWindow();
            s->service.queueCancel();
            s->click(button);
            QVERIFY(!s->closed());
            QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), QString());
            QCOMPARE(QDir(s->dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            const auto& chooser = s->service.shown().last();
            QCOMPARE(chooser.kind, ScriptedDialogService::Kind::File);
            QCOMPARE(chooser.text, QLatin1String(kConfigFilter));
            QVERIFY(!chooser.mustExist);
        }
    }

    // "Search" puts the chosen file's full path into the path box; cancelling keeps what is there.
    void search() {
        s->typePath("typed.rc");
        s->service.queueCancel();
        s->click(W::Search);
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), QStringLiteral("typed.rc"));
        s->service.queueFile(path("chosen.box"));
        s->click(W::Search);
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), path("chosen.box"));
        QCOMPARE(QDir(s->dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // "Save And Add More" with a typed path: the path is used as it is, the file keeps its lines,
    // each save appends the texts again (after the question about the label's name, which stands
    // in the file once saved) and reports where.
    void saveAndAddMoreTwice() {
        const QString file = path("theme.rc");
        writeFile(file, "first\nsecond");
        s->typePath(file);
        const std::string texts = defaultLabelText() + defaultTaskbarText();

        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QCOMPARE(fileBytes(file), "first\r\nsecond\r\n" + texts);
        const auto& message = s->service.shown().last();
        QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(message.text, "Settings Are Saved In " + file);
        QCOMPARE(message.title, QStringLiteral("Saving Complete"));

        // The label now stands in the file: adding another of its name is asked about.
        s->service.queueAnswer(true);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->service.shown()[1].title, QStringLiteral("Label Name In Use"));
        QCOMPARE(fileBytes(file), "first\r\nsecond\r\n" + texts + texts);
        QVERIFY(!s->closed());
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), file);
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
        QApplication::clipboard()->setText(s->dir.path() + "/" + pasted);
        control(W::ConfigPath)->setFocus();
        QTest::keyClick(control(W::ConfigPath), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), s->dir.path() + "/" + pasted);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        const auto& message = s->service.shown().last();
        QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
        QVERIFY2(message.text.contains(s->dir.path() + "/" + shown), qPrintable(message.text));
        QVERIFY2(message.text.startsWith("The path of the configuration file holds a control character"),
                 qPrintable(message.text));
        QCOMPARE(QDir(s->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!s->closed());
    }

    // A file whose name holds a line break, picked with "Search" (or by the save that asks for a
    // file): the box shows exactly the chosen name, and the save refuses it instead of saving into
    // another file.
    void chosenPathWithLineBreakIsRefused() {
        const QString chosen = s->dir.path() + "/two\nlines.rc";
        const auto nothingWritten = [&] {
            return QDir(s->dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty();
        };
        s->service.queueFile(chosen);
        s->click(W::Search);
        QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), chosen);
        for (int button : {int(W::SaveAndAddMore), int(W::SaveAndClose)}) {
            s->service.queueMessage();
            s->click(button);
            const auto& message = s->lastShown();
            QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
            QVERIFY2(message.text.startsWith("The path of the configuration file holds a control character"),
                     qPrintable(message.text));
            QVERIFY2(message.text.contains(s->dir.path() + "/two\\nlines.rc"), qPrintable(message.text));
            QVERIFY(nothingWritten());
            QVERIFY(!s->closed());
            QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), chosen);
        }
        s->freshWindow();
        s->service.queueFile(chosen);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QVERIFY2(s->lastShown().text.startsWith("The path of the configuration file holds a control"),
                 qPrintable(s->lastShown().text));
        QVERIFY(nothingWritten());
    }

    // The chooser's file is used by the save that asked for it.
    void saveAfterChoosing() {
        s->service.queueFile(path("new.box"));
        s->click(W::SaveAndClose);
        QCOMPARE(fileBytes(path("new.box")), defaultLabelText() + defaultTaskbarText());
        QVERIFY(s->closed());
        QCOMPARE(s->window->result(), int(QDialog::Accepted));
    }

    void saveTable_data() {
        QTest::addColumn<bool>("label");
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<int>("button");
        QTest::newRow("both, Save And Close") << true << true << int(W::SaveAndClose);
        QTest::newRow("label only, Save And Close") << true << false << int(W::SaveAndClose);
        QTest::newRow("taskbar only, Save And Close") << false << true << int(W::SaveAndClose);
        QTest::newRow("neither, Save And Close") << false << false << int(W::SaveAndClose);
        QTest::newRow("taskbar only, Save And Add More") << false << true << int(W::SaveAndAddMore);
        QTest::newRow("neither, Save And Add More") << false << false << int(W::SaveAndAddMore);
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
        s->typePath(path("a.rc"));
        if (!label) {
            s->click(W::SaveLabel);
        }
        if (!taskbar) {
            s->click(W::SaveTaskbar);
        }
        if (button == W::SaveAndAddMore) {
            s->service.queueMessage();
        }
        s->click(button);

        LabelRecords records;
        records.main.labelName = "LabelClock";
        const std::string labelText = buildLabelText(kModeQuill, records);
        QCOMPARE(fileBytes(path("a.rc")), "old\r\n" + (label ? labelText : "") + (taskbar ? defaultTaskbarText() : ""));
        if (button == W::SaveAndClose) {
            QVERIFY(s->closed());
            QCOMPARE(s->window->result(), int(QDialog::Accepted));
        } else {
            QVERIFY(!s->closed());
            QCOMPARE(s->service.shown().last().title, QStringLiteral("Saving Complete"));
        }
        // A label saved is the snapshot: the pages give its text, and the quit question is not
        // asked; when only the taskbar was saved, the snapshot stays the untouched pages' text and
        // the changed label asks it.
        QCOMPARE(s->window->buildLabelText(Snapshot::Leave), labelText);
        const int asked = s->askedQuestions();
        if (!label) s->service.queueAnswer(false);
        s->window->reject();
        QCOMPARE(s->askedQuestions(), asked + (label ? 0 : 1));
    }

    // A save that fails reports the file and the reason, and leaves the window open with every
    // setting as it was; the label text does not count as saved.
    void failedSave() {
        for (int button : {W::SaveAndClose, W::SaveAndAddMore}) {
            s->freshWindow();
            typeLabelName("Clock");
            const QString folder = s->dir.path(); // a folder cannot be written as a file
            s->typePath(folder);
            s->service.queueMessage();
            s->click(button);

            QVERIFY(!s->closed());
            const auto& message = s->service.shown().last();
            QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
            QCOMPARE(message.icon, MessageIcon::Critical);
            QVERIFY2(message.text.contains(folder), qPrintable(message.text));
            QCOMPARE(message.title, QString()); // the application's name
            QCOMPARE(pageControl<QLineEdit>("LabelMainPage", test::LabelMainControls::LabelName)->text(),
                     QStringLiteral("LabelClock"));
            QCOMPARE(control<QLineEdit>(W::ConfigPath)->text(), folder);

            // Not saved: quitting asks.
            s->service.queueAnswer(false);
            s->click(W::Cancel);
            QCOMPARE(s->lastShown().kind, ScriptedDialogService::Kind::Question);
            QVERIFY(!s->closed());
        }
    }

    // Enter presses nothing unless a push button has the focus; Escape inside a page does
    // nothing; Escape on the window's own controls and the close box run the quit question.
    void keys() {
        // Inside a page.
        typeLabelName("X");
        QLineEdit* name = pageControl<QLineEdit>("LabelMainPage", test::LabelMainControls::LabelName);
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(name, Qt::Key_Enter);
        QTest::keyClick(name, Qt::Key_Escape);
        QTest::keyClick(pageControl("LabelReferencePage", 1142), Qt::Key_Escape);
        QVERIFY(!s->closed());
        QCOMPARE(name->text(), QStringLiteral("LabelX"));

        // On the path box: Enter neither saves nor searches; Escape asks.
        auto* pathBox = control<QLineEdit>(W::ConfigPath);
        pathBox->setFocus();
        QTest::keyClick(pathBox, Qt::Key_Return);
        QTest::keyClick(pathBox, Qt::Key_Enter);
        QVERIFY(!s->closed());
        QVERIFY(s->window->modal.isEmpty());
        s->service.queueAnswer(false);
        QTest::keyClick(pathBox, Qt::Key_Escape);
        QVERIFY(!s->closed());
        QCOMPARE(s->askedQuestions(), 1);

        // The close box asks too.
        s->service.queueAnswer(false);
        s->window->close();
        QVERIFY(s->window->isVisible());
        QCOMPARE(s->askedQuestions(), 2);

        // Enter on a focused push button presses it.
        control(W::ShowSettings)->setFocus();
        QTest::keyClick(control(W::ShowSettings), Qt::Key_Return);
        QCOMPARE(s->window->modal.size(), 1);
        QCOMPARE(s->window->modal[0].number, QStringLiteral("143"));

        // Escape on the path box with the label text unchanged closes at once.
        s->freshWindow();
        control(W::ConfigPath)->setFocus();
        QTest::keyClick(control(W::ConfigPath), Qt::Key_Escape);
        QVERIFY(s->closed());
        QCOMPARE(s->window->result(), int(QDialog::Rejected));
    }

    // F1 and the window's context menu open the About box; the window stays as it was.
    void about() {
        typeLabelName("X");
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
        // F1 with the focus on a control of a page tells about that control instead.
        control(W::ConfigPath)->setFocus();
        QTest::keyClick(control(W::ConfigPath), Qt::Key_F1);
        QCOMPARE(s->window->modal.size(), 1);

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
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), s->window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s->window.get(), &event);
        QCOMPARE(entry, QStringLiteral("About QuillCFG..."));
        QCOMPARE(s->window->modal.size(), 2);

        for (const auto& shown : s->window->modal) {
            QCOMPARE(shown.number, QStringLiteral("100"));
            QCOMPARE(shown.caption, QStringLiteral("About Corvid Config Tool"));
            QVERIFY(shown.text.contains("Corvid ConfigTool Version 1.0"));
            QVERIFY(shown.text.contains("This Tool is created for Corvid 3.x (Mural-1.1)\nIt is Possible that there "
                                        "will be settings missing in further Corvid versions."));
            QVERIFY(shown.text.contains("Important Information:\nThis tool is not able to do all the stuff for you, "
                                        "so you have to read also the Quill document for understanding the "
                                        "Settings and use the right.\n "));
            QVERIFY(shown.text.contains("* To use these Settings right, please read the FAQ "));
        }
        QVERIFY(!s->closed());
        QCOMPARE(pageControl<QLineEdit>("LabelMainPage", test::LabelMainControls::LabelName)->text(),
                 QStringLiteral("LabelX"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
