/*
 * Shows the generated text in a box built from a template. The text travels one way, from
 * settingsText_ through exchange into control 1120, once on construction and again on each
 * setSettingsText.
 */
#include "app/ShowSettingsDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/WindowKeys.h"
#include "app/WindowTemplates.h"
#include "widgets/DataExchange.h"

namespace corvid {

ShowSettingsDialog::ShowSettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("143"));
    setWindowTitle(QStringLiteral("Show Settings"));
    buildDialog(this, showSettingsTemplate());
    clearDefaultButtons(*this);
    // The button is looked up by its object name, the template's id 1, so buildDialog has to run
    // first.
    connect(findChild<QPushButton*>(QStringLiteral("1")), &QPushButton::clicked, this, &QDialog::accept);

    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

void ShowSettingsDialog::setSettingsText(const std::string& text) {
    settingsText_ = text;
    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

void ShowSettingsDialog::exchange(DataExchange& dx) {
    dx.multiLine(1120, settingsText_);
}

void ShowSettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (pressFocusedButtonOnEnter(*this, *event)) {
        return;
    }
    // Escape gets here, and QDialog closes the window on it.
    QDialog::keyPressEvent(event);
}

} // namespace corvid
