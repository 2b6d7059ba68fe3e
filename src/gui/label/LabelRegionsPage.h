#pragma once

#include "label/LabelRegionSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Regions" page of the label tab set (dialog 134). It owns the record of the label's click regions. The page has
// no controls yet: it binds nothing, so its record keeps what is put into it through settings().
class LabelRegionsPage : public RecordPage<LabelRegionSettings> {
    Q_OBJECT
public:
    explicit LabelRegionsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;

    // The Main Settings page, which this page consults for the label name and its flags.
    void setMainPage(LabelMainPage* mainPage) { mainPage_ = mainPage; }

private:
    LabelMainPage* mainPage_ = nullptr;
};

} // namespace corvid
