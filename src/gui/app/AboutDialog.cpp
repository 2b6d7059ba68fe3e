#include "app/AboutDialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/WindowTemplates.h"

namespace corvid {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QStringLiteral("About Corvid Config Tool"));
    buildDialog(this, aboutTemplate());
    // The longer texts are broken into lines at the width of their box, as static texts are.
    for (QLabel* text : findChildren<QLabel*>()) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // "OK" is the default button: Enter closes the box, as Escape does.
    auto* ok = findChild<QPushButton*>(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace corvid
