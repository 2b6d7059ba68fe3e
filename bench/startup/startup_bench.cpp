// Start-up of the program's window, from process start until the window is shown and the event
// queue is idle, against a bare Qt dialog holding the same controls (the census the window
// reports: kinds, places, text lengths, entries, tab sets and pages), both measured in the same
// run. Each iteration starts both programs once; the counters are the medians over all iterations
// of the times, of their ratio, and of the peak memory (resident set) of each program.
//
// With --callgrind, each program is also run once under valgrind's callgrind, which counts the
// instructions executed from process start to the idle point; the counts and their ratio are
// added to the counters (noise-free, unlike the times), and the profiles are kept for
// callgrind_annotate in the folder named on the error output.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds = 0;
    double peakMegabytes = 0;
    int controls = 0;
    std::string census;
};

bool callgrind = false;
std::string callgrindFolder;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program` and waits for its report; the time runs from just before the process is made.
// `launcher`, when not empty, is a command line that runs the program (valgrind).
Start startOnce(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& launcher = {}) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    std::vector<char*> argv;
    for (const std::string& word : launcher) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const long long begin = monotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long idle = 0;
    int consumed = 0;
    Start start;
    if (std::sscanf(report.c_str(), "%lld %d %n", &idle, &start.controls, &consumed) != 2) {
        std::fprintf(stderr, "%s reported nothing\n", program.c_str());
        std::exit(1);
    }
    start.census = report.substr(std::size_t(consumed));
    while (!start.census.empty() && (start.census.back() == '\n' || start.census.back() == ' ')) {
        start.census.pop_back();
    }
    start.milliseconds = double(idle - begin) / 1e6;
    start.peakMegabytes = double(usage.ru_maxrss) / 1024; // kilobytes on this platform
    return start;
}

// Runs `program` once under callgrind and returns the instructions it executed up to its idle
// point (the dump it asks for there).
double instructionsToIdle(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& name) {
    const std::string out = callgrindFolder + "/" + name + ".callgrind";
    startOnce(program, arguments, {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out});
    std::ifstream dump(out + ".1");
    for (std::string line; std::getline(dump, line);) {
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
            std::fprintf(stderr, "callgrind profile up to the idle point: %s.1\n", out.c_str());
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
        }
    }
    std::fprintf(stderr, "no callgrind dump at the idle point in %s.1\n", out.c_str());
    std::exit(1);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void windowAgainstBareDialog(benchmark::State& state) {
    const Start first = startOnce(STARTUP_WINDOW, {}); // also warms the caches
    const std::string& census = first.census;
    if (startOnce(STARTUP_BARE, {census}).controls != first.controls) {
        std::fprintf(stderr, "the bare dialog holds another number of controls than the window\n");
        std::exit(1);
    }
    std::vector<double> window;
    std::vector<double> bare;
    std::vector<double> ratio;
    std::vector<double> windowPeak;
    std::vector<double> barePeak;
    for (auto _ : state) {
        const Start windowStart = startOnce(STARTUP_WINDOW, {});
        const Start bareStart = startOnce(STARTUP_BARE, {census});
        window.push_back(windowStart.milliseconds);
        bare.push_back(bareStart.milliseconds);
        ratio.push_back(window.back() / bare.back());
        windowPeak.push_back(windowStart.peakMegabytes);
        barePeak.push_back(bareStart.peakMegabytes);
        state.SetIterationTime(window.back() / 1000);
    }
    state.counters["controls"] = first.controls;
    state.counters["window_ms"] = median(window);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(ratio);
    state.counters["window_peak_MB"] = median(windowPeak);
    state.counters["bare_peak_MB"] = median(barePeak);
    state.counters["peak_ratio"] = median(windowPeak) / median(barePeak);
    if (callgrind) {
        const double windowInstructions = instructionsToIdle(STARTUP_WINDOW, {}, "window");
        const double bareInstructions = instructionsToIdle(STARTUP_BARE, {census}, "bare");
        state.counters["window_Minstr"] = windowInstructions / 1e6;
        state.counters["bare_Minstr"] = bareInstructions / 1e6;
        state.counters["instr_ratio"] = windowInstructions / bareInstructions;
        // For comparison only: the bare dialog in Qt's default font instead of the window's.
        state.counters["bare_default_font_Minstr"] =
            instructionsToIdle(STARTUP_BARE, {census, "--default-font"}, "bare-default-font") / 1e6;
    }
}

BENCHMARK(windowAgainstBareDialog)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Without a display the two programs draw offscreen.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // --callgrind is this program's own flag; the rest go to the benchmark library.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--callgrind") == 0) {
            callgrind = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (callgrind) {
        char folder[] = "/tmp/startup_callgrind.XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
        callgrindFolder = folder;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
