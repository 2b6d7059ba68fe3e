// From the taskbar pages to the file: in the main window a user switches to "Strand", fills the
// Task Main Settings and Events pages (the removal list included, edited by hand in between),
// switches to the mode under test, types the path of a configuration file and presses "Save And
// Add More" with both "Show/Save" boxes ticked as they start. The file must hold its earlier
// line, the label text, and then exactly the taskbar lines that the section tables give for those
// settings, written out here by hand.

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/MainConfigDialog.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using W = corvid::MainConfigDialog;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

using MainPage = test::TaskMainControls;
using EventsPage = test::TaskEventsControls;

class TaskbarSaveTest : public QObject {
    Q_OBJECT

private slots:
    void filledPagesReachTheFile_data();
    void filledPagesReachTheFile();
};

void TaskbarSaveTest::filledPagesReachTheFile_data() {
    QTest::addColumn<QString>("mode");  // the mode when saving
    QTest::addColumn<QString>("name");  // the taskbar name typed before the later removal lines
    QTest::addColumn<bool>("showIcon"); // "Show Icon" left ticked
    QTest::addColumn<bool>("showText"); // "Show Text" left ticked

    QTest::newRow("Strand, named taskbar, no icons") << "Strand"
                                                     << "Bottom Bar" << false << true;
    QTest::newRow("Quill, unnamed taskbar, no fonts") << "Quill"
                                                      << "" << true << false;
}

void TaskbarSaveTest::filledPagesReachTheFile() {
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(bool, showIcon);
    QFETCH(bool, showText);

    WindowSession session;
    const QString path = session.themeFile();
    PageTabControl& tabs = session.showTaskbarPages();
    TestWindow& window = *session.window;
    auto& main = session.page<TaskbarMainPage>();
    auto& events = session.page<TaskbarEventsPage>();

    // Task Main Settings.
    QVERIFY(tabs.selectTab(0));
    typeInto(main, MainPage::X, "10");
    typeInto(main, MainPage::Y, "736");
    typeInto(main, MainPage::Width, "1024");
    typeInto(main, MainPage::Height, "28");
    click(main, MainPage::AlwaysOnTop);
    click(main, MainPage::UpdateIntervall);
    click(main, MainPage::ShowTooltip); // cleared
    if (!showIcon) click(main, MainPage::ShowIcon);
    if (!showText) click(main, MainPage::ShowText);
    QCOMPARE(tabs.isTabUsable(3), showIcon);
    QCOMPARE(tabs.isTabUsable(2), showText);
    session.service.queueFile(session.path("images/bar.png"));
    click(main, MainPage::ImageButton);
    typeInto(main, MainPage::ImageLeftEdge, "4");
    typeInto(main, MainPage::HueColor, "ff8800");
    typeInto(main, MainPage::SaturationIntensity, "128");
    typeInto(main, MainPage::AlphaTransparency, "255"); // the default, typed again: no line
    choose(main, MainPage::ButtonDirection, ".left");
    typeInto(main, MainPage::MaxButtonWidth, "160");
    typeInto(main, MainPage::TopBorder, "2");

    // The removal list: one line while the taskbar has no name, then the name, two more lines, a
    // line typed by hand at the end of the list, and one more line after it.
    typeInto(main, MainPage::RemoveWindowName, "Winamp");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    typeInto(main, MainPage::TaskbarName, name);
    typeInto(main, MainPage::RemoveWindowName, "");
    typeInto(main, MainPage::RemoveClassName, "Shell_TrayWnd");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    typeInto(main, MainPage::RemoveWindowName, "Clock");
    click(main, MainPage::AddMoreTaskbarRemoveButton);
    auto* list = find<QPlainTextEdit>(main, MainPage::RemoveList);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(list, "Strand \"Typed\" .none");
    typeInto(main, MainPage::RemoveWindowName, "Last");
    typeInto(main, MainPage::RemoveClassName, "");
    click(main, MainPage::AddMoreTaskbarRemoveButton);

    // Events.
    QVERIFY(tabs.selectTab(4));
    choose(events, EventsPage::OnMiddleClickButton, ".close");
    choose(events, EventsPage::OnRightClickButton, ".ontop");
    typeInto(events, EventsPage::OnRightClickDown, "!Popup");
    typeInto(events, EventsPage::OnWheelUp, "!VWMUp");
    typeInto(events, EventsPage::OnAdd, " ");
    typeInto(events, EventsPage::OnResize, "!Recycle");
    typeInto(events, EventsPage::OnLeftClickUp, "!Execute [notepad.exe]");

    // The mode of this row, the path, "Save And Add More".
    choose(window, W::ModuleMode, mode);
    QVERIFY(checked(window, W::SaveLabel) && checked(window, W::SaveTaskbar));
    session.saveAndAddMore(path, WindowSession::Texts::Both);

    // The taskbar text, line by line from the section tables.
    const std::string named = name.toStdString();
    const std::string p = named.empty() ? "Strand" : named;       // the line prefix
    const std::string r = named.empty() ? "Mural " : named + " "; // the taskbar part of a removal line
    std::string taskbar = "; --------------Taskbar Settings--------------\r\n";
    if (!named.empty()) taskbar += "*Strand " + named + "\r\n";
    taskbar += p + "AlwaysOnTop\r\n" +             //
               p + "UpdateIntervall\r\n" +         //
               p + "X 10\r\n" +                    //
               p + "Y 736\r\n" +                   //
               p + "Image bar.png\r\n" +           //
               p + "Height 28\r\n" +               //
               p + "Width 1024\r\n" +              //
               p + "ImageLeftEdge 4\r\n" +         //
               p + "HueColor FF8800\r\n" +         //
               p + "SaturationIntensity 128\r\n" + //
               p + "MaxButtonWidth 160\r\n" +      //
               p + "TopBorder 2\r\n";
    if (showIcon) taskbar += p + "ShowIcon\r\n";
    if (showText) taskbar += p + "ShowText\r\n";
    taskbar += "; --------------Taskbar Image Settings--------------\r\n" + p + "ButtonImage \r\n";
    if (showIcon)
        taskbar += "; --------------Taskbar Icon Settings--------------\r\n" + p + "IconX 0\r\n" + p + "IconY 0\r\n";
    if (showText) taskbar += "; --------------Taskbar Font Settings--------------\r\n";
    taskbar += "; --------------Taskbar Event Settings--------------\r\n" +  //
               p + "OnLeftClickButton .select\r\n" +                         //
               p + "OnMiddleClickButton .close\r\n" +                        //
               p + "OnRightClickButton .ontop\r\n" +                         //
               p + "OnAdd  \r\n" +                                           //
               p + "OnLeftClickUp !Execute [notepad.exe]\r\n" +              //
               p + "OnRightClickDowm !Popup\r\n" +                           //
               p + "OnWheelUp !VWMUp\r\n" +                                  //
               p + "OnResize !Recycle\r\n" +                                 //
               "; --------------Taskbar Remove Settings--------------\r\n" + //
               "Mural \"Winamp\" .none\r\n" +                                //
               r + ".none \"Shell_TrayWnd\"\r\n" +                           //
               r + "\"Clock\" \"Shell_TrayWnd\"\r\n" +                       //
               "Strand \"Typed\" .none\r\n" +                                //
               r + "\"Last\" .none\r\n" +                                    //
               "\r\n";

    // The earlier line, then the label text of this save (the window keeps it as its snapshot),
    // then the taskbar text.
    const std::string label = window.buildLabelText(Snapshot::Leave);
    QVERIFY(!label.empty());
    COMPARE_BYTES(fileBytes(path), "; my theme\r\n" + label + taskbar);

    QCOMPARE(session.service.shown().size(), 2); // the image chooser, the save report
    QCOMPARE(session.service.shown().back().title, QString("Saving Complete"));
    QVERIFY(window.isVisible());
    // The label saved is the snapshot: closing asks nothing.
    window.reject();
    QVERIFY(!window.isVisible());
    QCOMPARE(session.askedQuestions(), 0);
    QVERIFY(session.service.verify());
}

QTEST_MAIN(TaskbarSaveTest)
#include "taskbar_save_test.moc"
