// From the Desktop page to the file, in each mode that writes the desktop section: a user picks
// the mode, fills in the Desktop page of the main window with the mouse and the keyboard and the
// page's choosers, types the path of a configuration file and presses "Save And Add More". The
// file must keep its earlier line and end with exactly the Desktop Settings lines that the
// section's table gives for those settings, written out here by hand, and the closing lines.

#include <QComboBox>
#include <QTest>
#include <string>

#include "app/MainConfigDialog.h"
#include "desktop/DesktopPage.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using namespace corvid::test;
using Page = test::DesktopControls;

namespace {

const std::string kHeading = "; ----------------Desktop Settings----------------\r\n";
const std::string kClosing = "\r\n\r\n\r\n\r\n";

// One save of the main window into a file that already holds a line.
struct Session : WindowSession {
    const QString file = path("theme.rc");
    DesktopPage& desktop = page<DesktopPage>();

    Session() { writeFile(file, "; my theme\n"); }

    // Types the path, leaves the taskbar text out and presses "Save And Add More".
    void save() { saveAndAddMore(file, Texts::Label); }

    // The file from the desktop section's heading on; it must also begin with the earlier line.
    std::string desktopLines() const {
        const std::string bytes = fileBytes(file);
        if (bytes.rfind("; my theme\r\n", 0) != 0) return "<earlier line lost>\n" + bytes;
        const std::size_t at = bytes.find(kHeading);
        if (at == std::string::npos || bytes.find(kHeading, at + 1) != std::string::npos)
            return "<not one desktop section>\n" + bytes;
        return bytes.substr(at);
    }
};

} // namespace

class DesktopSaveTest : public QObject {
    Q_OBJECT

private slots:
    void quillMode();
    void quillLightMuralMode();
    void muralMode();
};

void DesktopSaveTest::quillMode() {
    Session session;
    DesktopPage& page = session.desktop;
    const QString configFile = session.dir.filePath("themes/desk.rc");
    QVERIFY(session.window->labelTabs()->selectTab(6));

    click(page, Page::SetDesktop);
    session.service.queueFile(configFile);
    click(page, Page::ConfigFileButton);
    click(page, Page::AutoCreate);
    click(page, Page::Moveable);
    click(page, Page::RememberPosition);
    typeInto(page, Page::X, "10");
    typeInto(page, Page::Y, "");
    typeInto(page, Page::ItemHeight, "80");
    typeInto(page, Page::XSpacing, "7");
    choose(page, Page::Direction, "down");
    typeInto(page, Page::WrapCount, "4");
    choose(page, Page::WrapDirection, "right");
    typeInto(page, Page::IconSize, "48");
    typeInto(page, Page::AlphaTransparency, "200");
    click(page, Page::StartHidden);
    click(page, Page::EasyFocus);
    choose(page, Page::OnLeftClick, ".open");
    choose(page, Page::OnMiddleClick, ".properties");
    click(page, Page::OnLeftDoubleClickOpen);
    click(page, Page::OnMiddleDoubleClickOpen);
    choose(page, Page::TextPosition, "right");
    session.service.queueFont({"Verdana", QColor(10, 0, 255), 700, 105, true, true, false});
    click(page, Page::FontButton);
    click(page, Page::FontShadow);
    typeInto(page, Page::FontShadowX, "3");
    session.service.queueColor(QColor(0, 128, 0));
    click(page, Page::FontShadowColorButton);
    typeInto(page, Page::TextSpacing, "6");
    typeInto(page, Page::SaturationIntensity, "128");
    session.service.queueColor(QColor(255, 0, 0));
    click(page, Page::HueColorButton);
    typeInto(page, Page::BackgroundBorderLight, "00ff00");
    session.service.queueFile(session.dir.filePath("cursors/hand.ani"));
    click(page, Page::CursorButton);
    session.save();

    const std::string config = configFile.toLocal8Bit().toStdString();
    const std::string expected = kHeading + "ConfigFile \"" + config +
                                 "\"\r\n"
                                 "include \"" +
                                 config +
                                 "\"\r\n"
                                 "AutoCreate False\r\n"
                                 "Moveable FALSE\r\n"
                                 "RememberPosition FALSE\r\n"
                                 "X \"10\"\r\n"
                                 "Y \"\"\r\n"
                                 "ItemHeight \"80\"\r\n"
                                 "XSpacing \"7\"\r\n"
                                 "Direction \"down\"\r\n"
                                 "WrapCount \"4\"\r\n"
                                 "WrapDirection \"right\"\r\n"
                                 "IconSize \"48\"\r\n"
                                 "AlphaTransparency \"200\"\r\n"
                                 "StartHidden\r\n"
                                 "EasyFocus\r\n"
                                 "OnLeftClick .open\r\n"
                                 "OnMiddleClick .properties\r\n"
                                 "OnRightClick .context\r\n"
                                 "OnLeftDoubleClick .none\r\n"
                                 "OnMiddleDoubleClick .open\r\n"
                                 "OnRightDoubleClick .none\r\n"
                                 "TextPosition \"right\"\r\n"
                                 "Font \"Verdana\"\r\n"
                                 "FontHeight \"10\"\r\n"
                                 "FontShadow\r\n"
                                 "FontShadowX \"3\"\r\n"
                                 "FontShadowColor \"008000\"\r\n"
                                 "FontUnderline\r\n"
                                 "FontBold\r\n"
                                 "FontItalic\r\n"
                                 "TextSpacing \"6\"\r\n"
                                 "SaturationIntensity \"128\"\r\n"
                                 "HueColor \"FF0000\"\r\n"
                                 "FontColor \"0A00FF\"\r\n"
                                 "Background \"FF00FF\" \"00FF00\" \"FF00FF\"\r\n"
                                 "Cursor \"hand.ani\"\r\n" +
                                 kClosing;
    COMPARE_BYTES(session.desktopLines(), expected);
    QCOMPARE(session.service.shown().size(), 6); // two files, a font, two colours, the save report
    QVERIFY(session.service.verify());
}

void DesktopSaveTest::quillLightMuralMode() {
    Session session;
    DesktopPage& page = session.desktop;
    session.selectMode("QuillLight+Mural");
    QVERIFY(session.window->labelTabs()->selectTab(6));

    click(page, Page::AutoCreate);
    typeInto(page, Page::ItemWidth, "120");
    click(page, Page::StartHidden);
    // Arial, 15 points, black, regular: the font lines stay at their defaults.
    typeInto(page, Page::Font, "Courier");
    session.service.queueFont({"Arial", QColor(0, 0, 0), 400, 150, false, false, false});
    click(page, Page::FontButton);
    choose(page, Page::TextPosition, "top");
    click(page, Page::FontShadow);
    typeInto(page, Page::FontShadowY, "2");
    // Pure magenta chosen for the text background equals the default: no Background line.
    session.service.queueColor(QColor(255, 0, 255));
    click(page, Page::BackgroundButton);
    session.service.queueFile(session.dir.filePath("busy.cur"));
    click(page, Page::CursorButton);
    session.save();

    const std::string expected = kHeading +
                                 "ConfigFile \"$themedir$desktop.rc\"\r\n"
                                 "include \"$themedir$desktop.rc\"\r\n"
                                 "AutoCreate False\r\n"
                                 "ItemWidth \"120\"\r\n"
                                 "StartHidden\r\n"
                                 "TextPosition \"top\"\r\n"
                                 "FontShadow\r\n"
                                 "FontShadowY \"2\"\r\n"
                                 "Cursor \"busy.cur\"\r\n" +
                                 kClosing;
    COMPARE_BYTES(session.desktopLines(), expected);
    QVERIFY(session.service.verify());
}

void DesktopSaveTest::muralMode() {
    Session session;
    DesktopPage& page = session.desktop;
    // Settings that only the label module's own emulation reads, made in the Quill mode first.
    QVERIFY(session.window->labelTabs()->selectTab(6));
    click(page, Page::SetDesktop);
    typeInto(page, Page::AlphaTransparency, "100");
    click(page, Page::Moveable);
    click(page, Page::EasyFocus);
    choose(page, Page::OnRightClick, ".none");
    session.selectMode("Mural");

    typeInto(page, Page::ConfigFile, "$themedir$icons.rc");
    typeInto(page, Page::Y, "20");
    typeInto(page, Page::IconSize, "24");
    choose(page, Page::WrapDirection, "up");
    typeInto(page, Page::HueIntensity, "100");
    session.service.queueColor(QColor(255, 255, 255));
    click(page, Page::FontColorButton);
    typeInto(page, Page::BackgroundBorderDark, "000000");
    typeInto(page, Page::Cursor, "arrow.cur");
    click(page, Page::FontUnderline);
    session.save();

    const std::string expected = kHeading +
                                 "ConfigFile \"$themedir$icons.rc\"\r\n"
                                 "include \"$themedir$icons.rc\"\r\n"
                                 "AutoCreate True\r\n"
                                 "Y \"20\"\r\n"
                                 "WrapDirection \"up\"\r\n"
                                 "IconSize \"24\"\r\n"
                                 "FontUnderline\r\n"
                                 "HueIntensity \"100\"\r\n"
                                 "FontColor \"FFFFFF\"\r\n"
                                 "Background \"FF00FF\" \"FF00FF\" \"000000\"\r\n"
                                 "Cursor \"arrow.cur\"\r\n" +
                                 kClosing;
    COMPARE_BYTES(session.desktopLines(), expected);

    // Back to "Quill" with "Set Desktop" ticked again: the label module's own settings return.
    session.selectMode("Quill");
    QVERIFY(session.window->labelTabs()->selectTab(6));
    click(page, Page::SetDesktop);
    const std::string quillText = session.window->buildLabelText(Snapshot::Leave);
    for (const char* line : {"AlphaTransparency \"100\"\r\n", "Moveable FALSE\r\n", "EasyFocus\r\n",
                             "OnRightClick .none\r\n", "Cursor \"arrow.cur\"\r\n"})
        QVERIFY2(quillText.find(line) != std::string::npos, line);
    QVERIFY(session.service.verify());
}

QTEST_MAIN(DesktopSaveTest)
#include "desktop_save_test.moc"
