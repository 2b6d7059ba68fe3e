#include <benchmark/benchmark.h>

#include <string>

#include "ModuleMode.h"
#include "ThemeFile.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"

// What "Load..." costs for one block that holds a very long list, many lines of the user's own or a
// very long line: listing the file's blocks and reading the block. (Listing files of 1, 10 and
// 100 MB: config_reader_bench.)

namespace {

using namespace corvid;
using namespace corvid::bench;

// Lists the blocks of `file` and reads the first one, as "Load..." does with the one chosen.
void listAndReadFirst(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
        if (blocks.at(0).kind == ConfigBlockKind::Label)
            benchmark::DoNotOptimize(readLabelBlock(file, blocks[0]));
        else
            benchmark::DoNotOptimize(readTaskbarBlock(file, blocks[0]));
    }
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
}

// Listing and reading a taskbar whose window-removal list has as many lines as the argument.
void BM_ReadRemovalList(benchmark::State& state) {
    TaskbarRecords r;
    r.main.taskbarName = "Dock";
    for (int i = 0; i < state.range(0); ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    const std::string file = buildTaskbarText(r);
    listAndReadFirst(state, file);
}
BENCHMARK(BM_ReadRemovalList)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Listing and reading a label whose hook list has as many lines as the argument.
void BM_ReadHookList(benchmark::State& state) {
    LabelRecords r = themeLabel(1);
    r.hook.hookedLabels.clear();
    for (int i = 0; i < state.range(0); ++i)
        r.hook.hookedLabels += makeLabelHookLine(r.hook, "Label" + std::to_string(i));
    const std::string file = buildLabelText(kModeQuill, r);
    listAndReadFirst(state, file);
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
    listAndReadFirst(state, file);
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
    listAndReadFirst(state, file);
}
BENCHMARK(BM_ReadTenMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
