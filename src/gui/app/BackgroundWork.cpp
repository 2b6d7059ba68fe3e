/*
 * Runs a command's long steps on a worker thread while the calling thread loops over window events
 * and watches for the end. Two atomic flags link the threads: the loop sets the stop flag that the
 * worker polls, and the worker sets the lock flag that makes the loop show a message. A stop
 * outlasts its step, so later steps of the same object return false without starting.
 */
#include "app/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {
// How often the window looks whether the work has ended, and lets its events run meanwhile.
constexpr std::chrono::milliseconds kLookStep{10};
} // namespace

QString lockWaitText(const QString& fileName) {
    return QStringLiteral("Another program is using \"%1\". Waiting for it to let go of the file...").arg(fileName);
}

BackgroundWork::BackgroundWork(QWidget* parent, QString text, const std::string& fileName)
    : parent_(parent), text_(std::move(text)), fileName_(fromFileName(fileName)) {}

BackgroundWork::~BackgroundWork() = default;

std::chrono::milliseconds& BackgroundWork::showProgressAfter() {
    static std::chrono::milliseconds delay{500};
    return delay;
}

SaveOptions BackgroundWork::fileOptions() {
    SaveOptions options;
    if (lockDeadline_) {
        // With 3 seconds left to the deadline the step may wait 3000 ms; once it has passed, 0
        // rather than a negative time.
        const auto left = *lockDeadline_ - std::chrono::steady_clock::now();
        options.lockWait =
            std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(left));
    }
    options.whileWaiting = [this] {
        // Only the first wait sets the deadline; later steps use up the same one.
        if (!lockDeadline_) lockDeadline_ = std::chrono::steady_clock::now() + SaveOptions{}.lockWait;
        waitingForLock_ = true;
        return keepGoing();
    };
    options.keepReading = [this] { return keepGoing(); };
    return options;
}

void BackgroundWork::closeProgress() {
    progress_.reset();
}

bool BackgroundWork::run(const std::function<void()>& work) {
    if (stopped_) return false;
    // Without this, a step after one that waited would show the lock text at once.
    waitingForLock_ = false;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    // The worker uses the locals above by reference, so it must be joined before they go.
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
    for (;;) {
        if (!stopped_) {
            if (!progress_ && (waitingForLock_ || since.elapsed() >= showProgressAfter().count())) {
                progress_ = dialogs().progress(parent_, waitingForLock_ ? lockWaitText(fileName_) : text_, QString());
            }
            if (progress_ && !progress_->keepGoing()) {
                stopped_ = true;
                // The message goes at once; the window goes on answering until the work has ended.
                progress_.reset();
            }
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Wakes early when the work ends; the predicate also catches an end signalled before
            // this wait began.
            if (ended.wait_for(lock, kLookStep, [&done] { return done; })) break;
        }
        // Repaints and timers go on; the user's input waits for the progress message to take it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
    // Read after the join, when the worker can no longer write it.
    if (failure) std::rethrow_exception(failure);
    return !stopped_;
}

} // namespace corvid
