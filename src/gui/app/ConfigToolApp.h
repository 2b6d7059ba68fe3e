#pragma once

namespace corvid {

// The application object: opens the main window modally and ends the program when it closes,
// whether it was saved or cancelled. The program reads no command line.
class ConfigToolApp {
public:
    // Runs the program and returns its exit status: 0 once the window has closed, non-zero when
    // no display could be opened (a sentence on standard error says so).
    int run(const char* programPath);
};

} // namespace corvid
