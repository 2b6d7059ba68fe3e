#pragma once

#include <QWidget>

#include "widgets/DataExchange.h"
#include "widgets/DialogTemplate.h"

namespace corvid {

// A page of a tab set: a child dialog built from its template, holding one record whose fields
// are bound to its controls by exchange(). Enter and Escape inside a page do nothing and never
// reach the main window; Enter on a focused push button presses it.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    // Builds the template; the subclass sets its objectName to its class name and calls
    // updateControls() (the framework's initialisation) at the end of its constructor.
    SettingsPage(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Binds every control number to its record field; one statement per field.
    virtual void exchange(DataExchange& dx) = 0;

    // Field controls (edits, check boxes, combos, first radio buttons) that hold no record field
    // on purpose; the binding check accepts them unbound.
    virtual QList<int> unboundControls() const { return {}; }

    void updateRecord();   // controls -> record
    void updateControls(); // record -> controls

    // The child control with this control number (nullptr when there is none).
    QWidget* control(int id) const;
    template <typename W> W* control(int id) const { return qobject_cast<W*>(control(id)); }
    void enableControl(int id, bool enabled);
    void showControl(int id, bool visible);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvid
