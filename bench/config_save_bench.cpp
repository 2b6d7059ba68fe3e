// Saving into a large configuration file, next to copying the same file with cp, so the cost of
// reading, converting line ends and replacing the file safely (or writing it in place behind a
// safety copy) can be judged against a plain copy.
// Sizes of 12.5, 25 and 50 MB show how the cost grows with the size of the file. Replacing a loaded
// block in the middle of the file is measured beside appending; with CORVID_BENCH_LARGE=1 in the
// environment both also run on a file of 1 GB (it needs about 3 GB of free disk). Each benchmark
// reports the peak memory of the whole run so far (peak_MB), which stays far below the file's size.

#include "saving/ConfigFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;
const std::string kGeneratedText = "*Label Bench\r\nBenchX 12\r\nBenchY 34\r\n\r\n\r\n\r\n\r\n";

// A folder with one source file per size and line-end style, made once for the whole run.
class Files {
public:
    Files() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvid-save-bench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        // Safety copies of saves in place go to a cache folder on the same disk as the user's.
        ::setenv("XDG_CACHE_HOME", (folder_ + "/cache").c_str(), 1);
    }
    ~Files() { std::filesystem::remove_all(folder_); }

    // A configuration file of about `bytes` bytes made of typical setting lines.
    std::string source(std::int64_t bytes, bool crLf) {
        const std::string path = folder_ + "/source-" + std::to_string(bytes) + (crLf ? "-crlf.rc" : "-lf.rc");
        if (std::filesystem::exists(path)) return path;
        std::ofstream out(path, std::ios::binary);
        std::string line;
        for (std::int64_t written = 0, i = 0; written < bytes; ++i) {
            line = "Label" + std::to_string(i % 1000) + "TextColor \"FF00FF\"" + (crLf ? "\r\n" : "\n");
            out << line;
            written += static_cast<std::int64_t>(line.size());
        }
        return path;
    }

    // The same, with a loaded label block of 2,000 hook lines in its middle.
    std::string withBlock(std::int64_t bytes) {
        const std::string path = folder_ + "/block-" + std::to_string(bytes) + ".rc";
        if (std::filesystem::exists(path)) return path;
        const std::string half = source(bytes / 2, true);
        std::filesystem::copy_file(half, path);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << loadedBlock();
        std::ifstream in(half, std::ios::binary);
        out << in.rdbuf();
        return path;
    }

    static const std::string& loadedBlock() {
        static const std::string block = [] {
            std::string text = "\r\n;Modules Hook\r\n";
            for (int i = 0; i < 2000; ++i)
                text += "*BenchHook Window" + std::to_string(i) + "\r\n";
            return text + "BenchX 12\r\nBenchY 34\r\n\r\n\r\n\r\n\r\n";
        }();
        return block;
    }

    std::string work() const { return folder_ + "/work.rc"; }

private:
    std::string folder_;
};

Files& files() {
    static Files instance;
    return instance;
}

// Makes the work file a fresh copy of `source`, already on disk so that the save waits for no
// earlier writes; with `secondName` it also gets a second name, which makes the save write it in
// place instead of replacing it.
void prepareWork(const std::string& source, const std::string& work, bool secondName) {
    std::filesystem::remove(work);
    std::filesystem::remove(work + ".second");
    std::filesystem::copy_file(source, work);
    const int handle = ::open(work.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0 || ::fsync(handle) != 0) std::abort();
    ::close(handle);
    if (secondName && ::link(work.c_str(), (work + ".second").c_str()) != 0) std::abort();
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void saveInto(benchmark::State& state, bool crLf, bool inPlace) {
    const std::string source = files().source(state.range(0), crLf);
    const std::string work = files().work();
    for (auto _ : state) {
        state.PauseTiming();
        prepareWork(source, work, inPlace);
        state.ResumeTiming();
        const corvid::SaveResult result = corvid::appendToConfigFile(work, kGeneratedText);
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    reportPeakMemory(state);
}

// A loaded block in the middle of the file replaced by a new text where it stands, the file read
// and written in pieces.
void replaceBlock(benchmark::State& state, bool inPlace) {
    const std::string source = files().withBlock(state.range(0));
    const std::string work = files().work();
    const std::vector<corvid::PartReplacement> parts = {{Files::loadedBlock(), 1, kGeneratedText}};
    for (auto _ : state) {
        state.PauseTiming();
        prepareWork(source, work, inPlace);
        state.ResumeTiming();
        const corvid::SaveResult result = corvid::replacePartsInConfigFile(work, parts, {});
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    reportPeakMemory(state);
}

void BM_ReplaceBlock(benchmark::State& state) {
    replaceBlock(state, false);
}
void BM_ReplaceBlockInPlace(benchmark::State& state) {
    replaceBlock(state, true);
}

// The usual path: the file is replaced by a new one.
void BM_SaveIntoLfFile(benchmark::State& state) {
    saveInto(state, false, false);
}
void BM_SaveIntoCrLfFile(benchmark::State& state) {
    saveInto(state, true, false);
}
// In place: a file in LF form is rewritten behind a safety copy of its lines; a file already in
// CR LF form only grows at its end.
void BM_SaveInPlaceIntoLfFile(benchmark::State& state) {
    saveInto(state, false, true);
}
void BM_SaveInPlaceIntoCrLfFile(benchmark::State& state) {
    saveInto(state, true, true);
}

// cp alone does not wait for the disk; the save does, so both plain cp and cp followed by a sync
// of the copy are measured.
void copyWithCp(benchmark::State& state, bool sync) {
    const std::string source = files().source(state.range(0), false);
    const std::string work = files().work();
    const std::string command = "cp '" + source + "' '" + work + "'" + (sync ? " && sync '" + work + "'" : "");
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_CopyWithCp(benchmark::State& state) {
    copyWithCp(state, false);
}
void BM_CopyWithCpAndSync(benchmark::State& state) {
    copyWithCp(state, true);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(25 * kMegabyte / 2)->Arg(25 * kMegabyte)->Arg(50 * kMegabyte);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The sizes of saving, and 1 GB on request.
void saveSizes(benchmark::internal::Benchmark* benchmark) {
    sizes(benchmark);
    if (const char* large = std::getenv("CORVID_BENCH_LARGE"); large != nullptr && std::string(large) == "1")
        benchmark->Arg(1024 * kMegabyte);
}

} // namespace

BENCHMARK(BM_SaveIntoLfFile)->Apply(sizes);
BENCHMARK(BM_SaveIntoCrLfFile)->Apply(saveSizes);
BENCHMARK(BM_ReplaceBlock)->Apply(saveSizes);
BENCHMARK(BM_ReplaceBlockInPlace)->Apply(saveSizes);
BENCHMARK(BM_SaveInPlaceIntoLfFile)->Apply(sizes);
BENCHMARK(BM_SaveInPlaceIntoCrLfFile)->Apply(sizes);
BENCHMARK(BM_CopyWithCp)->Apply(sizes);
BENCHMARK(BM_CopyWithCpAndSync)->Apply(sizes);
