// The yardstick: a bare Qt program that shows one dialog holding the given number of plain
// controls (static texts, edits, check boxes and buttons in turn), and reports when it is idle.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "StartupReport.h"

int main(int argc, char** argv) {
    const int controls = argc > 1 ? std::atoi(argv[1]) : 100;
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.resize(900, 700);
    for (int i = 0; i < controls; ++i) {
        QWidget* control = nullptr;
        switch (i % 4) {
        case 0:
            control = new QLabel(QStringLiteral("Text %1").arg(i), &dialog);
            break;
        case 1:
            control = new QLineEdit(&dialog);
            break;
        case 2:
            control = new QCheckBox(QStringLiteral("Box %1").arg(i), &dialog);
            break;
        default:
            control = new QPushButton(QStringLiteral("Button %1").arg(i), &dialog);
            break;
        }
        control->setGeometry(5 + (i % 8) * 110, 5 + (i / 8) * 24 % 680, 100, 20);
    }
    dialog.show();
    reportWhenIdle(application, controls);
    return application.exec();
}
