// The Regions and Shortcuts pages driven through their controls as a user would: the switches
// that enable their inputs, the add buttons pressed several times with the list edited by hand
// and the label renamed on the Main Settings page in between, and the file choosers answered by
// the scripted dialog service. The pages are linked to the Main Settings page in a label tab set
// the way the main window links them.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ModuleMode.h"
#include "app/PageSets.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/ShortcutsPage.h"
#include "support/BindingCheck.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

namespace {

// The tabs of the label tab set used here, in the window's order.
constexpr int kMainTab = int(LabelTab::Main);
constexpr int kRegionsTab = int(LabelTab::Regions);
constexpr int kShortcutsTab = int(LabelTab::Shortcuts);

// The label tab set as the main window makes it; the tests use three of its pages.
struct Pages : ShownPageSet<LabelPageSet> {
    // Types a new label name on the Main Settings page, then comes back to `tab`.
    void renameLabel(const QString& name, int tab) {
        QVERIFY(tabs.selectTab(kMainTab));
        typeInto(*main, test::LabelMainControls::LabelName, name);
        QVERIFY(tabs.selectTab(tab));
    }
};

// The eighteen inputs that "Use Label Regions" switches, in template order.
const IdList kRegionInputs{1040, 1042, 1044, 1041, 1043, 1055, 1046, 1048, 1045,
                           1047, 1049, 1056, 1051, 1053, 1050, 1052, 1054, 1057};
// The twenty-five controls that "Use Shortcut2 Emulation" switches, the list included.
const IdList kShortcutControls{1073, 1003, 1075, 1004, 1076, 1005, 1069, 1006, 1008, 1007, 1009, 1013, 1014,
                               1015, 1070, 1071, 1074, 1118, 1121, 1139, 1140, 1141, 1142, 1147, 1149};

QPlainTextEdit* listBox(QWidget& page, int id) {
    return find<QPlainTextEdit>(page, id);
}

// The list as the box shows it, with the record's CR LF line ends.
std::string shownList(QWidget& page, int id) {
    return listBox(page, id)->toPlainText().replace("\n", "\r\n").toStdString();
}

// Deletes the first line of a list box with the keyboard, its line break included.
void deleteFirstLineOfList(QWidget& page, int id) {
    QPlainTextEdit* box = listBox(page, id);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

// The numbered controls of a page in the order the Tab key visits them.
IdList tabOrder(QWidget& page) {
    IdList order;
    for (QWidget* widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain()) {
        bool numbered = false;
        const int id = widget->objectName().toInt(&numbered);
        if (numbered && page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)) order << id;
    }
    return order;
}

} // namespace

class RegionsShortcutsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreSound();
    void pagesOpenWithTheirDefaultsAndInactiveInputs();
    void tabOrderFollowsTheTemplate();

    void useLabelRegionsSwitchesItsInputs();
    void regionButtonsAppendLines_data();
    void regionButtonsAppendLines();
    void regionLinesFollowThePressOrderAndStayInView();

    void useShortcut2SwitchesEveryOtherControl();
    void shortcutChoosersFillTheirBoxes_data();
    void shortcutChoosersFillTheirBoxes();
    void addShortcutAppendsLines();
};

void RegionsShortcutsPagesTest::bindingsAreSound() {
    Pages pages;
    QVERIFY(expectSoundPages({pages.regions, pages.shortcuts}));
}

void RegionsShortcutsPagesTest::pagesOpenWithTheirDefaultsAndInactiveInputs() {
    Pages pages;
    LabelRegionsPage& regions = *pages.regions;
    expectEnabled(regions, kRegionInputs, false, "at start");
    expectEnabled(regions, {1058, 1123}, true, "at start");
    QVERIFY(!checked(regions, 1058));
    for (int id : {1040, 1042, 1044, 1041, 1046, 1048, 1045, 1047, 1051, 1053, 1050, 1052})
        QCOMPARE(textOf(regions, id), QString("0"));
    for (int id : {1043, 1049, 1054})
        QCOMPARE(textOf(regions, id), QString("none"));
    QVERIFY(listBox(regions, 1123)->toPlainText().isEmpty());

    // The list box starts enabled although the switch is clear.
    ShortcutsPage& shortcuts = *pages.shortcuts;
    expectEnabled(shortcuts, kShortcutControls.mid(0, 18) + kShortcutControls.mid(19), false, "at start");
    expectEnabled(shortcuts, {1068, 1121}, true, "at start");
    QVERIFY(!checked(shortcuts, 1068) && !checked(shortcuts, 1075) && !checked(shortcuts, 1076) &&
            !checked(shortcuts, 1118));
    for (int id : {1013, 1014, 1015})
        QCOMPARE(textOf(shortcuts, id), QString("!none"));
    for (int id : {1005, 1006, 1007, 1139, 1140})
        QCOMPARE(textOf(shortcuts, id), QString(".none"));
    for (int id : {1003, 1004, 1070})
        QCOMPARE(textOf(shortcuts, id), QString("0"));
    for (int id : {1073, 1071, 1149})
        QVERIFY(textOf(shortcuts, id).isEmpty());
    QCOMPARE(find<QPushButton>(shortcuts, 1147)->text(), QString("Config File (only if flag \"S\" is set)"));
}

void RegionsShortcutsPagesTest::tabOrderFollowsTheTemplate() {
    Pages pages;
    QCOMPARE(tabOrder(*pages.regions), IdList{1058} + kRegionInputs + IdList{1123});
    QCOMPARE(tabOrder(*pages.shortcuts), IdList{1068} + kShortcutControls);
}

void RegionsShortcutsPagesTest::useLabelRegionsSwitchesItsInputs() {
    Pages pages;
    QVERIFY(pages.tabs.selectTab(kRegionsTab));
    LabelRegionsPage& page = *pages.regions;

    click(page, 1058);
    QCOMPARE(page.settings().useLabelRegions, 1);
    expectEnabled(page, kRegionInputs + IdList{1123}, true, "ticked");
    typeInto(page, 1044, "25");
    typeAtEndOfList(page, 1123, "*kept");

    // Clearing the box disables the inputs but keeps what they hold; the list stays usable.
    click(page, 1058);
    QCOMPARE(page.settings().useLabelRegions, 0);
    expectEnabled(page, kRegionInputs, false, "cleared");
    expectEnabled(page, {1058, 1123}, true, "cleared");
    QCOMPARE(page.settings().leftRegionRight, std::string("25"));
    QCOMPARE(textOf(page, 1044), QString("25"));
    QCOMPARE(page.settings().regionList, std::string("*kept"));

    // A disabled add button does nothing.
    click(page, 1055);
    QCOMPARE(shownList(page, 1123), std::string("*kept"));

    click(page, 1058);
    expectEnabled(page, kRegionInputs, true, "ticked again");
}

void RegionsShortcutsPagesTest::regionButtonsAppendLines_data() {
    // The boxes of each button in the order the page shows them: Left, Top, Right, Bottom,
    // Action; then its add button and its key.
    QTest::addColumn<IdList>("boxes");
    QTest::addColumn<int>("addButton");
    QTest::addColumn<QString>("key");

    QTest::newRow("left") << IdList{1040, 1042, 1044, 1041, 1043} << 1055 << "OnLeftClickRegion";
    QTest::newRow("right") << IdList{1046, 1048, 1045, 1047, 1049} << 1056 << "OnRightClickRegion";
    QTest::newRow("middle") << IdList{1051, 1053, 1050, 1052, 1054} << 1057 << "OnMiddleClickRegion";
}

void RegionsShortcutsPagesTest::regionButtonsAppendLines() {
    QFETCH(IdList, boxes);
    QFETCH(int, addButton);
    QFETCH(QString, key);
    Pages pages;
    LabelRegionsPage& page = *pages.regions;
    const std::string k = key.toStdString();

    // Every button's boxes get values of their own, so that a line built from another
    // button's boxes shows.
    pages.renameLabel("Clock", kRegionsTab);
    click(page, 1058);
    const QList<IdList> all{
        {1040, 1042, 1044, 1041, 1043}, {1046, 1048, 1045, 1047, 1049}, {1051, 1053, 1050, 1052, 1054}};
    for (const IdList& other : all) {
        if (other == boxes) continue;
        for (int id : other)
            typeInto(page, id, "9");
    }
    typeInto(page, boxes[0], "1");  // left
    typeInto(page, boxes[1], "2");  // top
    typeInto(page, boxes[2], "30"); // right
    typeInto(page, boxes[3], "40"); // bottom
    typeInto(page, boxes[4], "LabelHide");

    // Edges go left, right, top, bottom, two blanks after the key.
    click(page, addButton);
    const std::string first = "*Clock" + k + "  1 30 2 40 !LabelHide\r\n";
    QCOMPARE(page.settings().regionList, first);
    QCOMPARE(shownList(page, 1123), first);

    // A line typed by hand with Enter after it; the boxes keep their values, so the same line
    // again after it.
    typeAtEndOfList(page, 1123, "*ClockOnLeftClickRegion  5 6 7 8 !Typed\n");
    click(page, addButton);
    const std::string typed = "*ClockOnLeftClickRegion  5 6 7 8 !Typed\r\n";
    QCOMPARE(page.settings().regionList, first + typed + first);
    QCOMPARE(textOf(page, boxes[4]), QString("LabelHide"));

    // A label renamed on the Main Settings page: only the new line takes the new name. A line
    // typed without Enter after it still keeps its own line; an action typed with its own "!"
    // gets two.
    pages.renameLabel("Big Clock", kRegionsTab);
    typeAtEndOfList(page, 1123, "; no break");
    typeInto(page, boxes[4], "!Twice");
    click(page, addButton);
    const std::string renamed = "*Big Clock" + k + "  1 30 2 40 !!Twice\r\n";
    QCOMPARE(page.settings().regionList, first + typed + first + "; no break\r\n" + renamed);

    // The first line deleted by hand; an empty label name and an emptied box are written as
    // they stand.
    deleteFirstLineOfList(page, 1123);
    pages.renameLabel("", kRegionsTab);
    typeInto(page, boxes[2], "");
    click(page, addButton);
    const std::string bare = "*" + k + "  1  2 40 !!Twice\r\n";
    const std::string expected = typed + first + "; no break\r\n" + renamed + bare;
    QCOMPARE(page.settings().regionList, expected);
    QCOMPARE(shownList(page, 1123), expected);
}

void RegionsShortcutsPagesTest::regionLinesFollowThePressOrderAndStayInView() {
    Pages pages;
    QVERIFY(pages.tabs.selectTab(kRegionsTab));
    LabelRegionsPage& page = *pages.regions;
    click(page, 1058);
    click(page, 1057);
    click(page, 1055);
    click(page, 1056);
    const std::string three = "*LabelOnMiddleClickRegion  0 0 0 0 !none\r\n"
                              "*LabelOnLeftClickRegion  0 0 0 0 !none\r\n"
                              "*LabelOnRightClickRegion  0 0 0 0 !none\r\n";
    QCOMPARE(page.settings().regionList, three);

    // Many more lines than the box can show: the newest stays in view.
    for (int i = 0; i < 12; ++i)
        click(page, 1055);
    QScrollBar* bar = listBox(page, 1123)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    std::string many = three;
    for (int i = 0; i < 12; ++i)
        many += "*LabelOnLeftClickRegion  0 0 0 0 !none\r\n";
    QCOMPARE(page.settings().regionList, many);
}

void RegionsShortcutsPagesTest::useShortcut2SwitchesEveryOtherControl() {
    Pages pages;
    QVERIFY(pages.tabs.selectTab(kShortcutsTab));
    ShortcutsPage& page = *pages.shortcuts;

    click(page, 1068);
    QCOMPARE(page.settings().useShortcut2, 1);
    expectEnabled(page, kShortcutControls, true, "ticked");
    typeInto(page, 1073, "Home");
    click(page, 1074);
    const std::string line = "*shortcut \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                             "[!none][!none][!none]\r\n";
    QCOMPARE(page.settings().shortcutList, line);

    // Clearing it disables every other control, the list included; the list keeps its lines.
    click(page, 1068);
    QCOMPARE(page.settings().useShortcut2, 0);
    expectEnabled(page, kShortcutControls, false, "cleared");
    QVERIFY(enabled(page, 1068));
    QCOMPARE(page.settings().shortcutList, line);
    QCOMPARE(shownList(page, 1121), line);

    click(page, 1068);
    expectEnabled(page, kShortcutControls, true, "ticked again");
    QCOMPARE(shownList(page, 1121), line);
    QCOMPARE(textOf(page, 1073), QString("Home"));
}

void RegionsShortcutsPagesTest::shortcutChoosersFillTheirBoxes_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");

    const QString images = kImageFilter;
    const QString sounds = kSoundFilter;
    QTest::newRow("normal image") << 1069 << 1005 << images << "/themes/dark/images/normal.bmp"
                                  << "normal.bmp";
    QTest::newRow("hover image") << 1008 << 1006 << images << "/themes/dark/hover.png"
                                 << "hover.png";
    QTest::newRow("pressed image") << 1009 << 1007 << images << "/pressed.png"
                                   << "pressed.png";
    QTest::newRow("hover sound") << 1141 << 1139 << sounds << "/themes/sounds/tick.wav"
                                 << "tick.wav";
    QTest::newRow("pressed sound") << 1142 << 1140 << sounds << "/themes/sounds/click me.mp3"
                                   << "click me.mp3";
    QTest::newRow("configuration file, full path")
        << 1147 << 1149 << QString(kConfigFilter) << "/home/me/themes/shortcuts.rc"
        << "/home/me/themes/shortcuts.rc";
}

void RegionsShortcutsPagesTest::shortcutChoosersFillTheirBoxes() {
    QFETCH(int, button);
    QFETCH(int, box);
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    Pages pages;
    QVERIFY(pages.tabs.selectTab(kShortcutsTab));
    ShortcutsPage& page = *pages.shortcuts;
    click(page, 1068);

    // Cancelled: what was typed before the click stays, in the box and in the record.
    typeInto(page, box, "typed");
    typeInto(page, 1073, "Caption typed too");
    const QStringList before = pageState(page);
    service.queueCancel();
    click(page, button);
    QCOMPARE(pageState(page), before);
    QCOMPARE(page.settings().caption, std::string("Caption typed too"));

    service.queueFile(chosen);
    click(page, button);
    QCOMPARE(textOf(page, box), stored);
    page.updateRecord();
    const ShortcutSettings& s = page.settings();
    const std::string* field = box == 1005   ? &s.normalImage
                               : box == 1006 ? &s.hoverImage
                               : box == 1007 ? &s.pressedImage
                               : box == 1139 ? &s.hoverSound
                               : box == 1140 ? &s.pressedSound
                                             : &s.shortcutConfigFile;
    QCOMPARE(*field, stored.toStdString());
    QCOMPARE(textOf(page, 1073), QString("Caption typed too"));

    QCOMPARE(service.shown().size(), 2);
    for (const ScriptedDialogService::Shown& shown : service.shown()) {
        QCOMPARE(shown.kind, ScriptedDialogService::Kind::File);
        QCOMPARE(shown.text, filter);
        QVERIFY(shown.mustExist);
    }
    QVERIFY(service.verify());
}

void RegionsShortcutsPagesTest::addShortcutAppendsLines() {
    Pages pages;
    ShortcutsPage& page = *pages.shortcuts;
    pages.renameLabel("Clock", kShortcutsTab);
    click(page, 1068);

    // Every field at its default but the caption.
    typeInto(page, 1073, "Home");
    click(page, 1074);
    const std::string home = "*shortcut \"Home\" \"0\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
                             "[!none][!none][!none]\r\n";
    QCOMPARE(page.settings().shortcutList, home);

    // Every input filled in, relative positions, hooked into the label "Clock"; a line typed by
    // hand without Enter before the press.
    typeInto(page, 1003, "10");
    click(page, 1075);
    typeInto(page, 1004, "5");
    click(page, 1076);
    typeInto(page, 1005, "n.bmp");
    typeInto(page, 1006, "h.png");
    typeInto(page, 1007, "p.png");
    typeInto(page, 1013, "!Left");
    typeInto(page, 1014, "!Right");
    typeInto(page, 1015, "!Middle");
    typeInto(page, 1070, "2");
    typeInto(page, 1071, "S");
    typeInto(page, 1139, "in.wav");
    typeInto(page, 1140, "out.wav");
    click(page, 1118);
    typeAtEndOfList(page, 1121, "; mine");
    click(page, 1074);
    const std::string body = "\"Home\" \"10r\" \"5r\" \"n.bmp\" \"h.png\" \"p.png\" #2S \"in.wav\" \"out.wav\" "
                             "[!Left][!Right][!Middle]\r\n";
    const std::string hooked = "*ClockModuleHook !labellsboxhook " + body;
    QCOMPARE(page.settings().shortcutList, home + "; mine\r\n" + hooked);

    // The same press again after renaming the label: the earlier line keeps the old name.
    pages.renameLabel("Big Clock", kShortcutsTab);
    click(page, 1074);
    const std::string renamed = "*Big ClockModuleHook !labellsboxhook " + body;
    QCOMPARE(page.settings().shortcutList, home + "; mine\r\n" + hooked + renamed);

    // First line deleted by hand, a line typed with Enter, the hook cleared, the group and
    // flags emptied.
    deleteFirstLineOfList(page, 1121);
    typeAtEndOfList(page, 1121, "*typed\n");
    click(page, 1118);
    typeInto(page, 1070, "");
    typeInto(page, 1071, "");
    click(page, 1074);
    const std::string plain =
        "*shortcut \"Home\" \"10r\" \"5r\" \"n.bmp\" \"h.png\" \"p.png\" # \"in.wav\" \"out.wav\" "
        "[!Left][!Right][!Middle]\r\n";

    // Hooked again under an empty label name.
    click(page, 1118);
    pages.renameLabel("", kShortcutsTab);
    click(page, 1074);
    const std::string nameless = "*ModuleHook !labellsboxhook \"Home\" \"10r\" \"5r\" \"n.bmp\" \"h.png\" \"p.png\" # "
                                 "\"in.wav\" \"out.wav\" [!Left][!Right][!Middle]\r\n";
    const std::string expected = "; mine\r\n" + hooked + renamed + "*typed\r\n" + plain + nameless;
    QCOMPARE(page.settings().shortcutList, expected);
    QCOMPARE(shownList(page, 1121), expected);
    // The inputs keep their values; the marks never reach the caption or the position boxes.
    QCOMPARE(textOf(page, 1073), QString("Home"));
    QCOMPARE(textOf(page, 1003), QString("10"));
    QCOMPARE(textOf(page, 1004), QString("5"));
}

QTEST_MAIN(RegionsShortcutsPagesTest)
#include "regions_shortcuts_pages_test.moc"
