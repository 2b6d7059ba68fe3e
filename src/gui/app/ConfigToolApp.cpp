/*
 * Takes the program from its command line to either an answer on the standard streams or the main
 * window. The arguments are judged before any application object exists, so that help and version
 * need no display. A missing display is caught twice: by the environment variables first, then by
 * a message handler that is installed only while the application object is made. Once the window
 * object exists, a named file goes into its path box and interrupted saves are dealt with, all
 * before the modal loop starts.
 */
#include "app/ConfigToolApp.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/MainConfigDialog.h"
#include "check/CheckCommand.h"
#include "check/StartingConsole.h"
#include "saving/ConfigFile.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

// Kept at file level because a Qt message handler has a fixed signature and cannot be handed it;
// run() sets it before anything can read it.
std::string programName;
// The handler that was in place before the start-up one, which passes on to it whatever is not
// fatal.
QtMessageHandler defaultMessageHandler = nullptr;

} // namespace

// Joins the messages of all copies into one text and collects the paths of those whose file is
// gone. Without such paths it only informs; with them the same text ends in a question, and a yes
// removes the copies. An empty list shows nothing.
void reportLeftCopies(QWidget* window, const std::vector<LeftCopy>& copies) {
    if (copies.empty()) return;
    std::string text;
    bool allPutBack = true;
    std::vector<std::string> orphans;
    for (const LeftCopy& copy : copies) {
        // The blank line goes between messages, so the first one gets none before it.
        text += (text.empty() ? "" : "\n\n") + copy.message();
        allPutBack = allPutBack && copy.state == LeftCopyState::PutBack;
        if (copy.state == LeftCopyState::FileGone) orphans.push_back(copy.copyPath);
    }
    // One copy that was not put back is enough for the warning icon. A copy whose file is gone is
    // never a put-back one, so the question below always carries the warning.
    const MessageIcon icon = allPutBack ? MessageIcon::Information : MessageIcon::Warning;
    if (orphans.empty()) {
        dialogs().message(window, fromFileName(text), QString(), icon);
        return;
    }
    text += orphans.size() == 1 ? "\n\nRemove the copy of the file that was deleted or replaced?"
                                : "\n\nRemove the copies of the files that were deleted or replaced?";
    // Anything but a yes leaves the copies where they are.
    if (!dialogs().ask(window, fromFileName(text), QString(), icon)) return;
    for (const std::string& orphan : orphans) {
        // A failed removal gets its own message and does not keep the remaining copies from being
        // tried.
        if (const platform::FileError error = removeLeftCopy(orphan))
            dialogs().message(window, fromFileName("Could not remove \"" + orphan + "\": " + plainWords(error) + "."),
                              QString(), MessageIcon::Warning);
    }
}

namespace {

void reportNoDisplay() {
    std::fprintf(stderr,
                 "%s cannot start because no graphical display could be opened; run it on a desktop, under "
                 "xvfb-run, or with QT_QPA_PLATFORM=offscreen.\n",
                 programName.c_str());
}

// Whether a display server is named, where the program needs one (X11 or Wayland). Windows and
// macOS always have their own display.
bool displayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // One variable with a value is enough, so QT_QPA_PLATFORM=offscreen passes without a display
    // server. Whether the named display can be opened shows only when the application object is
    // made.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

// While the application object is made, a fatal message can only mean that the display named
// in the environment could not be opened: say so plainly and stop, instead of aborting.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        reportNoDisplay();
        // Leaves at once, without running destructors or exit handlers, because the application
        // object is only half made here.
        std::_Exit(EXIT_FAILURE);
    }
    // Still null for a message that arrives between the installation of the handler and the
    // assignment of its result in run().
    if (defaultMessageHandler != nullptr) {
        defaultMessageHandler(type, context, message);
    }
}

} // namespace

// Sorts the arguments into two outcomes. With none, or with one file name, "answered" stays false
// and the window is to open; everything else sets it, along with the texts and the exit status. It
// prints nothing itself, so the caller decides where the texts go.
CommandLineAnswer answerCommandLine(const std::string& programName, const std::vector<std::string>& arguments) {
    CommandLineAnswer answer;
    if (arguments.empty()) return answer;
    const std::string& first = arguments.front();
    // Exactly one name must follow: "-- -my.rc" names the file "-my.rc", while "--" alone or
    // before two names ends below as an unknown option.
    const bool afterDashes = first == "--" && arguments.size() == 2;
    // The test for an empty text comes before the look at its first character. An empty argument
    // is thus no file name and ends in the message about naming one file.
    if (afterDashes || (arguments.size() == 1 && !first.empty() && first[0] != '-')) {
        answer.configFile = arguments.back();
        return answer;
    }
    // From here on each path returns an answer for the terminal, and the window does not open.
    answer.answered = true;
    if (first == "--check" || first == "--list") {
        // Everything after the option is taken as a file name, even when it begins with a dash.
        const std::vector<std::string> files(arguments.begin() + 1, arguments.end());
        ToolAnswer tool;
        if (first == "--check") {
            tool = checkThemeFiles(programName, files);
        } else if (files.size() == 1) {
            tool = listThemeBlocks(programName, files.front());
        } else {
            // The same status as for any other misuse of the command line, so that a script can
            // tell it from the 1 that stands for a warning.
            tool.exitStatus = 2;
            tool.errors =
                programName + ": --list takes one theme file\nTry '" + programName + " --help' for more information.\n";
        }
        answer.exitStatus = tool.exitStatus;
        answer.output = std::move(tool.output);
        answer.errors = std::move(tool.errors);
        return answer;
    }
    if (first == "--help" || first == "-h") {
        answer.output = "Usage: " + programName +
                        " [FILE | --check FILE... | --list FILE | --help | --version]\n"
                        "Corvid Config Tool: fill in pages of settings for the Quill label module, the Mural desktop\n"
                        "emulation and the Strand taskbar, and append the configuration lines they make to an .rc or\n"
                        ".box file, keeping every line the file already has.\n"
                        "\n"
                        "Without options the program opens its window; it needs a graphical display. FILE, the\n"
                        "configuration file to save into, goes into the window's path box (put \"--\" before a name\n"
                        "that begins with \"-\"); a file dropped on the window goes there too.\n"
                        "\n"
                        "The program remembers the files it saved into last and the module mode used with them,\n"
                        "nothing else, in the usual place for settings of this system; the window offers them\n"
                        "in its context menu (right-click) and below the path box (Down key).\n"
                        "\n"
                        "Keys of the window:\n"
                        "  Ctrl+O         Load...: choose a label or taskbar of the file to change;\n"
                        "                 typing part of its name, kind or line numbers narrows the list\n"
                        "  Ctrl+L, F7     Lines View...: the lines a save writes now, as you type\n"
                        "  Ctrl+Shift+K   Check File...: the lines of the file in the path box that the\n"
                        "                 modules would misread (as --check finds them); choosing one\n"
                        "                 loads its label or taskbar and shows its field\n"
                        "  Ctrl+F         find a setting by its key or a word of its caption\n"
                        "  F1             on a field: what it writes (as its tooltip); elsewhere: About\n"
                        "  Ctrl+Tab       the next page (also Ctrl+PgDn); Ctrl+Shift+Tab, Ctrl+PgUp: back\n"
                        "  Alt+letter     the underlined letter: presses that button, goes to the path\n"
                        "                 box, or shows that page with the cursor in its first field\n"
                        "  Down           in the path box: the files saved into last\n"
                        "  Enter          presses only a button that has the focus\n"
                        "  Escape         in a page: nothing; in the lines view: closes it; on the\n"
                        "                 window's own controls: Cancel, which asks first (No is the\n"
                        "                 default) when the label settings have changed\n"
                        "\"Undo Save\", under \"Save And Add More\" (also in the context menu and in the\n"
                        "message that reports a save), gives the file back what it held before the\n"
                        "last save.\n"
                        "\n"
                        "Options:\n"
                        "  --check FILE...  check theme files without opening the window: for each\n"
                        "                   line that the modules would misread, print\n"
                        "                   FILE:LINE: warning: TEXT (a key one letter away from a\n"
                        "                   known one, a setting written twice in a block, a value\n"
                        "                   its field cannot hold, a label or taskbar name used\n"
                        "                   twice), and FILE:LINE: note: TEXT for a line of no\n"
                        "                   setting inside a block and for a file a setting names\n"
                        "                   that is not there. Exit status 0: no warning; 1: a\n"
                        "                   warning; 2: a file could not be read\n"
                        "  --list FILE      print the labels and taskbars of FILE, one a line: kind,\n"
                        "                   name, first line, last line, separated by tabs\n"
                        "  -h, --help       show this help and exit\n"
                        "  -v, --version    show the version and exit\n";
        return answer;
    }
    if (first == "--version" || first == "-v") {
        answer.output = programName + " (Corvid Config Tool) " CORVID_VERSION "\n";
        return answer;
    }
    answer.exitStatus = 2;
    // Reached with several names, such as "a.rc b.rc": the first is no option, so the complaint is
    // about the number of files and not about an unknown option.
    if (!first.starts_with('-')) {
        answer.errors = programName + ": name one configuration file only\nTry '" + programName +
                        " --help' for more information.\n";
        return answer;
    }
    answer.errors =
        programName + ": unknown option '" + first + "'\nTry '" + programName + " --help' for more information.\n";
    return answer;
}

int ConfigToolApp::run(int argc, char** argv) {
    // The argument list may be empty, in which case there is no program path to read.
    const char* programPath = argc > 0 ? argv[0] : nullptr;
    // The file name without folder and extension: "/opt/tools/cfg.exe" gives "cfg".
    programName = programPath != nullptr ? std::filesystem::path(programPath).stem().string() : "QuillCFG";
    // Skips the program path without running past the end: an argc of 3 gives the two arguments
    // after it, an argc of 0 gives an empty list.
    const CommandLineAnswer answer =
        answerCommandLine(programName, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (answer.answered) {
        useStartingConsole();
        std::fputs(answer.output.c_str(), stdout);
        std::fputs(answer.errors.c_str(), stderr);
        return answer.exitStatus;
    }
    // Must come before the application object, whose making ends in a fatal message when no
    // display can be opened.
    if (!displayNamed()) {
        reportNoDisplay();
        return EXIT_FAILURE;
    }

    // Only the program's own path reaches the application object.
    int qtArgc = 1;
    // QApplication keeps referring to the count and the argument array for as long as it lives.
    // These variables are therefore declared before it, which makes them go after it.
    std::string path = programPath != nullptr ? programPath : programName;
    char* qtArgv[] = {path.data(), nullptr};
    defaultMessageHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(qtArgc, qtArgv);
    // Later fatal messages can have other causes than the display, so the earlier handler takes
    // over again.
    qInstallMessageHandler(defaultMessageHandler);

    // Message boxes without a title of their own carry the program file's name without extension.
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());

    MainConfigDialog window;
    // Arguments arrive as bytes in the local encoding, hence the conversion before the path
    // reaches the window.
    if (!answer.configFile.empty()) window.openConfigFile(QString::fromLocal8Bit(answer.configFile.c_str()));
    // A save that was interrupted while writing a file in place left the file's old lines in the
    // cache folder; they go back before anything else happens, where the file is still as that
    // save left it, and what was done is said.
    reportLeftCopies(&window, restoreInterruptedSaves());
    // Temporary files of saves that were killed while writing them go too.
    removeLeftoverTemporaryFiles();
    // The dialog's result is not looked at: saving and cancelling both end with status 0.
    window.exec();
    return EXIT_SUCCESS;
}

} // namespace corvid
