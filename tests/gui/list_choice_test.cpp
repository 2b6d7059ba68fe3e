// The list that "Load..." offers: with tens of thousands of entries that all begin alike, the
// filter box narrows it to the entries holding the typed text (a name, a kind, a line number),
// chooses the first of them, and Enter takes it. The dialog is shown, never run modally.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "widgets/ListChoiceDialog.h"

using namespace corvid;

namespace {

// Entries as "Load..." lists them for a large theme: 32,450 labels named "Label0" and on, four
// blocks of six lines each, and among them a few that stand out.
QStringList manyEntries() {
    QStringList entries;
    int line = 1;
    for (int n = 0; n < 32450; ++n, line += 6)
        entries << QStringLiteral("Label \"Label%1\", lines %2 to %3").arg(n).arg(line).arg(line + 5);
    entries.insert(20000, QStringLiteral("Label \"Weather\", lines 900001 to 900040"));
    entries.insert(25000, QStringLiteral("Taskbar \"Dock\", lines 900041 to 900090"));
    entries.insert(30000, QStringLiteral("Taskbar without a name, lines 900091 to 900120"));
    entries.insert(31000, QStringLiteral("Label \"weatherStation\", lines 900121 to 900160"));
    return entries;
}

} // namespace

class ListChoiceTest : public QObject {
    Q_OBJECT

    QStringList entries = manyEntries();
    std::unique_ptr<ListChoiceDialog> dialog;

    QLineEdit* filterBox() const { return dialog->findChild<QLineEdit*>(QString::number(ListChoiceDialog::kFilter)); }
    QListView* list() const { return dialog->findChild<QListView*>(QString::number(ListChoiceDialog::kList)); }
    // How many entries the list shows now.
    int shownCount() const { return list()->model()->rowCount(); }
    QPushButton* ok() const { return dialog->findChild<QPushButton*>(QStringLiteral("1")); }
    QString chosenEntry() const { return dialog->chosen() < 0 ? QString() : entries[dialog->chosen()]; }

private slots:
    void init() {
        dialog = std::make_unique<ListChoiceDialog>(QStringLiteral("Load Label Or Taskbar"),
                                                    QStringLiteral("Labels and taskbars in \"big.rc\"."), entries);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup() { dialog.reset(); }

    // Opened: every entry, the first chosen, the cursor in the filter box.
    void opensWithEveryEntry() {
        QCOMPARE(shownCount(), entries.size());
        QCOMPARE(dialog->chosen(), 0);
        QCOMPARE(QApplication::focusWidget(), filterBox());
    }

    // Typed text narrows the list to the entries holding it, whatever the letter case, and the
    // first of them is chosen.
    void typingNarrowsTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a name") << "Weather"
                                << QStringList{"Label \"Weather\", lines 900001 to 900040",
                                               "Label \"weatherStation\", lines 900121 to 900160"};
        QTest::newRow("a name in other letter case")
            << "WEATHERS" << QStringList{"Label \"weatherStation\", lines 900121 to 900160"};
        QTest::newRow("a kind") << "taskbar"
                                << QStringList{"Taskbar \"Dock\", lines 900041 to 900090",
                                               "Taskbar without a name, lines 900091 to 900120"};
        QTest::newRow("a line number") << "900041" << QStringList{"Taskbar \"Dock\", lines 900041 to 900090"};
        QTest::newRow("the whole entry") << "Label \"Label31999\", lines 191995 to 192000"
                                         << QStringList{"Label \"Label31999\", lines 191995 to 192000"};
        QTest::newRow("nothing holds it") << "Clock" << QStringList{};
    }
    void typingNarrowsTheList() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QTest::keyClicks(filterBox(), typed);
        QStringList listed;
        for (int row = 0; row < shownCount(); ++row)
            listed << list()->model()->index(row, 0).data().toString();
        QCOMPARE(listed, shown);
        QCOMPARE(chosenEntry(), shown.value(0));
        QCOMPARE(ok()->isEnabled(), !shown.isEmpty());
    }

    // Narrowed by a name: Down moves to the next match, Enter takes the chosen entry.
    void enterTakesTheChosenMatch() {
        QTest::keyClicks(filterBox(), QStringLiteral("weather"));
        QTest::keyClick(filterBox(), Qt::Key_Down);
        QCOMPARE(chosenEntry(), QStringLiteral("Label \"weatherStation\", lines 900121 to 900160"));
        QTest::keyClick(filterBox(), Qt::Key_Up);
        QTest::keyClick(filterBox(), Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->chosen(), 20000);
    }

    // A filter nothing holds leaves nothing to take: Enter does not close the list. Emptied, the
    // filter shows every entry again, the first chosen.
    void emptiedFilterShowsEveryEntry() {
        QTest::keyClicks(filterBox(), QStringLiteral("Clock"));
        QTest::keyClick(filterBox(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->chosen(), -1);
        filterBox()->clear();
        QCOMPARE(shownCount(), entries.size());
        QCOMPARE(dialog->chosen(), 0);
        QVERIFY(ok()->isEnabled());
    }

    // Escape cancels, whatever the filter holds.
    void escapeCancels() {
        QTest::keyClicks(filterBox(), QStringLiteral("Dock"));
        QTest::keyClick(filterBox(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(ListChoiceTest)
#include "list_choice_test.moc"
