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

#include "app/PageSets.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelTextPage.h"
#include "support/BindingCheck.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "widgets/PageTabControl.h"

using namespace corvid;
using corvid::test::ScriptedDialogService;
using namespace corvid::test;

using MainPage = test::LabelMainControls;
using TextPage = test::TextControls;
using HookPage = test::HookControls;
using AnimationPage = test::AnimationControls;

namespace {

// Tabs of the label tab set, numbered as the main window adds them.
constexpr int kTextTab = 1;
// The tab positions are what isTabUsable and selectTab take, so a tab inserted ahead of these
// shifts the numbers. Events and Regions are the two tabs that a ghosted label makes unusable.
constexpr int kEventsTab = 2;
constexpr int kRegionsTab = 3;
// The alpha map and colours boxes on the Main Settings page decide whether this tab and the Text
// tab are usable, and not always both in the same way.
constexpr int kHookTab = 4;

// Compared as a whole with the shown message, so the line break, the wording and the spelling must
// stay identical to what the page displays.
const char* const kSmoothingWarning = "IMPORTANT:\nIf you disable this, some font's does not look as they should.";

// The label tab set as the main window makes it; the tests use four of its pages.
using LabelPages = ShownPageSet<LabelPageSet>;

// Takes a snapshot that two calls can compare with one QCOMPARE: the control states of the four
// pages in a fixed order, then one entry per tab such as "tab 2 unusable". Taken before and after
// a pair of clicks, it shows whether the second click undid the first.
QStringList allState(LabelPages& pages) {
    QStringList state;
    // The four members have different page types, from which a plain braced list could not deduce
    // one element type, so the common base is spelled out.
    for (SettingsPage* page : std::initializer_list<SettingsPage*>{pages.main, pages.text, pages.hook, pages.animation})
        state << pageState(*page);
    // Runs over the tab count and not over the four pages, so tabs without a page in the list
    // above are recorded too.
    for (int tab = 0; tab < pages.tabs.count(); ++tab)
        state << QStringLiteral("tab %1 %2").arg(tab).arg(pages.tabs.isTabUsable(tab) ? "usable" : "unusable");
    return state;
}

// Data rows name their page as text, because the pages themselves exist only while a test runs. A
// name other than the first three gives the animation page, so a row for another page needs its
// own line here.
SettingsPage& pageNamed(LabelPages& pages, const QString& name) {
    if (name == "main") return *pages.main;
    if (name == "text") return *pages.text;
    if (name == "hook") return *pages.hook;
    return *pages.animation;
}

// The three triples share one place on the page, and the "Conf." radios choose which is in view.
// Being enabled and being shown are separate: a triple can be enabled while hidden, or in view
// while disabled, so the tests check the two apart.
const IdList kNormalTriple{MainPage::NormalBgColor,          MainPage::NormalBgColorButton,
                           MainPage::NormalLightBorderColor, MainPage::NormalLightBorderColorButton,
                           MainPage::NormalDarkBorderColor,  MainPage::NormalDarkBorderColorButton};
const IdList kHoverTriple{MainPage::HoverBgColor,          MainPage::HoverBgColorButton,
                          MainPage::HoverLightBorderColor, MainPage::HoverLightBorderColorButton,
                          MainPage::HoverDarkBorderColor,  MainPage::HoverDarkBorderColorButton};
const IdList kPressedTriple{MainPage::PressedBgColor,          MainPage::PressedBgColorButton,
                            MainPage::PressedLightBorderColor, MainPage::PressedLightBorderColorButton,
                            MainPage::PressedDarkBorderColor,  MainPage::PressedDarkBorderColorButton};

} // namespace

// Each test builds its pages afresh, so no click or text carries over from one test or data row to
// the next. A function with a partner ending in _data runs once per row of that partner; Qt Test
// pairs them by name, so both must be renamed together.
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
    QVERIFY(corvid::test::expectSoundPages({pages.main, pages.text, pages.hook, pages.animation}));
}

// Pins the state that the other tests start from, with no click beforehand. They rely on it: for
// example, a first click on Moveable must turn it on, and a first click on Font Smoothing must
// turn it off.
void LabelPagesTest::mainPageOpensWithTheTemplateStates() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    // The painted-colour group starts off: the normal triple shown but disabled, the other two hidden.
    expectEnabled(main, kNormalTriple + kHoverTriple + kPressedTriple, false, "at start");
    // These wait for another control: the paint boxes and radios for the colours box, the move
    // controls and Snap Label for Moveable, the two snap edits for Snap Label, and Overblend Style
    // for a transparency mode other than "true".
    expectEnabled(main,
                  {MainPage::PaintNormal, MainPage::PaintHover, MainPage::PaintPressed, MainPage::NormalConf,
                   MainPage::HoverConf, MainPage::PressedConf, MainPage::BevelSize, MainPage::OverblendStyle,
                   MainPage::MoveModifierKey, MainPage::MoveButton, MainPage::SnapLabel, MainPage::SnapDistance,
                   MainPage::SnapTo},
                  false, "at start");
    // The image side starts usable because painting with colours is off. Moveable is enabled here
    // although the controls that depend on it, in the list above, are not.
    expectEnabled(main,
                  {MainPage::Image, MainPage::ImageButton, MainPage::HoverImage, MainPage::HoverImageButton,
                   MainPage::PressedImage, MainPage::PressedImageButton, MainPage::AlphaMap, MainPage::TransparencyMode,
                   MainPage::ImageMode, MainPage::Moveable, MainPage::Cursor, MainPage::CursorButton},
                  true, "at start");
    // isHidden asks whether the control itself was hidden. isVisible would also be false when a
    // parent is not on screen, so it could not tell the triples apart on a page that is not
    // showing.
    for (int id : kNormalTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kHoverTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());
    // The mark belongs to the triple in view even though the radios are still disabled.
    QVERIFY(checked(main, MainPage::NormalConf) && !checked(main, MainPage::HoverConf) &&
            !checked(main, MainPage::PressedConf));
    // Normal is ticked before colours are switched on. That is why the normal triple becomes
    // usable with the colours box alone, and why a test that wants Normal cleared clicks it once.
    QVERIFY(checked(main, MainPage::PaintNormal));
    // This default name is also the prefix of the hook lines when nothing has been typed, as in
    // "*LabelModuleHook".
    QCOMPARE(textOf(main, MainPage::LabelName), QString("Label"));

    // The Text page shows its defaults, its four shadow controls inactive.
    LabelTextPage& text = *pages.text;
    expectEnabled(
        text, {TextPage::FontShadowColor, TextPage::ShadowColorButton, TextPage::FontShadowX, TextPage::FontShadowY},
        false, "at start");
    QVERIFY(checked(text, TextPage::FontSmoothing));
    // Alignment has a chosen entry from the start, while Scroll has none: index -1 means no
    // selection, which is not the same as selecting an entry with an empty text.
    QCOMPARE(find<QComboBox>(text, TextPage::Align)->currentText(), QString("center"));
    QCOMPARE(find<QComboBox>(text, TextPage::VertAlign)->currentText(), QString("center"));
    QCOMPARE(find<QComboBox>(text, TextPage::Scroll)->currentIndex(), -1);

    // Every tab usable, nothing on the Animation page inactive.
    for (int tab = 0; tab < pages.tabs.count(); ++tab)
        QVERIFY(pages.tabs.isTabUsable(tab));
    // findChildren searches the whole tree below the page, so nested widgets are covered without
    // listing their ids.
    for (QWidget* widget : pages.animation->findChildren<QWidget*>())
        QVERIFY(widget->isEnabled());
}

// The columns are the combo box, the text put into its record field, and the text expected both in
// the box and back in the record. The ids are cast to int because QFETCH needs the type that the
// column was declared with.
void LabelPagesTest::choiceFieldsShowTheFirstMatchingEntry_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("overblend none") << int(MainPage::OverblendStyle) << "none"
                                    << "None";
    // The match ignores case and needs only the start of an entry. "wave(" fits both "Wave(lr)"
    // and "Wave(rl)"; the sixth character, "r", decides for the second.
    QTest::newRow("overblend by its start") << int(MainPage::OverblendStyle) << "wave(r"
                                            << "Wave(rl)";
    // "ctrl" is the start of "ctrl+shift" as well, so a match by the start of the text could land
    // on either entry. The row fixes which one is taken.
    QTest::newRow("modifier ctrl, not ctrl+shift") << int(MainPage::MoveModifierKey) << "ctrl"
                                                   << "ctrl";
    QTest::newRow("image mode tile") << int(MainPage::ImageMode) << "tile"
                                     << "tile";
    // The field does not keep the unknown word: with nothing selected, reading the page back
    // leaves it empty.
    QTest::newRow("list with no match shows nothing") << int(MainPage::TransparencyMode) << "maybe"
                                                      << "";
    // An empty text is the start of any entry, so a plain prefix search would pick the first one.
    // The expected result is no selection.
    QTest::newRow("list with empty value shows nothing") << int(MainPage::ImageMode) << ""
                                                         << "";
    // An editable box can show a value that is not in its list, so "50%" survives the trip where a
    // fixed list would show nothing.
    QTest::newRow("editable combo keeps its own text") << int(MainPage::AutoWidthMode) << "50%"
                                                       << "50%";
    // Being editable does not switch the matching off: "RAI" is found at the start of "raised",
    // and the entry replaces the typed form.
    QTest::newRow("editable combo matches ignoring case") << int(MainPage::NormalBorderMethod) << "RAI"
                                                          << "raised";
}

// Goes the opposite way from typing: the value is put into the record, updateControls brings it to
// the combo box, and updateRecord reads it back. The record therefore ends with the text shown,
// not necessarily with the text it was given.
void LabelPagesTest::choiceFieldsShowTheFirstMatchingEntry() {
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // The references and the field pointer below all lead into this page, so pagePtr must outlive
    // their use.
    const auto pagePtr = openPage<LabelMainPage>();
    LabelMainPage& page = *pagePtr;
    LabelMainSettings& s = page.settings();
    // Picks the record field that belongs to the combo box. An id not named in the chain falls
    // through to the normal border method, so a row for a further combo box needs its own branch.
    std::string* field = id == MainPage::OverblendStyle     ? &s.overblendStyle
                         : id == MainPage::MoveModifierKey  ? &s.moveModifierKey
                         : id == MainPage::ImageMode        ? &s.imageMode
                         : id == MainPage::TransparencyMode ? &s.transparencyMode
                         : id == MainPage::AutoWidthMode    ? &s.autoWidthMode
                                                            : &s.normalBorderMethod;
    *field = value.toStdString();
    page.updateControls();
    QCOMPARE(find<QComboBox>(page, id)->currentText(), shown);
    page.updateRecord();
    // The record must follow the box: "RAI" has become "raised" and "maybe" has become an empty
    // text.
    QCOMPARE(QString::fromStdString(*field), shown);
}

// Each row gives the keys typed and what is left of them. Refused characters are dropped one by
// one and typing goes on, so a wrong key does not lose the rest of the input.
void LabelPagesTest::editsLimitWhatIsTyped_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Nine characters are typed. The first six, "ab12cd", fill the box in capitals, and "EF9" is
    // refused by the length limit although these are valid hex digits.
    QTest::newRow("main hue colour: capitals, 6") << "main" << int(MainPage::HueColor) << "ab12cdEF9"
                                                  << "AB12CD";
    // The letters are refused without using up length: 1, 2 and 3 fill the three places, and the 4
    // is too many.
    QTest::newRow("main alpha transparency: digits, 3") << "main" << int(MainPage::AlphaTransparency) << "1a2b34"
                                                        << "123";
    // The x is dropped, "255" fills the box, and the last 5 no longer fits.
    QTest::newRow("main saturation: digits, 3") << "main" << int(MainPage::SaturationIntensity) << "2x555"
                                                << "255";
    // The minus sign is not a digit, so typing a negative number leaves its positive part.
    QTest::newRow("main hue intensity: digits, 3") << "main" << int(MainPage::HueIntensity) << "-100"
                                                   << "100";
    // Five digits get through, where the intensity boxes stop at three.
    QTest::newRow("main image border: digits, no limit") << "main" << int(MainPage::ImageLeftEdge) << "12a345"
                                                         << "12345";
    QTest::newRow("main label name: as typed") << "main" << int(MainPage::LabelName) << "My clock 2"
                                               << "My clock 2";
    QTest::newRow("text font colour: capitals, 6") << "text" << int(TextPage::FontColor) << "ff00aa7"
                                                   << "FF00AA";
    QTest::newRow("text border: digits") << "text" << int(TextPage::LeftBorder) << "1o0"
                                         << "10";
    QTest::newRow("text tooltip width: digits") << "text" << int(TextPage::TooltipMaxWidth) << "30a0"
                                                << "300";
    // The point is accepted here, unlike in the digit boxes. The font chooser, in contrast, puts
    // whole sizes into this same box.
    QTest::newRow("text font height: as typed") << "text" << int(TextPage::FontHeight) << "10.5"
                                                << "10.5";
    QTest::newRow("hook caption: no limit") << "hook" << int(HookPage::SliderCaption) << "Volume of the main mixer"
                                            << "Volume of the main mixer";
    QTest::newRow("hook flags: as typed") << "hook" << int(HookPage::SliderFlags) << "0Iv"
                                          << "0Iv";
    // Frame width has a length limit but no digit filter, so the letters count towards the three
    // places and the 2 is refused. Frame count in the next row has both rules.
    QTest::newRow("animation frame width: 3") << "animation" << int(AnimationPage::FrameWidth) << "a1b2"
                                              << "a1b";
    QTest::newRow("animation frame count: digits, 3") << "animation" << int(AnimationPage::FrameCount) << "12x34"
                                                      << "123";
    QTest::newRow("animation loops: digits, 2") << "animation" << int(AnimationPage::FrameLoops) << "1a23"
                                                << "12";
    // Letters pass here as well; only the third character is refused.
    QTest::newRow("animation delay: 2") << "animation" << int(AnimationPage::FrameDelay) << "abc"
                                        << "ab";
    QTest::newRow("animation frame strip: no limit")
        << "animation" << int(AnimationPage::ImageFrame) << "frames/strip.png"
        << "frames/strip.png";
}

// Checks the filter while typing and then the binding behind it. An edit tied to the wrong record
// field would look right after typing and change on the way back.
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
    // Rewrites the edits from the record, so the comparison after it looks at the stored value and
    // no longer at the keys typed.
    target.updateControls();
    QCOMPARE(textOf(target, id), shown);
}

// Two switches are stacked: Moveable controls the modifier, the button and Snap Label, while Snap
// Label controls its own two edits. Each changes only its own group, which is why clearing
// Moveable leaves the snap edits enabled.
void LabelPagesTest::moveableAndSnapLabel() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, MainPage::Moveable); // Moveable on
    expectEnabled(main, {MainPage::MoveModifierKey, MainPage::MoveButton, MainPage::SnapLabel}, true,
                  "Moveable ticked");
    // Snap Label has become clickable but is not ticked yet, so its edits still wait.
    expectEnabled(main, {MainPage::SnapDistance, MainPage::SnapTo}, false, "Moveable ticked");
    click(main, MainPage::SnapLabel); // Snap Label on
    expectEnabled(main, {MainPage::SnapDistance, MainPage::SnapTo}, true, "Snap Label ticked");
    click(main, MainPage::Moveable); // Moveable off: the snap edits stay as they are
    expectEnabled(main, {MainPage::MoveModifierKey, MainPage::MoveButton, MainPage::SnapLabel}, false,
                  "Moveable cleared");
    expectEnabled(main, {MainPage::SnapDistance, MainPage::SnapTo}, true, "Moveable cleared");
    // Disabling the box does not clear its tick, so the choice is still there when Moveable comes
    // back.
    QVERIFY(checked(main, MainPage::SnapLabel));

    click(main, MainPage::Moveable); // Moveable on again, then Snap Label off
    // Snap Label can be clicked again only because Moveable was ticked just before; while Moveable
    // is off the box is disabled.
    click(main, MainPage::SnapLabel);
    expectEnabled(main, {MainPage::SnapDistance, MainPage::SnapTo}, false, "Snap Label cleared");
    // Snap Label was clicked twice and Moveable three times, which gives 0 and 1. updateRecord is
    // not called first, so the clicks themselves must have stored these values.
    QCOMPARE(main.settings().snapLabel, 0);
    QCOMPARE(main.settings().moveable, 1);
}

// The first two rows choose the same mode twice: a repeated choice must leave Overblend Style
// enabled and not flip it. The third shows that going back to "true" switches it off again.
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
    choose(*pages.main, MainPage::TransparencyMode, first);
    choose(*pages.main, MainPage::TransparencyMode, then);
    QCOMPARE(enabled(*pages.main, MainPage::OverblendStyle), overblendEnabled);
    // Read straight after the choice, without updateRecord, so choosing an entry must write the
    // record at once.
    QCOMPARE(QString::fromStdString(pages.main->settings().transparencyMode), then);
}

// The colours box exchanges two groups of controls. Each group is checked in both directions, so a
// control that is switched off but not back on is found.
void LabelPagesTest::useColorsSwapsImageAndColourControls() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    const IdList imageControls{MainPage::AlphaMap,       MainPage::TransparencyMode, MainPage::ImageMode,
                               MainPage::Image,          MainPage::HoverImage,       MainPage::PressedImage,
                               MainPage::ImageButton,    MainPage::HoverImageButton, MainPage::PressedImageButton,
                               MainPage::ImageLeftEdge,  MainPage::ImageRightEdge,   MainPage::ImageTopEdge,
                               MainPage::ImageBottomEdge};
    // The hover and pressed triples are left out because the colours box alone does not enable
    // them. Both paint boxes are in, since they must be clickable for the next step.
    const IdList colourControls =
        kNormalTriple + IdList{MainPage::BevelSize, MainPage::NormalConf, MainPage::PaintNormal, MainPage::PaintHover,
                               MainPage::PaintPressed};

    click(main, MainPage::SolidPainting);
    expectEnabled(main, colourControls, true, "colours ticked");
    expectEnabled(main, imageControls, false, "colours ticked");
    // The hover and pressed parts wait for their state boxes.
    expectEnabled(main, kHoverTriple + kPressedTriple + IdList{MainPage::HoverConf, MainPage::PressedConf}, false,
                  "colours ticked");

    // Both states are ticked so that all three triples are enabled before colours go off. Without
    // this the hover and pressed parts would already be disabled, and the check below would prove
    // nothing about them.
    click(main, MainPage::PaintHover);    // Hover
    click(main, MainPage::PaintPressed);  // Pressed
    click(main, MainPage::SolidPainting); // colours off: every colour control off, every image control on
    expectEnabled(main,
                  colourControls + kHoverTriple + kPressedTriple + IdList{MainPage::HoverConf, MainPage::PressedConf},
                  false, "colours cleared");
    expectEnabled(main, imageControls, true, "colours cleared");
    // The two values show the difference between switching off and clearing: the colours box is
    // stored as 0, while the Hover tick below it survives as 1.
    QCOMPARE(main.settings().solidPainting, 0);
    QCOMPARE(main.settings().paintHover, 1); // the record keeps what the disabled boxes show
}

// Follows the two steps needed to edit another state's colours: its paint box enables the triple,
// and its radio brings it into view.
void LabelPagesTest::stateBoxesAndConfRadios() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, MainPage::SolidPainting);
    click(main, MainPage::PaintHover); // Hover
    expectEnabled(main, kHoverTriple + IdList{MainPage::HoverConf}, true, "Hover ticked");
    // Ticking Hover enables the hover controls but must not change the view, because the normal
    // radio still holds the mark.
    for (int id : kHoverTriple)
        QVERIFY(find(main, id)->isHidden());

    click(main, MainPage::HoverConf); // hover "Conf.": the hover triple takes the normal triple's place
    for (int id : kHoverTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kNormalTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());
    QVERIFY(checked(main, MainPage::HoverConf));

    // Both paint boxes stay as they are; only the view changes, so hiding must also work on a
    // triple that is still enabled.
    click(main, MainPage::NormalConf); // back to the normal triple
    for (int id : kNormalTriple)
        QVERIFY(!find(main, id)->isHidden());
    for (int id : kHoverTriple + kPressedTriple)
        QVERIFY(find(main, id)->isHidden());

    // Colours typed into a hidden triple stay in the record.
    click(main, MainPage::HoverConf);
    typeInto(main, MainPage::HoverBgColor, "00ff00");
    click(main, MainPage::NormalConf);
    // The hover edit is hidden at this point. Reading the page must include hidden controls, or
    // the colour would be lost whenever another triple is in view on saving. The capitals come
    // from the edit, which turned "00ff00" into "00FF00" during typing.
    main.updateRecord();
    QCOMPARE(main.settings().hoverBgColor, std::string("00FF00"));
}

// Covers where the mark goes when the state being configured is cleared. Pressed is ticked in both
// rows, so the first row shows that Normal comes before it and the second that it is next in line.
void LabelPagesTest::clearingAStateBoxMovesTheMark_data() {
    QTest::addColumn<bool>("normalTicked");
    QTest::addColumn<int>("markedAfter");
    QTest::newRow("Normal ticked: mark to Normal") << true << int(MainPage::NormalConf);
    QTest::newRow("Normal clear: mark to Pressed") << false << int(MainPage::PressedConf);
}

void LabelPagesTest::clearingAStateBoxMovesTheMark() {
    QFETCH(bool, normalTicked);
    QFETCH(int, markedAfter);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    click(main, MainPage::SolidPainting);
    click(main, MainPage::PaintHover);   // Hover
    click(main, MainPage::PaintPressed); // Pressed
    // Normal starts ticked, so this one click clears it.
    if (!normalTicked) click(main, MainPage::PaintNormal);
    // The mark must be on Hover first; otherwise clearing Hover would not remove the marked state
    // and there would be nothing to move.
    click(main, MainPage::HoverConf); // configure the hover triple

    click(main, MainPage::PaintHover); // Hover cleared
    QVERIFY(checked(main, markedAfter));
    // Compares each radio with the expected one, which proves both that the new one is marked and
    // that the other two are not.
    for (int radio : {MainPage::NormalConf, MainPage::HoverConf, MainPage::PressedConf})
        QCOMPARE(checked(main, radio), radio == markedAfter);
    // Only the mark moves: the hover triple stays in view, disabled, with its radio.
    for (int id : kHoverTriple)
        QVERIFY(!find(main, id)->isHidden());
    expectEnabled(main, kHoverTriple + IdList{MainPage::HoverConf}, false, "Hover cleared");
    expectEnabled(main, kPressedTriple + IdList{MainPage::PressedConf}, true, "Hover cleared");

    // The radio already carries the mark, so this click changes no tick. The view must therefore
    // react to the click itself and not to a change of the mark.
    click(main, markedAfter); // the marked triple comes into view once its radio is clicked
    for (int id : kHoverTriple)
        QVERIFY(find(main, id)->isHidden());
}

// The order of the clicks matters. With the alpha map ticked and colours off, the Text tab is
// usable when only the alpha map was clicked, but not after colours were switched on and off
// again. Rearranging the steps would change the expected tabs.
void LabelPagesTest::alphaMapThenColors() {
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    const IdList colouring{MainPage::OverblendStyle, MainPage::HueIntensity,     MainPage::HueColor,
                           MainPage::HueColorButton, MainPage::TransparencyMode, MainPage::SaturationIntensity};
    choose(main, MainPage::TransparencyMode, "fake"); // Overblend Style usable before the alpha map

    click(main, MainPage::AlphaMap); // alpha map on, colours off
    QVERIFY(!pages.tabs.isTabUsable(kHookTab));
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    // An unusable tab must also refuse to be selected: selectTab reports failure with false, so
    // the look of the tab and its behaviour are both covered.
    QVERIFY(!pages.tabs.selectTab(kHookTab));
    expectEnabled(main, {MainPage::NormalBorderMethod, MainPage::HoverBorderMethod, MainPage::PressedBorderMethod},
                  false, "alpha map ticked");
    // Overblend Style counts in this check because of the mode "fake" chosen above. With "true" it
    // would have been disabled already.
    expectEnabled(main, colouring, false, "alpha map ticked");

    click(main, MainPage::SolidPainting); // colours on: Text and Label Hook usable again
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    QVERIFY(pages.tabs.isTabUsable(kHookTab));
    expectEnabled(main, {MainPage::NormalBorderMethod, MainPage::HoverBorderMethod, MainPage::PressedBorderMethod},
                  true, "alpha map, then colours ticked");
    QVERIFY(!enabled(main, MainPage::AlphaMap)); // the alpha map box is locked while colours are on

    // Has to come before the alpha map is cleared, because the alpha map box cannot be clicked
    // while colours are on.
    click(main, MainPage::SolidPainting); // colours off again on the alpha-map label
    QVERIFY(!pages.tabs.isTabUsable(kTextTab));
    QVERIFY(!pages.tabs.isTabUsable(kHookTab));
    expectEnabled(main, {MainPage::NormalBorderMethod, MainPage::HoverBorderMethod, MainPage::PressedBorderMethod},
                  false, "colours cleared on an alpha-map label");

    click(main, MainPage::AlphaMap); // alpha map off: both tabs and every colouring control come back
    QVERIFY(pages.tabs.isTabUsable(kHookTab));
    QVERIFY(pages.tabs.isTabUsable(kTextTab));
    QVERIFY(pages.tabs.selectTab(kTextTab));
    // Transparency Mode was disabled in between and must come back with its value "fake" still in
    // force, since Overblend Style is expected to be enabled again.
    expectEnabled(main,
                  colouring +
                      IdList{MainPage::NormalBorderMethod, MainPage::HoverBorderMethod, MainPage::PressedBorderMethod},
                  true, "alpha map cleared");
}

// The last column lists controls that the setup leaves enabled and that ghosting must switch off.
// The list changes with the setup, because a control that is already disabled would show nothing
// about ghosting.
void LabelPagesTest::ghostedDisablesAndRestoresExactly_data() {
    QTest::addColumn<bool>("colours");
    QTest::addColumn<QString>("transparency");
    QTest::addColumn<IdList>("stateBoxes"); // clicked after colours are on
    QTest::addColumn<IdList>("disabledByGhost");

    const IdList always{MainPage::Cursor, MainPage::CursorButton};
    QTest::newRow("images, transparency true") << false << "true" << IdList{}
                                               << always + IdList{MainPage::HoverImage, MainPage::HoverImageButton,
                                                                  MainPage::PressedImage, MainPage::PressedImageButton};
    // "fake" enables Overblend Style, so this row adds it to the controls that ghosting takes
    // away.
    QTest::newRow("images, transparency fake")
        << false << "fake" << IdList{}
        << always + IdList{MainPage::OverblendStyle, MainPage::HoverImage, MainPage::HoverImageButton,
                           MainPage::PressedImage, MainPage::PressedImageButton};
    // With colours on the image edits are already disabled and drop out of the list. In their
    // place come the hover parts, which the ticked state box has enabled, and both paint boxes.
    QTest::newRow("colours, hover ticked")
        << true << "true" << IdList{MainPage::PaintHover}
        << always + kHoverTriple + IdList{MainPage::HoverConf, MainPage::PaintHover, MainPage::PaintPressed};
    QTest::newRow("colours, pressed ticked")
        << true << "fake" << IdList{MainPage::PaintPressed}
        << always + kPressedTriple +
               IdList{MainPage::PressedConf, MainPage::PaintHover, MainPage::PaintPressed, MainPage::OverblendStyle};
    // Neither state is ticked, so no triple or radio besides the normal ones is enabled, and the
    // two paint boxes are what remains to be switched off.
    QTest::newRow("colours, no other state")
        << true << "true" << IdList{} << always + IdList{MainPage::PaintHover, MainPage::PaintPressed};
}

// Builds one setup, takes a snapshot, ghosts the label, checks the effects on three pages and the
// tabs, then clears the box and compares with the snapshot.
void LabelPagesTest::ghostedDisablesAndRestoresExactly() {
    QFETCH(bool, colours);
    QFETCH(QString, transparency);
    QFETCH(IdList, stateBoxes);
    QFETCH(IdList, disabledByGhost);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    // Must come before the colours box, which disables Transparency Mode. The state boxes in turn
    // need colours on, so the three steps cannot change places.
    choose(main, MainPage::TransparencyMode, transparency);
    if (colours) click(main, MainPage::SolidPainting);
    for (int box : stateBoxes)
        click(main, box);
    // These two texts go into boxes that ghosting disables, to show later that disabling does not
    // empty them.
    typeInto(*pages.text, TextPage::Tooltip, "tip");
    typeInto(*pages.animation, AnimationPage::HoverImageFrame, "hover.png");
    // Taken after the whole setup and right before the click, so that the click on Ghosted is the
    // one difference between the two states.
    const QStringList before = allState(pages);

    click(main, MainPage::Ghosted); // Ghosted Image on
    QVERIFY(!pages.tabs.isTabUsable(kEventsTab));
    QVERIFY(!pages.tabs.isTabUsable(kRegionsTab));
    QVERIFY(!pages.tabs.selectTab(kEventsTab));
    QVERIFY(!pages.tabs.selectTab(kRegionsTab));
    expectEnabled(main, disabledByGhost, false, "ghosted");
    expectEnabled(*pages.animation,
                  {AnimationPage::HoverImageFrame, AnimationPage::HoverFramesImageButton,
                   AnimationPage::HoverFrameWidth, AnimationPage::HoverFrameHeight, AnimationPage::HoverFrameCount,
                   AnimationPage::HoverFrameLoops},
                  false, "ghosted");
    // The ordinary frame strip is not touched; ghosting affects just the hover half of the
    // Animation page.
    expectEnabled(*pages.animation,
                  {AnimationPage::ImageFrame, AnimationPage::FrameImageButton, AnimationPage::FrameWidth,
                   AnimationPage::FrameHeight, AnimationPage::FrameCount, AnimationPage::FrameLoops,
                   AnimationPage::FrameDelay},
                  true, "ghosted");
    expectEnabled(*pages.text, {TextPage::Tooltip, TextPage::BalloonToolTip, TextPage::TooltipMaxWidth}, false,
                  "ghosted");
    QCOMPARE(textOf(*pages.text, TextPage::Tooltip), QString("tip"));
    QCOMPARE(textOf(*pages.animation, AnimationPage::HoverImageFrame), QString("hover.png"));

    click(main, MainPage::Ghosted); // Ghosted Image off: every control and tab exactly as before
    // Catches a restore that goes too far as well as one that falls short. In a row with
    // transparency "true", for instance, Overblend Style was disabled before ghosting and must not
    // come back enabled.
    QCOMPARE(allState(pages), before);
}

// Moveable decides whether the modifier and button are usable, so both settings are needed to show
// that unhooking brings back the earlier state and does not simply enable everything.
void LabelPagesTest::hookIntoBoxSwitchesMovingControls_data() {
    QTest::addColumn<bool>("moveable");
    QTest::newRow("not moveable") << false;
    QTest::newRow("moveable") << true;
}

void LabelPagesTest::hookIntoBoxSwitchesMovingControls() {
    QFETCH(bool, moveable);
    LabelPages pages;
    LabelMainPage& main = *pages.main;
    if (moveable) click(main, MainPage::Moveable);
    // Taken from the main page alone; the clicks that follow are on the hook page and reach the
    // main page through the link between them.
    const QStringList before = pageState(main);

    click(*pages.hook, HookPage::HookIntoBox); // hooked into a box
    expectEnabled(main,
                  {MainPage::AlphaFade, MainPage::AlphaTransparency, MainPage::Moveable, MainPage::MoveModifierKey,
                   MainPage::MoveButton},
                  false, "hooked");
    QCOMPARE(enabled(main, MainPage::SnapLabel), moveable); // Snap Label is not one of the switched controls

    click(*pages.hook, HookPage::HookIntoBox); // standing alone again
    expectEnabled(main, {MainPage::AlphaFade, MainPage::AlphaTransparency, MainPage::Moveable}, true, "unhooked");
    // The modifier and button come back only if Moveable is still ticked, so its tick must have
    // survived the time it was disabled.
    expectEnabled(main, {MainPage::MoveModifierKey, MainPage::MoveButton, MainPage::SnapLabel}, moveable, "unhooked");
    QCOMPARE(pageState(main), before);
    // Two clicks cancel out, so the record is back at 0 along with the controls.
    QCOMPARE(pages.hook->settings().hookIntoBox, 0);
}

// Builds up one box of lines click by click and compares its full contents after the additions, so
// a press that overwrote or reordered earlier lines would show up.
void LabelPagesTest::addButtonsAppendHookLines() {
    LabelPages pages;
    LabelHookPage& hook = *pages.hook;
    auto* box = find<QPlainTextEdit>(hook, HookPage::HookedLabels);

    click(hook, HookPage::AddLSSliderToUseButton); // defaults, label name "Label"
    // With nothing typed, the untouched inputs give empty quotes, while four have defaults: offset
    // "1", flags 0I after the #, mode WINAMP in the brackets and options 0 at the end.
    const std::string slider = "*LabelModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n";
    QCOMPARE(hook.settings().hookedLabels, slider);
    // The record ends its lines with a carriage return and line feed, as the saved file does,
    // while a text box returns a bare line feed. One side has to be converted before comparing.
    QCOMPARE(box->toPlainText(), QString::fromStdString(slider).replace("\r\n", "\n"));

    // An empty name does not block the button. The line is still added and ends in the space that
    // would precede the name.
    click(hook, HookPage::AddLabelToUseButton); // empty label to hook
    const std::string emptyLabel = "*LabelModuleHook !LabelLsBoxHook \r\n";
    QCOMPARE(hook.settings().hookedLabels, slider + emptyLabel);

    // Every slider input reaches its place in the line; the inputs stay for the next press.
    typeInto(hook, HookPage::SliderCaption, "Vol");
    typeInto(hook, HookPage::SliderX, "10");
    typeInto(hook, HookPage::SliderY, "20");
    typeInto(hook, HookPage::SliderOffset, "2");
    typeInto(hook, HookPage::SliderBackground, "bg.png");
    typeInto(hook, HookPage::SliderHandle, "h.png");
    typeInto(hook, HookPage::SliderFlags, "1I");
    typeInto(hook, HookPage::SliderMode, "MIXER");
    typeInto(hook, HookPage::SliderOptions, "3");
    typeInto(hook, HookPage::LabelToHook, "Clock");
    click(hook, HookPage::AddLSSliderToUseButton);
    click(hook, HookPage::AddLabelToUseButton);
    // A second press with the same input must add the same line again; duplicates are not merged.
    click(hook, HookPage::AddLabelToUseButton);
    const std::string filled =
        "*LabelModuleHook !SliderHook \"Vol\" \"10\" \"20\" \"2\" \"bg.png\" \"h.png\" #1I [MIXER] 3\r\n";
    const std::string clock = "*LabelModuleHook !LabelLsBoxHook Clock\r\n";
    QCOMPARE(hook.settings().hookedLabels, slider + emptyLabel + filled + clock + clock);
    // Both inputs still hold their text after the presses, so a user can add a similar line by
    // changing one field.
    QCOMPARE(textOf(hook, HookPage::SliderCaption), QString("Vol"));
    QCOMPARE(textOf(hook, HookPage::LabelToHook), QString("Clock"));

    // A last line typed by hand without a line end is not run on by the next added line.
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "*Typed");
    // The box ends in "*Typed" with no line end at this point. The button has to take in the typed
    // text first, then close that line, then append its own, which gives "*Typed\r\n" followed by
    // the Clock line.
    click(hook, HookPage::AddLabelToUseButton);
    QCOMPARE(hook.settings().hookedLabels, slider + emptyLabel + filled + clock + clock + "*Typed\r\n" + clock);
}

// A hook line holds the label name as it was when the button was pressed. Renaming the label later
// affects new lines and leaves the existing ones alone, so the two lines carry different prefixes.
void LabelPagesTest::hookLinesKeepTheNameOfTheirClick() {
    LabelPages pages;
    typeInto(*pages.hook, HookPage::LabelToHook, "Inner");
    typeInto(*pages.main, MainPage::LabelName, "Outer Box"); // typed only: the click itself reads the name
    click(*pages.hook, HookPage::AddLabelToUseButton);
    typeInto(*pages.main, MainPage::LabelName, "Renamed");
    click(*pages.hook, HookPage::AddLabelToUseButton);
    QCOMPARE(pages.hook->settings().hookedLabels,
             std::string("*Outer BoxModuleHook !LabelLsBoxHook Inner\r\n*RenamedModuleHook !LabelLsBoxHook Inner\r\n"));
    // Lines the user types into the box are kept as typed; Enter there starts a new line.
    auto* box = find<QPlainTextEdit>(*pages.hook, HookPage::HookedLabels);
    box->setFocus();
    // The added lines end with a line end, so the cursor starts on an empty last line and "*Extra"
    // does not join the line above.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "*Extra");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "*More");
    // Plain typing in the box is not followed by a button press here, so the page must be read
    // explicitly. The result ends in "*More" with no line end, because reading adds none.
    pages.hook->updateRecord();
    QCOMPARE(pages.hook->settings().hookedLabels,
             std::string("*Outer BoxModuleHook !LabelLsBoxHook Inner\r\n*RenamedModuleHook !LabelLsBoxHook "
                         "Inner\r\n*Extra\r\n*More"));
}

// The size is given in tenths of a point, so 100 stands for 10 points. The last three columns are
// what the page should show for the chosen colour, size and weight.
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
    // 105 tenths are 10.5 points, and the half is dropped, leaving "10". The colour component 10
    // must appear as "0A", with its leading zero, to keep the six digits.
    QTest::newRow("10.5pt rounds down") << "Verdana" << QColor(10, 0, 255) << 400 << 105 << false << true << "0A00FF"
                                        << "10" << false;
    // A weight of 600 leaves Bold clear and 700 ticks it, so the limit lies between these two
    // values.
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

    // The service is declared before the installer and the pages, so it is destroyed last and
    // outlives both. The same order is used wherever a test answers dialogs.
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    LabelTextPage& text = *pages.text;
    // A colour chosen before with the colour button is replaced by the font's colour.
    service.queueColor(QColor(0x12, 0x34, 0x56));
    click(text, TextPage::FontColorButton);
    QCOMPARE(textOf(text, TextPage::FontColor), QString("123456"));
    // In the rows where the font is not bold, the chooser must take this tick away again, so Bold
    // follows the chosen weight and not the earlier state.
    click(text, TextPage::FontBold);         // Font Bold ticked by hand first: the chooser decides it again
    typeInto(text, TextPage::Text, "Hello"); // typed, not yet in the record

    FontChoice font;
    font.family = family;
    font.color = color;
    font.weight = weight;
    font.pointSizeTenths = tenths;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = true; // ignored
    service.queueFont(font);
    click(text, TextPage::FontButton);

    QCOMPARE(textOf(text, TextPage::Font), family);
    QCOMPARE(textOf(text, TextPage::FontColor), shownColor);
    QCOMPARE(textOf(text, TextPage::FontHeight), height);
    QCOMPARE(checked(text, TextPage::FontBold), bold);
    QCOMPARE(checked(text, TextPage::FontItalic), italic);
    QCOMPARE(checked(text, TextPage::FontUnderline), underline);
    // Choosing a font refreshes the page. If it did so from the record without reading the
    // controls first, text that was typed but not stored would disappear here.
    QCOMPARE(textOf(text, TextPage::Text), QString("Hello"));
    text.updateRecord();
    QCOMPARE(QString::fromStdString(text.settings().fontColor), shownColor);
    QCOMPARE(QString::fromStdString(text.settings().text), QString("Hello"));
    QVERIFY(service.verify());
}

// Follows the four shadow controls from the tick, through the limits of the two kinds of box, to
// clearing, which disables them but keeps their values.
void LabelPagesTest::fontShadowSwitchesItsControls() {
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    LabelTextPage& text = *pages.text;
    const IdList shadow{TextPage::FontShadowColor, TextPage::ShadowColorButton, TextPage::FontShadowX,
                        TextPage::FontShadowY};

    click(text, TextPage::FontShadow);
    expectEnabled(text, shadow, true, "shadow ticked");
    QCOMPARE(textOf(text, TextPage::FontShadowColor), QString("808080"));
    QCOMPARE(textOf(text, TextPage::FontShadowX), QString("1"));
    QCOMPARE(textOf(text, TextPage::FontShadowY), QString("1"));
    // The new text replaces the "1" that was there; the 2 fills the single place and the 3 is
    // refused.
    typeInto(text, TextPage::FontShadowX, "23"); // one character at most
    QCOMPARE(textOf(text, TextPage::FontShadowX), QString("2"));
    // Of a0b0c0 only the three zeros are digits, which leaves "000". The font and hue colour
    // boxes, in contrast, accept the letters.
    typeInto(text, TextPage::FontShadowColor, "a0b0c0"); // the shadow colour box takes digits only
    QCOMPARE(textOf(text, TextPage::FontShadowColor), QString("000"));
    service.queueColor(QColor(0xa0, 0xb0, 0xc0)); // letters reach it through its button
    click(text, TextPage::ShadowColorButton);
    QCOMPARE(textOf(text, TextPage::FontShadowColor), QString("A0B0C0"));

    click(text, TextPage::FontShadow);
    expectEnabled(text, shadow, false, "shadow cleared");
    QCOMPARE(textOf(text, TextPage::FontShadowColor), QString("A0B0C0"));
    QCOMPARE(textOf(text, TextPage::FontShadowX), QString("2"));
    QVERIFY(service.verify());
}

// Font Smoothing starts ticked, so three clicks clear it, tick it and clear it again. The warning
// belongs to clearing alone and is repeated each time.
void LabelPagesTest::fontSmoothingWarnsWhenCleared() {
    ScriptedDialogService service;
    corvid::test::DialogServiceInstaller installed(service);
    LabelPages pages;
    // Two answers for three clicks: the click that ticks the box again must not open a message.
    service.queueMessage();
    service.queueMessage();
    click(*pages.text, TextPage::FontSmoothing); // cleared: warning
    click(*pages.text, TextPage::FontSmoothing); // ticked: nothing
    click(*pages.text, TextPage::FontSmoothing); // cleared again: warning again
    QCOMPARE(service.shown().size(), 2);
    for (const ScriptedDialogService::Shown& shown : service.shown()) {
        QCOMPARE(shown.kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(shown.text, QString(kSmoothingWarning));
        QVERIFY(shown.title.isEmpty()); // the application's name
    }
    QCOMPARE(pages.text->settings().fontSmoothing, 0);
    QVERIFY(service.verify());
}

// The clicks are in the order a user needs them: colours on, then the state's paint box, then its
// radio, since each step makes the next one possible. The last column names the one box that may
// change.
void LabelPagesTest::colourButtonsFillTheirBoxes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<IdList>("before"); // clicks that make the button usable and shown
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit");

    QTest::newRow("normal BG") << "main" << IdList{MainPage::SolidPainting} << int(MainPage::NormalBgColorButton)
                               << int(MainPage::NormalBgColor);
    QTest::newRow("normal light") << "main" << IdList{MainPage::SolidPainting}
                                  << int(MainPage::NormalLightBorderColorButton)
                                  << int(MainPage::NormalLightBorderColor);
    QTest::newRow("normal dark") << "main" << IdList{MainPage::SolidPainting}
                                 << int(MainPage::NormalDarkBorderColorButton) << int(MainPage::NormalDarkBorderColor);
    QTest::newRow("hover BG") << "main" << IdList{MainPage::SolidPainting, MainPage::PaintHover, MainPage::HoverConf}
                              << int(MainPage::HoverBgColorButton) << int(MainPage::HoverBgColor);
    QTest::newRow("hover light") << "main" << IdList{MainPage::SolidPainting, MainPage::PaintHover, MainPage::HoverConf}
                                 << int(MainPage::HoverLightBorderColorButton) << int(MainPage::HoverLightBorderColor);
    QTest::newRow("hover dark") << "main" << IdList{MainPage::SolidPainting, MainPage::PaintHover, MainPage::HoverConf}
                                << int(MainPage::HoverDarkBorderColorButton) << int(MainPage::HoverDarkBorderColor);
    QTest::newRow("pressed BG") << "main"
                                << IdList{MainPage::SolidPainting, MainPage::PaintPressed, MainPage::PressedConf}
                                << int(MainPage::PressedBgColorButton) << int(MainPage::PressedBgColor);
    QTest::newRow("pressed light") << "main"
                                   << IdList{MainPage::SolidPainting, MainPage::PaintPressed, MainPage::PressedConf}
                                   << int(MainPage::PressedLightBorderColorButton)
                                   << int(MainPage::PressedLightBorderColor);
    QTest::newRow("pressed dark") << "main"
                                  << IdList{MainPage::SolidPainting, MainPage::PaintPressed, MainPage::PressedConf}
                                  << int(MainPage::PressedDarkBorderColorButton)
                                  << int(MainPage::PressedDarkBorderColor);
    QTest::newRow("hue") << "main" << IdList{} << int(MainPage::HueColorButton) << int(MainPage::HueColor);
    QTest::newRow("font colour") << "text" << IdList{} << int(TextPage::FontColorButton) << int(TextPage::FontColor);
    QTest::newRow("shadow colour") << "text" << IdList{TextPage::FontShadow} << int(TextPage::ShadowColorButton)
                                   << int(TextPage::FontShadowColor);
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
    // A disabled button would ignore the click, and the test would fail later on an unchanged box.
    // Checking first makes a wrong setup visible as such.
    QVERIFY(enabled(target, button) && !find(target, button)->isHidden());

    const QStringList untouched = pageState(target);
    service.queueColor(QColor(255, 0, 0));
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("FF0000"));
    // A second choice through the same button must replace the first, so the box may not keep or
    // extend "FF0000".
    service.queueColor(QColor(10, 0, 255)); // small components keep their leading zero
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("0A00FF"));
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), QString("0A00FF"));
    // Nothing but the one box changed.
    QStringList now = pageState(target);
    // QCOMPARE leaves the test on a mismatch, so the loop below cannot read past the end of the
    // shorter list.
    QCOMPARE(now.size(), untouched.size());
    for (int i = 0; i < now.size(); ++i) {
        // The entries of pageState start with the control's id and a space. The space is needed in
        // the comparison, or skipping id 12 would also skip 120.
        if (!now[i].startsWith(QString::number(edit) + " ")) QCOMPARE(now[i], untouched[i]);
    }
    QVERIFY(service.verify());
}

// Each row ties a button to its edit and to the exact filter passed to the chooser: pairs of
// description and pattern separated by bars, with a double bar at the end.
void LabelPagesTest::fileButtonsStoreTheFileName_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("filter");

    const QString images = "BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||";
    QTest::newRow("image") << "main" << int(MainPage::ImageButton) << int(MainPage::Image) << images;
    QTest::newRow("hover image") << "main" << int(MainPage::HoverImageButton) << int(MainPage::HoverImage) << images;
    QTest::newRow("pressed image") << "main" << int(MainPage::PressedImageButton) << int(MainPage::PressedImage)
                                   << images;
    // The cursor button has its own filter; the image filter would not offer cursor files.
    QTest::newRow("cursor") << "main" << int(MainPage::CursorButton) << int(MainPage::Cursor)
                            << "Cursor (*.cur)|*.cur|Animated Cursor (*.ani)|*.ani||";
    QTest::newRow("slider background") << "hook" << int(HookPage::ChooseBackgroundButton)
                                       << int(HookPage::SliderBackground) << images;
    QTest::newRow("slider handle") << "hook" << int(HookPage::ChooseHandleButton) << int(HookPage::SliderHandle)
                                   << images;
    QTest::newRow("frame strip") << "animation" << int(AnimationPage::FrameImageButton)
                                 << int(AnimationPage::ImageFrame) << images;
    QTest::newRow("hover frame strip") << "animation" << int(AnimationPage::HoverFramesImageButton)
                                       << int(AnimationPage::HoverImageFrame) << images;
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

    // The folders and the file name both contain a space, so cutting the path at the wrong
    // character would show in the result.
    service.queueFile("/home/user/Theme Files/images/bg Strip.png");
    click(target, button);
    QCOMPARE(textOf(target, edit), QString("bg Strip.png"));
    QCOMPARE(service.shown().size(), 1);
    // For a file chooser the recorded text is the filter, whereas for a message it is the message
    // itself.
    QCOMPARE(service.shown().front().text, filter);
    QVERIFY(service.shown().front().mustExist);
    target.updateRecord();
    QCOMPARE(textOf(target, edit), QString("bg Strip.png"));

    // A full path typed by hand stays as typed.
    typeInto(target, edit, "C:\\Themes\\typed.bmp");
    // Shortening to the file name belongs to the chooser button. Neither reading the page nor
    // filling it again may cut a typed path, even one with backslashes.
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), QString("C:\\Themes\\typed.bmp"));
    QVERIFY(service.verify());
}

// In some rows the typed edit is the one that the button fills, in others a different one on the
// same page. A cancel must leave both alone, so a refresh that forgets unsaved typing is found in
// either place.
void LabelPagesTest::cancelledChoosersChangeNothing_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit"); // changed by typing just before the click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("main image") << "main" << int(MainPage::ImageButton) << int(MainPage::Image) << "mine.png"
                                << "mine.png";
    QTest::newRow("main cursor, name typed")
        << "main" << int(MainPage::CursorButton) << int(MainPage::LabelName) << "Clock"
        << "Clock";
    // The typed and shown texts differ because the edit turns letters into capitals; the cancel
    // plays no part in that.
    QTest::newRow("main hue colour") << "main" << int(MainPage::HueColorButton) << int(MainPage::HueColor) << "abc"
                                     << "ABC";
    QTest::newRow("text font") << "text" << int(TextPage::FontButton) << int(TextPage::Font) << "Tahoma"
                               << "Tahoma";
    QTest::newRow("text font colour") << "text" << int(TextPage::FontColorButton) << int(TextPage::FontColor)
                                      << "12abcd"
                                      << "12ABCD";
    QTest::newRow("hook background") << "hook" << int(HookPage::ChooseBackgroundButton)
                                     << int(HookPage::SliderBackground) << "mine.bmp"
                                     << "mine.bmp";
    QTest::newRow("hook handle, caption typed")
        << "hook" << int(HookPage::ChooseHandleButton) << int(HookPage::SliderCaption) << "Vol"
        << "Vol";
    QTest::newRow("animation frame strip")
        << "animation" << int(AnimationPage::FrameImageButton) << int(AnimationPage::ImageFrame) << "strip.png"
        << "strip.png";
    QTest::newRow("animation hover strip, width typed")
        << "animation" << int(AnimationPage::HoverFramesImageButton) << int(AnimationPage::HoverFrameWidth) << "32"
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
    // Taken after typing, so the typed text is part of what must survive the cancel.
    const QStringList before = pageState(target);

    service.queueCancel();
    click(target, button);
    // Proves that the chooser was opened. Without this check a button that did nothing at all
    // would pass the comparison below.
    QCOMPARE(service.shown().size(), 1);
    QCOMPARE(pageState(target), before);
    // The typing made before the click is still shown and reaches the record.
    target.updateRecord();
    target.updateControls();
    QCOMPARE(textOf(target, edit), shown);
    // Compares the whole page after it went to the record and back, so a cancel that left a wrong
    // value in the record, unseen in the controls until then, is found as well.
    QCOMPARE(pageState(target), before);
    QVERIFY(service.verify());
}

// Supplies main and the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LabelPagesTest)
#include "label_pages_test.moc"
