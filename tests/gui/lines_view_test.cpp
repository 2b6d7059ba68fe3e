// The lines view beside the window and "Undo Save": the view follows typing, ticking, the mode and
// the two "Show/Save" boxes; a loaded block is shown against its lines in the file; a save is
// taken back to the exact bytes before it, and refused once another program changed the file.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/LinesView.h"
#include "app/LoadedBlockNotes.h"
#include "app/MainConfigDialog.h"
#include "app/SaveHistory.h"
#include "label/LabelMainPage.h"
#include "saving/LineDiff.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::fileBytes;
using W = MainConfigDialog;

namespace {

const char* const kLabelHeading = "; ----------------Label Main Settings----------------";
const char* const kEventsHeading = "; ----------------Label Event Settings----------------";

// The lines of the view that carry a sign of change, "-" or "+".
QStringList changedLines(const QString& shown) {
    QStringList changed;
    for (const QString& line : shown.split(u'\n'))
        if (line.startsWith(u'-') || line.startsWith(u'+')) changed << line;
    return changed;
}

// The lines the view marks for the same two texts, as "-N text" and "+ text".
QStringList viewMarks(const std::string& before, std::size_t firstLine, const std::string& after) {
    QStringList marks;
    for (const DiffLine& line : diffLines(before, after)) {
        if (line.kind == DiffLine::Kind::Removed)
            marks << QStringLiteral("-%1 %2").arg(firstLine + line.line).arg(fromLocalText(line.text));
        if (line.kind == DiffLine::Kind::Added) marks << QStringLiteral("+ ") + fromLocalText(line.text);
    }
    return marks;
}

} // namespace

class LinesViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    LinesView& openView() {
        s->click(W::ShowLines);
        LinesView* view = s->linesView();
        if (view == nullptr) qFatal("the lines view did not open");
        return *view;
    }
    // The lines the view shows, one per line.
    QString shown() const { return linesBox().toPlainText(); }
    QPlainTextEdit& linesBox() const { return *s->linesView()->findChild<QPlainTextEdit*>(QStringLiteral("lines")); }
    QWidget& mainPage() const { return s->page<LabelMainPage>(); }
    bool undoEnabled() const { return s->control(W::UndoLastSave)->isEnabled(); }

private slots:
    void init() { s = std::make_unique<test::WindowSession>(); }

    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // Opened from its button, Ctrl+L and F7, non-modal and beside the window, or where the screen
    // has no room for that, over none of the window's mode combo, tab row and bottom row; the
    // window's controls stay where they are.
    void opensBesideTheWindow() {
        const QRect pathBox = s->control(W::ConfigPath)->geometry();
        LinesView& view = openView();
        QVERIFY(view.isVisible());
        QVERIFY(!view.isModal());
        for (int id : {W::ModuleMode, W::LabelTabs, W::SaveAndClose, W::Cancel, W::ShowSettings, W::ShowLines}) {
            QWidget* control = id == W::LabelTabs ? s->window->labelTabs()->tabBar() : s->control(id);
            const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!view.frameGeometry().intersects(place), qPrintable(QString::number(id)));
        }
        QCOMPARE(s->control(W::ConfigPath)->geometry(), pathBox);
        view.hide();
        for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F7)}) {
            QTest::keySequence(s->control(W::ConfigPath), keys);
            QTRY_VERIFY(view.isVisible());
            view.hide();
        }
        QVERIFY(s->window->modal.isEmpty());
    }

    // Typing, ticking, a mode change and both "Show/Save" boxes: the view shows what a save writes
    // each time, without any command.
    void followsEveryChange() {
        openView();
        QVERIFY(shown().contains(QLatin1String(kLabelHeading)));
        QVERIFY(shown().contains(QStringLiteral("=== The label: new lines; no configuration file is chosen yet ===")));
        QVERIFY(shown().contains(QStringLiteral("=== The taskbar: ")));
        QVERIFY(shown().contains(QStringLiteral("+        *Label Label")));

        // Typing: every key shows.
        QTest::keyClicks(test::find<QLineEdit>(mainPage(), test::LabelMainControls::LabelName), QStringLiteral("Sun"));
        QTRY_VERIFY(shown().contains(QStringLiteral("+        *Label LabelSun")));
        QVERIFY(!shown().contains(QStringLiteral("*Label Label\n")));

        // A mode without the module hooks.
        s->selectMode(QStringLiteral("Mural"));
        QTRY_VERIFY(!shown().contains(QStringLiteral("*Label LabelSun")));
        s->selectMode(QStringLiteral("Quill"));
        QTRY_VERIFY(shown().contains(QStringLiteral("*Label LabelSun")));

        // Ticking "Ghosted Image": no events section.
        QVERIFY(shown().contains(QLatin1String(kEventsHeading)));
        test::click(mainPage(), LabelMainPage::Ghosted);
        QTRY_VERIFY(!shown().contains(QLatin1String(kEventsHeading)));

        // The "Show/Save" boxes.
        s->click(W::SaveTaskbar);
        QTRY_VERIFY(!shown().contains(QStringLiteral("=== The taskbar: ")));
        QVERIFY(shown().contains(QLatin1String(kLabelHeading)));
        s->click(W::SaveLabel);
        QTRY_VERIFY(shown().startsWith(QStringLiteral("Nothing is written")));
        s->click(W::SaveTaskbar);
        QTRY_VERIFY(shown().contains(QStringLiteral("=== The taskbar: ")));
        QVERIFY(!shown().contains(QLatin1String(kLabelHeading)));

        // Several changes before the view gets its turn refresh it once.
        // Each refresh that shows something new changes the lines box: every text it took after
        // these changes is the last one, none shows a change in between.
        QStringList texts;
        {
            const QObject watching;
            connect(&linesBox(), &QPlainTextEdit::textChanged, &watching, [&] { texts << shown(); });
            s->click(W::SaveLabel);
            QTest::keyClicks(test::find<QLineEdit>(mainPage(), test::LabelMainControls::X), QStringLiteral("12"));
            QTRY_VERIFY(!texts.isEmpty());
            QCoreApplication::processEvents();
        }
        for (const QString& text : texts)
            QCOMPARE(text, shown());
        QVERIFY(s->window->modal.isEmpty());
    }

    // A field the file's code page cannot hold is named in place of its block, never shown changed;
    // the other block is still shown, and the label comes back once the field is mended.
    void namesAFieldTheCodePageCannotHold() {
        useCodePageForTests(QStringConverter::Latin1);
        openView();
        // Typed as a keyboard of another language puts it in.
        test::find<QLineEdit>(mainPage(), test::LabelMainControls::LabelName)->insert(QStringLiteral("\u03a9"));
        QTRY_VERIFY(shown().contains(QStringLiteral("=== The label is not shown: The field \"Label Name\" on the page "
                                                    "\"Main Settings\" holds characters that the local code page")));
        QVERIFY(!shown().contains(QLatin1String(kLabelHeading)));
        QVERIFY(!shown().contains(QStringLiteral("*Label Label")));
        QVERIFY(shown().contains(QStringLiteral("=== The taskbar: ")));
        QTest::keyClick(test::find<QLineEdit>(mainPage(), test::LabelMainControls::LabelName), Qt::Key_Backspace);
        QTRY_VERIFY(shown().contains(QStringLiteral("+        *Label Label")));
        QVERIFY(s->window->modal.isEmpty());
        useCodePageForTests(std::nullopt);
    }

    // A new block says after which line of the file it goes; the file is counted again after a save.
    void newBlockSaysWhereItGoes() {
        s->typePath(s->themeFile());
        openView();
        QVERIFY(
            shown().contains(QStringLiteral("=== The label: added after line 1 of \"theme.rc\", its last line ===")));
        s->saveAndAddMore(s->path(QStringLiteral("theme.rc")), test::WindowSession::Texts::Label);
        const std::string saved = fileBytes(s->path(QStringLiteral("theme.rc")));
        const auto lines = std::count(saved.begin(), saved.end(), '\n');
        QTRY_VERIFY(shown().contains(QStringLiteral("added after line %1 of \"theme.rc\"").arg(lines)));

        // Another program adds a line: the view counts the file again a moment later.
        test::writeFile(s->path(QStringLiteral("theme.rc")), saved + "; theirs\r\n");
        QTRY_VERIFY(shown().contains(QStringLiteral("added after line %1 of \"theme.rc\"").arg(lines + 1)));
    }

    // A label loaded from the file, one field changed: the difference is exactly that field's line,
    // the old one with "-" and its line number, the new one with "+".
    void loadedBlockShowsTheChangedLineOnly() {
        const QString file = s->path(QStringLiteral("theme.rc"));
        test::writeFile(file, "; mine\r\n" + test::fixture("weather.rc"));
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueChoice(0);
        s->click(W::Load);
        openView();
        QVERIFY(shown().contains(QStringLiteral("the label \"Weather\", lines 2 to ")));
        QVERIFY(shown().contains(QStringLiteral(": nothing changes ===")));
        QCOMPARE(changedLines(shown()), QStringList());

        test::typeInto(mainPage(), test::LabelMainControls::X, QStringLiteral("15"));
        QTRY_COMPARE(changedLines(shown()), (QStringList{QStringLiteral("-      3 WeatherX \"10\""),
                                                         QStringLiteral("+        WeatherX \"15\"")}));
        QVERIFY(shown().contains(QStringLiteral(": replaced where it stands ===")));
    }

    // "Undo Save" gives the file back its exact bytes, save after save; it is offered only when
    // there is a save to take back.
    void undoRestoresTheExactBytes() {
        const QString file = s->themeFile();
        const std::string original = fileBytes(file);
        QVERIFY(!undoEnabled());
        s->saveAndAddMore(file, test::WindowSession::Texts::Both);
        QCOMPARE(s->lastShown().button, QStringLiteral("Undo Save"));
        const std::string first = fileBytes(file);
        s->saveAndAddMore(file, test::WindowSession::Texts::Label);
        QVERIFY(fileBytes(file) != first);
        QVERIFY(undoEnabled());

        s->service.queueMessage();
        s->click(W::UndoLastSave);
        COMPARE_BYTES(fileBytes(file), first);
        QVERIFY(s->lastShown().text.contains(QStringLiteral("was taken back")));
        s->service.queueMessage();
        s->click(W::UndoLastSave);
        COMPARE_BYTES(fileBytes(file), original);
        QVERIFY(!undoEnabled());
    }

    // A loaded label saved with "Save And Add More" and taken back: the window has it loaded again,
    // so the next save replaces it where it stands instead of adding a second one.
    void undoGivesBackTheLoadedBlock() {
        const QString file = s->path(QStringLiteral("theme.rc"));
        const std::string original = "; mine\r\n" + test::fixture("weather.rc");
        test::writeFile(file, original);
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueChoice(0);
        s->click(W::Load);
        test::typeInto(mainPage(), test::LabelMainControls::X, QStringLiteral("15"));
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        s->service.queueMessage();
        s->click(W::UndoLastSave);
        COMPARE_BYTES(fileBytes(file), original);

        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), test::withLine(original, "WeatherX \"10\"", "WeatherX \"15\""));
    }

    // A saved label loaded again and the save taken back: the label as the file holds it now is the
    // loaded one. The view shows the pages against those lines at once, and the next save replaces
    // it where it stands: no refusal, no second label.
    void undoAfterReloadingFollowsTheBlockAsItStands() {
        const QString file = s->path(QStringLiteral("theme.rc"));
        const std::string original = "; mine\r\n" + test::fixture("weather.rc");
        test::writeFile(file, original);
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueChoice(0);
        s->click(W::Load);
        test::typeInto(mainPage(), test::LabelMainControls::X, QStringLiteral("15"));
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        const std::string saved = test::withLine(original, "WeatherX \"10\"", "WeatherX \"15\"");
        COMPARE_BYTES(fileBytes(file), saved);
        s->service.queueChoice(0);
        s->click(W::Load);
        openView();
        QVERIFY(shown().contains(QStringLiteral(": nothing changes ===")));

        s->service.queueMessage();
        s->click(W::UndoLastSave);
        COMPARE_BYTES(fileBytes(file), original);
        QTRY_COMPARE(changedLines(shown()), (QStringList{QStringLiteral("-      3 WeatherX \"10\""),
                                                         QStringLiteral("+        WeatherX \"15\"")}));
        QVERIFY(shown().contains(QStringLiteral(": replaced where it stands ===")));

        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->lastShown().kind, test::ScriptedDialogService::Kind::Message);
        QVERIFY2(s->lastShown().text.startsWith(QStringLiteral("Settings Are Saved In")),
                 qPrintable(s->lastShown().text));
        COMPARE_BYTES(fileBytes(file), saved);
    }

    // The loaded label changed by another program: the view says the save will write nothing, never
    // that it is replaced where it stands; once the save is refused, where the next save adds it.
    void refusedSaveRefreshesTheView() {
        const QString file = s->path(QStringLiteral("theme.rc"));
        const std::string original = "; mine\r\n" + test::fixture("weather.rc");
        test::writeFile(file, original);
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueChoice(0);
        s->click(W::Load);
        openView();
        const std::string theirs = test::withLine(original, "WeatherX \"10\"", "WeatherX \"99\"");
        test::writeFile(file, theirs);
        test::typeInto(mainPage(), test::LabelMainControls::Y, QStringLiteral("7"));
        // A moment later the view has seen the change: the save will write nothing.
        QTRY_VERIFY2(shown().contains(QStringLiteral("not written: the file no longer holds it as it was loaded")),
                     qPrintable(shown()));
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QVERIFY(s->lastShown().text.startsWith(QStringLiteral("Nothing was saved")));
        COMPARE_BYTES(fileBytes(file), theirs);
        QVERIFY2(shown().contains(QStringLiteral("=== The label: added after line")), qPrintable(shown()));
        QVERIFY(!shown().contains(QStringLiteral("replaced where it stands")));
    }

    // A file holding NUL bytes is no configuration file: the view never says where the lines go,
    // it says the save is refused.
    void fileWithNulBytesIsNotAnnounced() {
        const QString file = s->path(QStringLiteral("picture.rc"));
        static constexpr char kBytes[] = "; mine\r\nGIF89a\0\0\x01\r\n";
        test::writeFile(file, std::string(kBytes, sizeof kBytes - 1));
        test::typeInto(*s->window, W::ConfigPath, file);
        openView();
        QTRY_VERIFY2(shown().contains(QStringLiteral("=== The label: not written into \"picture.rc\": it holds NUL "
                                                     "bytes")),
                     qPrintable(shown()));
        QVERIFY(!shown().contains(QStringLiteral("added after line")));
    }

    // However many saves, the window keeps the last ones only: "Undo Save" takes back the last
    // kMostSaves, each to the bytes before it, and is offered no more.
    void keepsABoundedNumberOfSaves() {
        const QString file = s->themeFile();
        std::vector<std::string> before; // the file before each save
        for (std::size_t k = 0; k < SaveHistory::kMostSaves + 3; ++k) {
            before.push_back(fileBytes(file));
            s->saveAndAddMore(file, test::WindowSession::Texts::Label);
        }
        for (std::size_t k = 0; k < SaveHistory::kMostSaves; ++k) {
            QVERIFY(undoEnabled());
            s->service.queueMessage();
            s->click(W::UndoLastSave);
            COMPARE_BYTES(fileBytes(file), before[before.size() - 1 - k]);
        }
        QVERIFY(!undoEnabled());
        COMPARE_BYTES(fileBytes(file), before[3]);
    }

    // The message that reports the save takes it back with its second button.
    void undoFromTheSaveReport() {
        const QString file = s->themeFile();
        const std::string original = fileBytes(file);
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueMessageButton();
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), original);
        QVERIFY(!undoEnabled());
    }

    // Another program wrote to the file after the save: taking the save back would lose its lines,
    // so the file stays as it is and the user is told.
    void undoRefusedAfterAnotherWriter() {
        const QString file = s->themeFile();
        s->saveAndAddMore(file, test::WindowSession::Texts::Label);
        const std::string theirs = fileBytes(file) + "; theirs\r\n";
        test::writeFile(file, theirs);

        s->service.queueMessage();
        s->click(W::UndoLastSave);
        COMPARE_BYTES(fileBytes(file), theirs);
        QVERIFY(s->lastShown().text.contains(QStringLiteral("cannot be taken back")));
        QVERIFY(s->lastShown().text.contains(QStringLiteral("changed since")));
        QVERIFY(!undoEnabled());
    }

    // The question before a save that rewrites a loaded block names the lines this view marks: one
    // comparison for both. Two settings swapped once read "its lines are written in another order"
    // in the question while the view marked a line gone and the same line added.
    void questionNamesTheLinesTheViewMarks_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("view");
        QTest::newRow("two settings swapped")
            << "SunX \"1\"\r\nSunY \"2\"\r\n"
            << "SunY \"2\"\r\nSunX \"1\"\r\n"
            << "line 10 is written differently or left out: SunX \"1\"\nadded: SunX \"1\""
            << QStringList{"-10 SunX \"1\"", "+ SunX \"1\""};
        QTest::newRow("a line written twice, once left out")
            << "SunX \"1\"\r\nSunX \"1\"\r\nSunY \"2\"\r\n"
            << "SunX \"1\"\r\nSunY \"2\"\r\n"
            << "line 11 is written differently or left out: SunX \"1\"" << QStringList{"-11 SunX \"1\""};
        QTest::newRow("a value changed, a line added")
            << "SunX \"1\"\r\nSunY \"2\"\r\n"
            << "SunX \"1\"\r\nSunY \"3\"\r\nSunWidth \"4\"\r\n"
            << "line 11 is written differently or left out: SunY \"2\"\nadded: SunY \"3\"\nadded: SunWidth \"4\""
            << QStringList{"-11 SunY \"2\"", "+ SunY \"3\"", "+ SunWidth \"4\""};
        QTest::newRow("a line ending in LF alone, written with CR LF")
            << "SunX \"1\"\nSunY \"2\"\r\n"
            << "SunX \"1\"\r\nSunY \"2\"\r\n"
            << "lines that end in LF alone are saved with CR LF" << QStringList{"-10 SunX \"1\"", "+ SunX \"1\""};
    }

    void questionNamesTheLinesTheViewMarks() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, question);
        QFETCH(QStringList, view);
        const std::string old = before.toStdString();
        const std::string now = after.toStdString();
        QCOMPARE(rewrittenLines(old, 10, now), question);
        QCOMPARE(viewMarks(old, 10, now), view);
    }
};

QTEST_MAIN(LinesViewTest)
#include "lines_view_test.moc"
