#include "app/ConfigToolApp.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/MainConfigDialog.h"

namespace corvid {

namespace {

std::string programName;
QtMessageHandler defaultMessageHandler = nullptr;

void reportNoDisplay() {
    std::fprintf(stderr,
                 "%s cannot start because no graphical display could be opened; run it on a desktop, under "
                 "xvfb-run, or with QT_QPA_PLATFORM=offscreen.\n",
                 programName.c_str());
}

bool displayNamed() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// While the application object is made, a fatal message can only mean that the display named
// in the environment could not be opened: say so plainly and stop, instead of aborting.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        reportNoDisplay();
        std::_Exit(EXIT_FAILURE);
    }
    if (defaultMessageHandler != nullptr) {
        defaultMessageHandler(type, context, message);
    }
}

} // namespace

int ConfigToolApp::run(const char* programPath) {
    programName = programPath != nullptr ? std::filesystem::path(programPath).stem().string() : "QuillCFG";
    if (!displayNamed()) {
        reportNoDisplay();
        return EXIT_FAILURE;
    }

    // The program takes no command line: only its own path reaches the application object.
    int argc = 1;
    std::string path = programPath != nullptr ? programPath : programName;
    char* argv[] = {path.data(), nullptr};
    defaultMessageHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultMessageHandler);

    // Message boxes without a title of their own carry the program file's name without extension.
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());

    MainConfigDialog window;
    window.exec();
    return EXIT_SUCCESS;
}

} // namespace corvid
