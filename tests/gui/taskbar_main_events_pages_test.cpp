// The taskbar pages Task Main Settings and Events, driven through their controls as a user would:
// clicks, typing, keyboard choices in the drop-down lists, the image chooser answered by the
// scripted dialog service. The Task Main Settings page is linked to a taskbar tab set the way the
// main window links it.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "app/PageSets.h"
#include "support/BindingCheck.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

using MainPage = test::TaskMainControls;
using EventsPage = test::TaskEventsControls;

namespace {

// Places of two tabs in the set, counted from 0: the Show Text box governs the first, the Show
// Icon box the second. The Events page stands at 4, which the tests pass as a number.
constexpr int kFontTab = 2;
constexpr int kIconTab = 3;

// The taskbar tab set as the main window makes it; the tests use two of its pages.
struct TaskbarPages : ShownPageSet<TaskbarPageSet> {
    // One entry per tab, in order, so that a single comparison also catches a tab switched by
    // mistake.
    QList<bool> usableTabs() const {
        QList<bool> usable;
        for (int tab = 0; tab < tabs.count(); ++tab)
            usable << tabs.isTabUsable(tab);
        return usable;
    }
};

// The box shows its lines parted by LF, while the record's removeList holds CR LF; tests that read
// both expect the two forms.
QPlainTextEdit* removeBox(TaskbarMainPage& page) {
    return find<QPlainTextEdit>(page, MainPage::RemoveList);
}

// Entries come in the order the list holds them, so comparing with a fixed list checks the sorting
// too.
QStringList itemsOf(const QWidget& page, int id) {
    auto* combo = find<QComboBox>(page, id);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

using MainText = std::string TaskbarMainSettings::*;
using MainFlag = int TaskbarMainSettings::*;
using EventText = std::string TaskbarEventSettings::*;

// Every one-line box of the Task Main Settings page with its field and a value it accepts as typed.
struct MainBox {
    int id;
    // A pointer to member ties the control to its field, so one loop can type into the boxes and
    // another can read the matching fields of a settings object through `.*`.
    MainText field;
    // Must pass the box's own limits unchanged, because the field is compared with this very text:
    // the hue colour is given in capitals and the intensities with three digits at most.
    const char* typed;
};
// The values differ from each other, so a box bound to another box's field is noticed. On the way
// back the table is walked twice, once to number the fields and once to check the boxes, which
// relies on its fixed order.
const MainBox kMainBoxes[] = {
    {MainPage::X, &TaskbarMainSettings::x, "-4"},
    {MainPage::Y, &TaskbarMainSettings::y, "$resolutiony$-28"},
    {MainPage::Width, &TaskbarMainSettings::width, "1024"},
    {MainPage::Height, &TaskbarMainSettings::height, "28"},
    {MainPage::LeftBorder, &TaskbarMainSettings::leftBorder, "1"},
    {MainPage::RightBorder, &TaskbarMainSettings::rightBorder, "2"},
    {MainPage::TopBorder, &TaskbarMainSettings::topBorder, "3"},
    {MainPage::BottomBorder, &TaskbarMainSettings::bottomBorder, "4"},
    {MainPage::MaxButtonWidth, &TaskbarMainSettings::maxButtonWidth, "160"},
    {MainPage::MaxButtonHeight, &TaskbarMainSettings::maxButtonHeight, "24"},
    {MainPage::ButtonXSpacing, &TaskbarMainSettings::buttonXSpacing, "5"},
    {MainPage::ButtonYSpacing, &TaskbarMainSettings::buttonYSpacing, "6"},
    {MainPage::Image, &TaskbarMainSettings::image, "bar.bmp"},
    {MainPage::ImageLeftEdge, &TaskbarMainSettings::imageLeftEdge, "7"},
    {MainPage::ImageRightEdge, &TaskbarMainSettings::imageRightEdge, "8"},
    {MainPage::ImageTopEdge, &TaskbarMainSettings::imageTopEdge, "9"},
    {MainPage::ImageBottomEdge, &TaskbarMainSettings::imageBottomEdge, "10"},
    {MainPage::SaturationIntensity, &TaskbarMainSettings::saturationIntensity, "128"},
    {MainPage::HueColor, &TaskbarMainSettings::hueColor, "FF8800"},
    {MainPage::HueIntensity, &TaskbarMainSettings::hueIntensity, "64"},
    {MainPage::AlphaTransparency, &TaskbarMainSettings::alphaTransparency, "200"},
    {MainPage::TaskbarName, &TaskbarMainSettings::taskbarName, "Bottom Bar"},
    {MainPage::RemoveWindowName, &TaskbarMainSettings::removeWindowName, "Winamp"},
    {MainPage::RemoveClassName, &TaskbarMainSettings::removeClassName, "Winamp v1.x"},
};

// Every check box of the Task Main Settings page with its field and its default.
struct MainBoxFlag {
    int id;
    MainFlag field;
    // 0 or 1, so that 1 - initial is the value after one click: StartHidden goes from 0 to 1,
    // ShowIcon from 1 to 0.
    int initial;
};
// The defaults are written out here, not taken from a settings object, so a default changed in the
// record makes the opening test fail.
const MainBoxFlag kMainFlags[] = {
    {MainPage::StartHidden, &TaskbarMainSettings::startHidden, 0},
    {MainPage::FocusOnEnter, &TaskbarMainSettings::focusOnEnter, 0},
    {MainPage::LoadInBox, &TaskbarMainSettings::loadInBox, 0},
    {MainPage::UpdateIntervall, &TaskbarMainSettings::updateIntervall, 0},
    {MainPage::ShowIcon, &TaskbarMainSettings::showIcon, 1},
    {MainPage::ShowText, &TaskbarMainSettings::showText, 1},
    {MainPage::ShowTooltip, &TaskbarMainSettings::showTooltip, 1},
    {MainPage::TransparencyMode, &TaskbarMainSettings::transparencyMode, 0},
    {MainPage::AlwaysOnTop, &TaskbarMainSettings::alwaysOnTop, 0},
    {MainPage::NoCreateAtStartup, &TaskbarMainSettings::noCreateAtStartup, 0},
};

// Every box of the Events page with its field.
struct EventBox {
    int id;
    EventText field;
};
const EventBox kEventBoxes[] = {
    {EventsPage::OnLeftClickUp, &TaskbarEventSettings::onLeftClickUp},
    {EventsPage::OnLeftClickDown, &TaskbarEventSettings::onLeftClickDown},
    {EventsPage::OnMiddleClickUp, &TaskbarEventSettings::onMiddleClickUp},
    {EventsPage::OnMiddleClickDown, &TaskbarEventSettings::onMiddleClickDown},
    {EventsPage::OnRightClickUp, &TaskbarEventSettings::onRightClickUp},
    {EventsPage::OnRightClickDown, &TaskbarEventSettings::onRightClickDown},
    {EventsPage::OnWheelDown, &TaskbarEventSettings::onWheelDown},
    {EventsPage::OnWheelUp, &TaskbarEventSettings::onWheelUp},
    {EventsPage::OnEnter, &TaskbarEventSettings::onEnter},
    {EventsPage::OnLeave, &TaskbarEventSettings::onLeave},
    {EventsPage::OnAdd, &TaskbarEventSettings::onAdd},
    {EventsPage::OnRemove, &TaskbarEventSettings::onRemove},
    {EventsPage::OnMove, &TaskbarEventSettings::onMove},
    {EventsPage::OnResize, &TaskbarEventSettings::onResize},
};

// Kept apart from the boxes because an entry is chosen here, not typed, and because these lists
// open with entries of their own while the boxes open empty.
const EventBox kEventLists[] = {
    {EventsPage::OnLeftClickButton, &TaskbarEventSettings::onLeftClickButton},
    {EventsPage::OnRightClickButton, &TaskbarEventSettings::onRightClickButton},
    {EventsPage::OnMiddleClickButton, &TaskbarEventSettings::onMiddleClickButton},
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one named before the suffix. No state is shared: each test builds its own pages, so their order
// does not matter. Two calls recur: updateRecord() reads the controls into the settings, and
// updateControls() shows the settings in the controls. Some clicks do the first by themselves,
// which several tests check by leaving the call out.
class TaskbarMainEventsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreSound();
    void pagesAreThinBorderedPagesOfTheirTemplateSize();
    void controlsStandWhereTheTemplateSays_data();
    void controlsStandWhereTheTemplateSays();
    void mainPageOpensWithTheRecordDefaults();
    void everyMainControlReachesItsOwnField();
    void mainEditsLimitWhatIsTyped_data();
    void mainEditsLimitWhatIsTyped();

    void showIconAndShowTextSwitchTheirTabs_data();
    void showIconAndShowTextSwitchTheirTabs();
    void tabsFollowOnlyClicks();

    void imageChooserStoresTheFileName();
    void cancelledImageChooserChangesNothing();

    void removeButtonAppendsLines();
    void removeButtonAfterTheListIsEditedByHand();
    void enterInAPageDoesNothing();

    void eventsPageOpensWithTheRecordDefaults();
    void eventBoxesAreBoundFieldByField();
    void eventListsAreBoundFieldByField_data();
    void eventListsAreBoundFieldByField();
};

void TaskbarMainEventsPagesTest::bindingsAreSound() {
    TaskbarPages pages;
    QVERIFY(expectSoundPages({pages.main, pages.events}));
}

void TaskbarMainEventsPagesTest::pagesAreThinBorderedPagesOfTheirTemplateSize() {
    TaskbarPages pages;
    const DialogUnits units(dialogFont());
    // The template is measured in dialog units, which depend on the dialog font. The expected
    // pixels are worked out with the same font, so the test also holds where that font has another
    // size.
    const QSize size(units.toPixelsX(422), units.toPixelsY(319));
    for (SettingsPage* page : std::initializer_list<SettingsPage*>{pages.main, pages.events}) {
        QCOMPARE(page->size(), size);
        // Only direct children count, so a frame inside some control cannot be mistaken for the
        // page's border.
        auto* border = page->findChild<QFrame*>("thinBorder", Qt::FindDirectChildrenOnly);
        QVERIFY2(border, qPrintable(page->objectName()));
        // One plain line around the whole page, inside its size, behind every control.
        QCOMPARE(border->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(border->frameShape(), QFrame::Box);
        QCOMPARE(border->frameShadow(), QFrame::Plain);
        QCOMPARE(border->lineWidth(), 1);
        QVERIFY(border->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The list of children is also the stacking order from the bottom up, so place 0 puts the
        // frame under its siblings.
        QCOMPARE(page->children().indexOf(border), 0);
        // isHidden() asks whether the frame itself was hidden; isVisible() would also be false on
        // a page whose tab is not in front.
        QVERIFY(!border->isHidden());
    }
    // A template without the thin border gets none.
    QWidget plain;
    buildDialog(&plain, DialogTemplate{422, 319, {}});
    QVERIFY(!plain.findChild<QFrame*>("thinBorder"));
    QCOMPARE(plain.size(), size);
}

void TaskbarMainEventsPagesTest::controlsStandWhereTheTemplateSays_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("place"); // dialog units; a height of 0 is not compared (drop-down lists)

    const struct {
        const char* page;
        int id;
        QRect place;
    } rows[] = {
        {"main", MainPage::X, {5, 6, 69, 14}},
        {"main", MainPage::Width, {125, 7, 69, 14}},
        {"main", MainPage::BottomBorder, {125, 58, 69, 14}},
        {"main", MainPage::StartHidden, {257, 7, 55, 10}},
        {"main", MainPage::NoCreateAtStartup, {324, 62, 81, 10}},
        {"main", MainPage::ButtonYSpacing, {6, 130, 69, 14}},
        {"main", MainPage::Image, {155, 79, 89, 14}},
        {"main", MainPage::ImageButton, {246, 79, 50, 14}},
        {"main", MainPage::ButtonDirection, {308, 80, 50, 0}},
        {"main", MainPage::ImageTopEdge, {274, 101, 41, 14}},
        {"main", MainPage::AlphaTransparency, {13, 198, 40, 14}},
        {"main", MainPage::TaskbarName, {161, 162, 105, 14}},
        {"main", MainPage::RemoveWindowName, {87, 238, 138, 14}},
        {"main", MainPage::RemoveClassName, {240, 238, 138, 14}},
        {"main", MainPage::AddMoreTaskbarRemoveButton, {18, 254, 388, 14}},
        {"main", MainPage::RemoveList, {15, 271, 391, 42}},
        {"events", EventsPage::OnLeftClickButton, {42, 15, 132, 0}},
        {"events", EventsPage::OnRightClickButton, {42, 31, 132, 0}},
        {"events", EventsPage::OnMiddleClickButton, {42, 46, 132, 0}},
        {"events", EventsPage::OnLeftClickUp, {34, 78, 241, 14}},
        {"events", EventsPage::OnMiddleClickUp, {34, 111, 241, 14}},
        {"events", EventsPage::OnWheelDown, {34, 179, 241, 14}},
        {"events", EventsPage::OnAdd, {34, 247, 241, 14}},
        {"events", EventsPage::OnResize, {34, 298, 241, 14}},
    };
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.page).arg(row.id))) << row.page << row.id << row.place;
}

void TaskbarMainEventsPagesTest::controlsStandWhereTheTemplateSays() {
    QFETCH(QString, page);
    QFETCH(int, id);
    QFETCH(QRect, place);
    TaskbarPages pages;
    // The two page classes give the conditional operator no common type, so one side is cast to
    // QWidget and the other follows.
    const QWidget& target = page == "main" ? static_cast<QWidget&>(*pages.main) : *pages.events;
    const DialogUnits units(dialogFont());
    const QRect geometry = find(target, id)->geometry();
    QCOMPARE(geometry.topLeft(), QPoint(units.toPixelsX(place.x()), units.toPixelsY(place.y())));
    // Check boxes may grow to the right to fit their caption in this font.
    if (qobject_cast<QCheckBox*>(find(target, id)))
        QVERIFY(geometry.width() >= units.toPixelsX(place.width()));
    else
        QCOMPARE(geometry.width(), units.toPixelsX(place.width()));
    if (place.height() > 0) QCOMPARE(geometry.height(), units.toPixelsY(place.height()));
}

void TaskbarMainEventsPagesTest::mainPageOpensWithTheRecordDefaults() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    const TaskbarMainSettings defaults;
    for (const MainBox& box : kMainBoxes)
        QCOMPARE(textOf(main, box.id).toStdString(), defaults.*box.field);
    // Written out, since the loop above compares the page with the same record type: a default
    // changed there would change both sides and still pass.
    QCOMPARE(textOf(main, MainPage::Width), QString("$resolutionx$"));
    QCOMPARE(textOf(main, MainPage::HueColor), QString("FFFFFF"));
    for (const MainBoxFlag& flag : kMainFlags)
        QCOMPARE(checked(main, flag.id), flag.initial == 1);
    QCOMPARE(removeBox(main)->toPlainText(), QString());
    // The direction list shows its entries sorted, ".right" chosen.
    QCOMPARE(itemsOf(main, MainPage::ButtonDirection), QStringList({".bottom", ".left", ".right", ".top"}));
    QCOMPARE(find<QComboBox>(main, MainPage::ButtonDirection)->currentText(), QString(".right"));
    QVERIFY(!find<QComboBox>(main, MainPage::ButtonDirection)->isEditable());
    // Every control enabled and shown, every tab usable.
    for (const QString& line : pageState(main))
        QVERIFY2(line.endsWith("enabled shown"), qPrintable(line));
    QCOMPARE(pages.usableTabs(), QList<bool>(6, true));
    // Opening shows the record and changes nothing in it.
    main.updateRecord();
    // The empty box has to come back as an empty string, not as a lone CR LF.
    QCOMPARE(main.settings().removeList, std::string());
    QCOMPARE(main.settings().buttonDirection, std::string(".right"));
}

void TaskbarMainEventsPagesTest::everyMainControlReachesItsOwnField() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    for (const MainBox& box : kMainBoxes)
        typeInto(main, box.id, box.typed);
    for (const MainBoxFlag& flag : kMainFlags)
        click(main, flag.id);
    choose(main, MainPage::ButtonDirection, ".top");
    // The list entry was chosen after the last click, so the record is brought up to date
    // explicitly before it is read.
    main.updateRecord();

    const TaskbarMainSettings& s = main.settings();
    for (const MainBox& box : kMainBoxes)
        QCOMPARE(s.*box.field, std::string(box.typed));
    for (const MainBoxFlag& flag : kMainFlags)
        QCOMPARE(s.*flag.field, 1 - flag.initial);
    QCOMPARE(s.buttonDirection, std::string(".top"));

    // And back: every field shows in its own control.
    TaskbarMainSettings& record = main.settings();
    // Each field gets its own number, 100 to 123 for the 24 boxes. Three digits fit the boxes that
    // take three characters or digits alone, and the hue colour as well.
    int n = 0;
    for (const MainBox& box : kMainBoxes)
        record.*box.field = std::to_string(100 + n++);
    record.buttonDirection = ".bottom";
    record.removeList = "Mural .none .none\r\nBar \"A\" .none\r\n";
    main.updateControls();
    // The count starts again so that the table's order gives each box the number its field
    // received.
    n = 0;
    for (const MainBox& box : kMainBoxes)
        QCOMPARE(textOf(main, box.id), QString::number(100 + n++));
    QCOMPARE(find<QComboBox>(main, MainPage::ButtonDirection)->currentText(), QString(".bottom"));
    QCOMPARE(removeBox(main)->toPlainText(), QString("Mural .none .none\nBar \"A\" .none\n"));
    main.updateRecord();
    // The box showed LF alone, so updateRecord() has to turn each one back into CR LF. `record`
    // refers to the page's own settings and so sees the result.
    QCOMPARE(record.removeList, std::string("Mural .none .none\r\nBar \"A\" .none\r\n"));
}

void TaskbarMainEventsPagesTest::mainEditsLimitWhatIsTyped_data() {
    // The rows convert the ids to int because the type of a value has to match the type of its
    // column.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Capitals are made while typing, and the seventh character is refused: "ff88aa0" leaves
    // "FF88AA".
    QTest::newRow("hue colour: capitals, 6") << int(MainPage::HueColor) << "ff88aa0"
                                             << "FF88AA";
    // The letters are dropped and do not count: 1, 2 and 3 fill the box, and 4 no longer fits.
    QTest::newRow("saturation: digits, 3") << int(MainPage::SaturationIntensity) << "1x2y34"
                                           << "123";
    // The minus sign is refused like the letter, so a negative intensity cannot be typed.
    QTest::newRow("hue intensity: digits, 3") << int(MainPage::HueIntensity) << "-50a"
                                              << "50";
    // Unlike the two intensities, this box limits the length alone: "a2b4" loses its 4 but keeps
    // the letters.
    QTest::newRow("alpha transparency: 3, any character") << int(MainPage::AlphaTransparency) << "a2b4"
                                                          << "a2b";
    QTest::newRow("image edge: digits, no limit") << int(MainPage::ImageBottomEdge) << "1e2345"
                                                  << "12345";
    QTest::newRow("border: as typed, centred box") << int(MainPage::LeftBorder) << "-2px"
                                                   << "-2px";
    // The blank at the end is part of the check: nothing is trimmed.
    QTest::newRow("max width: as typed") << int(MainPage::MaxButtonWidth) << "$resolutionx$ "
                                         << "$resolutionx$ ";
    QTest::newRow("taskbar name: as typed") << int(MainPage::TaskbarName) << "Side Bar 2"
                                            << "Side Bar 2";
}

void TaskbarMainEventsPagesTest::mainEditsLimitWhatIsTyped() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const auto page = openPage<TaskbarMainPage>();
    typeInto(*page, id, typed);
    QCOMPARE(textOf(*page, id), shown);
    // Goes through the record and back, so the field has to hold the limited text, and showing it
    // must not change it again.
    page->updateRecord();
    page->updateControls();
    QCOMPARE(textOf(*page, id), shown);
}

void TaskbarMainEventsPagesTest::showIconAndShowTextSwitchTheirTabs_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("keyboard"); // Space on the focused box instead of a click

    QTest::newRow("Show Icon, clicked") << int(MainPage::ShowIcon) << kIconTab << false;
    QTest::newRow("Show Text, clicked") << int(MainPage::ShowText) << kFontTab << false;
    QTest::newRow("Show Icon, Space") << int(MainPage::ShowIcon) << kIconTab << true;
    QTest::newRow("Show Text, Space") << int(MainPage::ShowText) << kFontTab << true;
}

void TaskbarMainEventsPagesTest::showIconAndShowTextSwitchTheirTabs() {
    QFETCH(int, box);
    QFETCH(int, tab);
    QFETCH(bool, keyboard);
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    const auto toggle = [&] {
        if (!keyboard) return click(main, box);
        find(main, box)->setFocus();
        QTest::keyClick(find(main, box), Qt::Key_Space);
    };
    QList<bool> usable(6, true);

    typeInto(main, MainPage::X, "12"); // typed before the click: the click reads every control
    // No updateRecord() follows: the press itself has to carry the X box and the flag into the
    // settings.
    toggle();
    // Only this entry changes in the expected list, so the other five tabs must stay usable.
    usable[tab] = false;
    QCOMPARE(pages.usableTabs(), usable);
    QCOMPARE(main.settings().x, std::string("12"));
    QCOMPARE(box == MainPage::ShowIcon ? main.settings().showIcon : main.settings().showText, 0);
    // The unusable tab refuses the program and the user; the page stays where it was.
    QVERIFY(!pages.tabs.selectTab(tab));
    QCOMPARE(pages.tabs.currentIndex(), 0);
    QVERIFY(main.isVisible());

    toggle();
    usable[tab] = true;
    QCOMPARE(pages.usableTabs(), usable);
    QCOMPARE(box == MainPage::ShowIcon ? main.settings().showIcon : main.settings().showText, 1);
    // The counterpart of the refusal above: once the box is ticked again, the same tab can be
    // selected.
    QVERIFY(pages.tabs.selectTab(tab));
    QVERIFY(pages.tabs.selectTab(0));
}

void TaskbarMainEventsPagesTest::tabsFollowOnlyClicks() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    // Both boxes cleared: both tabs unusable.
    click(main, MainPage::ShowIcon);
    click(main, MainPage::ShowText);
    QCOMPARE(pages.usableTabs(), QList<bool>({true, true, false, false, true, true}));
    // The record shown again (as after a save) leaves the tabs alone, whatever it holds.
    main.settings().showIcon = 1;
    // The record says 1 and the box gets its tick, but the tab stays unusable: a check box set by
    // the program must not be taken for a click.
    main.updateControls();
    QVERIFY(checked(main, MainPage::ShowIcon));
    QCOMPARE(pages.usableTabs(), QList<bool>({true, true, false, false, true, true}));
    // The other boxes switch no tab.
    click(main, MainPage::ShowTooltip);
    click(main, MainPage::AlwaysOnTop);
    QCOMPARE(pages.usableTabs(), QList<bool>({true, true, false, false, true, true}));

    // A page without a tab set (not linked yet) takes the clicks without switching anything.
    const auto lone = openPage<TaskbarMainPage>();
    click(*lone, MainPage::ShowIcon);
    click(*lone, MainPage::ShowText);
    QCOMPARE(lone->settings().showIcon, 0);
    QCOMPARE(lone->settings().showText, 0);
}

void TaskbarMainEventsPagesTest::imageChooserStoresTheFileName() {
    // The service is made first and the pages last. On return the pages therefore go first, then
    // the installer puts the previous service back, and the service checks its script at the very
    // end.
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;

    typeInto(main, MainPage::Height, "28");
    // Queued before the click, which opens the chooser and takes the answer before it returns.
    service.queueFile("/home/user/Theme Files/images/bar bg.png");
    click(main, MainPage::ImageButton);
    // Only what follows the last slash is kept, blank included; the folders reach neither the box
    // nor the record.
    QCOMPARE(textOf(main, MainPage::Image), QString("bar bg.png"));
    QCOMPARE(main.settings().image, std::string("bar bg.png"));
    QCOMPARE(textOf(main, MainPage::Height), QString("28")); // typing kept
    QCOMPARE(service.shown().size(), 1);
    QCOMPARE(service.shown().front().kind, ScriptedDialogService::Kind::File);
    // For a file chooser `text` holds the filter: a description and a pattern for each image type,
    // parted by bars, with two bars at the end.
    QCOMPARE(service.shown().front().text,
             QString("BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||"));
    QVERIFY(service.shown().front().mustExist);
    // A second choice replaces the first.
    service.queueFile("/tmp/other.bmp");
    click(main, MainPage::ImageButton);
    QCOMPARE(textOf(main, MainPage::Image), QString("other.bmp"));
    QVERIFY(service.verify());
}

void TaskbarMainEventsPagesTest::cancelledImageChooserChangesNothing() {
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    typeInto(main, MainPage::Image, "mine.png");
    typeInto(main, MainPage::X, "10");
    // Typed in small letters on purpose: the box turns them into capitals, so the record is
    // expected to hold ABC.
    typeInto(main, MainPage::HueColor, "abc");
    // Taken after the typing, so that a difference found later comes from the click.
    const QStringList before = pageState(main);

    service.queueCancel();
    click(main, MainPage::ImageButton);
    // Makes sure the chooser did open; otherwise an unchanged page would prove nothing.
    QCOMPARE(service.shown().size(), 1);
    QCOMPARE(pageState(main), before);
    QCOMPARE(pages.usableTabs(), QList<bool>(6, true));
    // What was typed before the click reached the record and still shows.
    QCOMPARE(main.settings().image, std::string("mine.png"));
    QCOMPARE(main.settings().x, std::string("10"));
    QCOMPARE(main.settings().hueColor, std::string("ABC"));
    QVERIFY(service.verify());
}

void TaskbarMainEventsPagesTest::removeButtonAppendsLines() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    // A line holds the taskbar's name, the window name and the class name, with .none for an empty
    // window or class box. An empty taskbar name becomes Mural.
    const std::string unnamed = "Mural .none .none\r\n";

    // Three presses without any input: three identical lines.
    for (int press = 0; press < 3; ++press)
        click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(main.settings().removeList, unnamed + unnamed + unnamed);
    QCOMPARE(removeBox(main)->toPlainText(), QString("Mural .none .none\nMural .none .none\nMural .none .none\n"));

    // The name and the two window names as typed at the moment of the press; the name boxes keep
    // their text for the next line.
    typeInto(main, MainPage::TaskbarName, "Bottom Bar");
    // The next press has a window name but no class name, so its line has the first in quotes and
    // .none for the second; the press after it has them the other way round.
    typeInto(main, MainPage::RemoveWindowName, "Winamp 5");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    typeInto(main, MainPage::RemoveWindowName, "");
    typeInto(main, MainPage::RemoveClassName, "Shell_TrayWnd");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    // Quotes inside a name are not escaped: Say "hi" is stored as "Say "hi"".
    typeInto(main, MainPage::RemoveWindowName, "Say \"hi\"");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(textOf(main, MainPage::RemoveWindowName), QString("Say \"hi\""));
    QCOMPARE(textOf(main, MainPage::RemoveClassName), QString("Shell_TrayWnd"));

    // A rename later leaves the lines already made alone.
    typeInto(main, MainPage::TaskbarName, "");
    typeInto(main, MainPage::RemoveWindowName, "");
    typeInto(main, MainPage::RemoveClassName, "");
    click(main, MainPage::AddMoreTaskbarRemoveButton);

    // Seven lines in the order of the presses: three unnamed, three for the named bar, and one
    // unnamed again after the boxes were cleared.
    const std::string expected = unnamed + unnamed + unnamed +
                                 "Bottom Bar \"Winamp 5\" .none\r\n"
                                 "Bottom Bar .none \"Shell_TrayWnd\"\r\n"
                                 "Bottom Bar \"Say \"hi\"\" \"Shell_TrayWnd\"\r\n" +
                                 unnamed;
    QCOMPARE(main.settings().removeList, expected);
    // Reading the box back must give the same bytes, which shows that box and record agree apart
    // from the form of their line ends.
    main.updateRecord();
    QCOMPARE(main.settings().removeList, expected);
    // The new line shows at the end of the box.
    QVERIFY(removeBox(main)->toPlainText().endsWith("\"Shell_TrayWnd\"\nMural .none .none\n"));
}

// Each step edits the box by hand and then presses the button. The press has to start from what
// the box shows, not from the lines it made earlier, or the user's edits would be lost.
void TaskbarMainEventsPagesTest::removeButtonAfterTheListIsEditedByHand() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    QPlainTextEdit* box = removeBox(main);

    typeInto(main, MainPage::RemoveWindowName, "One");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    typeInto(main, MainPage::RemoveWindowName, "Two");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(main.settings().removeList, std::string("Mural \"One\" .none\r\nMural \"Two\" .none\r\n"));

    // The user deletes the first line by hand (Home of the box, then a selection of one line).
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // Shift and Down from the start of the box select the first line with its line end, so
    // deleting leaves no empty line behind.
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeInto(main, MainPage::RemoveWindowName, "Three");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(main.settings().removeList, std::string("Mural \"Two\" .none\r\nMural \"Three\" .none\r\n"));

    // The user types a line of their own at the end, without starting a new line after it; the
    // next line still begins a line of its own.
    box->setFocus();
    // The list ends in a line end, so the cursor stands on an empty line and the typing fills it
    // without ending it. The press has to supply the missing CR LF before it adds the line for
    // Four.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, "Mural .none \"Typed\"");
    typeInto(main, MainPage::RemoveWindowName, "Four");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(main.settings().removeList, std::string("Mural \"Two\" .none\r\nMural \"Three\" .none\r\n"
                                                     "Mural .none \"Typed\"\r\nMural \"Four\" .none\r\n"));

    // The user shortens the last line, removing its line end too: the line stays as edited.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // One line end, six characters of blank and .none, and one quote make 8; what is left of the
    // line is Mural "Four.
    for (int i = 0; i < 8; ++i) // the line end and " .none" and the closing quote
        QTest::keyClick(box, Qt::Key_Backspace);
    // With the window box empty again, the new line is the plain Mural .none .none. It has to
    // follow the shortened line after a fresh line end, without repairing the missing quote.
    typeInto(main, MainPage::RemoveWindowName, "");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    QCOMPARE(main.settings().removeList, std::string("Mural \"Two\" .none\r\nMural \"Three\" .none\r\n"
                                                     "Mural .none \"Typed\"\r\nMural \"Four\r\nMural .none .none\r\n"));

    // The user clears the list: the next press starts it again.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeInto(main, MainPage::TaskbarName, "Side");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    // No line end is put before the first line of an empty list.
    QCOMPARE(main.settings().removeList, std::string("Side .none .none\r\n"));
    QCOMPARE(box->toPlainText(), QString("Side .none .none\n"));
}

void TaskbarMainEventsPagesTest::enterInAPageDoesNothing() {
    TaskbarPages pages;
    TaskbarMainPage& main = *pages.main;
    QPlainTextEdit* box = removeBox(main);
    // Gives the removal list a line, so that there is text which a key press could change.
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    const QStringList mainBefore = pageState(main);
    const QStringList eventsBefore = pageState(*pages.events);

    // Enter and Escape in a box of either page, the removal list included, change nothing.
    for (int id : {int(MainPage::TaskbarName), int(MainPage::RemoveWindowName)}) {
        find(main, id)->setFocus();
        QTest::keyClick(find(main, id), Qt::Key_Return);
        QTest::keyClick(find(main, id), Qt::Key_Escape);
    }
    box->setFocus();
    // A QPlainTextEdit would by itself start a new line on either key, the main one and the one of
    // the number pad; here the box must keep its text.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(pageState(main), mainBefore);
    QCOMPARE(main.settings().removeList, std::string("Mural .none .none\r\n"));
    // The Events page has to be in front before its box can take the focus.
    QVERIFY(pages.tabs.selectTab(4));
    find(*pages.events, EventsPage::OnAdd)->setFocus();
    QTest::keyClick(find(*pages.events, EventsPage::OnAdd), Qt::Key_Return);
    QTest::keyClick(find(*pages.events, EventsPage::OnAdd), Qt::Key_Escape);
    QCOMPARE(pageState(*pages.events), eventsBefore);

    // Enter on the focused "Add More TaskbarRemove" button presses it.
    QVERIFY(pages.tabs.selectTab(0));
    find(main, MainPage::AddMoreTaskbarRemoveButton)->setFocus();
    // The exception to the rule above: a focused button takes Enter as a press, so a second line
    // is added to the list.
    QTest::keyClick(find(main, MainPage::AddMoreTaskbarRemoveButton), Qt::Key_Return);
    QCOMPARE(main.settings().removeList, std::string("Mural .none .none\r\nMural .none .none\r\n"));
}

void TaskbarMainEventsPagesTest::eventsPageOpensWithTheRecordDefaults() {
    TaskbarPages pages;
    TaskbarEventsPage& events = *pages.events;
    for (const EventBox& box : kEventBoxes)
        QCOMPARE(textOf(events, box.id), QString());
    // Alphabetical order, which the three lists share whatever entry each opens with.
    const QStringList sorted{".close", ".menu", ".none", ".ontop", ".select"};
    for (const EventBox& list : kEventLists) {
        QCOMPARE(itemsOf(events, list.id), sorted);
        QVERIFY(!find<QComboBox>(events, list.id)->isEditable());
    }
    // Each list opens with an entry of its own, so a mix-up of the three defaults would show.
    QCOMPARE(find<QComboBox>(events, EventsPage::OnLeftClickButton)->currentText(), QString(".select"));
    QCOMPARE(find<QComboBox>(events, EventsPage::OnMiddleClickButton)->currentText(), QString(".none"));
    QCOMPARE(find<QComboBox>(events, EventsPage::OnRightClickButton)->currentText(), QString(".menu"));
    for (const QString& line : pageState(events))
        QVERIFY2(line.endsWith("enabled shown"), qPrintable(line));
    // Writing the untouched page back must leave the record like a new one, with empty boxes
    // giving empty strings and the lists their defaults.
    events.updateRecord();
    const TaskbarEventSettings defaults;
    for (const EventBox& box : kEventBoxes)
        QCOMPARE(events.settings().*box.field, defaults.*box.field);
    for (const EventBox& list : kEventLists)
        QCOMPARE(events.settings().*list.field, defaults.*list.field);
}

// Goes both ways, from the boxes to the record and back. Each text is made from the control's id,
// so a box bound to a neighbour's field is found out.
void TaskbarMainEventsPagesTest::eventBoxesAreBoundFieldByField() {
    TaskbarPages pages;
    QVERIFY(pages.tabs.selectTab(4));
    TaskbarEventsPage& events = *pages.events;
    // Each box typed with its own command: each reaches its own field, unchanged.
    for (const EventBox& box : kEventBoxes)
        typeInto(events, box.id, QStringLiteral("!Command%1 \"arg\"").arg(box.id));
    // Replaces the command the loop put there; the blank must be neither trimmed nor taken for an
    // empty box.
    typeInto(events, EventsPage::OnAdd, " "); // one blank is a command like any other
    events.updateRecord();
    for (const EventBox& box : kEventBoxes) {
        const std::string expected =
            box.id == EventsPage::OnAdd ? " " : QStringLiteral("!Command%1 \"arg\"").arg(box.id).toStdString();
        QCOMPARE(events.settings().*box.field, expected);
    }
    // And back: each field shows in its own box.
    for (const EventBox& box : kEventBoxes)
        events.settings().*box.field = "!Back" + std::to_string(box.id);
    // The new texts begin with !Back instead of !Command, so a box left as it was cannot pass.
    events.updateControls();
    for (const EventBox& box : kEventBoxes)
        QCOMPARE(textOf(events, box.id), QStringLiteral("!Back%1").arg(box.id));
}

void TaskbarMainEventsPagesTest::eventListsAreBoundFieldByField_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("entry");
    // Each entry is tried in each list: three lists by five entries make 15 rows, named by the
    // list's id and the entry.
    for (const EventBox& list : kEventLists)
        for (const char* entry : {".close", ".menu", ".none", ".ontop", ".select"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(list.id).arg(entry))) << list.id << entry;
}

void TaskbarMainEventsPagesTest::eventListsAreBoundFieldByField() {
    QFETCH(int, list);
    QFETCH(QString, entry);
    TaskbarPages pages;
    QVERIFY(pages.tabs.selectTab(4));
    TaskbarEventsPage& events = *pages.events;
    choose(events, list, entry);
    events.updateRecord();
    // The chosen list's field holds the entry; the other two keep their defaults.
    const TaskbarEventSettings defaults;
    // `entry` is expected in the chosen list's field. With .ontop chosen for the left button, the
    // right one still holds .menu and the middle one .none.
    for (const EventBox& other : kEventLists) {
        const std::string expected = other.id == list ? entry.toStdString() : defaults.*other.field;
        QCOMPARE(events.settings().*other.field, expected);
    }
    // And back: the field set by the program selects its entry in its own list only.
    const EventBox& bound = *std::find_if(std::begin(kEventLists), std::end(kEventLists),
                                          [list](const EventBox& b) { return b.id == list; });
    // The record is reset first, so that the choice made above is gone and at most one field
    // differs from the defaults.
    events.settings() = defaults;
    events.settings().*bound.field = entry.toStdString();
    events.updateControls();
    for (const EventBox& other : kEventLists) {
        const QString shown = QString::fromStdString(other.id == list ? entry.toStdString() : defaults.*other.field);
        QCOMPARE(find<QComboBox>(events, other.id)->currentText(), shown);
    }
}

// Supplies main() with a QApplication, which widgets need, and runs the slots. The .moc file is
// included after it because the class with Q_OBJECT stands in a .cpp file, not in a header.
QTEST_MAIN(TaskbarMainEventsPagesTest)
#include "taskbar_main_events_pages_test.moc"
