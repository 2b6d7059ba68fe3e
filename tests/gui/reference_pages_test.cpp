// The two reference pages: their fixed texts byte for byte, and how Enter behaves in their boxes.
#include <QFrame>
#include <QPlainTextEdit>
#include <QtTest>
#include <set>
#include <string>

#include "reference/LabelReferencePage.h"
#include "reference/TaskbarReferencePage.h"
#include "reference_texts.h"
#include "support/PageDriver.h"

using namespace corvid;
using namespace corvid::test;

namespace {

// Every line of the list followed by CR LF, the last one included.
std::string withLineEnds(const char* lines) {
    std::string text;
    for (const char* c = lines; *c != '\0'; ++c) {
        if (*c == '\n') {
            text += '\r';
        }
        text += *c;
    }
    return text;
}

// Line numbers (from 1) of the lines without any character.
std::set<int> emptyLines(const std::string& text) {
    std::set<int> found;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        if (end == start) {
            found.insert(number);
        }
        start = end + 2;
        ++number;
    }
    return found;
}

int countLines(const std::string& text) {
    int lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

} // namespace

class ReferencePagesTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("empty");
        QTest::newRow("Bang Commands") << "1142" << kBangCommands << 62 << QList<int>{35, 51};
        QTest::newRow("!ParseEvars Commands") << "1143" << kParseEvars << 4 << QList<int>{};
        QTest::newRow("Shortcut Flags") << "1144" << kShortcutFlags << 6 << QList<int>{};
        QTest::newRow("Text Escape Sequences")
            << "1162" << kTextEscapes << 133 << QList<int>{54, 55, 69, 70, 92, 93, 102, 103, 117, 118};
        QTest::newRow("Strand commands") << "1307" << kStrandCommands << 17 << QList<int>{};
    }

    // Each box holds its list with CR LF after every line, the last one included, so the caret
    // can rest on an empty line below the list; the box shows exactly those lines.
    void texts() {
        QFETCH(QString, box);
        QFETCH(QString, expected);
        QFETCH(int, lines);
        QFETCH(QList<int>, empty);

        const auto labelPagePtr = test::openPage<LabelReferencePage>();
        const auto taskbarPagePtr = test::openPage<TaskbarReferencePage>();
        LabelReferencePage& labelPage = *labelPagePtr;
        TaskbarReferencePage& taskbarPage = *taskbarPagePtr;
        const std::string member = box == "1142"   ? labelPage.bangCommandsText()
                                   : box == "1143" ? labelPage.parseEvarsText()
                                   : box == "1144" ? labelPage.shortcutFlagsText()
                                   : box == "1162" ? labelPage.textEscapesText()
                                                   : taskbarPage.commandsText();
        const std::string bytes = withLineEnds(expected.toLatin1().constData());

        QCOMPARE(member, bytes);
        QCOMPARE(countLines(member), lines);
        QVERIFY(member.ends_with("\r\n"));
        QCOMPARE(emptyLines(member), std::set<int>(empty.begin(), empty.end()));

        SettingsPage& page = box == "1307" ? static_cast<SettingsPage&>(taskbarPage) : labelPage;
        auto* edit = page.control<QPlainTextEdit>(box.toInt());
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->toPlainText(), expected);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // Enter starts no new line in the label page's boxes; the taskbar page's box keeps it as a
    // line break.
    void enterInBoxes_data() {
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("breaksLine");
        QTest::newRow("Bang Commands") << false << 1142 << false;
        QTest::newRow("!ParseEvars Commands") << false << 1143 << false;
        QTest::newRow("Shortcut Flags") << false << 1144 << false;
        QTest::newRow("Text Escape Sequences") << false << 1162 << false;
        QTest::newRow("Strand commands") << true << 1307 << true;
    }

    void enterInBoxes() {
        QFETCH(bool, taskbar);
        QFETCH(int, box);
        QFETCH(bool, breaksLine);

        const auto labelPagePtr = test::openPage<LabelReferencePage>();
        const auto taskbarPagePtr = test::openPage<TaskbarReferencePage>();
        LabelReferencePage& labelPage = *labelPagePtr;
        TaskbarReferencePage& taskbarPage = *taskbarPagePtr;
        SettingsPage& page = taskbar ? static_cast<SettingsPage&>(taskbarPage) : labelPage;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* edit = page.control<QPlainTextEdit>(box);
        edit->setFocus();
        edit->moveCursor(QTextCursor::Start);
        const QString before = edit->toPlainText();

        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);

        QCOMPARE(edit->toPlainText(), breaksLine ? "\n\n" + before : before);
    }

    // The taskbar page has the thin border of the taskbar pages around its whole size; the label
    // page, like the other label pages, has none.
    void thinBorder() {
        const auto labelPage = test::openPage<LabelReferencePage>();
        const auto taskbarPage = test::openPage<TaskbarReferencePage>();
        auto* border = taskbarPage->findChild<QFrame*>("thinBorder", Qt::FindDirectChildrenOnly);
        QVERIFY(border);
        QCOMPARE(border->geometry(), QRect(QPoint(0, 0), taskbarPage->size()));
        QCOMPARE(border->frameShape(), QFrame::Box);
        QCOMPARE(border->lineWidth(), 1);
        QVERIFY(!labelPage->findChild<QFrame*>("thinBorder"));
    }
};

QTEST_MAIN(ReferencePagesTest)
#include "reference_pages_test.moc"
