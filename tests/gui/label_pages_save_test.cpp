// From the label pages to the file: a user fills the Main Settings, Label Hook, Text and Animation
// pages of the main window, types the path of a configuration file and presses "Save And Add
// More". The file must hold its earlier line and then exactly the label lines that the section
// tables give for those settings, written out here by hand.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "app/MainConfigDialog.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelTextPage.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

// A user fills the pages, saves and finds exactly these lines after the file's own.
class LabelPagesSaveTest : public QObject {
    Q_OBJECT

private slots:
    void filledPagesReachTheFile() {
        WindowSession session;
        const QString path = session.themeFile();
        PageTabControl& tabs = *session.window->labelTabs();
        auto& main = session.page<LabelMainPage>();
        auto& text = session.page<LabelTextPage>();
        auto& hook = session.page<LabelHookPage>();
        auto& animation = session.page<LabelAnimationPage>();

        // Main Settings.
        QVERIFY(tabs.selectTab(0));
        typeInto(main, test::LabelMainControls::LabelName, "Clock");
        typeInto(main, test::LabelMainControls::X, "10");
        typeInto(main, test::LabelMainControls::Y, "20");
        typeInto(main, test::LabelMainControls::Width, "100");
        typeInto(main, test::LabelMainControls::Height, "30");
        session.service.queueFile(session.path("images/bg.png"));
        click(main, test::LabelMainControls::ImageButton);
        typeInto(main, test::LabelMainControls::HoverImage, "hover.png");
        choose(main, LabelMainPage::TransparencyMode, "fake");
        choose(main, LabelMainPage::OverblendStyle, "Wave(lr)");
        click(main, LabelMainPage::Moveable); // Moveable
        choose(main, LabelMainPage::MoveButton, "right");
        click(main, test::LabelMainControls::AlwaysOnTop); // Always On Top

        // Label Hook: a label hooked in while this label is called "Clock", then a slider after the
        // label has been renamed.
        QVERIFY(tabs.selectTab(4));
        click(hook, test::HookControls::HookTaskbar); // Hook Taskbar Into This Label
        typeInto(hook, test::HookControls::LabelToHook, "Inner");
        click(hook, LabelHookPage::AddLabelToUseButton);
        QVERIFY(tabs.selectTab(0));
        typeInto(main, test::LabelMainControls::LabelName, "Big Clock");
        QVERIFY(tabs.selectTab(4));
        click(hook, LabelHookPage::AddLSSliderToUseButton);

        // Text.
        QVERIFY(tabs.selectTab(1));
        typeInto(text, test::TextControls::Text, "Hello");
        click(text, LabelTextPage::FontShadow); // Font Shadow
        session.service.queueMessage();
        click(text, LabelTextPage::FontSmoothing); // Font Smoothing cleared, with its warning

        // Animation.
        QVERIFY(tabs.selectTab(5));
        session.service.queueFile(session.path("frames/strip.png"));
        click(animation, test::AnimationControls::FrameImageButton);
        typeInto(animation, test::AnimationControls::FrameCount, "5");
        typeInto(animation, test::AnimationControls::FrameLoops, "3");
        typeInto(animation, test::AnimationControls::FrameDelay, "50");

        // The path typed into the path box, the taskbar text left out, then "Save And Add More".
        session.saveAndAddMore(path, WindowSession::Texts::Label);

        const std::string expected =
            "; my theme\r\n"
            // module hooks
            "\r\n"
            "\r\n"
            ";Modules Hook\r\n"
            "*Big ClockModuleHook !TaskbarBoxHook\r\n"
            "*ClockModuleHook !LabelLsBoxHook Inner\r\n"
            "*Big ClockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n"
            "\r\n"
            "*Label Big Clock\r\n"
            // main settings
            "; ----------------Label Main Settings----------------\r\n"
            "Big ClockX \"10\"\r\n"
            "Big ClockY \"20\"\r\n"
            "Big ClockWidth \"100\"\r\n"
            "Big ClockHeight \"30\"\r\n"
            "Big ClockImage \"bg.png\"\r\n"
            "Big ClockHoverImage \"hover.png\"\r\n"
            "Big ClockOverblendStyle \"Wave(lr)\"\r\n"
            "Big ClockTransparencyMode \"fake\"\r\n"
            "Big ClockMoveable \r\n"
            "Big ClockMoveButton \"right\"\r\n"
            "Big ClockAlwaysOnTop\r\n"
            // text settings
            "; ----------------Label Text Settings----------------\r\n"
            "Big ClockText \"Hello\"\r\n"
            "Big ClockFontShadow\r\n"
            "Big ClockFontShadowX \"1\"\r\n"
            "Big ClockFontShadowY \"1\"\r\n"
            "Big ClockFontShadowColor \"808080\"\r\n"
            "Big ClockFontSmoothing FALSE\r\n"
            // events, all at their defaults
            "; ----------------Label Event Settings----------------\r\n"
            // animation
            "; ----------------Animation Settings----------------\r\n"
            "Big ClockImageFrame \"strip.png\"\r\n"
            "Big ClockFrameCount \"5\"\r\n"
            "Big ClockFrameHeight \"\"\r\n"
            "Big ClockFrameWidth \"\"\r\n"
            "Big ClockHoverImageFrame \"\"\r\n"
            "Big ClockHoverFrameCount \"\"\r\n"
            "Big ClockHoverFrameHeight \"\"\r\n"
            "Big ClockHoverFrameWidth \"\"\r\n"
            "Big ClockHoverFrameLoops \"\"\r\n"
            "Big ClockFrameLoops \"3\"\r\n"
            "Big ClockFrameDeley \"50\"\r\n"
            // closing lines
            "\r\n"
            "\r\n"
            "\r\n"
            "\r\n";
        COMPARE_BYTES(fileBytes(path), expected);

        QCOMPARE(session.service.shown().size(), 4); // two file choosers, the smoothing warning, the save report
        const ScriptedDialogService::Shown& saved = session.service.shown().back();
        QCOMPARE(saved.text, "Settings Are Saved In " + path);
        QCOMPARE(saved.title, QString("Saving Complete"));
        QVERIFY(!session.closed());
        QVERIFY(session.service.verify());
    }
};

QTEST_MAIN(LabelPagesSaveTest)
#include "label_pages_save_test.moc"
