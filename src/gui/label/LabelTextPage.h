#pragma once

#include "label/LabelTextSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Text" page of the label tab set: the label's text, font, shadow, alignment, borders,
// scrolling, tooltip and update settings.
class LabelTextPage : public SettingsPage {
    Q_OBJECT
public:
    explicit LabelTextPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    LabelTextSettings& settings() { return settings_; }

private:
    void onFontShadow();
    void onFontSmoothing();

    LabelTextSettings settings_;
};

} // namespace corvid
