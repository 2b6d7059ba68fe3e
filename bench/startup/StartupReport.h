#pragma once

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

// Once the window is shown and every event queued so far has been handled, prints the moment
// (monotonic clock, nanoseconds) and the number of controls, then quits the event loop.
inline void reportWhenIdle(QApplication& application, int controls) {
    QTimer::singleShot(0, &application, [&application, controls] {
        // A second turn lets the paint requests that the first one caused run too.
        QTimer::singleShot(0, &application, [&application, controls] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, controls);
            std::fflush(stdout);
            application.quit();
        });
    });
}
