#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "saving/ConfigFile.h"

class QWidget;

namespace corvid {

// A long step of a command (reading a large configuration file, looking through it for its
// blocks) run on a worker thread while the window keeps answering: its repaints and timers go on,
// and the user's input waits, as during a wait for another program's lock. A step that lasts
// beyond half a second shows a progress message that offers to stop it; so does a step that waits
// for another program's lock, at once, with the lock wait's text.
class BackgroundWork {
public:
    // `text`: the progress message's text; `fileName`: the file the step reads, for the lock wait's.
    BackgroundWork(QWidget* parent, QString text, const std::string& fileName);
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` on a worker thread and returns once it has ended: true when it ran to its end,
    // false when the user stopped it (its result is then to be dropped). An exception the work
    // throws is thrown again here. `work` touches no widget; it asks keepGoing() between pieces of
    // its work and ends early when that says no.
    bool run(const std::function<void()>& work);

    // For the work, on its thread: false once the user stopped it.
    bool keepGoing() const { return !stopped_; }
    // For the work, on its thread: the options of a read or write of the file, whose wait for
    // another program's lock shows the lock wait's message, and which ends when the user stops it.
    SaveOptions fileOptions();

    // How long a step goes before its progress message is asked for; tests shorten it.
    static std::chrono::milliseconds& showProgressAfter();

private:
    QWidget* parent_;
    QString text_;
    QString fileName_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> waitingForLock_{false};
};

} // namespace corvid
