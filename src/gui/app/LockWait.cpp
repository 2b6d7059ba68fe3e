#include "app/LockWait.h"

#include <QCoreApplication>

#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

QString lockWaitText(const QString& fileName) {
    return QStringLiteral("Another program is using \"%1\". Waiting for it to let go of the file...").arg(fileName);
}

LockWait::LockWait(QWidget* parent, const std::string& path) : parent_(parent), fileName_(fromFileName(path)) {}

LockWait::~LockWait() = default;

SaveOptions LockWait::options() {
    // One command waits in all as long as one save would: once the wait began in an earlier step,
    // what is left of it.
    SaveOptions options;
    if (deadline_) {
        const auto left = *deadline_ - std::chrono::steady_clock::now();
        options.lockWait =
            std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(left));
    }
    options.whileWaiting = [this] { return keepWaiting(); };
    return options;
}

bool LockWait::keepWaiting() {
    if (cancelled_) return false;
    if (!deadline_) deadline_ = std::chrono::steady_clock::now() + SaveOptions{}.lockWait;
    // Repaints and timers go on; the user's input waits for the progress message to take it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!progress_) {
        progress_ = dialogs().progress(parent_, lockWaitText(fileName_), QString());
    }
    cancelled_ = !progress_->keepGoing();
    return !cancelled_;
}

} // namespace corvid
