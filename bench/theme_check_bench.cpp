#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unordered_set>

#include "ThemeFile.h"
#include "check/ThemeCheck.h"

namespace {

using namespace corvid;
using namespace corvid::bench;

// The theme's folder holds some of the files its settings name: the others are noted.
class SomeFiles : public FileLookup {
public:
    bool exists(const std::string& path) const override { return there_.count(path) > 0; }

private:
    std::unordered_set<std::string> there_{"/theme/hover.bmp", "/theme/frames.bmp", "/theme/taskbar.bmp"};
};

// A theme file of 1, 3, 10, 30 or 100 MB, made once.
const std::string& fileOf(std::int64_t megabytes) {
    static std::map<std::int64_t, std::string> files;
    std::string& file = files[megabytes];
    if (file.empty()) file = themeFile(static_cast<std::size_t>(megabytes) << 20);
    return file;
}

// Checking a whole theme file as "--check" and "Check File..." do: the time grows with the file's
// size and no faster.
void BM_CheckThemeFile(benchmark::State& state) {
    const std::string& file = fileOf(state.range(0));
    const SomeFiles files;
    std::size_t findings = 0;
    std::size_t blocks = 0;
    for (auto _ : state) {
        const ThemeCheck check = checkThemeFile(file, "/theme", &files);
        findings = check.findings.size();
        blocks = check.blocks.size();
        benchmark::DoNotOptimize(check.findings.data());
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["MB"] = static_cast<double>(file.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
    state.SetComplexityN(static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_CheckThemeFile)
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
