// The Desktop page, driven through its controls as a user would: clicks, typing, keyboard choices
// in its lists and the module mode picked in the main window's mode combo; choosers are answered
// by the scripted dialog service.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/MainConfigDialog.h"
#include "desktop/DesktopPage.h"
#include "support/BindingCheck.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using namespace corvid::test;
using Page = test::DesktopControls;

// fontChooserFillsTheFontFields_data() keeps a FontChoice in a test data column, and QTest stores
// column values through Qt's metatype system, so the type is declared to it here.
Q_DECLARE_METATYPE(corvid::FontChoice)

namespace {

// The line ending is left out because the tests only search for this text: finding it in the label
// text is how they tell that the desktop section was written.
const char* const kDesktopHeading = "; ----------------Desktop Settings----------------";

// These follow two conditions at once: the page's settings must be in use and "Use Font Shadow"
// must be ticked. The tick box itself belongs to kMural, since it has to be usable while this
// group is still off.
const IdList kShadow{Page::FontShadowColor, Page::FontShadowColorButton, Page::FontShadowX, Page::FontShadowY};
// The controls that picking a Mural mode is enough to enable. "Set Desktop" is in none of the
// groups, because its state differs from theirs; tests check it separately.
const IdList kMural{Page::ConfigFile,
                    Page::ConfigFileButton,
                    Page::AutoCreate,
                    Page::RememberPosition,
                    Page::StartHidden,
                    Page::X,
                    Page::Y,
                    Page::ItemWidth,
                    Page::ItemHeight,
                    Page::XSpacing,
                    Page::YSpacing,
                    Page::WrapDirection,
                    Page::Direction,
                    Page::WrapCount,
                    Page::HueIntensity,
                    Page::IconSize,
                    Page::HueColor,
                    Page::HueColorButton,
                    Page::SaturationIntensity,
                    Page::Font,
                    Page::FontButton,
                    Page::TextPosition,
                    Page::FontColor,
                    Page::FontColorButton,
                    Page::FontHeight,
                    Page::TextSpacing,
                    Page::FontItalic,
                    Page::FontBold,
                    Page::FontUnderline,
                    Page::Background,
                    Page::BackgroundButton,
                    Page::BackgroundBorderLight,
                    Page::BackgroundBorderLightButton,
                    Page::BackgroundBorderDark,
                    Page::BackgroundBorderDarkButton,
                    Page::FontShadow,
                    Page::Cursor,
                    Page::CursorButton};
// Easy focus, moving and the mouse actions, which only the label module's own emulation reads.
const IdList kMouse{
    Page::EasyFocus, Page::OnLeftClick,           Page::OnRightClick,           Page::OnMiddleClick,
    Page::Moveable,  Page::OnLeftDoubleClickOpen, Page::OnRightDoubleClickOpen, Page::OnMiddleDoubleClickOpen};
// A group of its own because it parts from the mouse controls on a mode change: after a tick in
// Quill and a move to Mural, kMouse stays enabled while this box does not.
const IdList kAlpha{Page::AlphaTransparency};
// Must stay below the four groups, as objects in one source file are initialised in the order of
// their definitions. A control missing from all the groups is never looked at by
// expectOnlyEnabled().
const IdList kAll = kMural + kAlpha + kMouse + kShadow;

// Every numbered control of the page except "Set Desktop" must be enabled exactly when it is in `on`.
void expectOnlyEnabled(const DesktopPage& page, const IdList& on, const char* when) {
    IdList off;
    // The rest of kAll is collected so that both directions are tested: a control enabled by
    // mistake fails just as one disabled by mistake does. An empty `on` therefore demands that the
    // whole of kAll is disabled.
    for (int id : kAll)
        if (!on.contains(id)) off << id;
    expectEnabled(page, on, true, when);
    expectEnabled(page, off, false, when);
}

// The main window, shown, with its Desktop page.
struct Window {
    // Must be declared before `page`: members are initialised in declaration order, and the
    // reference is looked up among this dialog's children.
    MainConfigDialog dialog;
    DesktopPage& page = *dialog.findChild<DesktopPage*>("DesktopPage");

    Window() {
        dialog.show();
        // Showing a window is asynchronous on some platforms, so the test waits until it is on
        // screen before any click or key is sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // Picks a mode in the mode combo's list, as a click on its entry does.
    void selectMode(const QString& mode) {
        auto* combo = find<QComboBox>(dialog, W::ModuleMode);
        // An unknown name makes findText() return -1, which clears the selection; the comparison
        // below then fails on the empty text, so a misspelt mode cannot pass unnoticed.
        combo->setCurrentIndex(combo->findText(mode));
        QCOMPARE(combo->currentText(), mode);
    }
    // The Desktop tab shown (when the mode lets it be shown).
    void showPage() { dialog.labelTabs()->selectTab(6); }
};

// A Desktop page alone, shown, with "Set Desktop" ticked so that its controls can be used.
std::unique_ptr<DesktopPage> usablePage() {
    // The page is shown before the click, since the click is meant for a visible control. The
    // caller owns the page, and "Use Font Shadow" is still unticked, so tests that need a shadow
    // control tick it themselves.
    auto page = openPage<DesktopPage>();
    page->show();
    click(*page, Page::SetDesktop);
    return page;
}

} // namespace

// QTest calls the private slots by itself and runs a test once for each row of its `_data`
// partner. Pages and windows are locals of the tests, so they are gone before cleanup() takes the
// dialog service away.
class DesktopPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogService> service;
    // Declared after `service` so that it is also destroyed first, because it is built on a
    // reference to that object.
    std::unique_ptr<DialogServiceInstaller> installed;

private slots:
    // Runs before each test and each data row, so answers queued and choosers recorded in one row
    // never count in the next. The tests rely on this when they expect shown() to hold exactly one
    // entry.
    void init() {
        service = std::make_unique<ScriptedDialogService>();
        installed = std::make_unique<DialogServiceInstaller>(*service);
    }
    void cleanup() {
        // The service is questioned while it still exists, after the test body has finished with
        // its queued answers.
        QVERIFY(service->verify());
        // The installer goes before the service it refers to, the reverse of the order in init().
        installed.reset();
        service.reset();
    }

    void bindingsAreSound() {
        auto page = openPage<DesktopPage>();
        QVERIFY(expectSoundPages({page.get()}));
    }

    void opensWithTheRecordAndOnlySetDesktopUsable() {
        Window window;
        const DesktopPage& page = window.page;
        // Read before any mode is picked, so this is the value for the mode in which the window
        // opens, the one where "Set Desktop" can be used.
        QCOMPARE(page.labelEmulation(), 1);
        QVERIFY(enabled(page, Page::SetDesktop));
        QVERIFY(!checked(page, Page::SetDesktop));
        // With an empty list every control in kAll has to be disabled, although the checks below
        // show that they already display values.
        expectOnlyEnabled(page, {}, "at start");

        // The controls show the record's defaults.
        QCOMPARE(textOf(page, Page::ConfigFile), QString("$themedir$desktop.rc"));
        QCOMPARE(textOf(page, Page::AlphaTransparency), QString("255"));
        QCOMPARE(textOf(page, Page::Font), QString("Arial"));
        QCOMPARE(textOf(page, Page::Background), QString("FF00FF"));
        // A null QString compares equal to an empty one, so this asks for an empty box.
        QCOMPARE(textOf(page, Page::WrapCount), QString());
        QCOMPARE(find<QComboBox>(page, Page::TextPosition)->currentText(), QString("bottom"));
        QCOMPARE(find<QComboBox>(page, Page::Direction)->currentText(), QString("right"));
        QCOMPARE(find<QComboBox>(page, Page::WrapDirection)->currentText(), QString("down"));
        QCOMPARE(find<QComboBox>(page, Page::OnLeftClick)->currentText(), QString(".move"));
        QCOMPARE(find<QComboBox>(page, Page::OnMiddleClick)->currentText(), QString(".none"));
        QCOMPARE(find<QComboBox>(page, Page::OnRightClick)->currentText(), QString(".context"));
        // The id goes into the failure message because a plain check inside a loop would not tell
        // which box was wrong.
        for (int id : {Page::AutoCreate, Page::RememberPosition, Page::Moveable, Page::OnLeftDoubleClickOpen})
            QVERIFY2(checked(page, id), qPrintable(QString::number(id)));
        for (int id : {Page::StartHidden, Page::FontShadow, Page::FontBold, Page::EasyFocus,
                       Page::OnMiddleDoubleClickOpen, Page::OnRightDoubleClickOpen})
            QVERIFY2(!checked(page, id), qPrintable(QString::number(id)));
        // The lists show their entries sorted.
        QStringList clicks;
        auto* left = find<QComboBox>(page, Page::OnLeftClick);
        for (int i = 0; i < left->count(); ++i)
            clicks << left->itemText(i);
        // Comparing the whole list catches a missing or an extra entry as well as a wrong order.
        QCOMPARE(clicks, QStringList({".context", ".move", ".none", ".open", ".properties"}));
    }

    // Each row types a text and gives what must be left of it. The ids are cast to int because a
    // value streamed into a row must have exactly the column's type.
    void editsLimitWhatIsTyped_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Eight characters are typed: the first six stay and are turned into capitals, the last
        // two are refused.
        QTest::newRow("hue colour: capitals, 6") << int(Page::HueColor) << "ab12cdEF"
                                                 << "AB12CD";
        QTest::newRow("font colour: capitals, 6") << int(Page::FontColor) << "ff00aa"
                                                  << "FF00AA";
        QTest::newRow("shadow colour: capitals, 6") << int(Page::FontShadowColor) << "c0c0c0c"
                                                    << "C0C0C0";
        // Refused letters do not use up the length: x and y are dropped, 1, 2 and 3 fill the three
        // places, and 4 no longer fits.
        QTest::newRow("hue intensity: digits, 3") << int(Page::HueIntensity) << "1x2y34"
                                                  << "123";
        // The minus sign is refused as a non-digit, so 255 fits and only the last 5 is cut off.
        QTest::newRow("saturation: digits, 3") << int(Page::SaturationIntensity) << "-2555"
                                               << "255";
        // Unlike the two intensities, this box limits only the length, so the letter stays and
        // takes one of the three places.
        QTest::newRow("alpha: 3, any character") << int(Page::AlphaTransparency) << "a1234"
                                                 << "a12";
        QTest::newRow("icon size: 2") << int(Page::IconSize) << "128"
                                      << "12";
        QTest::newRow("x spacing: 2") << int(Page::XSpacing) << "100"
                                      << "10";
        // The sign is an ordinary character here and counts towards the two places, so -1 just
        // fits.
        QTest::newRow("text spacing: 2") << int(Page::TextSpacing) << "-1"
                                         << "-1";
        QTest::newRow("shadow x: 1") << int(Page::FontShadowX) << "23"
                                     << "2";
        // With a single place the sign fills the box and the digit is lost, leaving a lone minus.
        QTest::newRow("shadow y: 1") << int(Page::FontShadowY) << "-1"
                                     << "-";
        QTest::newRow("config file: no limit") << int(Page::ConfigFile) << "$themedir$desktop\\icons.rc"
                                               << "$themedir$desktop\\icons.rc";
        QTest::newRow("item width: no limit") << int(Page::ItemWidth) << "12345"
                                              << "12345";
    }

    void editsLimitWhatIsTyped() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto page = usablePage();
        // The rows for the shadow boxes need this, as those boxes are disabled until "Use Font
        // Shadow" is ticked; for the other rows it makes no difference.
        click(*page, Page::FontShadow);
        typeInto(*page, id, typed);
        QCOMPARE(textOf(*page, id), shown);
        // A round trip: the page's values go into the record and back into the controls. A text
        // changed on either way would show up in the second comparison.
        page->updateRecord();
        page->updateControls();
        QCOMPARE(textOf(*page, id), shown);
    }

    // In the Quill mode the whole page follows "Set Desktop"; the shadow controls also follow
    // "Use Font Shadow", and unticking keeps every value.
    void setDesktopInTheQuillMode() {
        Window window;
        window.showPage();
        DesktopPage& page = window.page;

        click(page, Page::SetDesktop);
        // The record is read without calling updateRecord(), so the click alone must have stored
        // the new state.
        QCOMPARE(page.settings().setDesktop, 1);
        // The shadow group is still off although the page is in use, because its own box has not
        // been ticked.
        expectOnlyEnabled(page, kMural + kAlpha + kMouse, "Set Desktop ticked, no shadow");
        click(page, Page::FontShadow);
        expectOnlyEnabled(page, kAll, "Use Font Shadow ticked");
        click(page, Page::FontShadow);
        expectOnlyEnabled(page, kMural + kAlpha + kMouse, "Use Font Shadow unticked");

        // Values typed and chosen, then "Set Desktop" unticked: all inactive, nothing lost.
        click(page, Page::FontShadow);
        // Possible only because the box was ticked once more just before; after the third click it
        // stays ticked for the rest of the test.
        typeInto(page, Page::FontShadowX, "3");
        typeInto(page, Page::X, "40");
        typeInto(page, Page::AlphaTransparency, "128");
        choose(page, Page::OnLeftClick, ".open");
        // This box starts ticked, so the click clears it, and the record must show 0 further down.
        click(page, Page::Moveable);
        click(page, Page::SetDesktop);
        QCOMPARE(page.settings().setDesktop, 0);
        expectOnlyEnabled(page, {}, "Set Desktop unticked");
        QVERIFY(enabled(page, Page::SetDesktop));
        // The typed texts are expected in the record although this test never calls
        // updateRecord(): unticking "Set Desktop" must not lose what was entered before it.
        const DesktopSettings& s = page.settings();
        QCOMPARE(s.fontShadowX, std::string("3"));
        QCOMPARE(s.x, std::string("40"));
        QCOMPARE(s.alphaTransparency, std::string("128"));
        QCOMPARE(s.onLeftClick, std::string(".open"));
        QCOMPARE(s.moveable, 0);
        // Three clicks, on, off and on again, leave 1. Disabling the page must not clear it, or
        // the shadow controls would not come back with the next tick.
        QCOMPARE(s.fontShadow, 1);
        QCOMPARE(textOf(page, Page::X), QString("40"));
        QVERIFY(checked(page, Page::FontShadow));

        // Ticked again, with the shadow box still ticked: the shadow controls come back too.
        click(page, Page::SetDesktop);
        expectOnlyEnabled(page, kAll, "Set Desktop ticked again, shadow ticked");
        // In this mode the section is written only while "Set Desktop" is ticked; the rows of
        // modeChanges() cover the case where it is left out.
        QVERIFY(window.dialog.buildLabelText(Snapshot::Leave).find(kDesktopHeading) != std::string::npos);
    }

    // The rows fix what each mode does to "Set Desktop". The Mural modes tick it and lock it,
    // QuillLight clears and locks it, and coming back to Quill from Mural frees it but leaves it
    // unticked. Strand changes nothing on the page and only keeps the section out of the text. So
    // a ticked box does not by itself mean that the section is written.
    void modeChanges_data() {
        QTest::addColumn<QStringList>("steps"); // "tick <control>" clicks a box of the page; else a mode
        QTest::addColumn<bool>("setDesktopUsable");
        QTest::addColumn<bool>("setDesktopTicked");
        QTest::addColumn<IdList>("usable");
        QTest::addColumn<bool>("sectionWritten"); // the Desktop Settings section in the label text

        // Steps are plain strings, so a click is coded as the word "tick", a space and the
        // control's number, which modeChanges() cuts apart again.
        const QString tick = QStringLiteral("tick %1").arg(int(Page::SetDesktop));
        const QString shadow = QStringLiteral("tick %1").arg(int(Page::FontShadow));
        QTest::newRow("QuillLight") << QStringList{"QuillLight"} << false << false << IdList{} << false;
        // Alpha and the mouse group stay off here, because nothing has enabled them before Mural
        // was picked.
        QTest::newRow("Mural straight from the start") << QStringList{"Mural"} << false << true << kMural << true;
        QTest::newRow("QuillLight+Mural straight from the start")
            << QStringList{"QuillLight+Mural"} << false << true << kMural << true;
        // What was enabled earlier matters: the tick in Quill switched on the mouse group, and
        // Mural leaves it on while it disables alpha. Compare the row that goes straight to Mural.
        QTest::newRow("Quill with Set Desktop ticked, then Mural")
            << QStringList{tick, "Mural"} << false << true << kMural + kMouse << true;
        QTest::newRow("Quill with Set Desktop and shadow ticked, then QuillLight+Mural")
            << QStringList{tick, shadow, "QuillLight+Mural"} << false << true << kMural + kMouse + kShadow << true;
        QTest::newRow("Mural, shadow ticked there")
            << QStringList{"Mural", shadow} << false << true << kMural + kShadow << true;
        QTest::newRow("Mural, then QuillLight+Mural")
            << QStringList{"Mural", "QuillLight+Mural"} << false << true << kMural << true;
        QTest::newRow("Mural back to Quill") << QStringList{"Mural", "Quill"} << true << false << IdList{} << false;
        // Even a tick made by the user in Quill does not survive the way through Mural; the page
        // comes back unused, shadow group included.
        QTest::newRow("Quill ticked, Mural, back to Quill")
            << QStringList{tick, shadow, "Mural", "Quill"} << true << false << IdList{} << false;
        QTest::newRow("Mural, then QuillLight")
            << QStringList{"Mural", "QuillLight"} << false << false << IdList{} << false;
        // The page keeps the look Mural gave it, with "Set Desktop" ticked and locked, yet the
        // text has no desktop section.
        QTest::newRow("Mural, then Strand leaves the page alone")
            << QStringList{"Mural", "Strand"} << false << true << kMural << false;
        QTest::newRow("Quill ticked, then Strand")
            << QStringList{tick, "Strand"} << true << true << kMural + kAlpha + kMouse << false;
        // QuillLight locks "Set Desktop", so this shows that Quill makes it usable again and that
        // a tick then works as from the start.
        QTest::newRow("QuillLight, then Quill, then ticked")
            << QStringList{"QuillLight", "Quill", tick} << true << true << kMural + kAlpha + kMouse << true;
    }

    void modeChanges() {
        QFETCH(QStringList, steps);
        QFETCH(bool, setDesktopUsable);
        QFETCH(bool, setDesktopTicked);
        QFETCH(IdList, usable);
        QFETCH(bool, sectionWritten);

        Window window;
        DesktopPage& page = window.page;
        for (const QString& step : steps) {
            // The prefix is five characters long, so mid(5) leaves just the control's number. The
            // tab is selected before each click, since an earlier step may have been a mode.
            if (step.startsWith("tick ")) {
                window.showPage();
                click(page, step.mid(5).toInt());
            } else {
                window.selectMode(step);
            }
        }
        QCOMPARE(enabled(page, Page::SetDesktop), setDesktopUsable);
        QCOMPARE(checked(page, Page::SetDesktop), setDesktopTicked);
        // The steps are joined into the message so that a failure names the path that led to it.
        // The temporary string lives until the call returns, which is long enough for the pointer
        // taken from it.
        expectOnlyEnabled(page, usable, qPrintable(steps.join(", ")));
        const bool written = window.dialog.buildLabelText(Snapshot::Leave).find(kDesktopHeading) != std::string::npos;
        QCOMPARE(written, sectionWritten);
    }

    // Values set in one mode stay through every mode change; only `setDesktop` follows the mode.
    void modeChangesKeepTheValues() {
        Window window;
        DesktopPage& page = window.page;
        // Mural makes these controls usable without a click on "Set Desktop", which could not be
        // clicked in this mode anyway.
        window.selectMode("Mural");
        typeInto(page, Page::X, "12");
        choose(page, Page::TextPosition, "left");
        click(page, Page::StartHidden);
        // The path runs through modes that disable the page, one that leaves it alone and one that
        // enables it again, so a value cleared by any of them would be missing afterwards.
        window.selectMode("Quill");
        window.selectMode("QuillLight");
        window.selectMode("Strand");
        window.selectMode("QuillLight+Mural");
        QCOMPARE(textOf(page, Page::X), QString("12"));
        QCOMPARE(find<QComboBox>(page, Page::TextPosition)->currentText(), QString("left"));
        QVERIFY(checked(page, Page::StartHidden));
        window.selectMode("Quill");
        // The fields are read from the record below, so the controls are stored first.
        page.updateRecord();
        QCOMPARE(page.settings().x, std::string("12"));
        QCOMPARE(page.settings().textPosition, std::string("left"));
        QCOMPARE(page.settings().startHidden, 1);
        // The Mural modes had ticked the box; it is back to 0 without a click, while the fields
        // above kept their values.
        QCOMPARE(page.settings().setDesktop, 0);
    }

    // Each colour part becomes two capital hex digits in the order red, green, blue. QColor(10, 0,
    // 255) gives 0A, 00 and FF, so the row also shows that a small part is padded with a zero.
    void colourButtonsFillTheirBoxes_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hue colour") << int(Page::HueColorButton) << int(Page::HueColor) << QColor(255, 0, 0)
                                    << "FF0000";
        QTest::newRow("text background") << int(Page::BackgroundButton) << int(Page::Background) << QColor(10, 0, 255)
                                         << "0A00FF";
        QTest::newRow("light border") << int(Page::BackgroundBorderLightButton) << int(Page::BackgroundBorderLight)
                                      << QColor(255, 255, 255) << "FFFFFF";
        // Black must come out as six zeros, not as an empty or shortened text.
        QTest::newRow("dark border") << int(Page::BackgroundBorderDarkButton) << int(Page::BackgroundBorderDark)
                                     << QColor(0, 0, 0) << "000000";
        QTest::newRow("shadow colour") << int(Page::FontShadowColorButton) << int(Page::FontShadowColor)
                                       << QColor(0, 128, 0) << "008000";
        // Three different parts, 171, 205 and 239, become AB, CD and EF, so a swapped order would
        // be noticed.
        QTest::newRow("font colour") << int(Page::FontColorButton) << int(Page::FontColor) << QColor(171, 205, 239)
                                     << "ABCDEF";
    }

    void colourButtonsFillTheirBoxes() {
        QFETCH(int, button);
        QFETCH(int, box);
        QFETCH(QColor, color);
        QFETCH(QString, shown);
        auto page = usablePage();
        // Needed for the shadow colour row, whose button is disabled otherwise.
        click(*page, Page::FontShadow);
        // Typing made before the click reaches the record too.
        typeInto(*page, Page::Y, "9");
        // The answer is queued before the click because the chooser is opened, and answered, while
        // the click is being handled.
        service->queueColor(color);
        click(*page, button);
        QCOMPARE(service->shown().size(), 1);
        QCOMPARE(service->shown().front().kind, ScriptedDialogService::Kind::Color);
        QCOMPARE(textOf(*page, box), shown);
        // Storing the page must leave the chosen colour in its box.
        page->updateRecord();
        QCOMPARE(textOf(*page, box), shown);
        QCOMPARE(page->settings().y, std::string("9"));
    }

    // The rows fix how a chosen font is converted. The size comes in tenths of a point and is cut
    // to whole points: 150 gives 15, 105 gives 10 and 99 gives 9, not rounded up. Of the weights
    // used, only 700 counts as bold; 600 and 800 do not. The last three flags are italic,
    // underlined and struck out, and the last of them has no field to go to.
    void fontChooserFillsTheFontFields_data() {
        QTest::addColumn<FontChoice>("font");
        QTest::addColumn<QStringList>("fields"); // face, colour, bold, height, italic, underline
        FontChoice arial{"Arial", QColor(0, 0, 0), 400, 150, false, false, false};
        FontChoice verdana{"Verdana", QColor(255, 0, 0), 700, 105, true, true, true};
        FontChoice heavy{"Tahoma", QColor(0, 10, 255), 800, 99, false, true, false};
        FontChoice semibold{"Segoe UI", QColor(1, 2, 3), 600, 120, true, false, false};
        QTest::newRow("Arial 15 pt black regular: the defaults")
            << arial << QStringList{"Arial", "000000", "0", "15", "0", "0"};
        QTest::newRow("Verdana 10.5 pt red bold italic underlined struck out")
            << verdana << QStringList{"Verdana", "FF0000", "1", "10", "1", "1"};
        QTest::newRow("heavy weight is not bold") << heavy << QStringList{"Tahoma", "000AFF", "0", "9", "0", "1"};
        QTest::newRow("semi-bold is not bold") << semibold << QStringList{"Segoe UI", "010203", "0", "12", "1", "0"};
    }

    void fontChooserFillsTheFontFields() {
        QFETCH(FontChoice, font);
        QFETCH(QStringList, fields);
        auto page = usablePage();
        // Start from other values, so that the defaults have to be put back.
        typeInto(*page, Page::Font, "Courier");
        typeInto(*page, Page::FontColor, "123456");
        typeInto(*page, Page::FontHeight, "30");
        // The three boxes start unticked, so these clicks tick them, and a regular font has to
        // clear them again rather than merely leave them alone.
        click(*page, Page::FontBold);
        click(*page, Page::FontItalic);
        click(*page, Page::FontUnderline);

        service->queueFont(font);
        click(*page, Page::FontButton);
        QCOMPARE(service->shown().size(), 1);
        QCOMPARE(service->shown().front().kind, ScriptedDialogService::Kind::Font);
        // Checked before updateRecord() is called, so the chooser itself must have filled the
        // boxes.
        QCOMPARE(textOf(*page, Page::Font), fields[0]);
        QCOMPARE(textOf(*page, Page::FontColor), fields[1]);
        page->updateRecord();
        const DesktopSettings& s = page->settings();
        QCOMPARE(QString::fromStdString(s.font), fields[0]);
        QCOMPARE(QString::fromStdString(s.fontColor), fields[1]);
        // Bold, italic and underline are numbers in the record while the height is a text, so the
        // numbers are converted to compare with the expected strings.
        QCOMPARE(QString::number(s.fontBold), fields[2]);
        QCOMPARE(QString::fromStdString(s.fontHeight), fields[3]);
        QCOMPARE(QString::number(s.fontItalic), fields[4]);
        QCOMPARE(QString::number(s.fontUnderline), fields[5]);
        // Only the first row uses this family. Its result must equal a freshly made record, so
        // that choosing the default font counts as no change.
        if (font.family == "Arial") {
            const DesktopSettings defaults;
            QCOMPARE(s.font, defaults.font);
            QCOMPARE(s.fontColor, defaults.fontColor);
            QCOMPARE(s.fontBold, defaults.fontBold);
            QCOMPARE(s.fontHeight, defaults.fontHeight);
            QCOMPARE(s.fontItalic, defaults.fontItalic);
            QCOMPARE(s.fontUnderline, defaults.fontUnderline);
        }
    }

    void fileButtonsFillTheirBoxes_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        // This box takes the path exactly as it was chosen.
        QTest::newRow("configuration file: full path") << int(Page::ConfigFileButton) << int(Page::ConfigFile)
                                                       << QString(kConfigFilter) << "/home/me/themes/blue/desktop.box"
                                                       << "/home/me/themes/blue/desktop.box";
        // Here the folders are dropped and only the last part of the path, hand.ani, reaches the
        // box.
        QTest::newRow("pointer: file name") << int(Page::CursorButton) << int(Page::Cursor) << QString(kCursorFilter)
                                            << "/home/me/themes/blue/cursors/hand.ani"
                                            << "hand.ani";
    }

    void fileButtonsFillTheirBoxes() {
        QFETCH(int, button);
        QFETCH(int, box);
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        auto page = usablePage();
        service->queueFile(chosen);
        click(*page, button);
        QCOMPARE(service->shown().size(), 1);
        // A reference into the service's own list, valid here because no other chooser is opened
        // before the last use.
        const ScriptedDialogService::Shown& dialog = service->shown().front();
        QCOMPARE(dialog.kind, ScriptedDialogService::Kind::File);
        QCOMPARE(dialog.text, filter);
        // The page must ask for an existing file, so a name that is not there cannot be picked in
        // the chooser.
        QVERIFY(dialog.mustExist);
        QCOMPARE(textOf(*page, box), shown);
        page->updateRecord();
        QCOMPARE(textOf(*page, box), shown);
    }

    // `shown` differs from `typed` only where the box turns letters into capitals; a cancelled
    // chooser has no part in that.
    void cancelledChoosersChangeNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hue colour") << int(Page::HueColorButton) << int(Page::HueColor) << "abc"
                                    << "ABC";
        // The empty text replaces the default FF00FF, so this row would fail if cancelling put a
        // default colour back.
        QTest::newRow("text background") << int(Page::BackgroundButton) << int(Page::Background) << ""
                                         << "";
        QTest::newRow("light border") << int(Page::BackgroundBorderLightButton) << int(Page::BackgroundBorderLight)
                                      << "00ff00"
                                      << "00FF00";
        // A single digit is not a full colour, yet it has to stay as typed, neither padded nor
        // cleared.
        QTest::newRow("dark border") << int(Page::BackgroundBorderDarkButton) << int(Page::BackgroundBorderDark) << "1"
                                     << "1";
        QTest::newRow("shadow colour") << int(Page::FontShadowColorButton) << int(Page::FontShadowColor) << "ddd"
                                       << "DDD";
        QTest::newRow("font colour") << int(Page::FontColorButton) << int(Page::FontColor) << "ffffff"
                                     << "FFFFFF";
        QTest::newRow("font") << int(Page::FontButton) << int(Page::Font) << "Courier New"
                              << "Courier New";
        QTest::newRow("configuration file") << int(Page::ConfigFileButton) << int(Page::ConfigFile) << ""
                                            << "";
        QTest::newRow("pointer") << int(Page::CursorButton) << int(Page::Cursor) << "arrow.cur"
                                 << "arrow.cur";
    }

    void cancelledChoosersChangeNothing() {
        QFETCH(int, button);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto page = usablePage();
        click(*page, Page::FontShadow);
        typeInto(*page, box, typed);
        // Taken after the typing and before the click, so any difference later comes from the
        // chooser or from storing the page.
        const QStringList before = pageState(*page);

        service->queueCancel();
        click(*page, button);
        // Shows that the chooser really opened; without this a button that did nothing would pass
        // too.
        QCOMPARE(service->shown().size(), 1);
        QCOMPARE(pageState(*page), before);
        QCOMPARE(textOf(*page, box), shown);
        // The record holds what the page shows: the typing, and nothing from the chooser.
        page->updateRecord();
        // Writing the record back would replace any control whose value the record had not taken
        // over, so an unchanged page means both agree.
        page->updateControls();
        QCOMPARE(pageState(*page), before);
    }
};

// Provides main() with the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(DesktopPageTest)
#include "desktop_page_test.moc"
