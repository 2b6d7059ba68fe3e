/*
 * Gives dialogs one rule for Enter. The two functions belong together: without auto-default a
 * focused push button no longer acts on Enter itself, so the dialog's key handler has to click it.
 */
#include "app/WindowKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace corvid {

void clearDefaultButtons(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

bool pressFocusedButtonOnEnter(QDialog& dialog, QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(dialog.focusWidget()); button != nullptr && button->isEnabled()) {
        button->click();
    }
    event.accept();
    return true;
}

} // namespace corvid
