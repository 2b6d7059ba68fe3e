// From the per-state taskbar pages to the file: in the main window a user switches to "Strand",
// fills the Button, Font Settings and Icon Settings pages with several states in use, leaves the
// label text out, types the path of a configuration file and presses "Save And Add More". The
// image, icon and font sections of the file must be exactly the lines that the section tables
// give for those settings, written out here by hand.

#include <QTest>

#include "app/MainConfigDialog.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using namespace corvid::test;

using ButtonPage = TaskbarButtonPage;
using FontPage = TaskbarFontPage;
using IconPage = TaskbarIconPage;

namespace {

constexpr TaskbarState kNormal = TaskbarState::Normal;
constexpr TaskbarState kActive = TaskbarState::Active;
constexpr TaskbarState kMinimized = TaskbarState::Minimized;
constexpr TaskbarState kFlashing = TaskbarState::Flashing;

// The part of the file from the image section's comment line to the event section's, left out.
std::string perStateSections(const std::string& file) {
    const std::size_t from = file.find("; --------------Taskbar Image Settings");
    const std::size_t to = file.find("; --------------Taskbar Event Settings");
    if (from == std::string::npos || to == std::string::npos || to < from) return "<sections missing>";
    return file.substr(from, to - from);
}

} // namespace

class TaskbarStateSaveTest : public QObject {
    Q_OBJECT

private slots:
    void filledPagesReachTheFile();
};

void TaskbarStateSaveTest::filledPagesReachTheFile() {
    WindowSession session;
    const QString path = session.themeFile();
    PageTabControl& tabs = session.showTaskbarPages();
    auto& button = session.page<ButtonPage>();
    auto& font = session.page<FontPage>();
    auto& icon = session.page<IconPage>();

    // Button: separate images for the normal, active and flashing buttons; the minimized set is
    // filled but taken out of use again.
    QVERIFY(tabs.selectTab(1));
    click(button, ButtonPage::OneImageForAll);
    session.service.queueFile(session.path("images/normal.bmp"));
    click(button, ButtonPage::ImageButton);
    choose(button, ButtonPage::ImageMode, "tile");
    typeInto(button, ButtonPage::ImageLeftEdge, "4");
    click(button, ButtonPage::UseActive);
    click(button, ButtonPage::ModifyActive);
    typeInto(button, button.setControl(ButtonPage::Image, kActive), "act.png");
    session.service.queueColor(QColor(10, 0, 255));
    click(button, button.setControl(ButtonPage::HueColorButton, kActive));
    typeInto(button, button.setControl(ButtonPage::AlphaBlend, kActive), "200");
    click(button, ButtonPage::UseMinimized);
    click(button, ButtonPage::ModifyMinimized);
    typeInto(button, button.setControl(ButtonPage::ImageTopEdge, kMinimized), "9");
    click(button, ButtonPage::UseMinimized);
    click(button, ButtonPage::UseFlashing);
    click(button, ButtonPage::ModifyFlashing);
    typeInto(button, button.setControl(ButtonPage::SaturationIntensity, kFlashing), "128");
    typeInto(button, button.setControl(ButtonPage::ImageBottomEdge, kFlashing), "2");

    // Font Settings: the normal, active and minimized fonts; the flashing set is typed into but
    // never used.
    QVERIFY(tabs.selectTab(2));
    click(font, FontPage::OneFontForAll);
    FontChoice verdana;
    verdana.family = "Verdana";
    verdana.color = QColor(0, 0, 0);
    verdana.weight = 700;
    verdana.pointSizeTenths = 115;
    session.service.queueFont(verdana);
    click(font, FontPage::FontButton);
    choose(font, FontPage::FontAlign, "center");
    click(font, FontPage::UseActive);
    click(font, FontPage::ModifyActive);
    session.service.queueColor(QColor(255, 255, 255));
    click(font, font.setControl(FontPage::FontColorButton, kActive));
    choose(font, font.setControl(FontPage::FontVertAlign, kActive), "left");
    click(font, font.setControl(FontPage::FontShadow, kActive));
    typeInto(font, font.setControl(FontPage::FontShadowX, kActive), "2");
    typeInto(font, font.setControl(FontPage::FontShadowColor, kActive), "80808a");
    click(font, FontPage::UseMinimized);
    click(font, FontPage::ModifyMinimized);
    typeInto(font, font.setControl(FontPage::FontTopBorder, kMinimized), "2");
    typeInto(font, font.setControl(FontPage::FontRightBorder, kMinimized), "5");
    click(font, FontPage::UseFlashing);
    click(font, FontPage::ModifyFlashing);
    typeInto(font, font.setControl(FontPage::Font, kFlashing), "Unused");
    click(font, FontPage::UseFlashing);

    // Icon Settings: an active icon first, then one icon for all buttons after all.
    QVERIFY(tabs.selectTab(3));
    click(icon, IconPage::OneIconForAll);
    click(icon, IconPage::UseActive);
    click(icon, IconPage::ModifyActive);
    typeInto(icon, icon.setControl(IconPage::IconX, kActive), "6");
    click(icon, IconPage::ModifyNormal);
    typeInto(icon, icon.setControl(IconPage::IconX, kNormal), "2");
    typeInto(icon, icon.setControl(IconPage::IconY, kNormal), "3");
    typeInto(icon, IconPage::IconSize, "20");
    typeInto(icon, IconPage::IconSaturationIntensity, "200");
    session.service.queueColor(QColor(255, 255, 255));
    click(icon, IconPage::HueColorButton);
    click(icon, IconPage::OneIconForAll);

    // The label text left out, the path typed, then "Save And Add More".
    session.saveAndAddMore(path, WindowSession::Texts::Taskbar);

    const std::string expected = "; --------------Taskbar Image Settings--------------\r\n"
                                 "StrandNormalButtonImageMode tile\r\n"
                                 "StrandNormalButtonImage normal.bmp\r\n"
                                 "StrandNormalButtonImageLeftEdge 4\r\n"
                                 "StrandActiveButtonImage act.png\r\n"
                                 "StrandActiveButtonHueColor 0A00FF\r\n"
                                 "StrandActiveButtonAlphaBlend 200\r\n"
                                 "StrandFlashingButtonImage \r\n"
                                 "StrandFlashingButtonImageBottomEdge 2\r\n"
                                 "StrandFlashingButtonSaturationIntensity 128\r\n"
                                 "; --------------Taskbar Icon Settings--------------\r\n"
                                 "StrandIconX 2\r\n"
                                 "StrandIconY 3\r\n"
                                 "StrandIconSize 20\r\n"
                                 "StrandIconSaturationIntensity 200\r\n"
                                 "; --------------Taskbar Font Settings--------------\r\n"
                                 "StrandNormalFont Verdana\r\n"
                                 "StrandNormalFontHeight 11\r\n"
                                 "StrandNormalFontAlign center\r\n"
                                 "StrandActiveFontColor FFFFFF\r\n"
                                 "StrandActiveFontVertAlign left\r\n"
                                 "StrandActiveFontShadow \r\n"
                                 "StrandActiveFontShadowX 2\r\n"
                                 "StrandActiveFontShadowColor 80808A\r\n"
                                 "StrandMinimizedFontRightBorder 5\r\n"
                                 "StrandMinimizedFontTopBorder 2\r\n";
    const std::string file = fileBytes(path);
    COMPARE_BYTES(perStateSections(file), expected);
    // The earlier line stays first, directly followed by the taskbar text.
    const std::string start = "; my theme\r\n; --------------Taskbar Settings--------------\r\n";
    QCOMPARE(file.substr(0, start.size()), start);

    QCOMPARE(session.service.shown().size(), 6); // the file, three colours, the font and the save report
    QCOMPARE(session.service.shown().back().text, "Settings Are Saved In " + path);
    QVERIFY(session.service.verify());
}

QTEST_MAIN(TaskbarStateSaveTest)
#include "taskbar_state_save_test.moc"
