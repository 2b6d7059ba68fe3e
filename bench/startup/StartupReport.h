#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define STARTUP_IDLE_DUMP() CALLGRIND_DUMP_STATS_AT("idle")
#else
#define STARTUP_IDLE_DUMP() ((void)0)
#endif

// Once the window is shown and every event queued so far has been handled, prints the moment
// (monotonic clock, nanoseconds), then what `describe` returns, the number of controls and a
// census of them (see StartupCensus.h; may be empty), on one line, and quits the event loop.
// `describe` runs after the moment is taken, so it costs the measured start-up nothing.
template <typename Describe> void reportWhenIdle(QApplication& application, Describe describe) {
    QTimer::singleShot(0, &application, [&application, describe] {
        // A second turn lets the paint requests that the first one caused run too.
        QTimer::singleShot(0, &application, [&application, describe] {
            // Under callgrind, the counts up to here go into a dump of their own ("idle"); the
            // dump written at exit then holds only the shutdown. Outside valgrind this does nothing.
            STARTUP_IDLE_DUMP();
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const std::pair<int, QString> description = describe();
            std::printf("%lld %d %s\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        description.first, qPrintable(description.second));
            std::fflush(stdout);
            application.quit();
        });
    });
}
