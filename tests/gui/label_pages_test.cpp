// The label pages Main Settings, Text, Label Hook and Animation, driven through their controls as
// a user would: clicks, typing and keyboard choices in combo boxes, choosers answered by the
// scripted dialog service. The pages are linked to each other and to a label tab set the way the
// main window links them.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "label/LabelAnimationPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelTextPage.h"
#include "support/BindingCheck.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

namespace {

// Tabs of the label tab set, numbered as the main window adds them.
constexpr int kTextTab = 1;
constexpr int kEventsTab = 2;
constexpr int kRegionsTab = 3;
constexpr int kHookTab = 4;

const char* const kSmoothingWarning = "IMPORTANT:\nIf you disable this, some font's does not look as they should.";

// The label tab set with the four pages (and stand-ins for the tabs between them), linked as
// the main window links them.
struct LabelPages {
    PageTabControl tabs;
    LabelMainPage* main = makePage<LabelMainPage>();
    LabelTextPage* text = makePage<LabelTextPage>();
    LabelHookPage* hook = makePage<LabelHookPage>();
    LabelAnimationPage* animation = makePage<LabelAnimationPage>();

    LabelPages() {
        tabs.addPage(main, "Main Settings");
        tabs.addPage(text, "Text");
        tabs.addPage(new QWidget, "Events");
        tabs.addPage(new QWidget, "Regions");
        tabs.addPage(hook, "Label Hook");
        tabs.addPage(animation, "Animation");
        main->setTabControl(&tabs);
        hook->setMainPage(main);
        main->setAnimationPage(animation);
        main->setTextPage(text);
        tabs.resize(800, 700);
        tabs.show();
    }
};

QStringList allState(LabelPages& pages) {
    QStringList state;
    for (SettingsPage* page : std::initializer_list<SettingsPage*>{pages.main, pages.text, pages.hook, pages.animation})
        state << pageState(*page);
    for (int tab = 0; tab < pages.tabs.count(); ++tab)
        state << QStringLiteral("tab %1 %2").arg(tab).arg(pages.tabs.isTabUsable(tab) ? "usable" : "unusable");
    return state;
}

SettingsPage& pageNamed(LabelPages& pages, const QString& name) {
    if (name == "main") return *pages.main;
    if (name == "text") return *pages.text;
    if (name == "hook") return *pages.hook;
    return *pages.animation;
}

const IdList kNormalTriple{1135, 1138, 1137, 1139, 1140, 1141};
const IdList kHoverTriple{1142, 1143, 1144, 1145, 1146, 1147};
const IdList kPressedTriple{1148, 1149, 1156, 1157, 1158, 1159};

} // namespace

class LabelPagesTest : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreSound();
    void mainPageOpensWithTheTemplateStates();
    void choiceFieldsShowTheFirstMatchingEntry_data();
    void choiceFieldsShowTheFirstMatchingEntry();
    void editsLimitWhatIsTyped_data();
    void editsLimitWhatIsTyped();

    void moveableAndSnapLabel();
    void transparencyModeSwitchesOverblendStyle_data();
    void transparencyModeSwitchesOverblendStyle();
    void useColorsSwapsImageAndColourControls();
    void stateBoxesAndConfRadios();
    void clearingAStateBoxMovesTheMark_data();
    void clearingAStateBoxMovesTheMark();
    void alphaMapThenColors();
    void ghostedDisablesAndRestoresExactly_data();
    void ghostedDisablesAndRestoresExactly();

    void hookIntoBoxSwitchesMovingControls_data();
    void hookIntoBoxSwitchesMovingControls();
    void addButtonsAppendHookLines();
    void hookLinesKeepTheNameOfTheirClick();

    void textPageFontChooser_data();
    void textPageFontChooser();
    void fontShadowSwitchesItsControls();
    void fontSmoothingWarnsWhenCleared();

    void colourButtonsFillTheirBoxes_data();
    void colourButtonsFillTheirBoxes();
    void fileButtonsStoreTheFileName_data();
    void fileButtonsStoreTheFileName();
    void cancelledChoosersChangeNothing_data();
    void cancelledChoosersChangeNothing();
};

void LabelPagesTest::bindingsAreSound() {
    LabelPages pages;
    for (SettingsPage* page :
         std::initializer_list<SettingsPage*>{pages.main, pages.text, pages.hook, pages.animation}) {
        const QStringList problems = corvid::test::checkBindings(*page);
        QVERIFY2(problems.isEmpty(), qPrintable(page->objectName() + ": " + problems.join("; ")));
    }
    QCOMPARE(pages.main->objectName(), QString("LabelMainPage"));
    QCOMPARE(pages.text->objectName(), QString("LabelTextPage"));
    QCOMPARE(pages.hook->objectName(), QString("LabelHookPage"));
    QCOMPARE(pages.animation->objectName(), QString("LabelAnimationPage"));
}

void LabelPagesTest::mainPageOpensWithTheTemplateStates() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    // The painted-colour group starts off: the normal triple shown but disabled, the other two hidden.
    expectEnabled(main, kNormalTriple + kHoverTriple + kPressedTriple, false, "at start");
    expectEnabled(main, {1150, 1151, 1152, 1153, 1154, 1155, 1136, 1181, 1050, 1051, 1160, 1161, 1162}, false,
                  "at start");
    expectEnabled(main, {1008, 1009, 1010, 1011, 1012, 1013, 1066, 1043, 1041, 1049, 1014, 1015}, true, "at start");
    for (int id : kNormalTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kHoverTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());
    QVERIFY(checked(main, 1153) && !checked(main, 1154) && !checked(main, 1155));
    QVERIFY(checked(main, 1150));
    QCOMPARE(textOf(main, 1006), QString("Label"));

    // The Text page shows its defaults, its four shadow controls inactive.
    LabelTextPage& text = *pages.text;
    expectEnabled(text, {1035, 1054, 1036, 1037}, false, "at start");
    QVERIFY(checked(text, 1064));
    QCOMPARE(find<QComboBox>(text, 1038)->currentText(), QString("center"));
    QCOMPARE(find<QComboBox>(text, 1039)->currentText(), QString("center"));
    QCOMPARE(find<QComboBox>(text, 1047)->currentIndex(), -1);

    // Every tab usable, nothing on the Animation page inactive.
    for (int tab = 0; tab < pages.tabs.count(); ++tab)
        QVERIFY(pages.tabs.isTabUsable(tab));
    for (QWidget* widget : pages.animation->findChildren<QWidget*>())
        QVERIFY(widget->isEnabled());
}

void LabelPagesTest::choiceFieldsShowTheFirstMatchingEntry_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("overblend none") << 1181 << "none"
                                    << "None";
    QTest::newRow("overblend by its start") << 1181 << "wave(r"
                                            << "Wave(rl)";
    QTest::newRow("modifier ctrl, not ctrl+shift") << 1050 << "ctrl"
                                                   << "ctrl";
    QTest::newRow("image mode tile") << 1041 << "tile"
                                     << "tile";
    QTest::newRow("list with no match shows nothing") << 1043 << "maybe"
                                                      << "";
    QTest::newRow("list with empty value shows nothing") << 1041 << ""
                                                         << "";
    QTest::newRow("editable combo keeps its own text") << 1039 << "50%"
                                                       << "50%";
    QTest::newRow("editable combo matches ignoring case") << 1131 << "RAI"
                                                          << "raised";
}

void LabelPagesTest::choiceFieldsShowTheFirstMatchingEntry() {
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    const auto pagePtr = openPage<LabelMainPage>();
    LabelMainPage& page = *pagePtr;
    LabelMainSettings& s = page.settings();
    std::string* field = id == 1181   ? &s.overblendStyle
                         : id == 1050 ? &s.moveModifierKey
                         : id == 1041 ? &s.imageMode
                         : id == 1043 ? &s.transparencyMode
                         : id == 1039 ? &s.autoWidthMode
                                      : &s.normalBorderMethod;
    *field = value.toStdString();
    page.updateControls();
    QCOMPARE(find<QComboBox>(page, id)->currentText(), shown);
    page.updateRecord();
    QCOMPARE(QString::fromStdString(*field), shown);
}

void LabelPagesTest::editsLimitWhatIsTyped_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("main hue colour: capitals, 6") << "main" << 1048 << "ab12cdEF9"
                                                  << "AB12CD";
    QTest::newRow("main alpha transparency: digits, 3") << "main" << 1042 << "1a2b34"
                                                        << "123";
    QTest::newRow("main saturation: digits, 3") << "main" << 1046 << "2x555"
                                                << "255";
    QTest::newRow("main hue intensity: digits, 3") << "main" << 1047 << "-100"
                                                   << "100";
    QTest::newRow("main image border: digits, no limit") << "main" << 1032 << "12a345"
                                                         << "12345";
    QTest::newRow("main label name: as typed") << "main" << 1006 << "My clock 2"
                                               << "My clock 2";
    QTest::newRow("text font colour: capitals, 6") << "text" << 1033 << "ff00aa7"
                                                   << "FF00AA";
    QTest::newRow("text border: digits") << "text" << 1042 << "1o0"
                                         << "10";
    QTest::newRow("text tooltip width: digits") << "text" << 1053 << "30a0"
                                                << "300";
    QTest::newRow("text font height: as typed") << "text" << 1029 << "10.5"
                                                << "10.5";
    QTest::newRow("hook caption: no limit") << "hook" << 1103 << "Volume of the main mixer"
                                            << "Volume of the main mixer";
    QTest::newRow("hook flags: as typed") << "hook" << 1107 << "0Iv"
                                          << "0Iv";
    QTest::newRow("animation frame width: 3") << "animation" << 1017 << "a1b2"
                                              << "a1b";
    QTest::newRow("animation frame count: digits, 3") << "animation" << 1019 << "12x34"
                                                      << "123";
    QTest::newRow("animation loops: digits, 2") << "animation" << 1014 << "1a23"
                                                << "12";
    QTest::newRow("animation delay: 2") << "animation" << 1020 << "abc"
                                        << "ab";
    QTest::newRow("animation frame strip: no limit") << "animation" << 1015 << "frames/strip.png"
                                                     << "frames/strip.png";
}

void LabelPagesTest::editsLimitWhatIsTyped() {
    QFETCH(QString, page);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LabelPages pages;
    SettingsPage& target = pageNamed(pages, page);
    typeInto(target, id, typed);
    QCOMPARE(textOf(target, id), shown);
    // What is shown is what reaches the record, and comes back from it.
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, id), shown);
}

void LabelPagesTest::moveableAndSnapLabel() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, 1049); // Moveable on
    expectEnabled(main, {1050, 1051, 1160}, true, "Moveable ticked");
    expectEnabled(main, {1161, 1162}, false, "Moveable ticked");
    click(main, 1160); // Snap Label on
    expectEnabled(main, {1161, 1162}, true, "Snap Label ticked");
    click(main, 1049); // Moveable off: the snap edits stay as they are
    expectEnabled(main, {1050, 1051, 1160}, false, "Moveable cleared");
    expectEnabled(main, {1161, 1162}, true, "Moveable cleared");
    QVERIFY(checked(main, 1160));

    click(main, 1049); // Moveable on again, then Snap Label off
    click(main, 1160);
    expectEnabled(main, {1161, 1162}, false, "Snap Label cleared");
    QCOMPARE(main.settings().snapLabel, 0);
    QCOMPARE(main.settings().moveable, 1);
}

void LabelPagesTest::transparencyModeSwitchesOverblendStyle_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("overblendEnabled");
    QTest::newRow("fake") << "fake"
                          << "fake" << true;
    QTest::newRow("false") << "false"
                           << "false" << true;
    QTest::newRow("fake, then back to true") << "fake"
                                             << "true" << false;
}

void LabelPagesTest::transparencyModeSwitchesOverblendStyle() {
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, overblendEnabled);
    LabelPages pages;
    choose(*pages.main, 1043, first);
    choose(*pages.main, 1043, then);
    QCOMPARE(enabled(*pages.main, 1181), overblendEnabled);
    QCOMPARE(QString::fromStdString(pages.main->settings().transparencyMode), then);
}

void LabelPagesTest::useColorsSwapsImageAndColourControls() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    const IdList imageControls{1066, 1043, 1041, 1008, 1010, 1012, 1009, 1011, 1013, 1032, 1033, 1034, 1035};
    const IdList colourControls = kNormalTriple + IdList{1136, 1153, 1150, 1151, 1152};

    click(main, 1134);
    expectEnabled(main, colourControls, true, "colours ticked");
    expectEnabled(main, imageControls, false, "colours ticked");
    // The hover and pressed parts wait for their state boxes.
    expectEnabled(main, kHoverTriple + kPressedTriple + IdList{1154, 1155}, false, "colours ticked");

    click(main, 1151); // Hover
    click(main, 1152); // Pressed
    click(main, 1134); // colours off: every colour control off, every image control on
    expectEnabled(main, colourControls + kHoverTriple + kPressedTriple + IdList{1154, 1155}, false, "colours cleared");
    expectEnabled(main, imageControls, true, "colours cleared");
    QCOMPARE(main.settings().solidPainting, 0);
    QCOMPARE(main.settings().paintHover, 1); // the record keeps what the disabled boxes show
}

void LabelPagesTest::stateBoxesAndConfRadios() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, 1134);
    click(main, 1151); // Hover
    expectEnabled(main, kHoverTriple + IdList{1154}, true, "Hover ticked");
    for (int id : kHoverTriple)
        QVERIFY(find(main, id)->isHidden());

    click(main, 1154); // hover "Conf.": the hover triple takes the normal triple's place
    for (int id : kHoverTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kNormalTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());
    QVERIFY(checked(main, 1154));

    click(main, 1153); // back to the normal triple
    for (int id : kNormalTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kHoverTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());

    // Colours typed into a hidden triple stay in the record.
    click(main, 1154);
    typeInto(main, 1142, "00ff00");
    click(main, 1153);
    main.updateRecord();
    QCOMPARE(main.settings().hoverBgColor, std::string("00FF00"));
}

void LabelPagesTest::clearingAStateBoxMovesTheMark_data() {
    QTest::addColumn<bool>("normalTicked");
    QTest::addColumn<int>("markedAfter");
    QTest::newRow("Normal ticked: mark to Normal") << true << 1153;
    QTest::newRow("Normal clear: mark to Pressed") << false << 1155;
}

void LabelPagesTest::clearingAStateBoxMovesTheMark() {
    QFETCH(bool, normalTicked);
    QFETCH(int, markedAfter);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, 1134);
    click(main, 1151); // Hover
    click(main, 1152); // Pressed
    if (!normalTicked) click(main, 1150);
    click(main, 1154); // configure the hover triple

    click(main, 1151); // Hover cleared
    QVERIFY(checked(main, markedAfter));
    for (int radio : {1153, 1154, 1155})
        QCOMPARE(checked(main, radio), radio == markedAfter);
    // Only the mark moves: the hover triple stays in view, disabled, with its radio.
    for (int id : kHoverTriple)
        QVERIFY(!find(main, id)->isHidden());
    expectEnabled(main, kHoverTriple + IdList{1154}, false, "Hover cleared");
    expectEnabled(main, kPressedTriple + IdList{1155}, true, "Hover cleared");

    click(main, markedAfter); // the marked triple comes into view once its radio is clicked
    for (int id : kHoverTriple)
        QVERIFY(find(main, id)->isHidden());
}

void LabelPagesTest::alphaMapThenColors() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    const IdList colouring{1181, 1047, 1048, 1016, 1043, 1046};
    choose(main, 1043, "fake"); // Overblend Style usable before the alpha map

    click(main, 1066); // alpha map on, colours off
    QVERIFY(!pages.tabs.isTabUsable(kHookTab));
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    QVERIFY(!pages.tabs.selectTab(kHookTab));
    expectEnabled(main, {1131, 1132, 1133}, false, "alpha map ticked");
    expectEnabled(main, colouring, false, "alpha map ticked");

    click(main, 1134); // colours on: Text and Label Hook usable again
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    QVERIFY(pages.tabs.isTabUsable(kHookTab));
    expectEnabled(main, {1131, 1132, 1133}, true, "alpha map, then colours ticked");
    QVERIFY(!enabled(main, 1066)); // the alpha map box is locked while colours are on

    click(main, 1134); // colours off again on the alpha-map label
    QVERIFY(!pages.tabs.isTabUsable(kTextTab));
    QVERIFY(!pages.tabs.isTabUsable(kHookTab));
    expectEnabled(main, {1131, 1132, 1133}, false, "colours cleared on an alpha-map label");

    click(main, 1066); // alpha map off: both tabs and every colouring control come back
    QVERIFY(pages.tabs.isTabUsable(kHookTab));
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    QVERIFY(pages.tabs.selectTab(kTextTab));
    expectEnabled(main, colouring + IdList{1131, 1132, 1133}, true, "alpha map cleared");
}

void LabelPagesTest::ghostedDisablesAndRestoresExactly_data() {
    QTest::addColumn<bool>("colours");
    QTest::addColumn<QString>("transparency");
    QTest::addColumn<IdList>("stateBoxes"); // clicked after colours are on
    QTest::addColumn<IdList>("disabledByGhost");

    const IdList always{1014, 1015};
    QTest::newRow("images, transparency true")
        << false << "true" << IdList{} << always + IdList{1010, 1011, 1012, 1013};
    QTest::newRow("images, transparency fake")
        << false << "fake" << IdList{} << always + IdList{1181, 1010, 1011, 1012, 1013};
    QTest::newRow("colours, hover ticked")
        << true << "true" << IdList{1151} << always + kHoverTriple + IdList{1154, 1151, 1152};
    QTest::newRow("colours, pressed ticked")
        << true << "fake" << IdList{1152} << always + kPressedTriple + IdList{1155, 1151, 1152, 1181};
    QTest::newRow("colours, no other state") << true << "true" << IdList{} << always + IdList{1151, 1152};
}

void LabelPagesTest::ghostedDisablesAndRestoresExactly() {
    QFETCH(bool, colours);
    QFETCH(QString, transparency);
    QFETCH(IdList, stateBoxes);
    QFETCH(IdList, disabledByGhost);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    choose(main, 1043, transparency);
    if (colours) click(main, 1134);
    for (int box : stateBoxes)
        click(main, box);
    typeInto(*pages.text, 1052, "tip");
    typeInto(*pages.animation, 1021, "hover.png");
    const QStringList before = allState(pages);

    click(main, 1036); // Ghosted Image on
    QVERIFY(!pages.tabs.isTabUsable(kEventsTab));
    QVERIFY(!pages.tabs.isTabUsable(kRegionsTab));
    QVERIFY(!pages.tabs.selectTab(kEventsTab));
    QVERIFY(!pages.tabs.selectTab(kRegionsTab));
    expectEnabled(main, disabledByGhost, false, "ghosted");
    expectEnabled(*pages.animation, {1021, 1022, 1027, 1028, 1029, 1026}, false, "ghosted");
    expectEnabled(*pages.animation, {1015, 1016, 1017, 1018, 1019, 1014, 1020}, true, "ghosted");
    expectEnabled(*pages.text, {1052, 1163, 1053}, false, "ghosted");
    QCOMPARE(textOf(*pages.text, 1052), QString("tip"));
    QCOMPARE(textOf(*pages.animation, 1021), QString("hover.png"));

    click(main, 1036); // Ghosted Image off: every control and tab exactly as before
    QCOMPARE(allState(pages), before);
}

void LabelPagesTest::hookIntoBoxSwitchesMovingControls_data() {
    QTest::addColumn<bool>("moveable");
    QTest::newRow("not moveable") << false;
    QTest::newRow("moveable") << true;
}

void LabelPagesTest::hookIntoBoxSwitchesMovingControls() {
    QFETCH(bool, moveable);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    if (moveable) click(main, 1049);
    const QStringList before = pageState(main);

    click(*pages.hook, 1093); // hooked into a box
    expectEnabled(main, {1038, 1042, 1049, 1050, 1051}, false, "hooked");
    QCOMPARE(enabled(main, 1160), moveable); // Snap Label is not one of the switched controls

    click(*pages.hook, 1093); // standing alone again
    expectEnabled(main, {1038, 1042, 1049}, true, "unhooked");
    expectEnabled(main, {1050, 1051, 1160}, moveable, "unhooked");
    QCOMPARE(pageState(main), before);
    QCOMPARE(pages.hook->settings().hookIntoBox, 0);
}

void LabelPagesTest::addButtonsAppendHookLines() {
    LabelPages pages;
    LabelHookPage& hook = *pages.hook;
    auto* box = find<QPlainTextEdit>(hook, 1122);

    click(hook, 1102); // defaults, label name "Label"
    const std::string slider = "*LabelModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n";
    QCOMPARE(hook.settings().hookedLabels, slider);
    QCOMPARE(box->toPlainText(), QString::fromStdString(slider).replace("\r\n", "\n"));

    click(hook, 1114); // empty label to hook
    const std::string emptyLabel = "*LabelModuleHook !LabelLsBoxHook \r\n";
    QCOMPARE(hook.settings().hookedLabels, slider + emptyLabel);

    // Every slider input reaches its place in the line; the inputs stay for the next press.
    typeInto(hook, 1103, "Vol");
    typeInto(hook, 1104, "10");
    typeInto(hook, 1105, "20");
    typeInto(hook, 1106, "2");
    typeInto(hook, 1110, "bg.png");
    typeInto(hook, 1111, "h.png");
    typeInto(hook, 1107, "1I");
    typeInto(hook, 1108, "MIXER");
    typeInto(hook, 1109, "3");
    typeInto(hook, 1115, "Clock");
    click(hook, 1102);
    click(hook, 1114);
    click(hook, 1114);
    const std::string filled =
        "*LabelModuleHook !SliderHook \"Vol\" \"10\" \"20\" \"2\" \"bg.png\" \"h.png\" #1I [MIXER] 3\r\n";
    const std::string clock = "*LabelModuleHook !LabelLsBoxHook Clock\r\n";
    QCOMPARE(hook.settings().hookedLabels, slider + emptyLabel + filled + clock + clock);
    QCOMPARE(textOf(hook, 1103), QString("Vol"));
    QCOMPARE(textOf(hook, 1115), QString("Clock"));
}

void LabelPagesTest::hookLinesKeepTheNameOfTheirClick() {
    LabelPages pages;
    typeInto(*pages.hook, 1115, "Inner");
    typeInto(*pages.main, 1006, "Outer Box"); // typed only: the click itself reads the name
    click(*pages.hook, 1114);
    typeInto(*pages.main, 1006, "Renamed");
    click(*pages.hook, 1114);
    QCOMPARE(pages.hook->settings().hookedLabels,
             std::string("*Outer BoxModuleHook !LabelLsBoxHook Inner\r\n*RenamedModuleHook !LabelLsBoxHook Inner\r\n"));
    // Lines the user types into the box are kept as typed; Enter there starts a new line.
    auto* box = find<QPlainTextEdit>(*pages.hook, 1122);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "*Extra");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "*More");
    pages.hook->updateRecord();
    QCOMPARE(pages.hook->settings().hookedLabels,
             std::string("*Outer BoxModuleHook !LabelLsBoxHook Inner\r\n*RenamedModuleHook !LabelLsBoxHook "
                         "Inner\r\n*Extra\r\n*More"));
}

void LabelPagesTest::textPageFontChooser_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("shownColor");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("bold");

    QTest::newRow("bold italic red 10pt") << "Tahoma" << QColor(255, 0, 0) << 700 << 100 << true << false << "FF0000"
                                          << "10" << true;
    QTest::newRow("10.5pt rounds down") << "Verdana" << QColor(10, 0, 255) << 400 << 105 << false << true << "0A00FF"
                                        << "10" << false;
    QTest::newRow("semi-bold is not bold") << "Arial" << QColor(0, 0, 0) << 600 << 120 << false << false << "000000"
                                           << "12" << false;
}

void LabelPagesTest::textPageFontChooser() {
    QFETCH(QString, family);
    QFETCH(QColor, color);
    QFETCH(int, weight);
    QFETCH(int, tenths);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, shownColor);
    QFETCH(QString, height);
    QFETCH(bool, bold);

    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    LabelTextPage& text = *pages.text;
    // A colour chosen before with the colour button is replaced by the font's colour.
    service.queueColor(QColor(0x12, 0x34, 0x56));
    click(text, 1051);
    QCOMPARE(textOf(text, 1033), QString("123456"));
    click(text, 1030);             // Font Bold ticked by hand first: the chooser decides it again
    typeInto(text, 1026, "Hello"); // typed, not yet in the record

    FontChoice font;
    font.family = family;
    font.color = color;
    font.weight = weight;
    font.pointSizeTenths = tenths;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = true; // ignored
    service.queueFont(font);
    click(text, 1028);

    QCOMPARE(textOf(text, 1119), family);
    QCOMPARE(textOf(text, 1033), shownColor);
    QCOMPARE(textOf(text, 1029), height);
    QCOMPARE(checked(text, 1030), bold);
    QCOMPARE(checked(text, 1031), italic);
    QCOMPARE(checked(text, 1032), underline);
    QCOMPARE(textOf(text, 1026), QString("Hello"));
    text.updateRecord();
    QCOMPARE(QString::fromStdString(text.settings().fontColor), shownColor);
    QCOMPARE(QString::fromStdString(text.settings().text), QString("Hello"));
    QVERIFY(service.verify());
}

void LabelPagesTest::fontShadowSwitchesItsControls() {
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    LabelTextPage& text = *pages.text;
    const IdList shadow{1035, 1054, 1036, 1037};

    click(text, 1034);
    expectEnabled(text, shadow, true, "shadow ticked");
    QCOMPARE(textOf(text, 1035), QString("808080"));
    QCOMPARE(textOf(text, 1036), QString("1"));
    QCOMPARE(textOf(text, 1037), QString("1"));
    typeInto(text, 1036, "23"); // one character at most
    QCOMPARE(textOf(text, 1036), QString("2"));
    typeInto(text, 1035, "a0b0c0"); // the shadow colour box takes digits only
    QCOMPARE(textOf(text, 1035), QString("000"));
    service.queueColor(QColor(0xa0, 0xb0, 0xc0)); // letters reach it through its button
    click(text, 1054);
    QCOMPARE(textOf(text, 1035), QString("A0B0C0"));

    click(text, 1034);
    expectEnabled(text, shadow, false, "shadow cleared");
    QCOMPARE(textOf(text, 1035), QString("A0B0C0"));
    QCOMPARE(textOf(text, 1036), QString("2"));
    QVERIFY(service.verify());
}

void LabelPagesTest::fontSmoothingWarnsWhenCleared() {
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    service.queueMessage();
    service.queueMessage();
    click(*pages.text, 1064); // cleared: warning
    click(*pages.text, 1064); // ticked: nothing
    click(*pages.text, 1064); // cleared again: warning again
    QCOMPARE(service.shown().size(), 2);
    for (const ScriptedDialogService::Shown& shown : service.shown()) {
        QCOMPARE(shown.kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(shown.text, QString(kSmoothingWarning));
        QVERIFY(shown.title.isEmpty()); // the application's name
    }
    QCOMPARE(pages.text->settings().fontSmoothing, 0);
    QVERIFY(service.verify());
}

void LabelPagesTest::colourButtonsFillTheirBoxes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<IdList>("before"); // clicks that make the button usable and shown
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit");

    QTest::newRow("normal BG") << "main" << IdList{1134} << 1138 << 1135;
    QTest::newRow("normal light") << "main" << IdList{1134} << 1139 << 1137;
    QTest::newRow("normal dark") << "main" << IdList{1134} << 1141 << 1140;
    QTest::newRow("hover BG") << "main" << IdList{1134, 1151, 1154} << 1143 << 1142;
    QTest::newRow("hover light") << "main" << IdList{1134, 1151, 1154} << 1145 << 1144;
    QTest::newRow("hover dark") << "main" << IdList{1134, 1151, 1154} << 1147 << 1146;
    QTest::newRow("pressed BG") << "main" << IdList{1134, 1152, 1155} << 1149 << 1148;
    QTest::newRow("pressed light") << "main" << IdList{1134, 1152, 1155} << 1157 << 1156;
    QTest::newRow("pressed dark") << "main" << IdList{1134, 1152, 1155} << 1159 << 1158;
    QTest::newRow("hue") << "main" << IdList{} << 1016 << 1048;
    QTest::newRow("font colour") << "text" << IdList{} << 1051 << 1033;
    QTest::newRow("shadow colour") << "text" << IdList{1034} << 1054 << 1035;
}

void LabelPagesTest::colourButtonsFillTheirBoxes() {
    QFETCH(QString, page);
    QFETCH(IdList, before);
    QFETCH(int, button);
    QFETCH(int, edit);
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    SettingsPage& target = pageNamed(pages, page);
    for (int id : before)
        click(target, id);
    QVERIFY(enabled(target, button) && !find(target, button)->isHidden());

    const QStringList untouched = pageState(target);
    service.queueColor(QColor(255, 0, 0));
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("FF0000"));
    service.queueColor(QColor(10, 0, 255)); // small components keep their leading zero
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("0A00FF"));
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), QString("0A00FF"));
    // Nothing but the one box changed.
    QStringList now = pageState(target);
    QCOMPARE(now.size(), untouched.size());
    for (int i = 0; i < now.size(); ++i) {
        if (!now[i].startsWith(QString::number(edit) + " ")) QCOMPARE(now[i], untouched[i]);
    }
    QVERIFY(service.verify());
}

void LabelPagesTest::fileButtonsStoreTheFileName_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("filter");

    const QString images = "BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||";
    QTest::newRow("image") << "main" << 1009 << 1008 << images;
    QTest::newRow("hover image") << "main" << 1011 << 1010 << images;
    QTest::newRow("pressed image") << "main" << 1013 << 1012 << images;
    QTest::newRow("cursor") << "main" << 1015 << 1014 << "Cursor (*.cur)|*.cur|Animated Cursor (*.ani)|*.ani||";
    QTest::newRow("slider background") << "hook" << 1112 << 1110 << images;
    QTest::newRow("slider handle") << "hook" << 1113 << 1111 << images;
    QTest::newRow("frame strip") << "animation" << 1016 << 1015 << images;
    QTest::newRow("hover frame strip") << "animation" << 1022 << 1021 << images;
}

void LabelPagesTest::fileButtonsStoreTheFileName() {
    QFETCH(QString, page);
    QFETCH(int, button);
    QFETCH(int, edit);
    QFETCH(QString, filter);
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    SettingsPage& target = pageNamed(pages, page);

    service.queueFile("/home/user/Theme Files/images/bg Strip.png");
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("bg Strip.png"));
    QCOMPARE(service.shown().size(), 1);
    QCOMPARE(service.shown().front().text, filter);
    QVERIFY(service.shown().front().mustExist);
    target.updateRecord();
    QCOMPARE(textOf(target, edit), QString("bg Strip.png"));

    // A full path typed by hand stays as typed.
    typeInto(target, edit, "C:\\Themes\\typed.bmp");
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), QString("C:\\Themes\\typed.bmp"));
    QVERIFY(service.verify());
}

void LabelPagesTest::cancelledChoosersChangeNothing_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit"); // changed by typing just before the click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("main image") << "main" << 1009 << 1008 << "mine.png"
                                << "mine.png";
    QTest::newRow("main cursor, name typed") << "main" << 1015 << 1006 << "Clock"
                                             << "Clock";
    QTest::newRow("main hue colour") << "main" << 1016 << 1048 << "abc"
                                     << "ABC";
    QTest::newRow("text font") << "text" << 1028 << 1119 << "Tahoma"
                               << "Tahoma";
    QTest::newRow("text font colour") << "text" << 1051 << 1033 << "12abcd"
                                      << "12ABCD";
    QTest::newRow("hook background") << "hook" << 1112 << 1110 << "mine.bmp"
                                     << "mine.bmp";
    QTest::newRow("hook handle, caption typed") << "hook" << 1113 << 1103 << "Vol"
                                                << "Vol";
    QTest::newRow("animation frame strip") << "animation" << 1016 << 1015 << "strip.png"
                                           << "strip.png";
    QTest::newRow("animation hover strip, width typed") << "animation" << 1022 << 1027 << "32"
                                                        << "32";
}

void LabelPagesTest::cancelledChoosersChangeNothing() {
    QFETCH(QString, page);
    QFETCH(int, button);
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    SettingsPage& target = pageNamed(pages, page);
    typeInto(target, edit, typed);
    const QStringList before = pageState(target);

    service.queueCancel();
    click(target, button);
    QCOMPARE(service.shown().size(), 1);
    QCOMPARE(pageState(target), before);
    // The typing made before the click is still shown and reaches the record.
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), shown);
    QCOMPARE(pageState(target), before);
    QVERIFY(service.verify());
}

QTEST_MAIN(LabelPagesTest)
#include "label_pages_test.moc"
