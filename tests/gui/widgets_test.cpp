// The shared dialog components: templates, data exchange, pages, the tab control and the pickers.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "support/BindingCheck.h"
#include "support/ScriptedDialogService.h"
#include "widgets/AccessibleNames.h"
#include "widgets/DialogService.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/QtChoosers.h"
#include "widgets/SettingsPage.h"

using namespace corvid;
using corvid::test::checkBindings;
using corvid::test::DialogServiceInstaller;
using corvid::test::ScriptedDialogService;

namespace {

// A small page with one control of every field kind and the buttons of the pickers.
const DialogTemplate kSamplePage{
    200,
    150,
    {
        {-1, ControlKind::Static, "Name", 4, 4},
        {1006, ControlKind::Edit, "", 40, 4, 60, 12, style::RightAlign},
        {1042, ControlKind::Edit, "", 40, 20, 30, 12, style::Digits | style::Centered, 3},
        {1048, ControlKind::Edit, "", 40, 36, 30, 12, style::Uppercase | style::Centered, 6},
        {1016, ControlKind::PushButton, "Choose Hue Color", 80, 36, 60, 14},
        {1031, ControlKind::CheckBox, "Always On Top", 4, 52, 60, 10},
        {1181, ControlKind::ComboList, "", 4, 66, 60, 80, style::Sorted, 0, {"Slide", "None", "Fade"}},
        {1040, ControlKind::ComboEdit, "", 70, 66, 60, 80, style::Sorted, 0, {"top", "bottom", "center"}},
        {1123, ControlKind::Edit, "", 4, 84, 120, 30, style::Multiline | style::WantReturn | style::VScroll},
        {1124, ControlKind::Edit, "", 130, 84, 60, 30, style::Multiline | style::HScroll, 5},
        {-1, ControlKind::GroupBox, "Conf.", 2, 116, 190, 30},
        {1153, ControlKind::RadioButton, "Normal", 4, 120, 30, 10, style::GroupStart},
        {1154, ControlKind::RadioButton, "Hover", 36, 120, 30, 10},
        {1155, ControlKind::RadioButton, "Pressed", 68, 120, 30, 10},
        {1160, ControlKind::RadioButton, "Left", 100, 120, 30, 10, style::GroupStart | style::Disabled},
        {1161, ControlKind::RadioButton, "Right", 132, 120, 30, 10, style::Hidden},
        {1009, ControlKind::PushButton, "Image", 4, 134, 40, 12},
    },
};

struct SampleRecord {
    std::string name;
    std::string alpha = "255";
    std::string hueColor;
    int alwaysOnTop = 0;
    std::string overblendStyle = "none";
    std::string autoHeightMode;
    std::string regionList;
    std::string shortList;
    int conf = 0;
    int side = -1;
    // font fields
    std::string face, fontColor, height;
    int bold = 0, italic = 0, underline = 0;
};

class SamplePage : public SettingsPage {
public:
    SampleRecord record;

    SamplePage() : SettingsPage(kSamplePage) { open("SamplePage"); }

    void exchange(DataExchange& dx) override {
        dx.text(1006, record.name);
        dx.text(1042, record.alpha);
        dx.text(1048, record.hueColor);
        dx.flag(1031, record.alwaysOnTop);
        dx.choice(1181, record.overblendStyle);
        dx.choice(1040, record.autoHeightMode);
        dx.multiLine(1123, record.regionList);
        dx.multiLine(1124, record.shortList);
        dx.radio(1153, record.conf);
        dx.radio(1160, record.side);
    }
};

// A page whose bindings are wrong in every way the check knows.
class FaultyPage : public SettingsPage {
public:
    std::string text;
    int flag = 0;

    FaultyPage()
        : SettingsPage(DialogTemplate{100,
                                      60,
                                      {
                                          {1001, ControlKind::Edit, "", 0, 0, 40, 12},
                                          {1002, ControlKind::CheckBox, "a", 0, 14, 40, 10},
                                          {1003, ControlKind::Edit, "", 0, 26, 40, 12},
                                          {1004, ControlKind::ComboList, "", 0, 40, 40, 40},
                                          {1004, ControlKind::CheckBox, "twin", 50, 40, 40, 10},
                                          {1005, ControlKind::RadioButton, "x", 50, 0, 20, 10},
                                          {1006, ControlKind::RadioButton, "y", 50, 12, 20, 10},
                                          {1007, ControlKind::Edit, "", 50, 26, 40, 12},
                                          {1008, ControlKind::PushButton, "Go", 50, 50, 40, 10},
                                      }}) {
        setObjectName(QStringLiteral("FaultyPage"));
    }

    void exchange(DataExchange& dx) override {
        dx.flag(1001, flag);  // a flag bound to an edit
        dx.text(1099, text);  // no such control
        dx.text(1003, text);  // fine
        dx.text(1003, text);  // twice
        dx.radio(1006, flag); // not the first radio of its group
    }
};

// Runs `fault` in a child process and returns what it wrote (the test framework logs a fatal
// message on standard output), or an empty text when the child did not stop at the fault.
QString stderrOfAbort(const std::function<void()>& fault) {
#ifdef Q_OS_UNIX
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        // The test framework's own crash report would run in the child too; the abort is expected.
        std::signal(SIGABRT, SIG_DFL);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        fault();
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray written;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGABRT) return {};
    return QString::fromLocal8Bit(written);
#else
    // Without fork the test program runs again for just this case, and there runs `fault`.
    if (qEnvironmentVariableIsSet("CORVID_FAULT_CHILD")) {
        fault();
        std::_Exit(0);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVID_FAULT_CHILD"), QStringLiteral("1"));
    // The child's log goes to its standard output, not to the debugger.
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(QTest::currentTestFunction()) + u':' + QLatin1String(QTest::currentDataTag())});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    // A fatal message ends a Windows program at once with a status of failure (Qt raises a
    // fail-fast exception); only a child that ran `fault` to its end finishes with 0.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return {};
    return QString::fromLocal8Bit(child.readAll());
#endif
}

QLineEdit* edit(QWidget& page, int id) {
    return page.findChild<QLineEdit*>(QString::number(id));
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void templateMakesControlsByNumberInDialogUnits();
    void dialogUnitsScaleWithTheFont();
    void editStylesAsTheUserTypes();
    void editStylesWhenTheProgramSetsText();
    void choiceRule_data();
    void choiceRule();
    void editableComboKeepsWhatIsTyped();
    void sortedListsIgnoreCase();
    void multiLineHoldsCrLf();
    void pasteWithoutTextDoesNothing();
    void platformChoosersStartPlainAndHandBackTheFamily();
    void fontChooserKeysAndTypedFamily_data();
    void fontChooserKeysAndTypedFamily();
    void boxesArePairedWithTheCaptionBesideThem_data();
    void boxesArePairedWithTheCaptionBesideThem();
    void oneLineBoxesHoldNoLineBreak();
    void boxesDropNul();
    void flagsAndRadioGroups();
    void enterAndEscapeStayInsideThePage();
    void tabControlShowsOnlyTheFirstPage();
    void tabRowFitsItsControl();
    void unusableTabRefusesClickKeyAndProgram();
    void selectedTabMadeUnusableStaysSelected();
    void pickColor_data();
    void pickColor();
    void cancelledColorChangesNothing();
    void pickFont_data();
    void pickFont();
    void pickFile_data();
    void pickFile();
    void fileFilterInQtForm_data();
    void fileFilterInQtForm();
    void scriptedServiceRecordsMessagesAndQuestions();
    void bindingCheckFindsEveryFault();
    void controlFaultsStopTheProgram_data();
    void controlFaultsStopTheProgram();
};

void WidgetsTest::templateMakesControlsByNumberInDialogUnits() {
    SamplePage page;
    const DialogUnits units(dialogFont());
    QCOMPARE(page.font(), dialogFont());
    QCOMPARE(page.size(), QSize(units.toPixelsX(200), units.toPixelsY(150)));
    QCOMPARE(page.minimumSize(), page.maximumSize());

    QLineEdit* name = edit(page, 1006);
    QVERIFY(name);
    QCOMPARE(name->geometry(),
             QRect(units.toPixelsX(40), units.toPixelsY(4), units.toPixelsX(60), units.toPixelsY(12)));
    QVERIFY(name->alignment() & Qt::AlignRight);
    QVERIFY(edit(page, 1042)->alignment() & Qt::AlignHCenter);

    struct Expect {
        int id;
        const char* className;
    };
    for (const Expect& e : {Expect{1016, "QPushButton"}, Expect{1031, "QCheckBox"}, Expect{1181, "QComboBox"},
                            Expect{1040, "QComboBox"}, Expect{1123, "QPlainTextEdit"}, Expect{1153, "QRadioButton"}}) {
        QWidget* w = page.control(e.id);
        QVERIFY2(w, qPrintable(QString::number(e.id)));
        QCOMPARE(w->metaObject()->className(), e.className);
    }
    QVERIFY(!page.control<QComboBox>(1181)->isEditable());
    QVERIFY(page.control<QComboBox>(1040)->isEditable());

    // Static texts and frames carry no control number; a static without width fits its caption.
    const auto labels = page.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QVERIFY(labels.first()->objectName().isEmpty());
    QCOMPARE(labels.first()->pos(), QPoint(units.toPixelsX(4), units.toPixelsY(4)));
    QVERIFY(labels.first()->width() >= QFontMetrics(page.font()).horizontalAdvance(QStringLiteral("Name")));
    const auto frames = page.findChildren<QGroupBox*>();
    QCOMPARE(frames.size(), 1);
    QVERIFY(frames.first()->objectName().isEmpty());

    QVERIFY(!page.control(1160)->isEnabled());
    QVERIFY(page.control(1161)->isHidden());
    QVERIFY(!page.control(1155)->isHidden());
}

void WidgetsTest::dialogUnitsScaleWithTheFont() {
    // Base width: average width of the 52 letters; base height: the character height.
    for (int points : {8, 16}) {
        QFont font = dialogFont();
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        // The average is rounded to the nearest pixel, not cut off.
        const int baseWidth = qRound(
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0);
        const DialogUnits units(font);
        QCOMPARE(units.toPixelsX(400), 100 * baseWidth);
        QCOMPARE(units.toPixelsX(3), 3 * baseWidth / 4);
        QCOMPARE(units.toPixelsY(800), 100 * metrics.height());
        QCOMPARE(units.toPixelsY(0), 0);
    }
    QFont large = dialogFont();
    large.setPointSize(16);
    QVERIFY(DialogUnits(large).toPixelsX(100) > DialogUnits(dialogFont()).toPixelsX(100));
}

void WidgetsTest::editStylesAsTheUserTypes() {
    SamplePage page;
    edit(page, 1042)->clear();
    QTest::keyClicks(edit(page, 1042), QStringLiteral("1a2-34"));
    QCOMPARE(edit(page, 1042)->text(), QStringLiteral("123")); // digits only, at most 3
    // Other characters put in by the program do not lock the box.
    edit(page, 1042)->setText(QStringLiteral("x"));
    QTest::keyClick(edit(page, 1042), Qt::Key_Backspace);
    QTest::keyClicks(edit(page, 1042), QStringLiteral("7"));
    QCOMPARE(edit(page, 1042)->text(), QStringLiteral("7"));
    // Shortcuts still work in a digits box: select all, then type over it.
    QTest::keyClick(edit(page, 1042), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit(page, 1042), QStringLiteral("9"));
    QCOMPARE(edit(page, 1042)->text(), QStringLiteral("9"));

    QTest::keyClicks(edit(page, 1048), QStringLiteral("ff00aa99"));
    QCOMPARE(edit(page, 1048)->text(), QStringLiteral("FF00AA")); // capitals, at most 6

    auto* box = page.control<QPlainTextEdit>(1124);
    QTest::keyClicks(box, QStringLiteral("abcdefgh"));
    QCOMPARE(box->toPlainText(), QStringLiteral("abcde")); // the limit holds for multi-line boxes too

    // Enter starts a new line only in a box with the want-return style.
    auto* regions = page.control<QPlainTextEdit>(1123);
    QTest::keyClicks(regions, QStringLiteral("a"));
    QTest::keyClick(regions, Qt::Key_Return);
    QTest::keyClicks(regions, QStringLiteral("b"));
    QCOMPARE(regions->toPlainText(), QStringLiteral("a\nb"));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("a"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->toPlainText(), QStringLiteral("a"));
}

void WidgetsTest::editStylesWhenTheProgramSetsText() {
    SamplePage page;
    page.record.hueColor = "ff0a0b";
    page.updateControls();
    QCOMPARE(edit(page, 1048)->text(), QStringLiteral("FF0A0B"));
    page.updateRecord();
    QCOMPARE(page.record.hueColor, std::string("FF0A0B"));

    // Typing in the middle of a capitals box keeps the cursor where the user typed.
    QLineEdit* hue = edit(page, 1048);
    hue->setText(QStringLiteral("ab"));
    QCOMPARE(hue->text(), QStringLiteral("AB"));
    hue->setCursorPosition(1);
    QTest::keyClicks(hue, QStringLiteral("c"));
    QCOMPARE(hue->text(), QStringLiteral("ACB"));
    QCOMPARE(hue->cursorPosition(), 2);

    // A record value longer than the typing limit is shown and read back whole.
    page.record.alpha = "12345";
    page.updateControls();
    QCOMPARE(edit(page, 1042)->text(), QStringLiteral("12345"));
    page.updateRecord();
    QCOMPARE(page.record.alpha, std::string("12345"));
}

void WidgetsTest::choiceRule_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");

    // List 1181 holds, sorted: "Fade", "None", "Slide".
    QTest::newRow("none is shown as None") << 1181 << "none" << 1 << "None";
    QTest::newRow("lower-case prefix selects") << 1181 << "f" << 0 << "Fade";
    QTest::newRow("letter case ignored") << 1181 << "SLIDE" << 2 << "Slide";
    QTest::newRow("empty selects nothing") << 1181 << "" << -1 << "";
    QTest::newRow("unknown in a list shows nothing") << 1181 << "zoom" << -1 << "";
    QTest::newRow("longer than an entry matches none") << 1181 << "Fader" << -1 << "";
    // Combo 1040 sorted: "bottom", "center", "top".
    QTest::newRow("editable: prefix selects") << 1040 << "T" << 2 << "top";
    QTest::newRow("editable: unknown shows the value") << 1040 << "middle" << -1 << "middle";
    QTest::newRow("editable: empty shows nothing") << 1040 << "" << -1 << "";
}

void WidgetsTest::choiceRule() {
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QString, shown);

    SamplePage page;
    std::string& field = id == 1181 ? page.record.overblendStyle : page.record.autoHeightMode;
    // Start from a selected entry so that "nothing selected" is a change.
    page.control<QComboBox>(id)->setCurrentIndex(1);
    field = value.toStdString();
    QSignalSpy selectionChanged(page.control<QComboBox>(id), &QComboBox::currentIndexChanged);
    page.updateControls();
    QCOMPARE(selectionChanged.count(), 0); // the program's selection notifies no handler
    QCOMPARE(page.control<QComboBox>(id)->currentIndex(), index);
    QCOMPARE(page.control<QComboBox>(id)->currentText(), shown);
    page.updateRecord();
    QCOMPARE(QString::fromStdString(field), shown);
}

// The edit part of an editable combo holds whatever is typed, even the beginning of an entry or
// an entry in other letter case; only the program's choice rule picks entries.
void WidgetsTest::editableComboKeepsWhatIsTyped() {
    SamplePage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* combo = page.control<QComboBox>(1040);
    combo->setFocus();
    for (const QString& typed :
         {QStringLiteral("c"), QStringLiteral("T"), QStringLiteral("bot"), QStringLiteral("middle")}) {
        combo->setEditText(QString());
        QTest::keyClicks(combo, typed);
        page.updateRecord();
        QCOMPARE(QString::fromStdString(page.record.autoHeightMode), typed);
    }
}

void WidgetsTest::sortedListsIgnoreCase() {
    SamplePage page;
    auto* overblend = page.control<QComboBox>(1181);
    QCOMPARE(overblend->itemText(0), QStringLiteral("Fade"));
    QCOMPARE(overblend->itemText(1), QStringLiteral("None"));
    QCOMPARE(overblend->itemText(2), QStringLiteral("Slide"));

    QWidget dialog;
    buildDialog(&dialog, {100,
                          100,
                          {{1, ControlKind::ComboList, "", 0, 0, 50, 50, style::Sorted, 0, {"beta", "Gamma", "alpha"}},
                           {2, ControlKind::ListBox, "", 0, 20, 50, 50, style::Sorted, 0, {"b", "C"}},
                           {3, ControlKind::ComboList, "", 0, 40, 50, 50, style::None, 0, {"b", "a"}}}});
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("1"));
    QCOMPARE(combo->itemText(0), QStringLiteral("alpha"));
    QCOMPARE(combo->itemText(1), QStringLiteral("beta"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Gamma"));
    QCOMPARE(combo->currentIndex(), -1);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("2"));
    list->addItem(QStringLiteral("A"));
    list->addItem(QStringLiteral("bb"));
    list->addItems({QStringLiteral("d"), QStringLiteral("Ab")});
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    QCOMPARE(entries, (QStringList{"A", "Ab", "b", "bb", "C", "d"}));
    auto* unsorted = dialog.findChild<QComboBox*>(QStringLiteral("3"));
    QCOMPARE(unsorted->itemText(0), QStringLiteral("b"));
}

void WidgetsTest::multiLineHoldsCrLf() {
    SamplePage page;
    page.record.regionList = "*QuillRegion one\r\n*QuillRegion two\r\n";
    page.updateControls();
    QCOMPARE(page.control<QPlainTextEdit>(1123)->toPlainText(), QStringLiteral("*QuillRegion one\n*QuillRegion two\n"));
    page.updateRecord();
    QCOMPARE(page.record.regionList, std::string("*QuillRegion one\r\n*QuillRegion two\r\n"));

    // What the user types reaches the record with CR LF line ends; text put in by the program
    // is not cut to the typing limit.
    auto* regions = page.control<QPlainTextEdit>(1123);
    regions->clear();
    QTest::keyClicks(regions, QStringLiteral("x"));
    QTest::keyClick(regions, Qt::Key_Return);
    QTest::keyClicks(regions, QStringLiteral("y"));
    page.updateRecord();
    QCOMPARE(page.record.regionList, std::string("x\r\ny"));
    page.record.shortList = "1234567";
    page.updateControls();
    page.updateRecord();
    QCOMPARE(page.record.shortList, std::string("1234567"));

    // A box without the want-return style starts a new line on Ctrl+Enter only.
    auto* shortList = page.control<QPlainTextEdit>(1124);
    shortList->clear();
    QTest::keyClicks(shortList, QStringLiteral("a"));
    QTest::keyClick(shortList, Qt::Key_Return);
    QTest::keyClick(shortList, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(shortList, QStringLiteral("b"));
    page.updateRecord();
    QCOMPARE(page.record.shortList, std::string("a\r\nb"));
}

void WidgetsTest::pasteWithoutTextDoesNothing() {
    // An empty clipboard hands over data without any format; pasting it into any multi-line box
    // (editable, limited, read-only) leaves the box as it was instead of crashing.
    SamplePage page;
    page.record.regionList = "*QuillRegion one\r\n";
    page.updateControls();
    QDialog preview;
    buildDialog(&preview, DialogTemplate{100,
                                         60,
                                         {{1120, ControlKind::Edit, "shown", 0, 0, 90, 50,
                                           style::Multiline | style::ReadOnly | style::VScroll}}});
    const QList<QPlainTextEdit*> boxes{page.control<QPlainTextEdit>(1123), page.control<QPlainTextEdit>(1124),
                                       preview.findChild<QPlainTextEdit*>(QStringLiteral("1120"))};
    for (QPlainTextEdit* box : boxes) {
        const QString before = box->toPlainText();
        QApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Selection);
        QTest::mouseClick(box->viewport(), Qt::MiddleButton);
        QCOMPARE(box->toPlainText(), before);
    }

    // A paste that carries text still arrives, with its line breaks.
    auto* regions = boxes.first();
    regions->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("*QuillRegion two\n*QuillRegion three"));
    QTest::keyClick(regions, Qt::Key_V, Qt::ControlModifier);
    page.updateRecord();
    QCOMPARE(page.record.regionList, std::string("*QuillRegion one\r\n*QuillRegion two\r\n*QuillRegion three"));
}

void WidgetsTest::platformChoosersStartPlainAndHandBackTheFamily() {
    // The colour chooser opens on black, so that OK at once writes 000000.
    QCOMPARE(initialChooserColor(), QColor(Qt::black));

    // The font chooser opens on a plain regular face at a usual size: OK at once sets no bold,
    // no italic and no odd height.
    FontChooser chooser;
    const FontChoice untouched = chooser.choice();
    QCOMPARE(untouched.weight, 400);
    QVERIFY(!untouched.italic && !untouched.underline && !untouched.strikeOut);
    QCOMPARE(untouched.pointSizeTenths, 100);
    QCOMPARE(untouched.color, QColor(Qt::black));
    QVERIFY(!untouched.family.isEmpty());
    QVERIFY2(!untouched.family.contains(u'['), qPrintable(untouched.family));

    // A family listed with its foundry is handed back as the family alone.
    QCOMPARE(familyName(QStringLiteral("C059 [UKWN]")), QStringLiteral("C059"));
    QCOMPARE(familyName(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    QCOMPARE(familyName(QStringLiteral("[x]")), QStringLiteral("[x]"));
}

void WidgetsTest::fontChooserKeysAndTypedFamily_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter chooses") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter chooses") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void WidgetsTest::fontChooserKeysAndTypedFamily() {
    QFETCH(int, key);
    QFETCH(int, result);
    FontChooser chooser;
    chooser.show();
    QApplication::setActiveWindow(&chooser);
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    const QList<QListView*> lists = chooser.findChildren<QListView*>();
    QVERIFY(lists.size() >= 3); // family, style, size
    QListView* families = lists.first();

    // Typing a family selects it by its name; the families passed on the way (and the family
    // itself) list an italic or oblique face first, yet the regular face stays chosen.
    families->setFocus();
    QTest::keyClicks(families, QStringLiteral("DejaVu Serif"));
    FontChoice typed = chooser.choice();
    QCOMPARE(typed.family, QStringLiteral("DejaVu Serif"));
    QVERIFY(!typed.italic);
    QCOMPARE(typed.weight, 400);

    // A style the user picks is kept when the family changes.
    QListView* styles = lists.at(1);
    for (int row = 0; row < styles->model()->rowCount(); ++row) {
        if (styles->model()->index(row, 0).data().toString() == QStringLiteral("Bold"))
            styles->setCurrentIndex(styles->model()->index(row, 0));
    }
    QCOMPARE(chooser.choice().weight, 700);
    families->setFocus();
    QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search, not a longer one
    QTest::keyClicks(families, QStringLiteral("DejaVu Sans Mono"));
    typed = chooser.choice();
    QCOMPARE(typed.family, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(typed.weight, 700);
    QVERIFY(!typed.italic);

    // Enter and Escape inside the list end the chooser as a whole; the list itself never vanishes.
    QTest::keyClick(families, Qt::Key(key));
    QCOMPARE(chooser.result(), result);
    QVERIFY(families->isVisibleTo(&chooser));
    QCOMPARE(chooser.choice().family, QStringLiteral("DejaVu Sans Mono"));
}

void WidgetsTest::boxesArePairedWithTheCaptionBesideThem_data() {
    // Pixels, with a line of text 16 high; the box stands at (300, 100), 200 by 20.
    QTest::addColumn<QList<PlacedCaption>>("captions");
    QTest::addColumn<QString>("name");
    const auto st = [](int x, int y, int w, const char* text) {
        return PlacedCaption{ControlKind::Static, QRect(x, y, w, 16), QString::fromLatin1(text)};
    };
    const auto button = [](int x, int w, const char* text) {
        return PlacedCaption{ControlKind::PushButton, QRect(x, 100, w, 20), QString::fromLatin1(text)};
    };
    QTest::newRow("caption right beside") << QList{st(505, 102, 60, "Width"), button(900, 80, "Search")} << "Width";
    QTest::newRow("caption left beside, nearer than one right")
        << QList{st(230, 102, 65, "X Position"), st(560, 102, 60, "Far")} << "X Position";
    // An image box with its button beside it; the caption further along the line is the caption of
    // the controls past the button.
    QTest::newRow("its button, a caption far along the line")
        << QList{button(502, 120, "Pressed Image"), st(900, 102, 100, "Overblend Style")} << "Pressed Image";
    QTest::newRow("a button on one side, its caption on the other")
        << QList{button(180, 118, "Choose Hue Color"), st(505, 102, 90, "Hue Intensity")} << "Hue Intensity";
    QTest::newRow("caption just above") << QList{st(300, 82, 100, "Auto Max Width")} << "Auto Max Width";
    QTest::newRow("only a caption far along the line") << QList{st(900, 102, 40, "Far")} << "Far";
    QTest::newRow("inside a frame") << QList{PlacedCaption{ControlKind::GroupBox, QRect(0, 0, 800, 400), "Frame"}}
                                    << "Frame";
}

void WidgetsTest::boxesArePairedWithTheCaptionBesideThem() {
    QFETCH(QList<PlacedCaption>, captions);
    QFETCH(QString, name);
    QCOMPARE(pairedCaption(QRect(300, 100, 200, 20), captions, 16), name);
}

void WidgetsTest::oneLineBoxesHoldNoLineBreak() {
    // Line breaks in pasted text and in text put in by the program become single spaces, as the box
    // shows them: the record holds one line.
    SamplePage page;
    auto* name = page.control<QLineEdit>(1006);
    name->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("First line\nSecond line\r\nThird\rFourth"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    page.updateRecord();
    QCOMPARE(page.record.name, std::string("First line Second line Third Fourth"));

    page.record.hueColor = "ab\ncd";
    page.updateControls();
    QCOMPARE(page.control<QLineEdit>(1048)->text(), QStringLiteral("AB CD"));
    page.updateRecord();
    QCOMPARE(page.record.hueColor, std::string("AB CD"));
}

void WidgetsTest::boxesDropNul() {
    // A NUL, pasted or put in by the program, would end the configuration line for the modules that
    // read it: every box drops it, and a one-line box still turns a line break into a space.
    const QString withNul = QString::fromLatin1("a\0b\nc\0", 7);
    SamplePage page;
    QApplication::clipboard()->setText(withNul);
    for (const int id : {1006, 1048, 1040, 1123}) {
        QWidget* box = page.control<QWidget>(id);
        if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    page.updateRecord();
    QCOMPARE(page.record.name, std::string("ab c"));
    QCOMPARE(page.record.hueColor, std::string("AB C"));
    QCOMPARE(page.record.autoHeightMode, std::string("ab c"));
    QCOMPARE(page.record.regionList, std::string("ab\r\nc"));

    page.record.name = std::string("x\0y", 3);
    page.record.autoHeightMode = std::string("\0z", 2);
    page.record.regionList = std::string("p\0\r\nq", 5);
    page.updateControls();
    page.updateRecord();
    QCOMPARE(page.record.name, std::string("xy"));
    QCOMPARE(page.record.autoHeightMode, std::string("z"));
    QCOMPARE(page.record.regionList, std::string("p\r\nq"));
}

void WidgetsTest::flagsAndRadioGroups() {
    SamplePage page;
    page.record.alwaysOnTop = 1;
    page.record.conf = 2;
    page.record.side = 1;
    page.updateControls();
    QVERIFY(page.control<QCheckBox>(1031)->isChecked());
    QVERIFY(page.control<QRadioButton>(1155)->isChecked());
    QVERIFY(page.control<QRadioButton>(1161)->isChecked()); // groups are independent

    // Marking another button of a group clears the group's other buttons only.
    page.control<QRadioButton>(1154)->setChecked(true);
    page.control<QCheckBox>(1031)->setChecked(false);
    page.updateRecord();
    QCOMPARE(page.record.conf, 1);
    QCOMPARE(page.record.side, 1);
    QCOMPARE(page.record.alwaysOnTop, 0);
    QVERIFY(!page.control<QRadioButton>(1155)->isChecked());

    // -1 marks none; a clicked button of the other group leaves this group alone.
    page.record.conf = -1;
    page.updateControls();
    for (int id : {1153, 1154, 1155})
        QVERIFY(!page.control<QRadioButton>(id)->isChecked());
    page.updateRecord();
    QCOMPARE(page.record.conf, -1);
    QCOMPARE(page.record.side, 1);
}

void WidgetsTest::enterAndEscapeStayInsideThePage() {
    QDialog window;
    auto* page = new SamplePage;
    page->setParent(&window);
    QSignalSpy accepted(&window, &QDialog::accepted);
    QSignalSpy rejected(&window, &QDialog::rejected);
    QSignalSpy clicked(page->control<QPushButton>(1016), &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    edit(*page, 1006)->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(edit(*page, 1006), key);
    QVERIFY(window.isVisible());
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(clicked.count(), 0);

    // Enter on a focused push button presses it.
    page->control(1016)->setFocus();
    QTest::keyClick(page->control(1016), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(window.isVisible());

    // Also where no dialog surrounds the page.
    SamplePage alone;
    QSignalSpy aloneClicked(alone.control<QPushButton>(1009), &QPushButton::clicked);
    alone.show();
    QVERIFY(QTest::qWaitForWindowActive(&alone));
    alone.control(1009)->setFocus();
    QTest::keyClick(alone.control(1009), Qt::Key_Enter);
    QCOMPARE(aloneClicked.count(), 1);
}

void WidgetsTest::tabControlShowsOnlyTheFirstPage() {
    PageTabControl tabs;
    tabs.resize(400, 300);
    QList<QWidget*> pages;
    for (const char* caption : {"Main Settings", "Text", "Events"}) {
        auto* page = new QWidget(&tabs);
        page->resize(100, 100);
        QCOMPARE(tabs.addPage(page, QString::fromLatin1(caption), 0), int(pages.size()));
        pages << page;
    }
    tabs.show();
    QCOMPARE(tabs.count(), 3);
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(pages[0]->isVisible());
    QVERIFY(!pages[1]->isVisible());
    QVERIFY(!pages[2]->isVisible());
    QCOMPARE(pages[1]->pos(), QPoint(4, 28));
    QCOMPARE(tabs.tabBar()->tabText(2), QStringLiteral("Events"));
    QCOMPARE(tabs.page(1), pages[1]);
    QVERIFY(tabs.isTabUsable(2));
}

void WidgetsTest::tabRowFitsItsControl() {
    // The window's nine captions: where their tabs are wider than the control, every tab gives up
    // room around its caption, so that the whole row shows without scroll arrows and every caption
    // still fits its tab; with room enough the style's own tabs stay.
    const QStringList captions{"&Main Settings", "&Text",    "&Events",    "Re&gions",      "Label &Hook",
                               "A&nimation",     "&Desktop", "&Shortcuts", "M&isc Settings"};
    PageTabControl tabs;
    tabs.resize(2000, 300);
    for (const QString& caption : captions)
        tabs.addPage(new QWidget(&tabs), caption);
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    const auto rowWidth = [bar] {
        int width = 0;
        for (int i = 0; i < bar->count(); ++i)
            width += bar->tabRect(i).width();
        return width;
    };
    const int natural = rowWidth();
    QVERIFY(natural < 2000);

    tabs.resize(natural - 40, 300);
    QVERIFY2(rowWidth() <= tabs.width(), qPrintable(QString::number(rowWidth())));
    QCOMPARE(bar->tabRect(0).left(), 0);
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const int caption = metrics.size(Qt::TextShowMnemonic, captions[i]).width();
        QVERIFY2(bar->tabRect(i).width() >= caption + 8, qPrintable(captions[i]));
    }

    tabs.resize(2000, 300);
    QCOMPARE(rowWidth(), natural);
}

void WidgetsTest::unusableTabRefusesClickKeyAndProgram() {
    PageTabControl tabs;
    tabs.resize(400, 300);
    QList<QWidget*> pages;
    for (const char* caption : {"Main Settings", "Text", "Events"}) {
        pages << new QWidget(&tabs);
        tabs.addPage(pages.last(), QString::fromLatin1(caption));
    }
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    tabs.enableTab(1, false);
    QVERIFY(!tabs.isTabUsable(1));
    // Drawn in the grey of disabled text, unlike the usable tabs.
    const QColor grey = tabs.palette().color(QPalette::Disabled, QPalette::ButtonText);
    QCOMPARE(tabs.tabBar()->tabTextColor(1), grey);
    QVERIFY(grey != tabs.palette().color(QPalette::Active, QPalette::ButtonText));

    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(pages[0]->isVisible());
    QVERIFY(!pages[1]->isVisible());

    // The keyboard passes over the unusable tab: arrows, Home and End on the tab row, and the
    // window-wide Ctrl+Tab family going round the usable pages.
    tabs.tabBar()->setFocus();
    const auto keySteps = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int expected) {
        QTest::keyClick(tabs.tabBar(), key, modifiers);
        QCOMPARE(tabs.currentIndex(), expected);
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i]->isVisible(), i == expected);
    };
    keySteps(Qt::Key_Right, {}, 2);
    keySteps(Qt::Key_Left, {}, 0);
    keySteps(Qt::Key_End, {}, 2);
    keySteps(Qt::Key_Home, {}, 0);
    keySteps(Qt::Key_Tab, Qt::ControlModifier, 2);
    keySteps(Qt::Key_Tab, Qt::ControlModifier, 0);
    keySteps(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2);
    keySteps(Qt::Key_PageUp, Qt::ControlModifier, 0);
    keySteps(Qt::Key_PageDown, Qt::ControlModifier, 2);
    QVERIFY(tabs.selectTab(0));
    // Screen readers hear the unusable tab as unavailable.
    QVERIFY(!tabs.tabBar()->isTabEnabled(1));
    QVERIFY(tabs.tabBar()->isTabEnabled(2));

    QVERIFY(!tabs.selectTab(1));
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(tabs.selectTab(0)); // already selected: nothing changes
    QVERIFY(pages[0]->isVisible());

    // A click on a usable tab moves the selection and the page; making it usable again lets it be chosen.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(2).center());
    QCOMPARE(tabs.currentIndex(), 2);
    QVERIFY(!pages[0]->isVisible());
    QVERIFY(pages[2]->isVisible());
    tabs.enableTab(1, true);
    QVERIFY(!tabs.tabBar()->tabTextColor(1).isValid());
    QVERIFY(tabs.selectTab(1));
    QVERIFY(pages[1]->isVisible());
    QVERIFY(!pages[2]->isVisible());
}

void WidgetsTest::selectedTabMadeUnusableStaysSelected() {
    PageTabControl tabs;
    QList<QWidget*> pages;
    for (const char* caption : {"Main Settings", "Desktop"}) {
        pages << new QWidget(&tabs);
        tabs.addPage(pages.last(), QString::fromLatin1(caption));
    }
    tabs.show();
    QVERIFY(tabs.selectTab(1));
    tabs.enableTab(1, false);
    QCOMPARE(tabs.currentIndex(), 1);
    QVERIFY(pages[1]->isVisible());
    QVERIFY(!pages[0]->isVisible());
    // Leaving it works; coming back does not.
    QVERIFY(tabs.selectTab(0));
    QVERIFY(!tabs.selectTab(1));
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(!pages[1]->isVisible());
}

void WidgetsTest::pickColor_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pure red") << QColor(255, 0, 0) << "ff0000"
                              << "FF0000";
    QTest::newRow("small component keeps its zero") << QColor(10, 0, 255) << "0a00ff"
                                                    << "0A00FF";
    QTest::newRow("black") << QColor(0, 0, 0) << "000000"
                           << "000000";
}

void WidgetsTest::pickColor() {
    QFETCH(QColor, color);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    ScriptedDialogService service;
    DialogServiceInstaller install(service);
    SamplePage page;
    QTest::keyClicks(edit(page, 1006), QStringLiteral("typed first"));
    service.queueColor(color);

    corvid::pickColor(page, page.record.hueColor);
    QCOMPARE(QString::fromStdString(page.record.hueColor), field);
    QCOMPARE(page.record.name, std::string("typed first")); // the record was refreshed first
    QCOMPARE(edit(page, 1048)->text(), shown);
    page.updateRecord();
    QCOMPARE(QString::fromStdString(page.record.hueColor), shown);
    QVERIFY(service.verify());
}

void WidgetsTest::cancelledColorChangesNothing() {
    ScriptedDialogService service;
    DialogServiceInstaller install(service);
    SamplePage page;
    QTest::keyClicks(edit(page, 1048), QStringLiteral("ab"));
    page.record.fontColor = "keep";
    service.queueCancel();
    corvid::pickColor(page, page.record.fontColor);
    QCOMPARE(page.record.fontColor, std::string("keep"));
    // The typing made before has reached the record (step 1) and is still shown.
    QCOMPARE(page.record.hueColor, std::string("AB"));
    QCOMPARE(edit(page, 1048)->text(), QStringLiteral("AB"));
    QVERIFY(service.verify());
    QCOMPARE(service.shown().size(), 1);
}

void WidgetsTest::pickFont_data() {
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("bold");
    QTest::addColumn<QString>("height");
    QTest::newRow("10.5 points, semi-bold") << 600 << 105 << false << true << 0 << "10";
    QTest::newRow("bold 12, italic") << 700 << 120 << true << false << 1 << "12";
    QTest::newRow("extra bold is not bold") << 800 << 89 << false << false << 0 << "8";
}

void WidgetsTest::pickFont() {
    QFETCH(int, weight);
    QFETCH(int, tenths);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, bold);
    QFETCH(QString, height);
    ScriptedDialogService service;
    DialogServiceInstaller install(service);
    SamplePage page;
    SampleRecord& r = page.record;
    const FontFields fields{r.face, r.fontColor, r.bold, r.height, r.italic, r.underline};
    FontChoice font;
    font.family = QStringLiteral("DejaVu Sans");
    font.color = QColor(1, 2, 0xab);
    font.weight = weight;
    font.pointSizeTenths = tenths;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = true;
    service.queueFont(font);
    r.bold = 1 - bold; // a change shows
    corvid::pickFont(page, fields);
    QCOMPARE(r.face, std::string("DejaVu Sans"));
    QCOMPARE(r.fontColor, std::string("0102ab"));
    QCOMPARE(r.bold, bold);
    QCOMPARE(QString::fromStdString(r.height), height);
    QCOMPARE(r.italic, italic ? 1 : 0);
    QCOMPARE(r.underline, underline ? 1 : 0);

    // Cancelled: the font fields stay, the controls are refreshed all the same.
    r.name = "from the record";
    service.queueCancel();
    corvid::pickFont(page, fields);
    QCOMPARE(r.face, std::string("DejaVu Sans"));
    QCOMPARE(r.name, std::string("")); // refreshed from the (empty) name box first
    QVERIFY(service.verify());
}

void WidgetsTest::pickFile_data() {
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("field");
    QTest::newRow("image: file name only") << int(FileStore::FileName) << "/home/me/themes/bg.png"
                                           << "bg.png";
    QTest::newRow("configuration: full path") << int(FileStore::FullPath) << "/home/me/themes/step.rc"
                                              << "/home/me/themes/step.rc";
}

void WidgetsTest::pickFile() {
    QFETCH(int, store);
    QFETCH(QString, chosen);
    QFETCH(QString, field);
    ScriptedDialogService service;
    DialogServiceInstaller install(service);
    SamplePage page;
    service.queueFile(chosen);
    corvid::pickFile(page, page.record.name, kImageFilter, FileStore(store));
    QCOMPARE(QString::fromStdString(page.record.name), field);
    QCOMPARE(edit(page, 1006)->text(), field);
    QCOMPARE(service.shown().last().text, QString::fromLatin1(kImageFilter));
    QVERIFY(service.shown().last().mustExist);

    // Cancelled: the record is refreshed from the controls and copied back; they show what they showed.
    edit(page, 1006)->setText(QStringLiteral("typed.bmp"));
    page.record.name = "stale";
    service.queueCancel();
    corvid::pickFile(page, page.record.name, kImageFilter, FileStore(store));
    QCOMPARE(page.record.name, std::string("typed.bmp"));
    QCOMPARE(edit(page, 1006)->text(), QStringLiteral("typed.bmp"));
    QVERIFY(service.verify());
}

void WidgetsTest::fileFilterInQtForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("configuration") << kConfigFilter << "RC Files (*.rc);;Box Files (*.box)";
    QTest::newRow("sounds") << kSoundFilter
                            << "WAV Sound Files (*.wav);;mp3 Sound Files (*.mp3);;midi Sound Files (*.mid)";
    QTest::newRow("patterns not in the description") << "Images|*.bmp;*.png||"
                                                     << "Images (*.bmp *.png)";
}

void WidgetsTest::fileFilterInQtForm() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(qtFileFilter(filter), qt);
}

void WidgetsTest::scriptedServiceRecordsMessagesAndQuestions() {
    ScriptedDialogService service;
    DialogServiceInstaller install(service);
    service.queueMessage();
    service.queueAnswer(true);
    service.queueAnswer(false);
    dialogs().message(nullptr, QStringLiteral("Saved"), QString(), MessageIcon::Information);
    QVERIFY(dialogs().ask(nullptr, QStringLiteral("Quit?"), QStringLiteral("Quill"), MessageIcon::Question));
    QVERIFY(!dialogs().ask(nullptr, QStringLiteral("Again?"), QString(), MessageIcon::Warning));
    QCOMPARE(service.shown().size(), 3);
    QCOMPARE(service.shown()[0].text, QStringLiteral("Saved"));
    QCOMPARE(service.shown()[0].title, QString());
    QCOMPARE(service.shown()[1].title, QStringLiteral("Quill"));
    QVERIFY(service.shown()[2].icon == MessageIcon::Warning);
    QVERIFY(service.verify());

    // Faults are collected: a dialog with nothing queued, one of the wrong kind, an unused answer.
    ScriptedDialogService strict;
    DialogServiceInstaller installStrict(strict);
    QVERIFY(!dialogs().chooseColor(nullptr));
    strict.queueAnswer(true);
    QVERIFY(!dialogs().chooseFile(nullptr, QString::fromLatin1(kConfigFilter), false));
    strict.queueMessage();
    QCOMPARE(strict.problems().size(), 3);
    QVERIFY(strict.problems()[0].contains(QStringLiteral("colour chooser")));
    QVERIFY(strict.problems()[1].contains(QStringLiteral("question")));
    QVERIFY(strict.problems()[2].contains(QStringLiteral("never used")));
    // Taking the faults settles them, so these deliberate ones do not fail the test.
    QCOMPARE(strict.takeProblems().size(), 3);
    QVERIFY(strict.problems().isEmpty());
}

void WidgetsTest::bindingCheckFindsEveryFault() {
    SamplePage good;
    QCOMPARE(checkBindings(good), QStringList());

    FaultyPage faulty;
    const QStringList problems = checkBindings(faulty, {1007}); // 1007 holds no field on purpose
    const QStringList expected{
        "control 1004 is used by 2 children",
        "control 1001 is bound as flag but is a text",
        "control 1099 is bound as text but the page has no such control",
        "control 1003 is bound twice",
        "control 1006 is bound as radio group but is a QRadioButton",
        "control 1002 (flag) has no field",
        "control 1004 (choice) has no field",
        "control 1005 (radio group) has no field",
    };
    QCOMPARE(problems, expected);
}

void WidgetsTest::controlFaultsStopTheProgram_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown number in an enable list") << 0 << "Control 9999 of SamplePage is missing";
    QTest::newRow("control of another kind") << 1 << "Control 1031 of SamplePage is of another kind";
    QTest::newRow("binding without a control") << 2 << "Control 1099 of FaultyPage is missing";
    QTest::newRow("binding of another kind") << 3 << "Control 1001 of FaultyPage is of another kind than its field";
    QTest::newRow("page used before it was opened") << 4 << "FaultyPage is used before it was opened";
}

void WidgetsTest::controlFaultsStopTheProgram() {
    // In every build type a wrong control number stops the program at once, naming page and number.
    QFETCH(int, fault);
    QFETCH(QString, message);
    SamplePage sample;
    FaultyPage faulty;
    const QString written = stderrOfAbort([&] {
        switch (fault) {
        case 0:
            sample.enableControls({1031, 9999}, false);
            break;
        case 1:
            sample.control<QLineEdit>(1031);
            break;
        case 2: {
            DataExchange dx(&faulty, DataExchange::Direction::ToControls);
            dx.text(1099, faulty.text);
            break;
        }
        case 3: {
            DataExchange dx(&faulty, DataExchange::Direction::ToRecord);
            dx.flag(1001, faulty.flag);
            break;
        }
        case 4:
            faulty.updateRecord();
            break;
        }
    });
    QVERIFY2(written.contains(message), qPrintable(written));
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
