#pragma once

#include <QDialog>
#include <string>

namespace corvid {

class DataExchange;

// Dialog 143, "Show Settings": the generated text in a read-only box, and "Ok". The owner puts
// the text in before showing it; "Ok" and Escape close it.
class ShowSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShowSettingsDialog(QWidget* parent = nullptr);

    // The text shown, with CR LF line ends.
    const std::string& settingsText() const { return settingsText_; }
    void setSettingsText(const std::string& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void exchange(DataExchange& dx);

    std::string settingsText_;
};

} // namespace corvid
