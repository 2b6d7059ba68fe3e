#pragma once

#include <string>
#include <vector>

#include "saving/SafetyCopy.h"

class QWidget;

namespace corvid {

// Tells in one message what the restore at start-up did with the copies that interrupted saves
// left (put back, or set aside and why), and offers to remove those whose file was deleted or
// replaced.
void reportLeftCopies(QWidget* window, const std::vector<LeftCopy>& copies);

// What the program answers on the terminal for a command line, without opening a window.
struct CommandLineAnswer {
    bool answered = false; // false: no answer; the program opens its window
    int exitStatus = 0;
    std::string output; // for standard output
    std::string errors; // for standard error
    // A configuration file named on the command line: the window opens with it in the path box.
    std::string configFile;
};

// "--help" and "--version" are answered on the terminal, and so is anything else than one file
// name (which may follow "--"); "--check" and "--list" read the theme files they name and answer
// about them. Without arguments, or with one file, the program opens its window.
CommandLineAnswer answerCommandLine(const std::string& programName, const std::vector<std::string>& arguments);

// The application object: opens the main window modally and ends the program when it closes,
// whether it was saved or cancelled.
class ConfigToolApp {
public:
    // Runs the program and returns its exit status: 0 once the window has closed, non-zero when
    // no display could be opened (a sentence on standard error says so) or the command line holds
    // something else than "--help" or "--version".
    int run(int argc, char** argv);
};

} // namespace corvid
