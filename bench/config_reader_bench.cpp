#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ModuleMode.h"
#include "ThemeFile.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "saving/ConfigFile.h"

namespace {

using namespace corvid;
using namespace corvid::bench;

const std::string& tenMegabyteFile() {
    static const std::string file = themeFile(10u << 20);
    return file;
}

// A theme file of 1, 10 or 100 MB, made once.
const std::string& fileOf(std::int64_t megabytes) {
    if (megabytes == 10) return tenMegabyteFile();
    static std::string files[2];
    std::string& file = files[megabytes == 1 ? 0 : 1];
    if (file.empty()) file = themeFile(static_cast<std::size_t>(megabytes) << 20);
    return file;
}

// Listing the labels and taskbars of a file of 1, 10 or 100 MB: what "Load…" does before it shows
// the list. The time grows with the file's size and no faster.
void BM_FindConfigBlocks(benchmark::State& state) {
    const std::string& file = fileOf(state.range(0));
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
BENCHMARK(BM_FindConfigBlocks)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The same search as "Load..." runs it, asking between its pieces whether the user stopped it.
void BM_FindConfigBlocksStoppable(benchmark::State& state) {
    const std::string& file = fileOf(state.range(0));
    std::size_t asked = 0;
    for (auto _ : state) {
        const auto found = findConfigBlocks(file, [&asked] { return ++asked > 0; });
        benchmark::DoNotOptimize(found->data());
    }
    state.counters["asked"] = static_cast<double>(asked) / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FindConfigBlocksStoppable)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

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

// Saving one changed label into the 10 MB file as the window does: the loaded block found where
// it stands in the file on disk and replaced, the file written anew. Each save puts back the text
// the one before took away, so every save finds its block.
void BM_ReplaceConfigBlock10MB(benchmark::State& state) {
    const std::string& file = tenMegabyteFile();
    const std::vector<ConfigBlock> blocks = findConfigBlocks(file);
    const ConfigBlock& block = blocks[blocks.size() / 2];
    const std::string texts[2] = {file.substr(block.begin, block.end - block.begin),
                                  buildLabelText(kModeQuill, themeLabel(1))};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvid-reader-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "theme.rc").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
    int saves = 0;
    for (auto _ : state) {
        const bool back = saves++ % 2 == 1;
        const SaveResult result =
            replacePartsInConfigFile(path, {{texts[back ? 1 : 0], block.firstLine, texts[back ? 0 : 1]}}, {});
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplaceConfigBlock10MB)->Unit(benchmark::kMillisecond);

} // namespace
