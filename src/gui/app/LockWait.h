#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "saving/ConfigFile.h"

class QWidget;

namespace corvid {

class ProgressMessage;

// The progress message's text while a command waits for another program's lock on `fileName`.
QString lockWaitText(const QString& fileName);

// One wait for another program's lock on the configuration file, shared by every read and write of
// one command (the duplicate-name check and the save wait once, not each in turn). While a step
// waits, the window keeps answering, and after a moment a progress message offers to stop waiting.
class LockWait {
public:
    LockWait(QWidget* parent, const std::string& path);
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;
    ~LockWait();

    // The options of the command's next step: what is left of the one wait, and the question
    // between its tries.
    SaveOptions options();
    // Whether the user stopped waiting.
    bool cancelled() const { return cancelled_; }

private:
    bool keepWaiting();

    QWidget* parent_;
    QString fileName_;
    // When the wait ends, counted from the first moment a step waited.
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::unique_ptr<ProgressMessage> progress_;
    bool cancelled_ = false;
};

} // namespace corvid
