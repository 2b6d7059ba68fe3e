#include "label/LabelTextPage.h"

#include <array>

#include "widgets/DialogService.h"

namespace corvid {

namespace {

using enum LabelTextPage::Control;

using K = ControlKind;
using namespace style;

constexpr unsigned kDropDown = Sorted | VScroll;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::Static, "Text", 247, 16, 15, 8},
            {-1, K::Static, "Font", 189, 34, 15, 8},
            {-1, K::Static, "Font Height", 113, 53, 38, 8},
            {-1, K::Static, "Font Color", 107, 72, 33, 8},
            {-1, K::GroupBox, "Font Shadow Options", 23, 164, 247, 54},
            {-1, K::Static, "Font Shadow Color", 206, 181, 61, 8},
            {-1, K::Static, "Font Shadow X", 80, 199, 50, 8},
            {-1, K::Static, "Font Shadow Y", 201, 199, 50, 8},
            {-1, K::Static, "Horizontal Align", 319, 113, 50, 8},
            {-1, K::Static, "Vertical Align", 319, 131, 42, 8},
            {-1, K::Static, "Left Border", 52, 93, 36, 8},
            {-1, K::Static, "Right Border", 141, 93, 40, 8},
            {-1, K::Static, "Top Border", 233, 93, 36, 8},
            {-1, K::Static, "Bottom Border", 324, 93, 46, 8},
            {-1, K::Static, "Update Interval", 337, 276, 50, 8},
            {-1, K::Static, "Scroll Direction", 92, 113, 48, 8},
            {-1, K::Static, "Scroll Interval", 56, 131, 44, 8},
            {-1, K::Static, "Scroll Pad", 202, 131, 33, 8},
            {-1, K::Static, "Scroll Speed", 202, 113, 41, 8},
            {-1, K::GroupBox, "Special Settings", 13, 150, 393, 162},
            {-1, K::Static, "Tooltip", 257, 280, 24, 8},
            {-1, K::Static, "Tooltip Max Width", 66, 296, 58, 8},
            {-1, K::Static, "New Line Space", 337, 292, 54, 8},
            {-1, K::Static, "Hover href Config (pre)", 169, 227, 72, 8},
            {-1, K::Static, "Hover href Config (post)", 169, 244, 76, 8},
            {-1, K::Static, "*Tutorial:\nPre: <b><u>\nPost: </u></b>\n= Bold and Underline Hover Link", 260, 226, 121,
             37},

            {Text, K::Edit, "", 10, 12, 234, 14},
            {Font, K::Edit, "", 10, 31, 123, 14},
            {FontButton, K::PushButton, "Font", 134, 31, 50, 14},
            {FontHeight, K::Edit, "", 10, 50, 94, 14, Centered},
            {FontColor, K::Edit, "", 10, 69, 40, 14, Centered | Uppercase, 6},
            {FontColorButton, K::PushButton, "Font Color", 51, 69, 50, 14},
            {FontBold, K::CheckBox, "Font Bold", 191, 51, 46, 10},
            {FontItalic, K::CheckBox, "Font Italic", 191, 69, 47, 10},
            {FontUnderline, K::CheckBox, "Font Underline", 253, 51, 62, 10},
            {FontSmoothing, K::CheckBox, "Font Smoothing", 253, 69, 65, 10},
            {LeftBorder, K::Edit, "", 10, 90, 40, 14, Centered | Digits},
            {RightBorder, K::Edit, "", 99, 90, 40, 14, Centered | Digits},
            {TopBorder, K::Edit, "", 192, 90, 40, 14, Centered | Digits},
            {BottomBorder, K::Edit, "", 283, 90, 40, 14, Centered | Digits},
            {Scroll,
             K::ComboList,
             "",
             10,
             111,
             77,
             114,
             kDropDown,
             0,
             {"horizontal", "horizontal-right", "vertical", "vertical-up"}},
            {ScrollSpeed, K::Edit, "", 158, 110, 40, 14, Centered | Digits},
            {ScrollInterval, K::Edit, "", 10, 128, 40, 14, Centered | Digits},
            {ScrollPad, K::Edit, "", 158, 128, 40, 14, Centered | Digits},
            {Align, K::ComboList, "", 257, 110, 57, 63, kDropDown, 0, {"left", "right", "center"}},
            {VertAlign, K::ComboList, "", 257, 128, 57, 63, kDropDown, 0, {"top", "bottom", "center"}},
            {UseFahrenheit, K::CheckBox, "Use Fahrenheit", 294, 168, 64, 10},
            {AutoLineBreak, K::CheckBox, "Auto Line Break", 294, 181, 67, 10},
            {UpdateAlways, K::CheckBox, "Update Always", 294, 195, 63, 10},
            {UpdateInterval, K::Edit, "", 294, 273, 40, 14, Centered | Digits},
            {Tooltip, K::Edit, "", 19, 276, 234, 14},
            {TooltipMaxWidth, K::Edit, "", 19, 293, 40, 14, Digits},
            {FontShadow, K::CheckBox, "Font Shadow", 35, 180, 58, 10},
            {FontShadowColor, K::Edit, "", 102, 178, 40, 14, Centered | Digits | Uppercase | Disabled, 6},
            {ShadowColorButton, K::PushButton, "Shadow Color", 143, 178, 59, 14, Disabled},
            {FontShadowX, K::Edit, "", 35, 196, 40, 14, Centered | Digits | Disabled, 1},
            {FontShadowY, K::Edit, "", 156, 196, 40, 14, Centered | Digits | Disabled, 1},
            {BalloonToolTip, K::CheckBox, "Use Balloon Tips", 19, 263, 69, 10},
            {NewLineSpace, K::Edit, "", 294, 290, 40, 14, Centered | Digits},
            {NoEscapeSequence, K::CheckBox, "No Escape Sequence", 305, 14, 86, 10},
            {HrefHoverPre, K::Edit, "", 26, 224, 140, 14},
            {HrefHoverPost, K::Edit, "", 26, 241, 140, 14},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelTextPage::LabelTextPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    LabelTextSettings& s = settings_;
    fontButton(FontButton, {s.font, s.fontColor, s.fontBold, s.fontHeight, s.fontItalic, s.fontUnderline});
    colorButton(FontColorButton, s.fontColor);
    colorButton(ShadowColorButton, s.fontShadowColor);
    onClick(FontShadow, &LabelTextPage::onFontShadow);
    onClick(FontSmoothing, &LabelTextPage::onFontSmoothing);
}

void LabelTextPage::exchange(DataExchange& dx) {
    LabelTextSettings& s = settings_;
    dx.flag(FontBold, s.fontBold);
    dx.text(FontColor, s.fontColor);
    dx.text(Font, s.font);
    dx.choice(Align, s.align);
    dx.flag(AutoLineBreak, s.autoLineBreak);
    dx.text(BottomBorder, s.bottomBorder);
    dx.text(FontHeight, s.fontHeight);
    dx.flag(FontItalic, s.fontItalic);
    dx.flag(FontShadow, s.fontShadow);
    dx.text(FontShadowColor, s.fontShadowColor);
    dx.text(FontShadowX, s.fontShadowX);
    dx.text(FontShadowY, s.fontShadowY);
    dx.flag(FontSmoothing, s.fontSmoothing);
    dx.flag(FontUnderline, s.fontUnderline);
    dx.text(LeftBorder, s.leftBorder);
    dx.text(RightBorder, s.rightBorder);
    dx.choice(Scroll, s.scroll);
    dx.text(ScrollInterval, s.scrollInterval);
    dx.text(ScrollPad, s.scrollPad);
    dx.text(ScrollSpeed, s.scrollSpeed);
    dx.text(Text, s.text);
    dx.text(Tooltip, s.tooltip);
    dx.text(TooltipMaxWidth, s.tooltipMaxWidth);
    dx.text(TopBorder, s.topBorder);
    dx.flag(UpdateAlways, s.updateAlways);
    dx.text(UpdateInterval, s.updateInterval);
    dx.flag(UseFahrenheit, s.useFahrenheit);
    dx.choice(VertAlign, s.vertAlign);
    dx.flag(BalloonToolTip, s.balloonToolTip);
    dx.text(NewLineSpace, s.newLineSpace);
    dx.flag(NoEscapeSequence, s.noEscapeSequence);
    dx.text(HrefHoverPost, s.hrefHoverPost);
    dx.text(HrefHoverPre, s.hrefHoverPre);
}

void LabelTextPage::onFontShadow() {
    updateRecord();
    enableControls({FontShadowColor, ShadowColorButton, FontShadowX, FontShadowY}, settings_.fontShadow == 1);
}

void LabelTextPage::onFontSmoothing() {
    updateRecord();
    if (settings_.fontSmoothing == 0) {
        dialogs().message(this, "IMPORTANT:\nIf you disable this, some font's does not look as they should.", QString(),
                          MessageIcon::Warning);
    }
}

void LabelTextPage::refreshEnabling() {
    if (settings_.fontShadow != LabelTextSettings{}.fontShadow) onFontShadow();
}

} // namespace corvid
