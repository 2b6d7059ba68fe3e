// From a keystroke in a field of the Main Settings page to the lines view refreshed and painted,
// with a label loaded from the middle of a 10 MB configuration file: the view shows the label
// against its lines in the file. Each iteration types one key (a digit, then Backspace, in turn)
// into the "X" field and runs the event loop until the view has refreshed, then paints it.
//
// Reported: the time per keystroke (manual time, mean), and its median and 95th percentile as
// counters, in milliseconds.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QuietDialogs.h"
#include "app/LinesView.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogService.h"
#include "widgets/DialogTemplate.h"

namespace {

using namespace corvid;

// A file of about `megabytes` MB: the user's lines, the label's block in the middle, more lines.
std::string themeWithLabel(const std::string& block, std::size_t megabytes) {
    std::string half;
    for (int line = 0; half.size() < megabytes * 512 * 1024; ++line)
        half += "*Theme Line" + std::to_string(line) + " \"a setting of the theme that the tool leaves alone\"\r\n";
    return half + block + half;
}

void keystrokeToRefreshedView(benchmark::State& state) {
    bench::QuietDialogs dialogs;
    setDialogService(&dialogs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("theme.rc"));

    MainConfigDialog window;
    window.show();
    constexpr int kLabelName = 1006; // the "Label Name" box of the Main Settings page
    auto* name = qobject_cast<QLineEdit*>(findDialogControl(&window, kLabelName));
    name->setText(QStringLiteral("Weather"));
    const std::string block = window.buildLabelText(Snapshot::Leave);
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const std::string bytes = themeWithLabel(block, 10);
        file.write(bytes.data(), qint64(bytes.size()));
        state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
    }
    qobject_cast<QLineEdit*>(findDialogControl(&window, MainConfigDialog::ConfigPath))->setText(path);
    window.loadFromFile();
    window.showLinesView();
    LinesView& view = *window.findChild<LinesView*>(QStringLiteral("LinesView"));
    QCoreApplication::processEvents();
    auto* lines = view.findChild<QPlainTextEdit*>(QStringLiteral("lines"));
    if (!lines->toPlainText().contains(QStringLiteral("the label \"Weather\""))) {
        state.SkipWithError("the label was not loaded");
        setDialogService(nullptr);
        return;
    }

    constexpr int kLabelX = 1007; // the "X Position" box of the Main Settings page
    auto* x = qobject_cast<QLineEdit*>(findDialogControl(&window, kLabelX));
    x->setFocus();
    std::vector<double> samples;
    bool typed = false;
    for (auto _ : state) {
        // Each keystroke changes the lines shown: the view has refreshed once its lines box changed.
        bool refreshed = false;
        const QMetaObject::Connection watching =
            QObject::connect(lines, &QPlainTextEdit::textChanged, [&refreshed] { refreshed = true; });
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(x, typed ? Qt::Key_Backspace : Qt::Key_7);
        while (!refreshed)
            QCoreApplication::processEvents();
        QObject::disconnect(watching);
        view.repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1000.0);
        typed = !typed;
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_ms"] = samples[samples.size() / 2];
        state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
    }
    setDialogService(nullptr);
}

BENCHMARK(keystrokeToRefreshedView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
