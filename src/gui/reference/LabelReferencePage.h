#pragma once

#include <string>

#include "widgets/SettingsPage.h"

namespace corvid {

// The "Misc Settings" page of the label tab set (dialog 145): a reference card listing the label
// module's bang commands (with those of its desktop emulation and of the Mural module), the
// per-label variables, the shortcut flags and the text escape sequences. Nothing typed into its
// boxes reaches any settings record or the configuration text.
class LabelReferencePage : public SettingsPage {
    Q_OBJECT
public:
    explicit LabelReferencePage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    const std::string& bangCommandsText() const { return bangCommandsText_; }
    const std::string& parseEvarsText() const { return parseEvarsText_; }
    const std::string& shortcutFlagsText() const { return shortcutFlagsText_; }
    const std::string& textEscapesText() const { return textEscapesText_; }

protected:
    void onOpen() override;

private:
    std::string bangCommandsText_;
    std::string parseEvarsText_;
    std::string shortcutFlagsText_;
    std::string textEscapesText_;
};

} // namespace corvid
