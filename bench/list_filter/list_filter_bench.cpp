// The list that "Load..." offers, with as many entries as a large theme gives (32,454 labels, and
// 100,000): the time from making the dialog to its first paint, and from a keystroke in the filter
// box to the narrowed list painted. Each keystroke iteration types the next letter of a name that
// a few entries hold, or takes the letters back with Backspace, in turn, so that the list goes
// between all entries and a few.
//
// Reported: the time per open or keystroke (manual time, mean), and its median and 95th
// percentile as counters, in milliseconds.

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QtTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "widgets/ListChoiceDialog.h"

namespace {

using namespace corvid;

QStringList entries(int count) {
    QStringList all;
    all.reserve(count);
    for (int n = 0, line = 3; n < count; ++n, line += 40)
        all << QStringLiteral("Label \"Label%1\", lines %2 to %3").arg(n).arg(line).arg(line + 39);
    // A few that the filter below finds.
    for (int k = 1; k <= 4; ++k)
        all[count * k / 5] = QStringLiteral("Label \"WeatherStation%1\", lines 1 to 40").arg(k);
    return all;
}

void report(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

void openList(benchmark::State& state) {
    const QStringList items = entries(int(state.range(0)));
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ListChoiceDialog dialog(QStringLiteral("Load Label Or Taskbar"), QStringLiteral("Labels"), items);
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1000.0);
    }
    report(state, samples);
}

void keystrokeInFilter(benchmark::State& state) {
    const QStringList items = entries(int(state.range(0)));
    ListChoiceDialog dialog(QStringLiteral("Load Label Or Taskbar"), QStringLiteral("Labels"), items);
    dialog.show();
    QCoreApplication::processEvents();
    auto* filter = dialog.findChild<QLineEdit*>(QString::number(ListChoiceDialog::kFilter));
    auto* list = dialog.findChild<QListView*>(QString::number(ListChoiceDialog::kList));
    const QString name = QStringLiteral("weathe");
    std::vector<double> samples;
    qsizetype typed = 0;
    bool typing = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (typing) {
            QTest::keyClicks(filter, name.mid(typed, 1));
            ++typed;
        } else {
            QTest::keyClick(filter, Qt::Key_Backspace);
            --typed;
        }
        QCoreApplication::processEvents();
        list->viewport()->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1000.0);
        if (typing && typed == name.size()) typing = false;
        if (!typing && typed == 0) typing = true;
    }
    state.counters["shown_at_end"] = list->model()->rowCount();
    report(state, samples);
}

BENCHMARK(openList)->Arg(32454)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(keystrokeInFilter)->Arg(32454)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
