#pragma once

#include <QDialog>

namespace corvid {

// Dialog 100, the About box: the tool's version and what it is for; "OK" closes it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace corvid
