#include "app/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "app/LockWait.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {
// How often the window looks whether the work has ended, and lets its events run meanwhile.
constexpr std::chrono::milliseconds kLookStep{10};
} // namespace

BackgroundWork::BackgroundWork(QWidget* parent, QString text, const std::string& fileName)
    : parent_(parent), text_(std::move(text)), fileName_(fromFileName(fileName)) {}

std::chrono::milliseconds& BackgroundWork::showProgressAfter() {
    static std::chrono::milliseconds delay{500};
    return delay;
}

SaveOptions BackgroundWork::fileOptions() {
    SaveOptions options;
    options.whileWaiting = [this] {
        waitingForLock_ = true;
        return keepGoing();
    };
    options.keepReading = [this] { return keepGoing(); };
    return options;
}

bool BackgroundWork::run(const std::function<void()>& work) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });

    QElapsedTimer since;
    since.start();
    std::unique_ptr<ProgressMessage> progress;
    for (;;) {
        if (!stopped_) {
            if (!progress && (waitingForLock_ || since.elapsed() >= showProgressAfter().count())) {
                progress = dialogs().progress(parent_, waitingForLock_ ? lockWaitText(fileName_) : text_, QString());
            }
            if (progress && !progress->keepGoing()) {
                stopped_ = true;
                // The message goes at once; the window goes on answering until the work has ended.
                progress.reset();
            }
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (ended.wait_for(lock, kLookStep, [&done] { return done; })) break;
        }
        // Repaints and timers go on; the user's input waits for the progress message to take it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return !stopped_;
}

} // namespace corvid
