#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "ModuleMode.h"
#include "ThemeFile.h"
#include "reader/ConfigBlocks.h"
#include "saving/ConfigFile.h"

// What "Load..." costs before it shows its list, on a large file whose lines all look like
// settings: reading the file from disk and listing its blocks, as the window does. The size in MB
// is the argument (1024 for a file of 1 GB; CORVID_LOAD_MB overrides it); run one case at a time
// (--benchmark_filter) so that the peak memory counter ("peak MB", the program's largest
// resident size) is that case's own.

namespace {

using namespace corvid;
using namespace corvid::bench;

// The lines that fill the file after its first label.
enum class Shape {
    LabelKeys,    // key lines of that label, for ever
    MainHeadings, // the label's main heading, line after line
    LabelBlocks,  // whole labels without the empty lines that close them
    TaskbarKeys,  // a taskbar, then key lines of it
};

std::string fill(Shape shape, std::size_t bytes) {
    std::string file;
    std::string line;
    switch (shape) {
    case Shape::LabelKeys:
        file = buildLabelText(kModeQuill, themeLabel(1));
        file.resize(file.size() - 8); // without the four empty lines that close it
        line = "Label1X \"12\"\r\nLabel1Text \"[time(\\\"HH:mm\\\")]\"\r\nLabel1FontColor \"FFFFFF\"\r\n";
        break;
    case Shape::MainHeadings:
        line = std::string(kLabelMainHeading) + "\r\n";
        break;
    case Shape::LabelBlocks: {
        line = buildLabelText(kModeQuill, themeLabel(1));
        line.resize(line.size() - 8);
        break;
    }
    case Shape::TaskbarKeys: {
        file = buildTaskbarText(themeTaskbar(1));
        line = "*Dock1RemoveWindow \"Window 7\"\r\nDock1Image \"taskbar.bmp\"\r\n";
        break;
    }
    }
    // Room for it all before it grows: a string that doubled on the way would make this program's
    // peak memory that of filling the file rather than of loading it.
    std::string head = std::move(file);
    file.clear();
    file.reserve(bytes + line.size() + head.size());
    file += head;
    while (file.size() < bytes)
        file += line;
    return file;
}

std::size_t megabytes(const benchmark::State& state) {
    if (const char* given = std::getenv("CORVID_LOAD_MB")) return std::strtoull(given, nullptr, 10);
    return static_cast<std::size_t>(state.range(0));
}

void loadAndList(benchmark::State& state, Shape shape) {
    const std::string path = "corvid-large-load.rc";
    const std::size_t size = megabytes(state) << 20;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string file = fill(shape, size);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    std::size_t blocks = 0;
    for (auto _ : state) {
        const ReadResult read = readConfigFile(path);
        if (!read.ok) state.SkipWithError(read.error.c_str());
        const std::optional<std::vector<ConfigBlock>> found = findConfigBlocks(read.contents, [] { return true; });
        blocks = found ? found->size() : 0;
    }
    std::remove(path.c_str());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["MB"] = static_cast<double>(size >> 20);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_LoadLabelKeys(benchmark::State& state) {
    loadAndList(state, Shape::LabelKeys);
}
void BM_LoadMainHeadings(benchmark::State& state) {
    loadAndList(state, Shape::MainHeadings);
}
void BM_LoadLabelBlocks(benchmark::State& state) {
    loadAndList(state, Shape::LabelBlocks);
}
void BM_LoadTaskbarKeys(benchmark::State& state) {
    loadAndList(state, Shape::TaskbarKeys);
}
BENCHMARK(BM_LoadLabelKeys)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadMainHeadings)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadLabelBlocks)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadTaskbarKeys)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
