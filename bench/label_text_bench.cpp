/*
 * Times buildLabelText in kModeQuill mode on two sets of label records: one left at its defaults
 * and one that fullRecords fills section by section. Both benchmarks prepare their records before
 * the timed loop, so a round covers building the text and freeing it, not filling the records. The
 * filled case also reports the length of its text, which lets its time be judged against the
 * amount written.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "ModuleMode.h"
#include "label/LabelSettingsWriter.h"

namespace {

using namespace corvid;

// Records with every field away from its default and every section switched on, so that (nearly)
// every line of every section is written; hover and painted lines exclude image lines, so the
// painted colours stay off here.
LabelRecords fullRecords() {
    LabelRecords r;
    LabelMainSettings& m = r.main;
    // The name has to be set before the lists further down are built: the hook, region and
    // shortcut line builders are handed it as it stands at the time of the call.
    m.labelName = "Clock";
    m.alwaysOnTop = m.alphaFade = m.focusOnEnter = m.startHidden = m.useTextEdit = m.dropShadow = 1;
    m.moveable = m.snapLabel = 1;
    m.alphaTransparency = "200";
    m.addToGroup = "Clocks";
    m.autoHeightMode = "top";
    m.autoWidthMode = "left";
    m.autoMaxHeight = m.autoMaxWidth = "400";
    m.cursor = "hand.cur";
    m.x = m.y = "10";
    m.width = m.height = "120";
    m.image = "clock.bmp";
    m.hoverImage = "clock-hover.bmp";
    m.pressedImage = "clock-pressed.bmp";
    m.hueColor = "FF0000";
    m.hueIntensity = m.saturationIntensity = "128";
    m.imageMode = "tile";
    m.imageBottomEdge = m.imageLeftEdge = m.imageRightEdge = m.imageTopEdge = "2";
    m.moveButton = "right";
    m.moveModifierKey = "shift";
    m.transparencyMode = "fake";
    m.normalBorderMethod = "raised";
    m.hoverBorderMethod = "etched";
    m.pressedBorderMethod = "sunken";
    m.snapDistance = "10";
    m.snapTo = "Label2";
    m.overblendStyle = "Wave(lr)";

    LabelHookSettings& h = r.hook;
    // These switches and labelToHook are set ahead of the loop because both line builders receive
    // h; values set afterwards could not affect lines already appended.
    h.hookClockWork = h.hookLsxCommand = h.hookRainmeter = h.hookTaskbar = 1;
    h.hookTasks = h.hookVTray = h.hookPrism = h.hookRabitVWM = 1;
    h.labelToHook = "Weather";
    // Each round appends one label hook line and one slider hook line to the same string, so five
    // rounds add the results of ten calls, the two kinds alternating.
    for (int i = 0; i < 5; ++i) {
        h.hookedLabels += makeLabelHookLine(h, m.labelName);
        h.hookedLabels += makeSliderHookLine(h, m.labelName);
    }

    LabelTextSettings& t = r.text;
    t.fontBold = t.autoLineBreak = t.fontItalic = t.fontShadow = t.fontUnderline = 1;
    t.updateAlways = t.useFahrenheit = t.balloonToolTip = t.noEscapeSequence = 1;
    // Zero among the ones is deliberate: what matters here is differing from the default, not
    // being switched on. The zeros in the desktop section follow the same rule.
    t.fontSmoothing = 0;
    t.fontColor = "FFFFFF";
    t.font = "Tahoma";
    t.align = "left";
    t.vertAlign = "top";
    t.bottomBorder = t.leftBorder = t.rightBorder = t.topBorder = "3";
    t.fontHeight = "12";
    t.fontShadowColor = "333333";
    t.fontShadowX = t.fontShadowY = "2";
    t.scroll = "horizontal";
    t.scrollInterval = "50";
    t.scrollPad = "5";
    t.scrollSpeed = "2";
    // Once the C++ escapes are resolved, the text holds plain quotes: [time("HH:mm")] [date].
    t.text = "[time(\"HH:mm\")] [date]";
    t.tooltip = "The time";
    t.tooltipMaxWidth = "200";
    t.updateInterval = "500";
    t.newLineSpace = "2";
    t.hrefHoverPre = "<b><u>";
    t.hrefHoverPost = "</u></b>";

    LabelEventSettings& e = r.events;
    e.dropAction = "copy";
    e.dropFolder = "C:\\Drop";
    e.onEnter = e.onLeave = e.onResize = e.onMove = e.onTextChange = "!LabelRefresh Clock";
    e.onWheelDown = e.onWheelUp = "!LabelRefresh Clock";
    e.onLeftClick = e.onLeftClickDown = e.onMiddleClick = e.onMiddleClickDown = "!execute [notepad]";
    e.onRightClick = e.onRightClickDown = "!popup";

    r.regions.useLabelRegions = 1;
    for (RegionButton button : {RegionButton::Left, RegionButton::Right, RegionButton::Middle})
        r.regions.regionList += buildRegionLine(r.regions, button, m.labelName);

    LabelAnimationSettings& a = r.animation;
    a.frameCount = a.hoverFrameCount = "5";
    a.frameDelay = "10";
    a.frameHeight = a.frameWidth = a.hoverFrameHeight = a.hoverFrameWidth = "32";
    a.frameLoops = a.hoverFrameLoops = "3";
    a.imageFrame = "frames.bmp";
    a.hoverImageFrame = "hover-frames.bmp";

    ShortcutSettings& s = r.shortcuts;
    // The switch, file and caption come before the loop since buildShortcutLine is given s as it
    // is then; all ten calls see the same caption and differ only in the list grown so far.
    s.useShortcut2 = 1;
    s.shortcutConfigFile = "C:\\Theme\\shortcuts.rc";
    s.caption = "Home";
    for (int i = 0; i < 10; ++i)
        s.shortcutList += buildShortcutLine(s, m.labelName);

    DesktopSettings& d = r.desktop;
    d.setDesktop = 1;
    d.configFile = "C:\\Theme\\desktop.rc";
    d.textPosition = "top";
    d.alphaTransparency = "200";
    d.autoCreate = 0;
    d.cursor = "arrow.cur";
    d.direction = "down";
    d.font = "Tahoma";
    d.fontBold = d.fontUnderline = d.fontItalic = d.startHidden = d.fontShadow = d.easyFocus = 1;
    d.fontColor = "FFFFFF";
    d.fontHeight = "12";
    d.fontShadowX = d.fontShadowY = "2";
    d.itemHeight = d.itemWidth = "80";
    d.hueIntensity = d.saturationIntensity = "100";
    d.iconSize = "48";
    d.rememberPosition = d.moveable = 0;
    d.fontShadowColor = "333333";
    d.background = "000000";
    d.textSpacing = d.xSpacing = d.ySpacing = "8";
    d.wrapCount = "6";
    d.wrapDirection = "right";
    d.x = d.y = "20";
    d.hueColor = "00FF00";
    d.onLeftClick = ".open";
    d.onMiddleDoubleClickOpen = d.onRightDoubleClickOpen = 1;
    return r;
}

void BM_LabelTextDefaults(benchmark::State& state) {
    const LabelRecords records;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildLabelText(kModeQuill, records));
}
BENCHMARK(BM_LabelTextDefaults);

void BM_LabelTextEveryFieldFilled(benchmark::State& state) {
    const LabelRecords records = fullRecords();
    // Lives outside the loop so that the size outlasts the string, which is destroyed at the end
    // of each round.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = buildLabelText(kModeQuill, records);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // Each round overwrites the size instead of adding to it, so the counter shows the length of a
    // single text however many rounds were run.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LabelTextEveryFieldFilled);

} // namespace
