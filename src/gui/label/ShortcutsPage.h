#pragma once

#include "label/ShortcutSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Shortcuts" page of the label tab set (dialog 139). It owns the record of the Shortcut2 emulation and its list of
// shortcuts. The page has no controls yet: it binds nothing, so its record keeps what is put into it through
// settings().
class ShortcutsPage : public RecordPage<ShortcutSettings> {
    Q_OBJECT
public:
    explicit ShortcutsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    // The Main Settings page, which this page consults for the label name and its flags.
    void setMainPage(LabelMainPage* mainPage) { mainPage_ = mainPage; }

private:
    LabelMainPage* mainPage_ = nullptr;
};

} // namespace corvid
