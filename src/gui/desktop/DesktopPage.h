#pragma once

#include "desktop/DesktopSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Desktop" page of the label tab set (dialog 140). It owns the record of the desktop emulation. The page has no
// controls yet: it binds nothing, so its record keeps what is put into it through settings().
class DesktopPage : public RecordPage<DesktopSettings> {
    Q_OBJECT
public:
    explicit DesktopPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    // 1 while the page edits the label module's own desktop emulation (modes "Quill" and
    // "QuillLight"), 0 while it edits the Mural module. Only the main window changes it.
    int labelEmulation() const { return labelEmulation_; }
    void setLabelEmulation(int labelEmulation) { labelEmulation_ = labelEmulation; }

private:
    int labelEmulation_ = 1;
};

} // namespace corvid
