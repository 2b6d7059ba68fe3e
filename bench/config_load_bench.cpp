#include <benchmark/benchmark.h>

#include <string>

#include "ModuleMode.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"

// What "Load..." costs against the size of the file: listing the labels and taskbars of files of
// 1, 10 and 100 MB, and reading one block that holds a very long list or a very long line.

namespace {

using namespace corvid;

// A label as a theme author writes one, with a short hook list and regions; `n` makes it differ.
LabelRecords themeLabel(int n) {
    LabelRecords r;
    r.main.labelName = "Label" + std::to_string(n);
    r.main.x = std::to_string(n % 1024);
    r.main.y = std::to_string(n % 768);
    r.main.width = r.main.height = "64";
    r.main.image = "label" + std::to_string(n) + ".bmp";
    r.hook.hookClockWork = 1;
    for (int i = 0; i < 2; ++i)
        r.hook.hookedLabels += makeLabelHookLine(r.hook, r.main.labelName);
    r.text.text = "[time(\"HH:mm\")] " + std::to_string(n);
    r.text.font = "Tahoma";
    r.events.onLeftClick = "!execute [notepad]";
    r.regions.useLabelRegions = 1;
    r.regions.regionList += buildRegionLine(r.regions, RegionButton::Left, r.main.labelName);
    return r;
}

TaskbarRecords themeTaskbar(int n) {
    TaskbarRecords r;
    r.main.taskbarName = "Dock" + std::to_string(n);
    r.main.image = "taskbar.bmp";
    for (int i = 0; i < 3; ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    return r;
}

// About `bytes` of labels, a taskbar now and then, and lines of the user's own between them.
std::string themeFile(std::size_t bytes) {
    std::string file = "; My theme\r\n\r\n";
    for (int n = 0; file.size() < bytes; ++n) {
        file += buildLabelText(kModeQuill, themeLabel(n));
        if (n % 10 == 9) file += buildTaskbarText(themeTaskbar(n));
        if (n % 7 == 0) file += "; edited by hand\r\nClock" + std::to_string(n) + "X 10\r\n";
    }
    return file;
}

const std::string& fileOf(int megabytes) {
    static std::string files[3];
    const int index = megabytes == 1 ? 0 : megabytes == 10 ? 1 : 2;
    if (files[index].empty()) files[index] = themeFile(std::size_t(megabytes) << 20);
    return files[index];
}

// Listing the blocks of the file, what "Load..." does before it shows the list.
void BM_ListBlocks(benchmark::State& state) {
    const std::string& file = fileOf(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_ListBlocks)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Listing and reading a taskbar whose window-removal list has as many lines as the argument.
void BM_ReadRemovalList(benchmark::State& state) {
    TaskbarRecords r;
    r.main.taskbarName = "Dock";
    for (int i = 0; i < state.range(0); ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    const std::string file = buildTaskbarText(r);
    for (auto _ : state) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        benchmark::DoNotOptimize(readTaskbarBlock(file, blocks.at(0)));
    }
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
}
BENCHMARK(BM_ReadRemovalList)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Listing and reading a label whose hook list has as many lines as the argument.
void BM_ReadHookList(benchmark::State& state) {
    LabelRecords r = themeLabel(1);
    r.hook.hookedLabels.clear();
    for (int i = 0; i < state.range(0); ++i)
        r.hook.hookedLabels += makeLabelHookLine(r.hook, "Label" + std::to_string(i));
    const std::string file = buildLabelText(kModeQuill, r);
    for (auto _ : state) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        benchmark::DoNotOptimize(readLabelBlock(file, blocks.at(0)));
    }
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
}
BENCHMARK(BM_ReadHookList)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Listing and reading a label with as many lines of the user's own inside it as the argument,
// which the reader keeps and puts back.
void BM_ReadKeptLines(benchmark::State& state) {
    const std::string label = buildLabelText(kModeQuill, themeLabel(1));
    const std::size_t cut = label.find("\r\n", label.size() / 2) + 2;
    std::string file = label.substr(0, cut);
    for (int i = 0; i < state.range(0); ++i)
        file += "; note " + std::to_string(i) + "\r\n";
    file += label.substr(cut);
    for (auto _ : state) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        benchmark::DoNotOptimize(readLabelBlock(file, blocks.at(0)));
    }
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
}
BENCHMARK(BM_ReadKeptLines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Listing and reading a label whose text is one line of 10 MB with blanks in it.
void BM_ReadTenMegabyteLine(benchmark::State& state) {
    static std::string file;
    if (file.empty()) {
        LabelRecords r = themeLabel(1);
        r.text.text.clear();
        while (r.text.text.size() < (10u << 20))
            r.text.text += "word ";
        r.text.font = std::string(1 << 20, 'f') + " " + std::string(1 << 20, 'g');
        file = buildLabelText(kModeQuill, r);
    }
    for (auto _ : state) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        benchmark::DoNotOptimize(readLabelBlock(file, blocks.at(0)));
    }
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
}
BENCHMARK(BM_ReadTenMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
