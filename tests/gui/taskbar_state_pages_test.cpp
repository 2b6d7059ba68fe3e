// The Button, Font Settings and Icon Settings pages of the taskbar tab set, driven through their
// controls as a user would: the one-for-all box, the use boxes, the "Modify" radios with their four
// stacked sets, typing, and the choosers answered by the scripted dialog service. Each page is
// described below from its table of controls; most cases run on all three pages.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>

#include "support/BindingCheck.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "taskbar/TaskbarSettingsWriter.h"

using namespace corvid;
using namespace corvid::test;

namespace {

// The order is the column order of Four and the order stateIndex counts in: the tests append in
// this order and read back by stateIndex, so both must change together.
constexpr std::array<TaskbarState, 4> kStates = {TaskbarState::Normal, TaskbarState::Active, TaskbarState::Minimized,
                                                 TaskbarState::Flashing};

// The four control numbers of one control of the sets: Normal (all), Active, Minimized, Flashing.
using Four = std::array<int, 4>;

// A page as its table gives it.
struct PageTable {
    // Number of the one-for-all check box. While it is ticked, the use boxes and the "Modify"
    // radios below are disabled.
    int oneForAll;
    // Numbers of the "Use ..." boxes, indexed by stateIndex. Entry i switches the radio at
    // modify[i] on and off.
    Four use;
    // Numbers of the "Modify ..." radios, indexed by stateIndex. The selected radio decides which
    // of the four stacked sets is shown.
    Four modify;
    int groupBox;
    QString oneForAllCaption;
    QStringList useCaptions;
    // Entry 0 is for one-for-all with the Normal radio selected. Otherwise the caption of a state
    // is at stateIndex + 1, so Minimized, index 2, takes entry 3.
    QStringList groupCaptions; // all buttons, then Normal, Active, Minimized, Flashing
    // The first number of a row does double duty: it is the control of the Normal set and also the
    // role passed to setControl, which answers with the number for the wanted state.
    QList<Four> sets;          // every control of a set, in the table's order
    bool clearsUseNormal;      // ticking one-for-all again clears "Use Normal"
};

// Control numbers are unique within one page but not across pages: 1263 is the image box here and
// the right border box on the font page. A number must therefore be looked up on the page its
// table belongs to.
const PageTable kButton{
    1266,
    {1267, 1268, 1269, 1270},
    {1271, 1272, 1273, 1274},
    1275,
    "Use One Image For All Buttons",
    {"Use Normal Button", "Use Active Button", "Use Minimized Button", "Use Flashing Button"},
    {"Current Modification: All Task Buttons", "Current Modification: Normal Task Buttons",
     "Current Modification: Active Task Buttons", "Current Modification: Minimized Task Buttons",
     "Current Modification: Flashing Task Buttons"},
    {{1221, 1226, 1227, 1228},
     {1263, 1265, 1284, 1285},
     {1264, 1276, 1281, 1282},
     {1222, 1229, 1230, 1231},
     {1223, 1232, 1233, 1234},
     {1224, 1235, 1236, 1237},
     {1225, 1238, 1239, 1240},
     {1217, 1241, 1242, 1243},
     {1218, 1244, 1245, 1246},
     {1219, 1247, 1248, 1249},
     {1297, 1298, 1299, 1300},
     {1220, 1250, 1251, 1252}},
    false,
};

// The numbers of a row follow no fixed step, as in {1267, 1285, 1286, 1342}, so the other states
// cannot be computed from the first number and each one is written out.
const PageTable kFont{
    1287,
    {1288, 1289, 1290, 1291},
    {1292, 1293, 1294, 1295},
    1296,
    "Use One Font For All Buttons",
    {"Use Normal Font", "Use Active Font", "Use Minimized Font", "Use Flashing Font"},
    {"Current Settings: All Taskbutton Font", "Current Settings: Normal Taskbutton Font",
     "Current Settings: Active Taskbutton Font", "Current Settings: Minimized Taskbutton Font",
     "Current Settings: Flashing Taskbutton Font"},
    {{1262, 1270, 1271, 1272},
     {1264, 1273, 1274, 1275},
     {1263, 1276, 1277, 1278},
     {1265, 1279, 1280, 1281},
     {1307, 1312, 1313, 1314},
     {1309, 1315, 1316, 1317},
     {1308, 1318, 1319, 1320},
     {1303, 1321, 1322, 1323},
     {1304, 1324, 1325, 1326},
     {1305, 1327, 1328, 1329},
     {1306, 1330, 1331, 1332},
     {1301, 1333, 1334, 1335},
     {1310, 1336, 1337, 1338},
     {1311, 1339, 1340, 1341},
     {1266, 1282, 1283, 1284},
     {1267, 1285, 1286, 1342},
     {1268, 1343, 1344, 1345},
     {1269, 1346, 1347, 1348},
     {1302, 1349, 1350, 1351}},
    true,
};

// The last row stands apart from the run of the others: 1285 lies between the last radio, 1284,
// and the group box, 1286, and its other states jump from 1291 to 1294.
const PageTable kIcon{
    1276,
    {1277, 1278, 1279, 1280},
    {1281, 1282, 1283, 1284},
    1286,
    "Use One Icon For All Buttons",
    {"Use Normal Icon", "Use Active Icon", "Use Minimized Icon", "Use Flashing Icon"},
    {"Current Settings: All Taskbutton Icons", "Current Settings: Normal Taskbutton Icons",
     "Current Settings: Active Taskbutton Icons", "Current Settings: Minimized Taskbutton Icons",
     "Current Settings: Flashing Taskbutton Icons"},
    {{1243, 1249, 1250, 1251},
     {1244, 1252, 1253, 1254},
     {1245, 1255, 1256, 1257},
     {1246, 1258, 1259, 1260},
     {1247, 1261, 1262, 1263},
     {1248, 1264, 1265, 1266},
     {1285, 1291, 1294, 1295}},
    true,
};

// The one-for-all flag of each per-state record.
int oneForAllOf(const TaskbarButtonImageSettings& s) {
    // The flag has a different name in each record type. These overloads let one generic test body
    // ask for it on whichever page it is given.
    return s.oneImageForAll;
}
int oneForAllOf(const TaskbarFontSettings& s) {
    return s.oneFontForAll;
}
int oneForAllOf(const TaskbarIconSettings& s) {
    return s.oneIconForAll;
}

// The use flags of a per-state record, in state order.
template <typename Record> Four useFlags(const Record& s) {
    // The result is indexed like the use boxes of the table, so a test can compare the whole
    // record at once with, say, {1, 0, 0, 0}, or pick one flag by stateIndex.
    return {s.useNormal, s.useActive, s.useMinimized, s.useFlashing};
}

// Runs `test` with the page named ("Button", "Font", "Icon"), made, opened and shown, and its table.
template <typename Test> void withPage(const QString& name, Test test) {
    // The smart pointer is taken by value, so the page is destroyed when run returns, and a test
    // must not keep a reference to the page or its controls. As run is generic, a generic test
    // body is compiled for all three page types and has to be valid for each, even where a row
    // uses one of them.
    auto run = [&](auto page, const PageTable& table) {
        page->show();
        test(*page, table);
    };
    // A name other than "Button" or "Font" opens the icon page, so the data rows have to spell
    // these names exactly.
    if (name == "Button")
        run(openPage<TaskbarButtonPage>(), kButton);
    else if (name == "Font")
        run(openPage<TaskbarFontPage>(), kFont);
    else
        run(openPage<TaskbarIconPage>(), kIcon);
}

// Kept apart from addPageRows so that tests with further columns can start from the same first
// column and add rows of their own.
void addPageColumn() {
    QTest::addColumn<QString>("page");
}

void addPageRows() {
    addPageColumn();
    for (const char* page : {"Button", "Font", "Icon"})
        QTest::newRow(page) << QString(page);
}

QString groupTitle(const QWidget& page, const PageTable& table) {
    return find<QGroupBox>(page, table.groupBox)->title();
}

// Every control of the sets that is hidden, as "number hidden", or shown.
QStringList setVisibility(const QWidget& page, const PageTable& table) {
    // The test reads isHidden, the widget's own hidden flag, and not isVisible, which would also
    // depend on the parents and the window being shown. Row order, then state order, must match
    // visibilityShowing, since the two lists are compared entry by entry; a mismatch then names
    // the control, such as "1226 hidden".
    QStringList shown;
    for (const Four& control : table.sets)
        for (int id : control)
            shown << QStringLiteral("%1 %2").arg(id).arg(find(page, id)->isHidden() ? "hidden" : "shown");
    return shown;
}

// The same, as it must be while the set of `state` is shown.
QStringList visibilityShowing(const PageTable& table, TaskbarState state) {
    // For the button page and Active, the first row gives "1221 hidden", "1226 shown", "1227
    // hidden", "1228 hidden": exactly one control of each row is expected to show.
    QStringList shown;
    for (const Four& control : table.sets)
        for (TaskbarState each : kStates)
            shown << QStringLiteral("%1 %2").arg(control[stateIndex(each)]).arg(each == state ? "shown" : "hidden");
    return shown;
}

// The user makes the set of `state` editable and shows it: one-for-all off, its use box ticked,
// its "Modify" radio chosen.
void showSet(QWidget& page, const PageTable& table, TaskbarState state) {
    // One-for-all has to go off first, because the use boxes are disabled while it is on. A click
    // toggles, so each box is looked at before it is clicked. Use this before one-for-all has been
    // put back on: after that a use box can still be ticked while its radio is disabled, and the
    // click that would enable the radio is skipped.
    if (checked(page, table.oneForAll)) click(page, table.oneForAll);
    const std::size_t index = stateIndex(state);
    // For Normal this is usually skipped, since switching one-for-all off has just ticked "Use
    // Normal". Boxes ticked by earlier calls stay ticked, so the use flags add up over several
    // calls.
    if (!checked(page, table.use[index])) click(page, table.use[index]);
    click(page, table.modify[index]);
    QVERIFY(checked(page, table.modify[index]));
}

TaskbarState stateNamed(const QString& name) {
    // The text is compared with an explicit length, so the key text need not end in a zero byte.
    for (TaskbarState state : kStates)
        if (name == QLatin1String(stateKeyText(state).data(), qsizetype(stateKeyText(state).size()))) return state;
    // qFatal does not return, so a misspelt state in a data row ends the run here and no value is
    // needed after it.
    qFatal("no state %s", qPrintable(name));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as test functions. A slot
// named X_data fills the rows for X, and X then runs once for each row, so the two names must stay
// in step. The class holds no state: each test opens its own pages.
class TaskbarStatePagesTest : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreSound();
    void pagesOpenWithTheNormalSetAlone_data() { addPageRows(); }
    void pagesOpenWithTheNormalSetAlone();
    void setsAreStackedAlike_data() { addPageRows(); }
    void setsAreStackedAlike();
    void rolesNameTheirControlsInEverySet();

    void oneForAllOffAndOn_data() { addPageRows(); }
    void oneForAllOffAndOn();
    void useBoxesSwitchTheirRadioOnly_data();
    void useBoxesSwitchTheirRadioOnly();
    void modifyRadiosShowTheirSet_data();
    void modifyRadiosShowTheirSet();
    void arrowKeysMoveBetweenRadios();
    void radioStaysWhenItsStateIsDropped_data() { addPageRows(); }
    void radioStaysWhenItsStateIsDropped();
    void valuesInAHiddenSetSurvive_data();
    void valuesInAHiddenSetSurvive();
    void droppedStateIsNoLongerWritten();

    void boxesFilterAndLimitTyping_data();
    void boxesFilterAndLimitTyping();
    void colourButtonsFillTheirSet_data();
    void colourButtonsFillTheirSet();
    void imageButtonsStoreTheFileName_data();
    void imageButtonsStoreTheFileName();
    void fontButtonsFillTheirSet_data();
    void fontButtonsFillTheirSet();
    void cancelledChoosersChangeNothing_data();
    void cancelledChoosersChangeNothing();
    void fontShadowSwitchesItsOwnSet_data();
    void fontShadowSwitchesItsOwnSet();
};

void TaskbarStatePagesTest::bindingsAreSound() {
    for (const char* name : {"Button", "Font", "Icon"}) {
        // The lambda takes the common base class, as the check needs nothing of a particular page.
        // The three pages run in a plain loop here, without data rows.
        withPage(name, [&](SettingsPage& page, const PageTable&) {
            QVERIFY(expectSoundPages({&page}));
            // The taskbar pages have a thin border.
            QVERIFY(page.findChild<QWidget*>("thinBorder"));
        });
    }
}

void TaskbarStatePagesTest::pagesOpenWithTheNormalSetAlone() {
    QFETCH(QString, page);
    withPage(page, [](auto& p, const PageTable& table) {
        // A fresh page is in one-for-all mode with its box enabled, which is the starting point
        // the other tests build on when they click that box to switch the mode off.
        QVERIFY(checked(p, table.oneForAll));
        QVERIFY(enabled(p, table.oneForAll));
        QCOMPARE(find<QCheckBox>(p, table.oneForAll)->text(), table.oneForAllCaption);
        const QStringList modifyCaptions{"Modify Normal", "Modify Active", "Modify Minimized", "Modify Flashing"};
        for (TaskbarState state : kStates) {
            const std::size_t index = stateIndex(state);
            QCOMPARE(find<QCheckBox>(p, table.use[index])->text(), table.useCaptions[int(index)]);
            QCOMPARE(find<QRadioButton>(p, table.modify[index])->text(), modifyCaptions[int(index)]);
            QVERIFY(!checked(p, table.use[index]));
            // The Normal radio is selected from the start although it is disabled, as the next
            // check shows; that is why the Normal set can be edited without choosing it first.
            QCOMPARE(checked(p, table.modify[index]), state == TaskbarState::Normal);
        }
        expectEnabled(p, IdList(table.use.begin(), table.use.end()) + IdList(table.modify.begin(), table.modify.end()),
                      false, "at start");
        QCOMPARE(groupTitle(p, table), table.groupCaptions[0]);
        // Only the normal set shows; no control of another set shows through.
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Normal));
        QVERIFY(checked(p, table.modify[stateIndex(TaskbarState::Normal)]));
        // Every set control stands inside the group box.
        const QRect frame = find(p, table.groupBox)->geometry();
        // Checking the Normal control of each row is enough, as setsAreStackedAlike finds the
        // other three at the same place. geometry() is given in the parent's coordinates, so the
        // comparison has meaning only while the group box and the controls share one parent.
        for (const Four& control : table.sets)
            QVERIFY2(frame.contains(find(p, control[0])->geometry()), qPrintable(QString::number(control[0])));
    });
}

void TaskbarStatePagesTest::setsAreStackedAlike() {
    QFETCH(QString, page);
    withPage(page, [](auto& p, const PageTable& table) {
        for (const Four& control : table.sets) {
            const QWidget* normal = find(p, control[0]);
            for (int id : control) {
                const QWidget* other = find(p, id);
                const QString what = QStringLiteral("%1 against %2").arg(id).arg(control[0]);
                // This comes first for a reason: a mismatch leaves the lambda, so further down the
                // casts of the other control to the type found for the normal one cannot give
                // null.
                QVERIFY2(other->metaObject() == normal->metaObject(), qPrintable(what));
                QVERIFY2(other->geometry() == normal->geometry(), qPrintable(what));
                // The sets must also start equally enabled. On the font page this covers the
                // shadow controls, which start disabled in each of the four sets.
                QVERIFY2(other->isEnabled() == normal->isEnabled(), qPrintable(what));
                if (auto* edit = qobject_cast<const QLineEdit*>(normal)) {
                    QVERIFY2(qobject_cast<const QLineEdit*>(other)->alignment() == edit->alignment(), qPrintable(what));
                }
                if (auto* button = qobject_cast<const QAbstractButton*>(normal))
                    QVERIFY2(qobject_cast<const QAbstractButton*>(other)->text() == button->text(), qPrintable(what));
                if (auto* combo = qobject_cast<const QComboBox*>(normal)) {
                    const auto* otherCombo = qobject_cast<const QComboBox*>(other);
                    // The counts are compared before the items, so equal leading items cannot hide
                    // an extra entry at the end of one list.
                    QCOMPARE(otherCombo->count(), combo->count());
                    for (int i = 0; i < combo->count(); ++i)
                        QCOMPARE(otherCombo->itemText(i), combo->itemText(i));
                }
            }
        }
    });
}

void TaskbarStatePagesTest::rolesNameTheirControlsInEverySet() {
    // A role is named by its control in the Normal (all) set.
    auto button = openPage<TaskbarButtonPage>();
    // The expected numbers are written by hand here, so the role names of the pages are checked
    // too and not just the tables. Minimized is index 2, which in the row {1297, 1298, 1299, 1300}
    // is 1299.
    QCOMPARE(button->setControl(TaskbarButtonPage::HueColorButton, TaskbarState::Minimized), 1299);
    QCOMPARE(button->setControl(TaskbarButtonPage::Image, TaskbarState::Flashing), 1285);
    auto font = openPage<TaskbarFontPage>();
    // Flashing is index 3 of the row {1267, 1285, 1286, 1342}, the one place in that row where the
    // numbers leave their run.
    QCOMPARE(font->setControl(TaskbarFontPage::FontShadowColor, TaskbarState::Flashing), 1342);
    QCOMPARE(font->setControl(TaskbarFontPage::FontShadowY, TaskbarState::Normal), 1302);
    auto icon = openPage<TaskbarIconPage>();
    QCOMPARE(icon->setControl(TaskbarIconPage::HueColorButton, TaskbarState::Active), 1291);
    for (const char* name : {"Button", "Font", "Icon"}) {
        // The loop then covers each row and state of the three tables, with the first number of a
        // row as the role. Asking for Normal must give that same number back.
        withPage(name, [](auto& p, const PageTable& table) {
            for (const Four& control : table.sets)
                for (TaskbarState state : kStates)
                    QCOMPARE(p.setControl(control[0], state), control[stateIndex(state)]);
        });
    }
}

void TaskbarStatePagesTest::oneForAllOffAndOn() {
    QFETCH(QString, page);
    withPage(page, [](auto& p, const PageTable& table) {
        // The Active, Minimized and Flashing radios. They are kept apart from modify[0] because
        // switching one-for-all off enables the Normal radio alone.
        const IdList otherRadios{table.modify[1], table.modify[2], table.modify[3]};

        // Off: "Use Normal" is ticked, the use boxes and "Modify Normal" come into use.
        click(p, table.oneForAll);
        QCOMPARE(oneForAllOf(p.settings()), 0);
        // Switching one-for-all off sets the Normal flag in the record at once, without a call to
        // updateRecord.
        QCOMPARE(useFlags(p.settings()), (Four{1, 0, 0, 0}));
        QVERIFY(checked(p, table.use[0]));
        expectEnabled(p, IdList(table.use.begin(), table.use.end()) + IdList{table.modify[0]}, true, "one-for-all off");
        expectEnabled(p, otherRadios, false, "one-for-all off");
        // The Normal set was shown before and is still shown; just the caption changes, from entry
        // 0 for all buttons to entry 1 for the Normal ones.
        QCOMPARE(groupTitle(p, table), table.groupCaptions[1]);
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Normal));

        // The user ticks Active and Flashing as well; their radios come into use.
        click(p, table.use[1]);
        click(p, table.use[3]);
        expectEnabled(p, {table.modify[1], table.modify[3]}, true, "use boxes ticked");

        // On again: all eight out of use; "Use Normal" cleared or kept as the page does it; the
        // other use flags keep their ticks.
        click(p, table.oneForAll);
        QCOMPARE(oneForAllOf(p.settings()), 1);
        expectEnabled(p, IdList(table.use.begin(), table.use.end()) + IdList(table.modify.begin(), table.modify.end()),
                      false, "one-for-all on again");
        // After Active and Flashing were ticked, the button page keeps {1, 1, 0, 1}, while the
        // font and icon pages clear the first flag and give {0, 1, 0, 1}.
        QCOMPARE(useFlags(p.settings()), (Four{table.clearsUseNormal ? 0 : 1, 1, 0, 1}));
        QCOMPARE(checked(p, table.use[0]), !table.clearsUseNormal);
        QCOMPARE(groupTitle(p, table), table.groupCaptions[0]);

        // Off once more: only the use boxes and "Modify Normal" come back; the other radios keep
        // their state until their use box is clicked.
        click(p, table.oneForAll);
        expectEnabled(p, IdList(table.use.begin(), table.use.end()) + IdList{table.modify[0]}, true, "off again");
        expectEnabled(p, otherRadios, false, "off again");
        // The Normal flag is set again on the pages that had cleared it, so the three pages agree
        // once more. Active and Flashing are still ticked here although their radios are disabled:
        // the tick and the enabled radio are separate things after a round trip.
        QCOMPARE(useFlags(p.settings()), (Four{1, 1, 0, 1}));
    });
}

void TaskbarStatePagesTest::useBoxesSwitchTheirRadioOnly_data() {
    addPageColumn();
    QTest::addColumn<QString>("state");
    // Three pages times four states give twelve rows, named like "Button Normal".
    // modifyRadiosShowTheirSet uses the same rows.
    for (const char* page : {"Button", "Font", "Icon"})
        for (const char* state : {"Normal", "Active", "Minimized", "Flashing"})
            QTest::addRow("%s %s", page, state) << QString(page) << QString(state);
}

void TaskbarStatePagesTest::useBoxesSwitchTheirRadioOnly() {
    QFETCH(QString, page);
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    withPage(page, [&](auto& p, const PageTable& table) {
        const std::size_t index = stateIndex(target);
        // The use boxes react only with one-for-all off. This click also ticks "Use Normal", which
        // is why Normal starts the loop below from the ticked side.
        click(p, table.oneForAll);
        const QStringList visibility = setVisibility(p, table);
        const bool startsTicked = target == TaskbarState::Normal;
        // Two clicks take the box away from its starting value and back: unticked, then ticked for
        // Normal; ticked, then unticked for the others. Among the radios not under test, Normal
        // alone is expected to be enabled, as its box was ticked by the mode switch and the rest
        // were never touched.
        for (bool ticked : {!startsTicked, startsTicked}) {
            click(p, table.use[index]);
            QCOMPARE(checked(p, table.use[index]), ticked);
            QCOMPARE(useFlags(p.settings())[index], ticked ? 1 : 0);
            QCOMPARE(enabled(p, table.modify[index]), ticked);
            // The other radios and the set shown do not change.
            for (TaskbarState other : kStates)
                if (other != target)
                    QCOMPARE(enabled(p, table.modify[stateIndex(other)]), other == TaskbarState::Normal);
            QCOMPARE(setVisibility(p, table), visibility);
        }
    });
}

void TaskbarStatePagesTest::modifyRadiosShowTheirSet_data() {
    useBoxesSwitchTheirRadioOnly_data();
}

void TaskbarStatePagesTest::modifyRadiosShowTheirSet() {
    QFETCH(QString, page);
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    withPage(page, [&](auto& p, const PageTable& table) {
        // Another state's set is shown first, so that every target replaces one.
        const TaskbarState before = target == TaskbarState::Active ? TaskbarState::Flashing : TaskbarState::Active;
        showSet(p, table, before);
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, before));

        showSet(p, table, target);
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, target));
        QVERIFY(checked(p, table.modify[stateIndex(target)]));
        QCOMPARE(groupTitle(p, table), table.groupCaptions[int(stateIndex(target)) + 1]);
        for (TaskbarState other : kStates)
            QCOMPARE(checked(p, table.modify[stateIndex(other)]), other == target);
        // The record holds only the use flags ticked on the way.
        Four flags{1, 0, 0, 0};
        // The flags of both visits add up. Minimized reached by way of Active gives {1, 1, 1, 0},
        // Active by way of Flashing gives {1, 1, 0, 1}, and Normal by way of Active gives {1, 1,
        // 0, 0}.
        flags[stateIndex(before)] = 1;
        flags[stateIndex(target)] = 1;
        QCOMPARE(useFlags(p.settings()), flags);

        // Back to the normal set: every other set is hidden again.
        click(p, table.modify[0]);
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Normal));
        QCOMPARE(groupTitle(p, table), table.groupCaptions[1]);
    });
}

void TaskbarStatePagesTest::arrowKeysMoveBetweenRadios() {
    auto page = openPage<TaskbarFontPage>();
    page->show();
    // Keyboard focus needs a window that is on screen and active, so the test waits for it to be
    // exposed before it activates the window and sets the focus.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->activateWindow();
    click(*page, kFont.oneForAll);
    // Ticking Active leaves two radios enabled, Normal and Active, so each arrow key has one other
    // radio to go to.
    click(*page, kFont.use[1]);
    auto* normal = find<QRadioButton>(*page, kFont.modify[0]);
    normal->setFocus();
    // The arrow key has to select the neighbouring radio and show its set as well, just as a click
    // does.
    QTest::keyClick(normal, Qt::Key_Down);
    QVERIFY(checked(*page, kFont.modify[1]));
    QCOMPARE(setVisibility(*page, kFont), visibilityShowing(kFont, TaskbarState::Active));
    QTest::keyClick(find<QRadioButton>(*page, kFont.modify[1]), Qt::Key_Up);
    QCOMPARE(setVisibility(*page, kFont), visibilityShowing(kFont, TaskbarState::Normal));
}

void TaskbarStatePagesTest::radioStaysWhenItsStateIsDropped() {
    QFETCH(QString, page);
    withPage(page, [](auto& p, const PageTable& table) {
        showSet(p, table, TaskbarState::Active);
        // The use box unticked and ticked again: the radio goes out of use and back; the active set
        // stays shown throughout.
        click(p, table.use[1]);
        // Disabling the radio does not unselect it, so the choice of set survives while the state
        // is not in use.
        QVERIFY(!enabled(p, table.modify[1]));
        QVERIFY(checked(p, table.modify[1]));
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Active));
        click(p, table.use[1]);
        QVERIFY(enabled(p, table.modify[1]));
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Active));
        // One set for all again: the radio stays selected and its set shown, under its own caption.
        click(p, table.oneForAll);
        QVERIFY(checked(p, table.modify[1]));
        QCOMPARE(setVisibility(p, table), visibilityShowing(table, TaskbarState::Active));
        // The caption follows the selected radio even with one-for-all on: Active gives entry 2.
        // Entry 0, for all buttons, belongs to one-for-all with the Normal radio selected, as
        // oneForAllOffAndOn checks.
        QCOMPARE(groupTitle(p, table), table.groupCaptions[2]);
    });
}

void TaskbarStatePagesTest::valuesInAHiddenSetSurvive_data() {
    addPageColumn();
    QTest::addColumn<int>("box"); // an edit box of the Normal set, naming its role
    QTest::newRow("Button hue intensity") << "Button" << 1218;
    QTest::newRow("Button image") << "Button" << 1263;
    QTest::newRow("Font face") << "Font" << 1303;
    // The number is the same as in the image row above, but on the font page it names another
    // control, so page and number have to be read together.
    QTest::newRow("Font right border") << "Font" << 1263;
    QTest::newRow("Icon Y") << "Icon" << 1244;
}

void TaskbarStatePagesTest::valuesInAHiddenSetSurvive() {
    QFETCH(QString, page);
    QFETCH(int, box);
    withPage(page, [&](auto& p, const PageTable& table) {
        // A different value typed into each set, each while its set is shown.
        QStringList typed;
        for (TaskbarState state : kStates) {
            showSet(p, table, state);
            // The values are "15", "26", "37" and "48" for the four states. They differ, so a
            // value landing in the wrong set is noticed, and two digits fit the filters and limits
            // of the boxes in the rows above.
            typed << QStringLiteral("%1%2").arg(int(stateIndex(state)) + 1).arg(int(stateIndex(state)) + 5);
            typeInto(p, p.setControl(box, state), typed.last());
        }
        // Switching around keeps every value, in the boxes and in the record.
        for (TaskbarState state : {TaskbarState::Minimized, TaskbarState::Normal, TaskbarState::Flashing}) {
            // Flashing was shown last, so this order makes each click a real switch: to Minimized,
            // to Normal and back to Flashing.
            click(p, table.modify[stateIndex(state)]);
            for (TaskbarState each : kStates)
                QCOMPARE(textOf(p, p.setControl(box, each)), typed[int(stateIndex(each))]);
        }
        // The order matters: updateRecord takes the boxes into the record, and updateControls
        // fills the boxes from it. The other way round, an older record could replace the typed
        // text before it was stored.
        p.updateRecord();
        p.updateControls();
        for (TaskbarState each : kStates)
            QCOMPARE(textOf(p, p.setControl(box, each)), typed[int(stateIndex(each))]);
    });
}

void TaskbarStatePagesTest::droppedStateIsNoLongerWritten() {
    // The active icon set edited, then one icon for all buttons again: the active values are kept
    // but no longer written, and "Use Normal Icon" shows unticked.
    auto page = openPage<TaskbarIconPage>();
    page->show();
    showSet(*page, kIcon, TaskbarState::Active);
    typeInto(*page, 1255, "24"); // active icon size
    // Typed text reaches the record here, so this call has to come before the settings are copied.
    page->updateRecord();
    TaskbarRecords records;
    records.icons = page->settings();
    std::string text = buildTaskbarText(records);
    // The key of a state's value carries the state's name, here Active between "Strand" and the
    // role, and the line ends with a carriage return and a line feed.
    QVERIFY(text.find("StrandActiveIconSize 24\r\n") != std::string::npos);

    click(*page, kIcon.oneForAll);
    QVERIFY(!checked(*page, kIcon.use[0]));
    // The click changes what is written and not what is stored, so the user gets the size back on
    // switching the mode off again.
    QCOMPARE(page->settings().set(TaskbarState::Active).iconSize, std::string("24"));
    // The records hold a copy of the settings, so the copy is taken again after the click; without
    // it the text would be built from the old flags.
    records.icons = page->settings();
    text = buildTaskbarText(records);
    // The search covers the whole text, so the other records, left at their defaults, must not
    // write a key with this word either.
    QVERIFY(text.find("Active") == std::string::npos);
    // The Normal set is still written, under keys without a state name, and serves the buttons in
    // common.
    QVERIFY(text.find("StrandIconX 0\r\nStrandIconY 0\r\n") != std::string::npos);
}

void TaskbarStatePagesTest::boxesFilterAndLimitTyping_data() {
    addPageColumn();
    QTest::addColumn<int>("box"); // the Normal set's box, naming its role
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Button image name, as typed") << "Button" << 1263 << "Active"
                                                 << "My bg.png"
                                                 << "My bg.png";
    // The box is named by its Normal number and the test asks setControl for the state's own: 1222
    // for Flashing becomes 1231. The two letters are dropped and the seven digits stay, so this
    // box shows no limit at that length.
    QTest::newRow("Button left edge, digits only") << "Button" << 1222 << "Flashing"
                                                   << "x12y34567"
                                                   << "1234567";
    // The letter is dropped before the limit counts: 1, 2 and 3 fill the box, and 4 and 5 are
    // refused.
    QTest::newRow("Button hue intensity, three digits") << "Button" << 1218 << "Normal"
                                                        << "12a345"
                                                        << "123";
    QTest::newRow("Button hue colour, six capitals") << "Button" << 1219 << "Minimized"
                                                     << "ab12cd9"
                                                     << "AB12CD";
    QTest::newRow("Button alpha blend, three digits") << "Button" << 1220 << "Active"
                                                      << "2000"
                                                      << "200";
    QTest::newRow("Font colour, six in the normal set") << "Font" << 1305 << "Normal"
                                                        << "abcdef12"
                                                        << "ABCDEF";
    // The limit of six holds in the Normal set and not in this one, where the same eight
    // characters stay, in capitals. The sets cannot be given one common limit without changing
    // this.
    QTest::newRow("Font colour, no limit in the active set") << "Font" << 1305 << "Active"
                                                             << "abcdef12"
                                                             << "ABCDEF12";
    QTest::newRow("Font top border, digits only") << "Font" << 1264 << "Minimized"
                                                  << "-3"
                                                  << "3";
    QTest::newRow("Font height, as typed") << "Font" << 1301 << "Flashing"
                                           << "1a"
                                           << "1a";
    // A minus sign is accepted here, while the border box of the font page above drops it and
    // turns "-3" into "3".
    QTest::newRow("Icon X, as typed") << "Icon" << 1243 << "Normal"
                                      << "-5"
                                      << "-5";
    QTest::newRow("Icon size, two characters") << "Icon" << 1245 << "Minimized"
                                               << "123"
                                               << "12";
    QTest::newRow("Icon saturation, three digits") << "Icon" << 1246 << "Flashing"
                                                   << "25x55"
                                                   << "255";
    QTest::newRow("Icon hue colour, six capitals") << "Icon" << 1248 << "Active"
                                                   << "ffffff0"
                                                   << "FFFFFF";
}

void TaskbarStatePagesTest::boxesFilterAndLimitTyping() {
    QFETCH(QString, page);
    QFETCH(int, box);
    QFETCH(QString, state);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const TaskbarState target = stateNamed(state);
    withPage(page, [&](auto& p, const PageTable& table) {
        // The Normal set is shown from the start, so its rows run with one-for-all still on; the
        // rows of the other states run with it off.
        if (target != TaskbarState::Normal) showSet(p, table, target);
        typeInto(p, p.setControl(box, target), typed);
        QCOMPARE(textOf(p, p.setControl(box, target)), shown);
    });
}

void TaskbarStatePagesTest::colourButtonsFillTheirSet_data() {
    addPageColumn();
    QTest::addColumn<int>("button"); // the Normal set's button, naming its role
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("shown");

    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    // Two components below sixteen check the padding: 10 must give "0A" and 0 must give "00", so
    // the whole reads "0A00FF" and not "A0FF".
    const QColor small(10, 0, 255);
    for (const char* state : {"Normal", "Active", "Minimized", "Flashing"}) {
        QTest::addRow("Button hue, %s", state) << "Button" << 1297 << 1219 << state << red << "FF0000";
        QTest::addRow("Font colour, %s", state) << "Font" << 1306 << 1305 << state << small << "0A00FF";
        QTest::addRow("Font shadow colour, %s", state) << "Font" << 1268 << 1267 << state << red << "FF0000";
        QTest::addRow("Icon hue, %s", state) << "Icon" << 1285 << 1248 << state << white << "FFFFFF";
    }
}

void TaskbarStatePagesTest::colourButtonsFillTheirSet() {
    QFETCH(QString, page);
    QFETCH(int, button);
    QFETCH(int, box);
    QFETCH(QString, state);
    QFETCH(QColor, color);
    QFETCH(QString, shown);
    const TaskbarState target = stateNamed(state);
    // The service is declared before the installer, so it is destroyed after it and the
    // installer's reference stays valid. The page is opened and destroyed within withPage, while
    // both still exist.
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    withPage(page, [&](auto& p, const PageTable& table) {
        if (target != TaskbarState::Normal) showSet(p, table, target);
        // The font shadow colour button is disabled until the shadow box of its own set is ticked.
        // 1268 occurs as a button in the font rows alone, so the other pages do not come this way.
        if (button == 1268) click(p, p.setControl(TaskbarFontPage::FontShadow, target));
        QStringList boxes;
        for (TaskbarState each : kStates)
            boxes << textOf(p, p.setControl(box, each));
        // The expected list is the state before the click with a single entry replaced, so a
        // colour written into another set's box fails the comparison too.
        boxes[int(stateIndex(target))] = shown;

        // The answer is queued before the click, because the click itself opens the chooser and
        // needs the answer at hand.
        service.queueColor(color);
        click(p, p.setControl(button, target));
        QStringList after;
        for (TaskbarState each : kStates)
            after << textOf(p, p.setControl(box, each));
        QCOMPARE(after, boxes);
        // The box hands the capitals to the record at the next refresh.
        p.updateRecord();
        p.updateControls();
        QCOMPARE(textOf(p, p.setControl(box, target)), shown);
    });
    // One chooser must have been asked for, so a click that opened a second one would be noticed
    // here.
    QCOMPARE(service.shown().size(), 1);
    QVERIFY(service.verify());
}

void TaskbarStatePagesTest::imageButtonsStoreTheFileName_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"Normal", "Active", "Minimized", "Flashing"})
        QTest::newRow(state) << QString(state);
}

void TaskbarStatePagesTest::imageButtonsStoreTheFileName() {
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    auto page = openPage<TaskbarButtonPage>();
    page->show();
    if (target != TaskbarState::Normal) showSet(*page, kButton, target);
    // The path has folders in front and a space in the name: the folders must go and the space
    // must stay, leaving "task bar.png".
    service.queueFile("/home/theme/images/task bar.png");
    click(*page, page->setControl(TaskbarButtonPage::ImageButton, target));
    QCOMPARE(textOf(*page, page->setControl(TaskbarButtonPage::Image, target)), QString("task bar.png"));
    // The name is in the record right after the click, with no call to updateRecord in between.
    QCOMPARE(page->settings().set(target).image, std::string("task bar.png"));
    for (TaskbarState other : kStates)
        if (other != target) QCOMPARE(page->settings().set(other).image, std::string());
    QCOMPARE(service.shown().size(), 1);
    // The filter text is a chain of description and pattern pairs parted by bars, closed by two
    // bars, and is compared exactly as the page hands it over.
    QCOMPARE(service.shown()[0].text,
             QString("BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||"));
    QVERIFY(service.shown()[0].mustExist);
    QVERIFY(service.verify());
}

void TaskbarStatePagesTest::fontButtonsFillTheirSet_data() {
    imageButtonsStoreTheFileName_data();
}

void TaskbarStatePagesTest::fontButtonsFillTheirSet() {
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    using P = TaskbarFontPage;
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    auto page = openPage<TaskbarFontPage>();
    page->show();
    if (target != TaskbarState::Normal) showSet(*page, kFont, target);
    // Without this tick the check for a cleared underline box would pass even if the answer never
    // touched that box.
    click(*page, page->setControl(P::FontUnderline, target)); // the chooser's answer clears it again
    FontChoice font;
    font.family = "Tahoma";
    font.color = QColor(0x12, 0x34, 0xab);
    font.weight = 700;
    // The weight reaches the page as a ticked bold box; the number itself has no box in this test.
    font.pointSizeTenths = 125;
    // The size below it in the checks comes from 125 tenths, that is 12.5 points, which the height
    // box shows as "12": the half point is dropped.
    font.italic = true;
    service.queueFont(font);
    click(*page, page->setControl(P::FontButton, target));

    QCOMPARE(textOf(*page, page->setControl(P::Font, target)), QString("Tahoma"));
    QCOMPARE(textOf(*page, page->setControl(P::FontHeight, target)), QString("12"));
    QCOMPARE(textOf(*page, page->setControl(P::FontColor, target)), QString("1234AB"));
    QVERIFY(checked(*page, page->setControl(P::FontBold, target)));
    QVERIFY(checked(*page, page->setControl(P::FontItalic, target)));
    QVERIFY(!checked(*page, page->setControl(P::FontUnderline, target)));
    // The other sets keep their defaults.
    for (TaskbarState other : kStates) {
        if (other == target) continue;
        QCOMPARE(page->settings().set(other).font, std::string("Arial"));
        QCOMPARE(page->settings().set(other).fontBold, 0);
    }
    QVERIFY(service.verify());
}

void TaskbarStatePagesTest::cancelledChoosersChangeNothing_data() {
    addPageColumn();
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("box"); // a box of the same set, typed into before the chooser
    QTest::addColumn<QString>("state");

    // The box need not belong to the button: 1225 is another box of the same set. For Active the
    // click goes to 1276 and the typing to 1238.
    QTest::newRow("Button image, active") << "Button" << 1264 << 1225 << "Active";
    QTest::newRow("Button hue colour, normal") << "Button" << 1297 << 1219 << "Normal";
    QTest::newRow("Font face, flashing") << "Font" << 1304 << 1265 << "Flashing";
    QTest::newRow("Font colour, minimized") << "Font" << 1306 << 1305 << "Minimized";
    QTest::newRow("Icon hue colour, minimized") << "Icon" << 1285 << 1248 << "Minimized";
}

void TaskbarStatePagesTest::cancelledChoosersChangeNothing() {
    QFETCH(QString, page);
    QFETCH(int, button);
    QFETCH(int, box);
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    ScriptedDialogService service;
    DialogServiceInstaller installed(service);
    withPage(page, [&](auto& p, const PageTable& table) {
        if (target != TaskbarState::Normal) showSet(p, table, target);
        // "12" passes both kinds of filter used by these boxes, digits and hexadecimal capitals,
        // and stays within their limits.
        typeInto(p, p.setControl(box, target), "12");
        // The snapshot is taken after typing, so the later comparison measures the cancelled
        // chooser alone.
        const QStringList before = pageState(p);

        service.queueCancel();
        click(p, p.setControl(button, target));
        QCOMPARE(pageState(p), before);
        // What was typed reached the record before the chooser opened and is still shown.
        p.updateControls();
        QCOMPARE(textOf(p, p.setControl(box, target)), QString("12"));
        QCOMPARE(pageState(p), before);
    });
    // This shows that the chooser did open. Without it a button that did nothing at all would pass
    // the checks for an unchanged page.
    QCOMPARE(service.shown().size(), 1);
    QVERIFY(service.verify());
}

void TaskbarStatePagesTest::fontShadowSwitchesItsOwnSet_data() {
    imageButtonsStoreTheFileName_data();
}

void TaskbarStatePagesTest::fontShadowSwitchesItsOwnSet() {
    QFETCH(QString, state);
    const TaskbarState target = stateNamed(state);
    using P = TaskbarFontPage;
    auto page = openPage<TaskbarFontPage>();
    page->show();
    if (target != TaskbarState::Normal) showSet(*page, kFont, target);
    // The shadow box itself is left out, as it is the switch for these four and must stay usable.
    const IdList shadowRoles{P::FontShadowColor, P::FontShadowColorButton, P::FontShadowX, P::FontShadowY};
    // The parameter hides the text column of the same name, so inside the lambda state is the enum
    // value passed in.
    auto shadowControls = [&](TaskbarState state) {
        IdList ids;
        for (int role : shadowRoles)
            ids << page->setControl(role, state);
        return ids;
    };
    for (TaskbarState each : kStates)
        expectEnabled(*page, shadowControls(each), false, "at start");

    // The text is typed without a call to updateRecord, so the click on the shadow box has to
    // store the boxes itself before it refreshes the page. If it did not, the height check below
    // would find the old value.
    typeInto(*page, page->setControl(P::FontHeight, target), "9"); // kept through the shadow switch
    click(*page, page->setControl(P::FontShadow, target));
    QCOMPARE(page->settings().set(target).fontShadow, 1);
    QCOMPARE(page->settings().set(target).fontHeight, std::string("9"));
    expectEnabled(*page, shadowControls(target), true, "shadow ticked");
    for (TaskbarState other : kStates)
        if (other != target) expectEnabled(*page, shadowControls(other), false, "another set's shadow ticked");

    // Values typed while enabled stay while disabled.
    typeInto(*page, page->setControl(P::FontShadowX, target), "3");
    // The second click works the same way: it stores the "3" first and then disables the box, so
    // the value is found in both the box and the record.
    click(*page, page->setControl(P::FontShadow, target));
    expectEnabled(*page, shadowControls(target), false, "shadow cleared");
    QCOMPARE(textOf(*page, page->setControl(P::FontShadowX, target)), QString("3"));
    QCOMPARE(page->settings().set(target).fontShadowX, std::string("3"));
}

// The macro supplies main and the application object that the widgets need. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TaskbarStatePagesTest)
#include "taskbar_state_pages_test.moc"
