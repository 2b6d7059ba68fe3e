#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "saving/ConfigFile.h"

class QWidget;

namespace corvid {

class ProgressMessage;

// The progress message's text while a command waits for another program's lock on `fileName`.
QString lockWaitText(const QString& fileName);

// The long steps of one command (reading a large configuration file, looking through it for its
// blocks, saving into it, taking a save back) run on a worker thread while the window keeps
// answering: its repaints and timers go on, and the user's input waits. A step that lasts beyond
// half a second shows a progress message that offers to stop it; so does a step that waits for
// another program's lock, at once, with the lock wait's text.
//
// One object serves one command, which may run several steps in turn with questions asked between
// them: the steps wait for the lock as one (in all as long as one save would), and a progress
// message once shown stays up from one step to the next until the command asks something.
class BackgroundWork {
public:
    // `text`: the progress message's text; `fileName`: the file the steps work on, for the lock
    // wait's.
    BackgroundWork(QWidget* parent, QString text, const std::string& fileName);
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    // Runs `work` on a worker thread and returns once it has ended: true when it ran to its end,
    // false when the user stopped it (a read's result is then to be dropped; a save's result says
    // whether it wrote). An exception the work throws is thrown again here. `work` touches no
    // widget and opens no dialog; it asks keepGoing() between pieces of its work and ends early
    // when that says no.
    bool run(const std::function<void()>& work);
    // Takes the progress message down, before the command asks the user something between steps.
    void closeProgress();

    // For the work, on its thread: false once the user stopped it.
    bool keepGoing() const { return !stopped_; }
    // For the work, on its thread: the options of a read or write of the file, whose wait for
    // another program's lock shows the lock wait's message, ends when the user stops it and, after
    // an earlier step of the command waited, lasts only what is left of that one wait.
    SaveOptions fileOptions();

    // How long a step goes before its progress message is asked for; tests shorten it.
    static std::chrono::milliseconds& showProgressAfter();

private:
    QWidget* parent_;
    QString text_;
    QString fileName_;
    std::unique_ptr<ProgressMessage> progress_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> waitingForLock_{false};
    // When the command's one wait for the lock ends, from the first moment a step waited; only
    // the worker touches it, one step after another.
    std::optional<std::chrono::steady_clock::time_point> lockDeadline_;
};

} // namespace corvid
