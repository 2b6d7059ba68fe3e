#pragma once

#include "label/LabelTextSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Text" page of the label tab set: the label's text, font, shadow, alignment, borders,
// scrolling, tooltip and update settings.
class LabelTextPage : public RecordPage<LabelTextSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        Text = 1026,
        AutoLineBreak = 1027,
        FontButton = 1028,
        FontHeight = 1029,
        FontBold = 1030,
        FontItalic = 1031,
        FontUnderline = 1032,
        FontColor = 1033,
        FontShadow = 1034,
        FontShadowColor = 1035,
        FontShadowX = 1036,
        FontShadowY = 1037,
        Align = 1038,
        VertAlign = 1039,
        UpdateAlways = 1040,
        UseFahrenheit = 1041,
        LeftBorder = 1042,
        RightBorder = 1043,
        TopBorder = 1044,
        BottomBorder = 1045,
        UpdateInterval = 1046,
        Scroll = 1047,
        ScrollInterval = 1048,
        ScrollPad = 1049,
        ScrollSpeed = 1050,
        FontColorButton = 1051,
        Tooltip = 1052,
        TooltipMaxWidth = 1053,
        ShadowColorButton = 1054,
        FontSmoothing = 1064,
        Font = 1119,
        BalloonToolTip = 1163,
        NewLineSpace = 1164,
        NoEscapeSequence = 1165,
        HrefHoverPre = 1178,
        HrefHoverPost = 1179,
    };

    explicit LabelTextPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;

private:
    void onFontShadow();
    void onFontSmoothing();
};

} // namespace corvid
