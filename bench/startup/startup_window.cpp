// Starts the program's main window exactly as the program does, and reports when it is idle.
#include <QLabel>

#include "StartupReport.h"
#include "app/MainConfigDialog.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    corvid::MainConfigDialog window;
    window.show();

    // Controls: every widget made from a template row (numbered, or a static text).
    int controls = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        controls += (numbered || qobject_cast<QLabel*>(widget) != nullptr) ? 1 : 0;
    }
    reportWhenIdle(application, controls);
    return application.exec();
}
