#include "widgets/SettingsPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace corvid {

SettingsPage::SettingsPage(const DialogTemplate& dialogTemplate, QWidget* parent) : QWidget(parent) {
    buildDialog(this, dialogTemplate);
}

void SettingsPage::open(const char* className) {
    // The page is named after its class, without the namespace.
    const QString name = QString::fromLatin1(className);
    setObjectName(name.mid(name.lastIndexOf(u':') + 1));
    open_ = true;
    onOpen();
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        if (numbered) openingState_.push_back({widget, !widget->testAttribute(Qt::WA_Disabled), widget->isHidden()});
    }
}

void SettingsPage::restoreOpeningState() {
    for (const OpeningState& state : openingState_) {
        state.control->setEnabled(state.enabled);
        state.control->setHidden(state.hidden);
    }
}

void SettingsPage::updateRecord() {
    requireOpen();
    DataExchange dx(this, DataExchange::Direction::ToRecord);
    exchange(dx);
}

void SettingsPage::updateControls() {
    requireOpen();
    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

void SettingsPage::requireOpen() const {
    // A page made without makePage() has never shown its record; its controls hold the template's
    // texts, and reading them would overwrite the record's defaults.
    if (!open_) qFatal("%s is used before it was opened; make it with makePage()", qPrintable(dialogName(this)));
}

QWidget* SettingsPage::findControl(int id) const {
    return findDialogControl(this, id);
}

QWidget* SettingsPage::control(int id) const {
    QWidget* widget = findControl(id);
    if (!widget) controlFault(id, "missing");
    return widget;
}

void SettingsPage::controlFault(int id, const char* what) const {
    qFatal("Control %d of %s is %s", id, qPrintable(dialogName(this)), what);
}

void SettingsPage::enableControl(int id, bool enabled) {
    control(id)->setEnabled(enabled);
}

void SettingsPage::enableControls(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        enableControl(id, enabled);
}

void SettingsPage::showControl(int id, bool visible) {
    control(id)->setVisible(visible);
}

void SettingsPage::colorButton(int id, std::string& field) {
    onClick(id, [this, &field] { pickColor(*this, field); });
}

void SettingsPage::fileButton(int id, std::string& field, const char* filter, FileStore store) {
    onClick(id, [this, &field, filter, store] { pickFile(*this, field, filter, store); });
}

void SettingsPage::fontButton(int id, const FontFields& fields) {
    onClick(id, [this, fields] { pickFont(*this, fields); });
}

void SettingsPage::appendListLine(int listId, std::string& list, const std::string& line) {
    if (!list.empty() && list.back() != '\n') list += "\r\n";
    list += line;
    updateControls();
    // The box shows the end of its list, the newest line last. Bringing the cursor into view alone
    // may stop a few pixels short of the end, depending on the font's line height; and the box
    // shows or hides its scroll bars a moment after its lines change (a line wider than the box
    // brings in the horizontal bar, which would cover the newest line): the bars are settled
    // first, then the box is scrolled to its end.
    auto* box = control<QPlainTextEdit>(listId);
    box->moveCursor(QTextCursor::End);
    QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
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
