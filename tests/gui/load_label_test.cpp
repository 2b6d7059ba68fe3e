// Loading a label or taskbar that is already in the configuration file and saving it where it
// stands: through the window's "Load..." button and Ctrl+O, with every chooser, question and
// message scripted. The files are compared byte for byte.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "label/LabelEventsPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/LabelSettingsWriter.h"
#include "label/LabelTextPage.h"
#include "label/ShortcutsPage.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::ScriptedDialogService;
using corvid::test::writeFile;
using Kind = corvid::test::ScriptedDialogService::Kind;

namespace {

using W = MainConfigDialog;
constexpr int kLoadButton = W::Load;

// Lines joined as the tool writes them: each followed by CR LF.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

const char* const kMainHeading = "; ----------------Label Main Settings----------------";
const char* const kTextHeading = "; ----------------Label Text Settings----------------";
const char* const kEventHeading = "; ----------------Label Event Settings----------------";

// The user's own lines around the tool's blocks: one ends in LF alone, the file's last line has
// no line end at all. Saving a loaded block keeps them as they are.
const std::string kUserHead = "; My own theme settings\r\nLSBoxFile \"box.rc\"\n*Label Sun\r\nSunX 5\r\n\r\n";
const std::string kUserMiddle = "; the weather label follows\r\n";
const std::string kUserTail = "; end of my theme";

// The blocks, from the fixture files: "Clock" at its defaults in the "Quill" mode (lines 6 to 22 of
// the theme file); "Weather", ghosted, with an image: no hooks, no events (lines 24 to 36); "Date",
// hosting the clock module, with one click region (lines 37 to 57); the taskbar "Bar" (lines 58 to 80).
std::string weather(std::string_view x, std::string_view text) {
    const std::string block =
        test::withLine(test::fixture("weather.rc"), "WeatherX \"10\"", "WeatherX \"" + std::string(x) + "\"");
    return test::withLine(block, "WeatherText \"Sunny\"", "WeatherText \"" + std::string(text) + "\"");
}
std::string bar(std::string_view height) {
    return test::withLine(test::fixture("bar.rc"), "BarHeight 32", "BarHeight " + std::string(height));
}

// Three labels and a taskbar among the user's lines.
std::string themeFile(std::string_view weatherX = "10", std::string_view weatherText = "Sunny",
                      std::string_view barHeight = "32") {
    return kUserHead + test::fixture("clock.rc") + kUserMiddle + weather(weatherX, weatherText) +
           test::fixture("date.rc") + bar(barHeight) + kUserTail;
}

const QStringList kThemeEntries{
    QStringLiteral("Label \"Clock\", lines 6 to 22"), QStringLiteral("Label \"Weather\", lines 24 to 36"),
    QStringLiteral("Label \"Date\", lines 37 to 57"), QStringLiteral("Taskbar \"Bar\", lines 58 to 80")};

// A ghosted label "Note" with lines of the user's own among its lines (file lines 7, 9, 10, 11),
// after one line of the user's.
std::string noteFile(std::string_view x) {
    return test::withLine(test::fixture("note.rc"), "NoteX \"1\"", "NoteX \"" + std::string(x) + "\"");
}

} // namespace

class LoadLabelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    // Another window, shown, beside the session's.
    static std::unique_ptr<MainConfigDialog> shownWindow() {
        auto made = std::make_unique<MainConfigDialog>();
        made->show();
        return made;
    }
    template <typename Widget = QWidget> Widget* control(int id) const { return s->control<Widget>(id); }
    static SettingsPage& page(const MainConfigDialog& w, const char* name) {
        return *w.findChild<SettingsPage*>(QLatin1String(name));
    }
    SettingsPage& page(const char* name) const { return page(*s->window, name); }
    void click(int id) { s->click(id); }
    QString path(const char* name) const { return s->path(QLatin1String(name)); }
    void typePath(const QString& file) { test::typeInto(*s->window, W::ConfigPath, file); }
    bool ticked(int id) const { return control<QCheckBox>(id)->isChecked(); }
    QString mode() const { return control<QComboBox>(W::ModuleMode)->currentText(); }

    // Loads entry `entry` of the file in the path box through the "Load..." button; `messages`
    // message boxes are acknowledged on the way.
    void load(int entry, int messages = 0) {
        s->service.queueChoice(entry);
        for (int k = 0; k < messages; ++k)
            s->service.queueMessage();
        click(kLoadButton);
    }
    const ScriptedDialogService::Shown& lastShown() const { return s->lastShown(); }

private slots:
    void init() { s = std::make_unique<test::WindowSession>(); }

    void cleanup() {
        // Everything is put back before a fault is reported, so that no real dialog is ever shown.
        QVERIFY(s->finish());
        s.reset();
    }

    // The second label of a file with three labels and a taskbar among the user's lines: loaded,
    // two fields changed, saved. Only that label's block changes; every other byte stays. The next
    // "Save And Add More" starts a new label at the end of the file.
    void secondLabelIsReplacedWhereItStands() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        typePath(file);
        load(1);
        const auto& list = s->service.shown().first();
        QCOMPARE(list.kind, Kind::List);
        QCOMPARE(list.title, QStringLiteral("Load Label Or Taskbar"));
        QVERIFY2(list.text.contains(QStringLiteral("\"theme.rc\"")), qPrintable(list.text));
        QCOMPARE(list.items, kThemeEntries);
        QCOMPARE(s->service.shown().size(), 1); // a clean block is loaded without a word

        // Every page shows the label; a ghosted label's events and regions tabs are unusable.
        QCOMPARE(mode(), QStringLiteral("Quill"));
        QCOMPARE(test::textOf(page("LabelMainPage"), test::LabelMainControls::LabelName), QStringLiteral("Weather"));
        QCOMPARE(test::textOf(page("LabelMainPage"), test::LabelMainControls::X), QStringLiteral("10"));
        QCOMPARE(test::textOf(page("LabelMainPage"), test::LabelMainControls::Image), QStringLiteral("sun.bmp"));
        QVERIFY(test::checked(page("LabelMainPage"), LabelMainPage::Ghosted));
        QCOMPARE(test::textOf(page("LabelTextPage"), test::TextControls::Text), QStringLiteral("Sunny"));
        QVERIFY(!s->window->labelTabs()->isTabUsable(2));
        QVERIFY(!s->window->labelTabs()->isTabUsable(3));
        // Saving changes only the label: the taskbar box is cleared.
        QVERIFY(ticked(W::SaveLabel));
        QVERIFY(!ticked(W::SaveTaskbar));

        test::typeInto(page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("15"));
        test::typeInto(page("LabelTextPage"), test::TextControls::Text, QStringLiteral("Rainy"));
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), themeFile("15", "Rainy"));
        QCOMPARE(lastShown().text, "Settings Are Saved In " + file);

        // The next save appends a new label; the old lines' ends are made uniform, as every
        // append does.
        test::typeInto(page("LabelMainPage"), test::LabelMainControls::LabelName, QStringLiteral("Wind"));
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        std::string before = themeFile("15", "Rainy");
        before.replace(before.find("\"box.rc\"\n"), 9, "\"box.rc\"\r\n");
        LabelRecords wind;
        wind.main.labelName = "Wind";
        wind.main.x = "15";
        wind.main.y = "20";
        wind.main.image = "sun.bmp";
        wind.main.ghosted = 1;
        wind.text.text = "Rainy";
        COMPARE_BYTES(fileBytes(file), before + "\r\n" + buildLabelText(kModeQuill, wind));
    }

    // Loading gives every label page the state a user reaches by setting the same values by hand,
    // whatever the pages showed before: here a window whose switches were all changed first.
    void loadedPagesLookAsIfFilledByHand() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        typePath(file);
        using M = test::LabelMainControls;
        for (int id : {M::SolidPainting, M::Moveable, M::SnapLabel, M::Ghosted, M::Ghosted})
            test::click(page("LabelMainPage"), id);
        test::click(page("LabelTextPage"), LabelTextPage::FontShadow);
        test::click(page("LabelRegionsPage"), test::RegionsControls::UseLabelRegions);
        test::click(page("LabelEventsPage"), LabelEventsPage::LeftSingleClick);
        test::click(page("ShortcutsPage"), test::ShortcutsControls::UseShortcut2);
        test::click(page("LabelHookPage"), LabelHookPage::HookIntoBox);
        s->service.queueChoice(1);
        s->service.queueAnswer(true); // replace the changed settings
        click(kLoadButton);
        QCOMPARE(lastShown().kind, Kind::Question);
        QVERIFY(lastShown().text.contains(QStringLiteral("the label \"Weather\"")));

        std::unique_ptr<MainConfigDialog> byHand = shownWindow();
        SettingsPage& main = page(*byHand, "LabelMainPage");
        test::typeInto(main, M::LabelName, QStringLiteral("Weather"));
        test::typeInto(main, M::X, QStringLiteral("10"));
        test::typeInto(main, M::Y, QStringLiteral("20"));
        test::typeInto(main, M::Image, QStringLiteral("sun.bmp"));
        test::click(main, M::Ghosted);
        test::typeInto(page(*byHand, "LabelTextPage"), test::TextControls::Text, QStringLiteral("Sunny"));

        for (const char* name : {"LabelMainPage", "LabelTextPage", "LabelEventsPage", "LabelRegionsPage",
                                 "LabelHookPage", "LabelAnimationPage", "DesktopPage", "ShortcutsPage"}) {
            QCOMPARE(test::pageState(page(name)), test::pageState(page(*byHand, name)));
        }
        for (int tab = 0; tab < 9; ++tab)
            QCOMPARE(s->window->labelTabs()->isTabUsable(tab), byHand->labelTabs()->isTabUsable(tab));
        // Nothing is unsaved right after loading: closing asks nothing.
        const int asked = s->askedQuestions();
        s->window->reject();
        QVERIFY(s->closed());
        QCOMPARE(s->askedQuestions(), asked);
    }

    // Lines inside a label that no page holds are listed when it is loaded and stay where they
    // stand when it is saved.
    void unrecognisedLinesAreKeptAndListed() {
        const QString file = path("note.rc");
        writeFile(file, noteFile("1"));
        typePath(file);
        load(0, 1);
        // Its second X line is a setting written twice: the list marks the label.
        QCOMPARE(s->service.shown()[0].items,
                 QStringList{QStringLiteral("Label \"Note\", lines 2 to 18  - has warnings (Check File...)")});
        const auto& note = lastShown();
        QCOMPARE(note.kind, Kind::Message);
        QCOMPARE(note.title, QStringLiteral("Load Label"));
        for (const char* kept : {"line 9: NoteImageMode \"stretch\"", "line 10: NoteBlink 1", "line 11: NoteX \"9\""})
            QVERIFY2(note.text.contains(QLatin1String(kept)), qPrintable(note.text));
        // A comment is the user's formatting, not a line of no setting.
        QVERIFY2(!note.text.contains(QStringLiteral("my own note")), qPrintable(note.text));
        QVERIFY2(!note.text.contains(QStringLiteral("differently")), qPrintable(note.text));

        test::typeInto(page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("5"));
        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), noteFile("5"));
        QVERIFY(!s->window->isVisible());
    }

    // Appending a label whose name stands in the file asks first and names the line; No saves
    // nothing, Yes appends. Every later save that appends it again asks again.
    void duplicateNameIsAskedAbout() {
        const QString file = path("theme.rc");
        const std::string mine = "; mine\r\n*Label Label\r\nLabelX 5\r\n";
        writeFile(file, mine);
        typePath(file);
        const std::string texts = buildLabelText(kModeQuill, LabelRecords{}) + buildTaskbarText(TaskbarRecords{});
        const QString question =
            "A label named \"Label\" already stands in line 2 of \"" + file + "\".\nSave another label of that name?";

        s->service.queueAnswer(false);
        click(W::SaveAndAddMore);
        QCOMPARE(lastShown().kind, Kind::Question);
        QCOMPARE(lastShown().title, QStringLiteral("Label Name In Use"));
        QCOMPARE(lastShown().text, question);
        COMPARE_BYTES(fileBytes(file), mine);

        s->service.queueAnswer(true);
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), mine + texts);

        s->service.queueAnswer(true);
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), mine + texts + texts);
        QCOMPARE(s->service.shown().size(), 5);
        QCOMPARE(s->service.shown()[3].text, question);
    }

    // A label of this tool with the name: the question names its lines as the Load list does, each
    // time a save would add another; No the second time saves nothing.
    void duplicateNameNamesTheBlocksLines() {
        const QString file = path("theme.rc");
        const std::string label = buildLabelText(kModeQuill, LabelRecords{});
        const std::string theme = "; mine\r\n" + label;
        writeFile(file, theme);
        typePath(file);
        s->service.queueCancel();
        click(kLoadButton);
        const QString last = QString::number(1 + std::count(label.begin(), label.end(), '\n'));
        QCOMPARE(lastShown().items, QStringList{"Label \"Label\", lines 2 to " + last});
        const QString question = "A label named \"Label\" already stands in lines 2 to " + last + " of \"" + file +
                                 "\".\nSave another label of that name?";

        s->service.queueAnswer(true);
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        QCOMPARE(s->service.shown()[1].text, question);
        const std::string once = fileBytes(file);
        QVERIFY(once.size() > theme.size());

        s->service.queueAnswer(false);
        click(W::SaveAndAddMore);
        QCOMPARE(lastShown().title, QStringLiteral("Label Name In Use"));
        QCOMPARE(lastShown().text, question);
        COMPARE_BYTES(fileBytes(file), once);
    }

    // A loaded label renamed to a name that stands elsewhere in the file asks too; keeping its own
    // name asks nothing.
    void renamedLoadedLabelIsAskedAbout() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        typePath(file);
        load(1);
        // Named by the lines the Load list gives the "Date" label.
        QString dateLines;
        for (const QString& entry : s->service.shown().first().items)
            if (entry.startsWith(QStringLiteral("Label \"Date\", "))) dateLines = entry.mid(14);
        QVERIFY(dateLines.startsWith(QStringLiteral("lines ")));
        test::typeInto(page("LabelMainPage"), test::LabelMainControls::LabelName, QStringLiteral("Date"));
        s->service.queueAnswer(false);
        click(W::SaveAndClose);
        QVERIFY2(lastShown().text.startsWith("A label named \"Date\" already stands in " + dateLines + " of"),
                 qPrintable(lastShown().text));
        COMPARE_BYTES(fileBytes(file), themeFile());
        QVERIFY(s->window->isVisible());
    }

    // The block was changed by another program after it was loaded: nothing is saved and the
    // user is told; the next save appends the settings as a new label.
    void blockChangedSinceLoadingIsNotOverwritten() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        typePath(file);
        load(1);
        writeFile(file, themeFile("99"));
        test::typeInto(page("LabelTextPage"), test::TextControls::Text, QStringLiteral("Rainy"));

        s->service.queueMessage();
        click(W::SaveAndAddMore);
        QCOMPARE(lastShown().kind, Kind::Message);
        QVERIFY2(
            lastShown().text.startsWith(QStringLiteral("Nothing was saved: the label \"Weather\" is no longer in")),
            qPrintable(lastShown().text));
        COMPARE_BYTES(fileBytes(file), themeFile("99"));

        s->service.queueAnswer(true); // "Weather" stands in the file
        s->service.queueMessage();
        click(W::SaveAndAddMore);
        QVERIFY(fileBytes(file).ends_with(weather("10", "Rainy")));
    }

    // A taskbar: the taskbar mode is selected, its pages filled, and saving replaces only its block.
    void taskbarIsReplacedWhereItStands() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        typePath(file);
        load(3);
        QCOMPARE(mode(), QStringLiteral("Strand"));
        QVERIFY(s->window->taskbarTabs()->isVisible());
        QVERIFY(!ticked(W::SaveLabel));
        QVERIFY(ticked(W::SaveTaskbar));
        SettingsPage& taskbar = page("TaskbarMainPage");
        QCOMPARE(test::textOf(taskbar, test::TaskMainControls::TaskbarName), QStringLiteral("Bar"));
        test::typeInto(taskbar, test::TaskMainControls::Height, QStringLiteral("40"));
        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), themeFile("10", "Sunny", "40"));
    }

    // A label written in the taskbar mode (no hooks, no desktop section) is shown in "Quill", whose
    // text has the hooks. Saving it unchanged writes the same bytes and asks nothing; a changed
    // field changes its own line only, and the label gains no hooks.
    void labelWrittenInTheTaskbarModeKeepsItsForm() {
        const QString file = path("plain.rc");
        const std::string plain =
            crlf({kMainHeading, "PlainX \"\"", "PlainY \"\"", "PlainWidth \"\"", "PlainHeight \"\"", "PlainImage \"\"",
                  kTextHeading, kEventHeading, "", "", "", ""});
        writeFile(file, "; mine\n" + plain);
        typePath(file);
        load(0, 1);
        QCOMPARE(mode(), QStringLiteral("Quill"));
        const QString note = lastShown().text;
        QVERIFY2(note.contains(QStringLiteral("written in the mode \"Strand\"")), qPrintable(note));
        QVERIFY2(!note.contains(QStringLiteral("differently")), qPrintable(note));

        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), "; mine\n" + plain);

        test::typeInto(page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("12"));
        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), "; mine\n" + test::withLine(plain, "PlainX \"\"", "PlainX \"12\""));
    }

    // A label edited by hand in a text editor (a comment between two settings, a tab before a value,
    // blanks after it and before a key, two settings swapped, a line ending in LF alone): listed, every
    // field shown as written, nothing said about its lines; saved unchanged it keeps its bytes, and
    // a changed field rewrites its own line alone.
    void handEditedLabelIsReadAndEditedLineByLine() {
        const QString file = path("hand.rc");
        const std::string hand = crlf({"; my theme", kMainHeading, "WeatherX \"10\"", "; moved a bit left",
                                       "WeatherY \"20\"", "WeatherHeight \"\"", "WeatherWidth \"64\"",
                                       "WeatherImage\t\"sun.bmp\"  ", "  WeatherGhosted", kTextHeading}) +
                                 "WeatherText    \"Sunny\"\n" + crlf({"", "", "", "", "; the end"});
        writeFile(file, hand);
        typePath(file);
        load(0);
        QCOMPARE(s->service.shown()[0].items, QStringList{QStringLiteral("Label \"Weather\", lines 2 to 15")});
        QCOMPARE(s->service.shown().size(), 1); // the list alone: no note about its lines
        SettingsPage& main = page("LabelMainPage");
        QCOMPARE(test::textOf(main, test::LabelMainControls::X), QStringLiteral("10"));
        QCOMPARE(test::textOf(main, test::LabelMainControls::Y), QStringLiteral("20"));
        QCOMPARE(test::textOf(main, test::LabelMainControls::Width), QStringLiteral("64"));
        QCOMPARE(test::textOf(main, test::LabelMainControls::Image), QStringLiteral("sun.bmp"));
        QVERIFY(test::checked(main, LabelMainPage::Ghosted));
        QVERIFY(!test::checked(main, LabelMainPage::SolidPainting));
        QCOMPARE(test::textOf(page("LabelTextPage"), test::TextControls::Text), QStringLiteral("Sunny"));

        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), hand);
        QCOMPARE(s->askedQuestions(), 0);

        test::typeInto(main, test::LabelMainControls::Image, QStringLiteral("moon.bmp"));
        test::typeInto(main, test::LabelMainControls::Y, QStringLiteral("21"));
        click(W::SaveAndClose);
        const std::string edited =
            test::withLine(test::withLine(hand, "WeatherImage\t\"sun.bmp\"  ", "WeatherImage \"moon.bmp\""),
                           "WeatherY \"20\"", "WeatherY \"21\"");
        COMPARE_BYTES(fileBytes(file), edited);
    }

    // A label with LF line ends: saving it unchanged keeps them and asks nothing; a changed field
    // rewrites its own line, which keeps its LF.
    void lineEndsOfALoadedLabelStay() {
        const QString file = path("lf.rc");
        std::string date = test::fixture("date.rc");
        std::erase(date, '\r');
        writeFile(file, date);
        typePath(file);
        load(0);
        QVERIFY(test::checked(page("LabelRegionsPage"), test::RegionsControls::UseLabelRegions));

        click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), date);
        test::typeInto(page("LabelMainPage"), test::LabelMainControls::Width, QStringLiteral("80"));
        click(W::SaveAndClose);
        std::string edited = date;
        edited.replace(edited.find("DateWidth \"\"\n"), 13, "DateWidth \"80\"\n");
        COMPARE_BYTES(fileBytes(file), edited);
    }

    // Ctrl+O with no path: the file chooser, for a file that exists; cancelling the list changes
    // nothing. A file without any block of this tool says so.
    void ctrlOWithoutPathAndEmptyFiles() {
        const QString file = path("theme.rc");
        writeFile(file, themeFile());
        s->service.queueFile(file);
        s->service.queueCancel();
        QTest::keyClick(s->window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s->service.shown()[0].kind, Kind::File);
        QVERIFY(s->service.shown()[0].mustExist);
        QCOMPARE(s->service.shown()[1].kind, Kind::List);
        QCOMPARE(test::textOf(*s->window, W::ConfigPath), file);
        QCOMPARE(test::textOf(page("LabelMainPage"), test::LabelMainControls::LabelName), QStringLiteral("Label"));
        QVERIFY(ticked(W::SaveLabel) && ticked(W::SaveTaskbar));

        const QString mine = path("mine.rc");
        writeFile(mine, "; only my own lines\r\n");
        test::typeInto(*s->window, W::ConfigPath, mine);
        s->service.queueMessage();
        click(kLoadButton);
        QCOMPARE(lastShown().text,
                 "The configuration file \"" + mine + "\" holds no label or taskbar written by this tool.");

        test::typeInto(*s->window, W::ConfigPath, path("missing.rc"));
        s->service.queueMessage();
        click(kLoadButton);
        QCOMPARE(lastShown().icon, MessageIcon::Critical);
        QVERIFY(lastShown().text.contains(QStringLiteral("does not exist")));
    }
};

QTEST_MAIN(LoadLabelTest)
#include "load_label_test.moc"
