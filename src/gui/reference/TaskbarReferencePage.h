#pragma once

#include <string>

#include "widgets/SettingsPage.h"

namespace corvid {

// The "Misc Settings" page of the taskbar tab set (dialog 153): the taskbar module's bang
// commands in alphabetical order. Nothing typed into its box reaches any settings record or the
// configuration text.
class TaskbarReferencePage : public SettingsPage {
    Q_OBJECT
public:
    explicit TaskbarReferencePage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    const std::string& commandsText() const { return commandsText_; }

protected:
    void onOpen() override;

private:
    std::string commandsText_;
};

} // namespace corvid
