#include <benchmark/benchmark.h>

#include <string>

#include "ModuleMode.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"

namespace {

using namespace corvid;

// A label with hooks, every section and lists of several lines, as a theme author's file holds
// them; `n` makes its name and values differ from the next one's.
LabelRecords themeLabel(int n) {
    LabelRecords r;
    LabelMainSettings& m = r.main;
    m.labelName = "Label" + std::to_string(n);
    m.x = std::to_string(n % 1024);
    m.y = std::to_string(n % 768);
    m.width = m.height = "64";
    m.image = "label" + std::to_string(n) + ".bmp";
    m.hoverImage = "hover.bmp";
    m.moveable = m.alwaysOnTop = 1;
    m.transparencyMode = "fake";
    m.overblendStyle = "Wave(lr)";
    r.hook.hookClockWork = r.hook.hookTasks = 1;
    r.hook.labelToHook = "Weather";
    for (int i = 0; i < 3; ++i)
        r.hook.hookedLabels += makeLabelHookLine(r.hook, m.labelName);
    LabelTextSettings& t = r.text;
    t.text = "[time(\"HH:mm\")] " + std::to_string(n);
    t.font = "Tahoma";
    t.fontColor = "FFFFFF";
    t.fontShadow = 1;
    t.tooltip = "Label number " + std::to_string(n);
    r.events.onLeftClick = "!execute [notepad]";
    r.events.onRightClick = "!popup";
    r.regions.useLabelRegions = 1;
    for (RegionButton button : {RegionButton::Left, RegionButton::Right, RegionButton::Middle})
        r.regions.regionList += buildRegionLine(r.regions, button, m.labelName);
    r.animation.imageFrame = "frames.bmp";
    r.animation.frameCount = "5";
    r.shortcuts.useShortcut2 = n % 4 == 0 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        r.shortcuts.shortcutList += buildShortcutLine(r.shortcuts, m.labelName);
    r.desktop.setDesktop = n % 8 == 0 ? 1 : 0;
    return r;
}

TaskbarRecords themeTaskbar(int n) {
    TaskbarRecords r;
    r.main.taskbarName = "Dock" + std::to_string(n);
    r.main.image = "taskbar.bmp";
    r.images.oneImageForAll = 0;
    r.images.useNormal = r.images.useActive = 1;
    r.images.sets[1].image = "active.bmp";
    r.fonts.sets[0].font = "Tahoma";
    r.events.onAdd = "!Beep";
    for (int i = 0; i < 5; ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    return r;
}

// About `bytes` of a theme file: the user's own lines, then labels and now and then a taskbar, as
// "Save And Add More" appends them, with a few lines of the user's between them.
std::string themeFile(std::size_t bytes) {
    std::string file = "; My theme\r\nLSBoxFile \"$themedir$boxes.rc\"\r\n\r\n";
    const std::string_view modes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural};
    for (int n = 0; file.size() < bytes; ++n) {
        file += buildLabelText(modes[n % 3], themeLabel(n));
        if (n % 10 == 9) file += buildTaskbarText(themeTaskbar(n));
        if (n % 7 == 0) file += "; edited by hand\r\nClock" + std::to_string(n) + "X 10\r\n";
    }
    return file;
}

const std::string& tenMegabyteFile() {
    static const std::string file = themeFile(10u << 20);
    return file;
}

// Listing the labels and taskbars of a 10 MB file: what "Load…" does before it shows the list.
void BM_FindConfigBlocks10MB(benchmark::State& state) {
    const std::string& file = tenMegabyteFile();
    std::size_t blocks = 0;
    for (auto _ : state) {
        const std::vector<ConfigBlock> found = findConfigBlocks(file);
        blocks = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FindConfigBlocks10MB)->Unit(benchmark::kMillisecond);

// The duplicate-name question before an append, on the same file.
void BM_FindLabelNameLine10MB(benchmark::State& state) {
    const std::string& file = tenMegabyteFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(findLabelNameLine(file, "Missing"));
}
BENCHMARK(BM_FindLabelNameLine10MB)->Unit(benchmark::kMillisecond);

// Reading one chosen label into its records.
void BM_ReadLabelBlock(benchmark::State& state) {
    const std::string& file = tenMegabyteFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    const ConfigBlock& block = blocks[blocks.size() / 2];
    for (auto _ : state)
        benchmark::DoNotOptimize(readLabelBlock(file, block));
}
BENCHMARK(BM_ReadLabelBlock)->Unit(benchmark::kMicrosecond);

// Replacing one block of the 10 MB file in place.
void BM_ReplaceConfigBlock10MB(benchmark::State& state) {
    const std::string& file = tenMegabyteFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    const ConfigBlock& block = blocks[blocks.size() / 2];
    const std::string text = buildLabelText(kModeQuill, themeLabel(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(replaceConfigBlock(file, block, text));
}
BENCHMARK(BM_ReplaceConfigBlock10MB)->Unit(benchmark::kMillisecond);

} // namespace
