/*
 * Times buildTaskbarText on two inputs: default-constructed records, and records that fullRecords
 * fills in by hand. Both benchmarks prepare their records before the timed loop, so the measured
 * time covers building the text and releasing it again. The filled case also reports the length of
 * the text it produced, which puts its time in proportion to the output.
 */
#include <benchmark/benchmark.h>

#include "taskbar/TaskbarSettingsWriter.h"

namespace {

using namespace corvid;

// Records with every set in use and every value away from its literal, so that every line is written.
TaskbarRecords fullRecords() {
    TaskbarRecords r;
    TaskbarMainSettings& m = r.main;
    m.taskbarName = "Dock";
    m.alwaysOnTop = m.startHidden = m.noCreateAtStartup = m.focusOnEnter = 1;
    m.loadInBox = m.transparencyMode = m.updateIntervall = 1;
    m.image = "taskbar.bmp";
    m.imageLeftEdge = m.imageRightEdge = m.imageTopEdge = m.imageBottomEdge = "2";
    m.alphaTransparency = "200";
    m.hueColor = "00FF00";
    m.hueIntensity = "50";
    m.saturationIntensity = "100";
    m.buttonDirection = ".bottom";
    m.buttonXSpacing = m.buttonYSpacing = "3";
    m.maxButtonHeight = "24";
    m.maxButtonWidth = "160";
    m.leftBorder = m.rightBorder = m.topBorder = m.bottomBorder = "4";
    // Appends twenty entries, for "Window 0" to "Window 19". The taskbar name is passed into each
    // one, so it has to be assigned before this loop.
    for (int i = 0; i < 20; ++i)
        m.removeList += buildRemoveLine(m.taskbarName, "Window " + std::to_string(i), "Class");

    r.images.oneImageForAll = r.fonts.oneFontForAll = r.icons.oneIconForAll = 0;
    r.images.useNormal = r.images.useActive = r.images.useMinimized = r.images.useFlashing = 1;
    r.fonts.useNormal = r.fonts.useActive = r.fonts.useMinimized = r.fonts.useFlashing = 1;
    r.icons.useNormal = r.icons.useActive = r.icons.useMinimized = r.icons.useFlashing = 1;
    // The sets are taken by reference here and in the two loops below; a copy would leave the
    // returned records at their defaults.
    for (ButtonImageSet& s : r.images.sets) {
        s.image = "button.bmp";
        s.imageMode = "tile";
        s.imageLeftEdge = s.imageRightEdge = s.imageTopEdge = s.imageBottomEdge = "1";
        s.hueColor = "FF0000";
        s.hueIntensity = "10";
        s.saturationIntensity = s.alphaBlend = "128";
    }
    for (FontSet& s : r.fonts.sets) {
        s.font = "Tahoma";
        s.fontColor = "FFFFFF";
        s.fontHeight = "12";
        s.fontAlign = "center";
        s.fontVertAlign = "left";
        s.fontLeftBorder = s.fontRightBorder = s.fontTopBorder = s.fontBottomBorder = "2";
        s.fontShadow = 1;
        s.fontShadowColor = "333333";
        s.fontShadowX = s.fontShadowY = "2";
    }
    for (IconSet& s : r.icons.sets) {
        s.iconX = s.iconY = "4";
        s.iconSize = "24";
        s.iconHueColor = "0000FF";
        s.iconHueIntensity = "20";
        s.iconSaturationIntensity = "64";
    }
    TaskbarEventSettings& e = r.events;
    e.onAdd = e.onEnter = e.onLeave = e.onLeftClickDown = e.onLeftClickUp = "!Execute [!Beep]";
    e.onMiddleClickDown = e.onMiddleClickUp = e.onMove = e.onRemove = e.onResize = "!Execute [!Beep]";
    e.onRightClickDown = e.onRightClickUp = e.onWheelDown = e.onWheelUp = "!Execute [!Beep]";
    return r;
}

void BM_TaskbarTextFresh(benchmark::State& state) {
    const TaskbarRecords records;
    // Handing the result to DoNotOptimize keeps the compiler from dropping a call whose text is
    // otherwise unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(buildTaskbarText(records));
}
BENCHMARK(BM_TaskbarTextFresh);

void BM_TaskbarTextEverySetInUse(benchmark::State& state) {
    const TaskbarRecords records = fullRecords();
    // Declared outside the loop because each text is destroyed at the end of its pass; the length
    // from the last pass remains.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = buildTaskbarText(records);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // A plain counter, reported as it stands: neither summed over the iterations nor divided by
    // time.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TaskbarTextEverySetInUse);

} // namespace
