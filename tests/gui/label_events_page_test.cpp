// The Events page driven through its controls as a user would: the three check boxes that choose
// between single-click and double-click actions, "Choose Path" with the folder picker answered by
// the scripted dialog service, the drop list, the tab's link to "Ghosted Image", and the page's
// lines in a saved file.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainConfigDialog.h"
#include "label/LabelEventsPage.h"
#include "label/LabelMainPage.h"
#include "support/BindingCheck.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using namespace corvid::test;

using Page = LabelEventsPage;
using Ids = test::EventsControls;

namespace {

// The cases widen step by step: a page alone, the page inside a tab control, and the whole window
// writing a file. Input goes through the controls, and results are read from the controls, from
// the page's settings() record or from the bytes of the saved file. Where nothing else has stored
// the controls, updateRecord() must run before settings() is read; a click on "Choose Path" stores
// them itself. Cases that open a dialog install the scripted service and queue its answers before
// the click that needs them.
constexpr int kEventsTab = 2;

// The picker's expected title and text, compared with what the scripted service recorded when the
// page asked for a folder.
const char* const kCaption = "Please choose Folder:";
const char* const kInstruction = "The Files will be moved/copied in this Folder.";

// The text boxes only; the check boxes, the drop list and the button are named where they are
// needed. The start-up case takes its enabled and empty checks from this list, so a box missing
// here would go unchecked.
const IdList kEdits{Ids::OnEnter,
                    Ids::OnLeave,
                    Ids::DropFolder,
                    Ids::OnLeftClick,
                    Ids::OnLeftDoubleClick,
                    Ids::OnMiddleClick,
                    Ids::OnMiddleDoubleClick,
                    Ids::OnRightClick,
                    Ids::OnRightDoubleClick,
                    Ids::OnTextChange,
                    Ids::OnWheelDown,
                    Ids::OnWheelUp,
                    Ids::OnResize,
                    Ids::OnMove,
                    Ids::OnLeftClickDown,
                    Ids::OnMiddleClickDown,
                    Ids::OnRightClickDown};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Every "Label Event Settings" section of a file: its heading and the lines after it up to the
// next heading or empty line.
QStringList eventSections(const std::string& bytes) {
    QStringList sections;
    // A saved file has CR LF line ends; a lone line feed would stay inside a line and make the
    // comparison with the expected text fail.
    const QStringList lines = QString::fromStdString(bytes).split("\r\n");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != "; ----------------Label Event Settings----------------") continue;
        QString section = lines[i] + "\r\n";
        // Moves the outer loop's own index over the section. The bounds test comes first, so a
        // section that ends with the file does not read past the list.
        for (++i; i < lines.size() && !lines[i].isEmpty() && !lines[i].startsWith(';'); ++i)
            section += lines[i] + "\r\n";
        // Steps back so that the outer ++i lands on the line that ended the section. With a
        // heading at 10, two entries and the next heading at 13, the inner loop stops at 13, this
        // makes it 12, and the outer loop looks at 13 again.
        --i;
        sections << section;
    }
    return sections;
}

// The state of every control (pageState) but those of `ids`.
QStringList stateWithout(QStringList state, const IdList& ids) {
    // A state line starts with the control's id and a space, so the part before the first space
    // decides whether it goes. The list was passed by value, and the caller's copy stays whole.
    state.removeIf([&ids](const QString& line) { return ids.contains(line.section(u' ', 0, 0).toInt()); });
    return state;
}

QStringList stateWithout(const QWidget& page, const IdList& ids) {
    return stateWithout(pageState(page), ids);
}

} // namespace

class LabelEventsPageTest : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreSound();
    void opensWithTheTemplateStates();
    void checkBoxesSwitchTheirButton_data();
    void checkBoxesSwitchTheirButton();
    void choosePathStoresTheFullPath();
    void choosePathChecksThePathOnceMore();
    void cancelledPickerLeavesTheBoxUnchanged();
    void dropListRefusesTypedText();
    void ghostedImageDisablesTheTab();
    void filledPageReachesTheFile();
};

void LabelEventsPageTest::bindingsAreSound() {
    auto page = openPage<Page>();
    QVERIFY(expectSoundPages({page.get()}));
}

// A new page has all three single-click boxes ticked, so exactly the three double-click boxes are
// disabled, and every other box, the drop list and the button can be used.
void LabelEventsPageTest::opensWithTheTemplateStates() {
    auto page = openPage<Page>();
    for (int id : {Ids::LeftSingleClick, Ids::MiddleSingleClick, Ids::RightSingleClick}) {
        QVERIFY(checked(*page, id));
        QCOMPARE(find<QCheckBox>(*page, id)->text(), QString());
    }
    expectEnabled(*page, {Ids::OnLeftDoubleClick, Ids::OnMiddleDoubleClick, Ids::OnRightDoubleClick}, false,
                  "at start");
    IdList active = kEdits;
    for (int id : {Ids::OnLeftDoubleClick, Ids::OnMiddleDoubleClick, Ids::OnRightDoubleClick})
        active.removeOne(id);
    expectEnabled(*page, active + IdList{Ids::DropAction, Ids::ChoosePathButton}, true, "at start");
    for (int id : kEdits)
        QCOMPARE(textOf(*page, id), QString());

    // The drop list: nothing selected, its entries sorted, no typing.
    auto* drop = find<QComboBox>(*page, Ids::DropAction);
    // Qt's index for "nothing selected"; the first entry must not be preselected.
    QCOMPARE(drop->currentIndex(), -1);
    QVERIFY(!drop->isEditable());
    QStringList entries;
    for (int i = 0; i < drop->count(); ++i)
        entries << drop->itemText(i);
    // The lists are compared in order, so this also proves the sorting.
    QCOMPARE(entries, QStringList({"copy", "delete files", "move"}));
}

// One row for each mouse button: its check box, the boxes for click-up and click-down, and the one
// for the double click. The casts give the values the int type that the columns were declared
// with, which Qt Test checks.
void LabelEventsPageTest::checkBoxesSwitchTheirButton_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("twice");

    QTest::newRow("left") << int(Ids::LeftSingleClick) << int(Ids::OnLeftClick) << int(Ids::OnLeftClickDown)
                          << int(Ids::OnLeftDoubleClick);
    QTest::newRow("middle") << int(Ids::MiddleSingleClick) << int(Ids::OnMiddleClick) << int(Ids::OnMiddleClickDown)
                            << int(Ids::OnMiddleDoubleClick);
    QTest::newRow("right") << int(Ids::RightSingleClick) << int(Ids::OnRightClick) << int(Ids::OnRightClickDown)
                           << int(Ids::OnRightDoubleClick);
}

// Runs a button through ticked, cleared and ticked again. Clearing swaps which boxes are enabled
// but must not erase a text, so all three texts are still there at the end.
void LabelEventsPageTest::checkBoxesSwitchTheirButton() {
    QFETCH(int, box);
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(int, twice);
    auto page = openPage<Page>();
    page->show();
    // Taken before anything is typed, so that the comparison further down shows any change to a
    // control outside this row.
    const QStringList before = pageState(*page);

    typeInto(*page, up, "!up");
    typeInto(*page, down, "!down");
    click(*page, box); // cleared: the double click is used
    QVERIFY(!checked(*page, box));
    expectEnabled(*page, {up, down}, false, "cleared");
    expectEnabled(*page, {twice}, true, "cleared");
    // Typed only now, because the double-click box is disabled while the check box is ticked.
    typeInto(*page, twice, "!twice");

    click(*page, box); // ticked again: single clicks
    expectEnabled(*page, {up, down}, true, "ticked");
    expectEnabled(*page, {twice}, false, "ticked");
    QCOMPARE(textOf(*page, up), QString("!up"));
    QCOMPARE(textOf(*page, down), QString("!down"));
    QCOMPARE(textOf(*page, twice), QString("!twice"));

    // The other two buttons are untouched.
    QCOMPARE(stateWithout(*page, {box, up, down, twice}), stateWithout(before, {box, up, down, twice}));

    page->updateRecord();
    const LabelEventSettings& s = page->settings();
    // The box was ticked again, so all three flags are set and add up to 3, whichever button the
    // row tests.
    QCOMPARE(s.leftSingleClick + s.middleSingleClick + s.rightSingleClick, 3);
    // The other two texts are empty, so joining the three gives just "!twice" in every row; a text
    // stored for the wrong button as well would make it longer. The record keeps the text although
    // single clicks are in use.
    QCOMPARE(s.onLeftDoubleClick + s.onMiddleDoubleClick + s.onRightDoubleClick, std::string("!twice"));
}

void LabelEventsPageTest::choosePathStoresTheFullPath() {
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Drop Box/In"));
    auto page = openPage<Page>();
    // Typed but not stored by the test; the checks after the click show that "Choose Path" brings
    // the whole record up to date, not just the folder.
    typeInto(*page, Ids::OnEnter, "!typed first");

    const QString folder = native(dir.filePath("Drop Box/In"));
    service.queueFolder(folder);
    click(*page, Ids::ChoosePathButton);
    QCOMPARE(textOf(*page, Ids::DropFolder), folder);
    // The record holds the path as bytes in the local 8-bit encoding, so the expected text is
    // converted the same way.
    QCOMPARE(page->settings().dropFolder, folder.toLocal8Bit().toStdString());
    QCOMPARE(textOf(*page, Ids::OnEnter), QString("!typed first"));
    QCOMPARE(page->settings().onEnter, std::string("!typed first"));

    QCOMPARE(service.shown().size(), 1); // the picker alone: the folder exists
    QCOMPARE(service.shown()[0].kind, ScriptedDialogService::Kind::Folder);
    QCOMPARE(service.shown()[0].title, QString(kCaption));
    QCOMPARE(service.shown()[0].text, QString(kInstruction));
}

void LabelEventsPageTest::choosePathChecksThePathOnceMore() {
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    QTemporaryDir dir;
    auto page = openPage<Page>();
    typeInto(*page, Ids::DropFolder, "kept");

    // The folder has gone by the time the picker returns: the question comes again; No keeps the box.
    const QString gone = native(dir.filePath("Gone"));
    // The scripted picker hands back this path without the real dialog's own check, so the page is
    // the one that finds the folder missing.
    service.queueFolder(gone);
    service.queueAnswer(false);
    click(*page, Ids::ChoosePathButton);
    QCOMPARE(textOf(*page, Ids::DropFolder), QString("kept"));
    QCOMPARE(service.shown().last().text,
             "The folder:\n\n" + gone + "\n\ndoes not exist. Do you want the folder to be created?");

    // Yes creates it and the path is taken.
    service.queueFolder(gone);
    service.queueAnswer(true);
    click(*page, Ids::ChoosePathButton);
    QCOMPARE(textOf(*page, Ids::DropFolder), gone);
    QVERIFY(QFileInfo(gone).isDir());
}

void LabelEventsPageTest::cancelledPickerLeavesTheBoxUnchanged() {
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    auto page = openPage<Page>();
    typeInto(*page, Ids::DropFolder, "C:\\Typed");
    service.queueCancel();
    click(*page, Ids::ChoosePathButton);
    QCOMPARE(textOf(*page, Ids::DropFolder), QString("C:\\Typed"));
    // Read without updateRecord(), so the typed path must have reached the record by the end of
    // the cancelled click.
    QCOMPARE(page->settings().dropFolder, std::string("C:\\Typed"));
}

void LabelEventsPageTest::dropListRefusesTypedText() {
    auto page = openPage<Page>();
    page->show();
    auto* drop = find<QComboBox>(*page, Ids::DropAction);
    drop->setFocus();
    // A list that can't be edited takes typed keys as a search for an entry. The entries begin
    // with c, d and m, and "reboot" contains none of these letters, so nothing may be selected.
    QTest::keyClicks(drop, "reboot");
    QCOMPARE(drop->currentIndex(), -1);
    QCOMPARE(drop->currentText(), QString());
    page->updateRecord();
    // No selection is stored as an empty string.
    QCOMPARE(page->settings().dropAction, std::string());

    choose(*page, Ids::DropAction, "delete files");
    page->updateRecord();
    QCOMPARE(page->settings().dropAction, std::string("delete files"));
}

void LabelEventsPageTest::ghostedImageDisablesTheTab() {
    PageTabControl tabs;
    auto* main = makePage<LabelMainPage>();
    auto* events = makePage<LabelEventsPage>();
    // A plain widget is enough for the Text tab; it is there so that Events gets index 2, the
    // value of kEventsTab.
    auto* text = new QWidget;
    tabs.addPage(main, "Main Settings");
    tabs.addPage(text, "Text");
    tabs.addPage(events, "Events");
    // Tells the main page which pages its "Ghosted Image" box governs; this small control has only
    // two of them, so the other two places are null.
    main->setTabControl(&tabs, {text, events, nullptr, nullptr});
    tabs.resize(800, 700);
    tabs.show();

    QVERIFY(tabs.selectTab(kEventsTab));
    typeInto(*events, Ids::OnEnter, "!kept");
    QVERIFY(tabs.selectTab(0));
    click(*main, LabelMainPage::Ghosted);
    QVERIFY(!tabs.isTabUsable(kEventsTab));
    // Besides being marked unusable, the tab must refuse to be selected from code.
    QVERIFY(!tabs.selectTab(kEventsTab));
    // The second click clears the box again: the tab comes back, and the text typed before is
    // still in it.
    click(*main, LabelMainPage::Ghosted);
    QVERIFY(tabs.isTabUsable(kEventsTab));
    QVERIFY(tabs.selectTab(kEventsTab));
    QCOMPARE(textOf(*events, Ids::OnEnter), QString("!kept"));
}

// A user fills the Events page of the main window, picks a drop folder while the action is
// "delete files", saves, then switches the action to "copy" and saves again. The event lines of
// both saves are written out here from the section's table.
void LabelEventsPageTest::filledPageReachesTheFile() {
    WindowSession session;
    ScriptedDialogService& service = session.service;
    QTemporaryDir& dir = session.dir;
    // The folder must exist before it is picked, or a creation question would come up that has no
    // queued answer.
    QVERIFY(QDir(dir.path()).mkpath("Drop Box"));
    const QString folder = native(dir.filePath("Drop Box"));
    const QString path = dir.filePath("theme.rc");
    TestWindow& window = *session.window;
    PageTabControl& tabs = *window.labelTabs();
    auto& main = *window.findChild<LabelMainPage*>("LabelMainPage");
    auto& events = *window.findChild<LabelEventsPage*>("LabelEventsPage");

    QVERIFY(tabs.selectTab(0));
    // The label's name becomes the prefix of each event line in the file, as in "ClockOnEnter".
    typeInto(main, test::LabelMainControls::LabelName, "Clock");

    QVERIFY(tabs.selectTab(kEventsTab));
    typeInto(events, Ids::OnEnter, "!LabelShow Info");
    typeInto(events, Ids::OnLeave, "!LabelHide Info");
    choose(events, Ids::DropAction, "delete files");
    service.queueFolder(folder);
    click(events, Ids::ChoosePathButton);
    // Left button: single clicks, with a double-click action that stays unwritten.
    typeInto(events, Ids::OnLeftClick, "!execute [\"C:\\Tools\\notes.exe\"]");
    // The two leading spaces are kept: with the space after the key, the expected line has three
    // before "!Press".
    typeInto(events, Ids::OnLeftClickDown, "  !Press");
    // Cleared just long enough to fill the double-click box, then ticked again, so the save finds
    // text in both kinds of box and must write only the single-click ones.
    click(events, Ids::LeftSingleClick);
    typeInto(events, Ids::OnLeftDoubleClick, "!never");
    click(events, Ids::LeftSingleClick);
    // Middle button: a double click; its click-up text stays unwritten.
    typeInto(events, Ids::OnMiddleClick, "!never");
    // Left cleared, so here the double-click action is written and the click-up text typed before
    // is not.
    click(events, Ids::MiddleSingleClick);
    typeInto(events, Ids::OnMiddleDoubleClick, "!Recycle");
    // Right button: only a click-down action.
    typeInto(events, Ids::OnRightClickDown, "!Popup");
    typeInto(events, Ids::OnTextChange, "!Changed");
    typeInto(events, Ids::OnWheelDown, "!VolumeDown");
    typeInto(events, Ids::OnWheelUp, "!VolumeUp");
    typeInto(events, Ids::OnResize, "!Resized");
    typeInto(events, Ids::OnMove, "!Moved");

    session.saveAndAddMore(path, WindowSession::Texts::Label);

    QVERIFY(tabs.selectTab(kEventsTab));
    // The only change between the two saves, which is why both expected sections can share the
    // same remaining lines.
    choose(events, Ids::DropAction, "copy");
    // The label "Clock" now stands in the file: adding it again is asked about first.
    service.queueAnswer(true);
    // The second save first asks about the name and then reports, and the answers are queued in
    // that order.
    service.queueMessage();
    click(window, W::SaveAndAddMore);

    // In the order of the file, not of typing: OnResize and OnMove stand before OnTextChange.
    // Neither "!never" may appear, and a box left empty, such as the right button's click-up, gets
    // no line.
    const std::string rest = "ClockOnEnter !LabelShow Info\r\n"
                             "ClockOnLeave !LabelHide Info\r\n"
                             "ClockOnLeftClick !execute [\"C:\\Tools\\notes.exe\"]\r\n"
                             "ClockOnLeftClickDown   !Press\r\n"
                             "ClockOnMiddleDoubleClick !Recycle\r\n"
                             "ClockOnRightClickDown !Popup\r\n"
                             "ClockOnResize !Resized\r\n"
                             "ClockOnMove !Moved\r\n"
                             "ClockOnTextChange !Changed\r\n"
                             "ClockOnWheelDown !VolumeDown\r\n"
                             "ClockOnWheelUp !VolumeUp\r\n";
    const std::string heading = "; ----------------Label Event Settings----------------\r\n";
    // "delete files" needs no target, so the folder that was picked is left out of the line.
    const std::string first = heading + "ClockOnDrop delete files\r\n" + rest;
    // "copy" does need the folder; it was kept from the first save and is written in quotes after
    // the action.
    const std::string second = heading + "ClockOnDrop copy \"" + folder.toLocal8Bit().toStdString() + "\"\r\n" + rest;

    const QStringList sections = eventSections(fileBytes(path));
    // The second save adds a section and leaves the first one as it was.
    QCOMPARE(sections.size(), 2);
    QCOMPARE(sections[0].toStdString(), first);
    QCOMPARE(sections[1].toStdString(), second);
    QCOMPARE(service.shown().size(), 4); // the picker, two save reports and the name question
    QVERIFY(service.verify());
}

QTEST_MAIN(LabelEventsPageTest)
#include "label_events_page_test.moc"
