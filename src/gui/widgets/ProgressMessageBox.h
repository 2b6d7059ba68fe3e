#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "widgets/DialogService.h"

class QProgressDialog;
class QWidget;

namespace corvid {

// The progress message of the Qt dialog service: a busy bar, the text and a Cancel button, shown
// only once the wait has lasted a moment so that a short wait shows nothing. While it shows, it
// keeps the window it stands over from taking input.
class ProgressMessageBox : public ProgressMessage {
public:
    ProgressMessageBox(QWidget* parent, const QString& text, const QString& title);
    ~ProgressMessageBox() override;

    bool keepGoing() override;

private:
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer since_;
};

} // namespace corvid
