// Start-up of the program's window, from process start until the window is shown and the event
// queue is idle, against a bare Qt dialog with as many controls, both measured in the same run.
// Each iteration starts both programs once; the counters are the medians over all iterations.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds = 0;
    int controls = 0;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program` and waits for its report; the time runs from just before the process is made.
Start startOnce(const std::string& program, const std::string& argument) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    if (!argument.empty()) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const long long begin = monotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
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
    waitpid(child, &status, 0);

    long long idle = 0;
    Start start;
    if (std::sscanf(report.c_str(), "%lld %d", &idle, &start.controls) != 2) {
        std::fprintf(stderr, "%s reported nothing\n", program.c_str());
        std::exit(1);
    }
    start.milliseconds = double(idle - begin) / 1e6;
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void windowAgainstBareDialog(benchmark::State& state) {
    const int controls = startOnce(STARTUP_WINDOW, "").controls; // also warms the caches
    startOnce(STARTUP_BARE, std::to_string(controls));
    std::vector<double> window;
    std::vector<double> bare;
    std::vector<double> ratio;
    for (auto _ : state) {
        window.push_back(startOnce(STARTUP_WINDOW, "").milliseconds);
        bare.push_back(startOnce(STARTUP_BARE, std::to_string(controls)).milliseconds);
        ratio.push_back(window.back() / bare.back());
        state.SetIterationTime(window.back() / 1000);
    }
    state.counters["controls"] = controls;
    state.counters["window_ms"] = median(window);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(ratio);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
