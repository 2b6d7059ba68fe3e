#include "widgets/SettingsPage.h"

#include <QKeyEvent>
#include <QPushButton>

namespace corvid {

SettingsPage::SettingsPage(const DialogTemplate& dialogTemplate, QWidget* parent) : QWidget(parent) {
    buildDialog(this, dialogTemplate);
}

void SettingsPage::updateRecord() {
    DataExchange dx(this, DataExchange::Direction::ToRecord);
    exchange(dx);
}

void SettingsPage::updateControls() {
    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

QWidget* SettingsPage::control(int id) const {
    // The page's own controls first, then those of nested windows.
    const QString name = QString::number(id);
    if (QWidget* own = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return own;
    return findChild<QWidget*>(name);
}

void SettingsPage::enableControl(int id, bool enabled) {
    QWidget* widget = control(id);
    Q_ASSERT_X(widget, "SettingsPage::enableControl", "no control with this number");
    if (widget) widget->setEnabled(enabled);
}

void SettingsPage::showControl(int id, bool visible) {
    QWidget* widget = control(id);
    Q_ASSERT_X(widget, "SettingsPage::showControl", "no control with this number");
    if (widget) widget->setVisible(visible);
}

void SettingsPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No default button: Enter only presses a push button that has the focus.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isAncestorOf(button))
            if (button->isEnabled()) button->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace corvid
