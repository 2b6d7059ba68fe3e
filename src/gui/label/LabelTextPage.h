#pragma once

#include "label/LabelTextSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Text" page of the label tab set: the label's text, font, shadow, alignment, borders,
// scrolling, tooltip and update settings.
class LabelTextPage : public RowPage<LabelTextSettings> {
    Q_OBJECT
public:
    // The controls that handlers use, by their control numbers (the tooltip boxes follow "Ghosted
    // Image" of the Main Settings page); the table of rows holds the others.
    enum Control : int {
        FontShadow = 1034,
        Tooltip = 1052,
        TooltipMaxWidth = 1053,
        FontSmoothing = 1064,
        BalloonToolTip = 1163,
    };

    explicit LabelTextPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

private:
    void onFontShadow();
    void onFontSmoothing();
};

} // namespace corvid
