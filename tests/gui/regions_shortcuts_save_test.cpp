// From the Regions and Shortcuts pages to the file: a user names the label, builds click regions
// and shortcuts line by line (renaming the label and editing the lists by hand in between),
// chooses the shortcut configuration file, picks a module mode and presses "Save And Add More".
// The file must hold its earlier line and then exactly the label lines that the section tables
// give for those settings, written out here by hand: with the Shortcut Settings section in the
// "Quill" mode, without it in the light modes, where the Shortcuts tab cannot be used.

#include <QPlainTextEdit>
#include <QTest>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/ShortcutsPage.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

class RegionsShortcutsSaveTest : public QObject {
    Q_OBJECT

private slots:
    void filledPagesReachTheFile_data();
    void filledPagesReachTheFile();
};

void RegionsShortcutsSaveTest::filledPagesReachTheFile_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("shortcutSection");

    QTest::newRow("Quill") << "Quill" << true;
    QTest::newRow("QuillLight") << "QuillLight" << false;
}

void RegionsShortcutsSaveTest::filledPagesReachTheFile() {
    QFETCH(QString, mode);
    QFETCH(bool, shortcutSection);
    WindowSession session;
    const QString path = session.themeFile();
    const QString shortcutFile = session.path("conf/shortcuts.rc");
    PageTabControl& tabs = *session.window->labelTabs();
    auto& main = session.page<LabelMainPage>();
    auto& regions = session.page<LabelRegionsPage>();
    auto& shortcuts = session.page<ShortcutsPage>();
    QVERIFY(tabs.isTabUsable(int(LabelTab::Shortcuts)));

    QVERIFY(tabs.selectTab(int(LabelTab::Main)));
    typeInto(main, test::LabelMainControls::LabelName, "Clock");

    // Regions: a left-click region, a line typed by hand, then a middle-click region after the
    // label has been renamed.
    QVERIFY(tabs.selectTab(int(LabelTab::Regions)));
    click(regions, test::RegionsControls::UseLabelRegions);
    typeInto(regions, test::RegionsControls::LeftRegionLeft, "0");
    typeInto(regions, test::RegionsControls::LeftRegionTop, "5");
    typeInto(regions, test::RegionsControls::LeftRegionRight, "20");
    typeInto(regions, test::RegionsControls::LeftRegionBottom, "10");
    typeInto(regions, test::RegionsControls::LeftRegionAction, "LabelHide");
    click(regions, test::RegionsControls::AddLeftClickRegionsToUseButton);
    typeAtEndOfList(regions, test::RegionsControls::RegionList, "; by hand");
    QVERIFY(tabs.selectTab(int(LabelTab::Main)));
    typeInto(main, test::LabelMainControls::LabelName, "Big Clock");
    QVERIFY(tabs.selectTab(int(LabelTab::Regions)));
    typeInto(regions, test::RegionsControls::MiddleRegionRight, "64");
    typeInto(regions, test::RegionsControls::MiddleRegionBottom, "32");
    typeInto(regions, test::RegionsControls::MiddleRegionAction, "Popup");
    click(regions, test::RegionsControls::AddMiddleClickRegionsToUseButton);

    // Shortcuts: the configuration file chosen, a plain shortcut, then one hooked into the label.
    QVERIFY(tabs.selectTab(int(LabelTab::Shortcuts)));
    click(shortcuts, test::ShortcutsControls::UseShortcut2);
    session.service.queueFile(shortcutFile);
    click(shortcuts, test::ShortcutsControls::ConfigFileButton);
    typeInto(shortcuts, test::ShortcutsControls::Caption, "Home");
    typeInto(shortcuts, test::ShortcutsControls::XPosition, "4");
    click(shortcuts, test::ShortcutsControls::XRelative);
    session.service.queueFile(session.path("images/home.png"));
    click(shortcuts, test::ShortcutsControls::NormalImageButton);
    session.service.queueFile(session.path("sounds/tick.wav"));
    click(shortcuts, test::ShortcutsControls::HoverSoundButton);
    typeInto(shortcuts, test::ShortcutsControls::Group, "2");
    typeInto(shortcuts, test::ShortcutsControls::Flags, "S");
    typeInto(shortcuts, test::ShortcutsControls::LeftClickAction, "!Explorer");
    click(shortcuts, test::ShortcutsControls::AddShortcutToUseButton);
    click(shortcuts, test::ShortcutsControls::HookIntoLabel);
    click(shortcuts, test::ShortcutsControls::AddShortcutToUseButton);

    if (mode != "Quill") {
        choose(*session.window, W::ModuleMode, mode);
        QVERIFY(!tabs.isTabUsable(int(LabelTab::Shortcuts)));
        QVERIFY(tabs.isTabUsable(int(LabelTab::Regions)));
    }

    // The path typed into the path box, the taskbar text left out, then "Save And Add More".
    session.saveAndAddMore(path, WindowSession::Texts::Label);

    const std::string configPath = shortcutFile.toStdString();
    std::string expected = "; my theme\r\n"
                           // module hooks, none chosen
                           "\r\n"
                           "\r\n"
                           ";Modules Hook\r\n"
                           "\r\n"
                           "*Label Big Clock\r\n"
                           // main settings at their defaults: position, size and image always
                           "; ----------------Label Main Settings----------------\r\n"
                           "Big ClockX \"\"\r\n"
                           "Big ClockY \"\"\r\n"
                           "Big ClockWidth \"\"\r\n"
                           "Big ClockHeight \"\"\r\n"
                           "Big ClockImage \"\"\r\n"
                           // text and event settings at their defaults
                           "; ----------------Label Text Settings----------------\r\n"
                           "; ----------------Label Event Settings----------------\r\n"
                           // regions
                           "; ----------------Region Settings----------------\r\n"
                           "*ClockOnLeftClickRegion  0 20 5 10 !LabelHide\r\n"
                           "; by hand\r\n"
                           "*Big ClockOnMiddleClickRegion  0 64 0 32 !Popup\r\n"
                           "\r\n";
    if (shortcutSection) {
        expected += "; ----------------Shortcut Settings----------------\r\n"
                    "QuillUseShortcut2\r\n"
                    "ShortcutConfigFile \" " +
                    configPath +
                    "\"\r\n"
                    "; ---------------- IMPORTNAT ----------------\r\n"
                    "; -------------------------------------------\r\n"
                    "; ----- Please copy the shortcuts into " +
                    configPath +
                    " that it works as you want it to work -----\r\n"
                    "; -------------------------------------------\r\n"
                    "; -------------------------------------------\r\n"
                    "*shortcut \"Home\" \"4r\" \"0\" \"home.png\" \".none\" \".none\" #2S \"tick.wav\" \".none\" "
                    "[!Explorer][!none][!none]\r\n"
                    "*Big ClockModuleHook !labellsboxhook \"Home\" \"4r\" \"0\" \"home.png\" \".none\" \".none\" #2S "
                    "\"tick.wav\" \".none\" [!Explorer][!none][!none]\r\n"
                    "\r\n";
    }
    expected += "\r\n"
                "\r\n"
                "\r\n"
                "\r\n";
    COMPARE_BYTES(fileBytes(path), expected);

    QCOMPARE(session.service.shown().size(), 4); // three file choosers, the save report
    QCOMPARE(session.service.shown().back().title, QString("Saving Complete"));
    QVERIFY(session.service.verify());
}

QTEST_MAIN(RegionsShortcutsSaveTest)
#include "regions_shortcuts_save_test.moc"
