// "Load..." on large files, timed through the program's window: the time until the list of labels
// and taskbars shows, the time until the chosen block is in its pages, and the longest stretch in
// which the window's event loop did not run (a timer of the window ticks every 10 ms; a gap of
// several seconds is a window that does not answer). Then the same load stopped from its progress
// message a tenth of a second after the click: how long until the window is free again.
//
// Files: 100,000 small labels (about 27 MB), a taskbar whose window-removal list has a million
// lines, and theme files of 1, 10 and 100 MB.
//
// load_window [--runs N] [--real-list 1] [--only WORDS]; run with QT_QPA_PLATFORM=offscreen, or on a display.
// With --real-list 1 the list is the program's own list dialog, shown, and the time is taken once
// it is on screen. With --only, only the files whose name holds WORDS.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "QuietDialogs.h"
#include "ThemeFile.h"
#include "app/BackgroundWork.h"
#include "app/MainConfigDialog.h"
#include "widgets/DialogService.h"
#include "widgets/ListChoiceDialog.h"

using namespace corvid;
using namespace corvid::bench;

namespace {

// Answers every dialog at once, noting when the list came.
class TimingService : public QuietDialogs {
public:
    std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& text,
                                      const QStringList& items) override {
        if (realList) {
            ListChoiceDialog dialog(title, text, items, parent);
            dialog.show();
            QCoreApplication::processEvents();
            listShownMs = clock.elapsed();
        } else {
            listShownMs = clock.elapsed();
        }
        entries = items.size();
        if (!choose) return std::nullopt;
        return 0;
    }
    // Goes on, or with `stopAtMs` set, is stopped at that moment.
    std::unique_ptr<ProgressMessage> progress(QWidget*, const QString&, const QString&) override {
        struct Stoppable : ProgressMessage {
            explicit Stoppable(TimingService& service) : service(service) {}
            bool keepGoing() override {
                if (service.stopAtMs < 0 || service.clock.elapsed() < service.stopAtMs) return true;
                if (service.stoppedMs < 0) service.stoppedMs = service.clock.elapsed();
                return false;
            }
            TimingService& service;
        };
        return std::make_unique<Stoppable>(*this);
    }

    QElapsedTimer clock;
    bool realList = false;
    bool choose = false;
    qint64 listShownMs = -1;
    qint64 stopAtMs = -1;
    qint64 stoppedMs = -1;
    qsizetype entries = 0;
};

// The longest time between two ticks of a 10 ms timer while it runs.
class GapMeter {
public:
    GapMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, since_.restart()); });
    }
    void start() {
        longest_ = 0;
        since_.start();
        timer_.start(10);
    }
    qint64 stop() {
        timer_.stop();
        return std::max(longest_, since_.elapsed());
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

std::string hundredThousandLabels() {
    std::string file;
    for (int n = 0; n < 100000; ++n) {
        LabelRecords r;
        r.main.labelName = "Label" + std::to_string(n);
        r.main.x = std::to_string(n % 1024);
        r.main.y = std::to_string(n % 768);
        file += buildLabelText(kModeQuill, r);
    }
    return file;
}

std::string millionLineRemovalList() {
    TaskbarRecords r;
    r.main.taskbarName = "Dock";
    for (int i = 0; i < 1000000; ++i)
        r.main.removeList += buildRemoveLine(r.main.taskbarName, "Window " + std::to_string(i), "");
    return buildTaskbarText(r);
}

struct Case {
    const char* name;
    std::string contents;
};

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    bool realList = false;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--real-list") == 0) realList = std::atoi(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QTemporaryDir folder;
    TimingService service;
    service.realList = realList;
    setDialogService(&service);

    std::vector<Case> cases;
    cases.push_back({"100,000 labels", hundredThousandLabels()});
    cases.push_back({"removal list of 1,000,000 lines", millionLineRemovalList()});
    cases.push_back({"theme file 1 MB", themeFile(1u << 20)});
    cases.push_back({"theme file 10 MB", themeFile(10u << 20)});
    cases.push_back({"theme file 100 MB", themeFile(100u << 20)});

    std::printf("%-34s %8s %8s %10s %12s %10s %12s %14s\n", "file", "MB", "entries", "list ms", "list gap ms",
                "loaded ms", "loaded gap ms", "stop taken ms");
    for (Case& c : cases) {
        if (!only.empty() && std::string(c.name).find(only) == std::string::npos) continue;
        const QString file = folder.filePath(QStringLiteral("load.rc"));
        std::ofstream(file.toStdString(), std::ios::binary | std::ios::trunc) << c.contents;
        const double megabytes = double(c.contents.size()) / (1 << 20);
        c.contents = std::string();
        for (int run = 0; run < runs; ++run) {
            qint64 listed[2] = {-1, -1};
            qint64 gaps[2] = {0, 0};
            qint64 loaded = -1;
            for (int choose = 0; choose < 2; ++choose) {
                MainConfigDialog window;
                window.show();
                QCoreApplication::processEvents();
                window.findChild<QLineEdit*>(QStringLiteral("1002"))->setText(file);
                GapMeter gap;
                service.choose = choose == 1;
                service.listShownMs = -1;
                gap.start();
                service.clock.start();
                window.findChild<QPushButton*>(QStringLiteral("1402"))->click();
                // A load that goes on after the click returned ends when the list has been answered
                // and the window's event queue has gone quiet.
                QCoreApplication::processEvents();
                const qint64 ended = service.clock.elapsed();
                gaps[choose] = gap.stop();
                listed[choose] = service.listShownMs;
                if (choose == 1) loaded = ended;
            }
            // Stopped a tenth of a second after the click, the message asked for at once.
            qint64 stopTaken = -1;
            {
                MainConfigDialog window;
                window.show();
                QCoreApplication::processEvents();
                window.findChild<QLineEdit*>(QStringLiteral("1002"))->setText(file);
                const std::chrono::milliseconds delay = BackgroundWork::showProgressAfter();
                BackgroundWork::showProgressAfter() = std::chrono::milliseconds(0);
                service.stopAtMs = 100;
                service.stoppedMs = -1;
                service.listShownMs = -1;
                service.clock.start();
                window.findChild<QPushButton*>(QStringLiteral("1402"))->click();
                if (service.stoppedMs >= 0 && service.listShownMs < 0)
                    stopTaken = service.clock.elapsed() - service.stoppedMs;
                service.stopAtMs = -1;
                BackgroundWork::showProgressAfter() = delay;
            }
            std::printf("%-34s %8.1f %8lld %10lld %12lld %10lld %12lld %14lld\n", c.name, megabytes,
                        static_cast<long long>(service.entries), static_cast<long long>(listed[0]),
                        static_cast<long long>(gaps[0]), static_cast<long long>(loaded),
                        static_cast<long long>(gaps[1]), static_cast<long long>(stopTaken));
            std::fflush(stdout);
        }
    }
    setDialogService(nullptr);
    return 0;
}
