#include "widgets/ProgressMessageBox.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace corvid {

namespace {
// A wait shorter than this shows no message.
constexpr qint64 kShowAfterMs = 300;
} // namespace

ProgressMessageBox::ProgressMessageBox(QWidget* parent, const QString& text, const QString& title)
    : dialog_(new QProgressDialog(text, QStringLiteral("Cancel"), 0, 0, parent)) {
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    // Shown by keepGoing() once the wait lasts, not by the dialog's own timer.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->hide();
    since_.start();
}

ProgressMessageBox::~ProgressMessageBox() {
    delete dialog_.data();
}

bool ProgressMessageBox::keepGoing() {
    if (!dialog_) return false;
    if (!dialog_->isVisible() && since_.elapsed() >= kShowAfterMs) dialog_->show();
    // Until the message shows, the window's own input waits; once it shows, it blocks that input.
    QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return dialog_ && !dialog_->wasCanceled();
}

} // namespace corvid
