#include "label/LabelTextPage.h"

#include <QAbstractButton>
#include <array>

#include "widgets/DialogService.h"
#include "widgets/Pickers.h"

namespace corvid {

namespace {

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

            {1026, K::Edit, "", 10, 12, 234, 14},
            {1119, K::Edit, "", 10, 31, 123, 14},
            {1028, K::PushButton, "Font", 134, 31, 50, 14},
            {1029, K::Edit, "", 10, 50, 94, 14, Centered},
            {1033, K::Edit, "", 10, 69, 40, 14, Centered | Uppercase, 6},
            {1051, K::PushButton, "Font Color", 51, 69, 50, 14},
            {1030, K::CheckBox, "Font Bold", 191, 51, 46, 10},
            {1031, K::CheckBox, "Font Italic", 191, 69, 47, 10},
            {1032, K::CheckBox, "Font Underline", 253, 51, 62, 10},
            {1064, K::CheckBox, "Font Smoothing", 253, 69, 65, 10},
            {1042, K::Edit, "", 10, 90, 40, 14, Centered | Digits},
            {1043, K::Edit, "", 99, 90, 40, 14, Centered | Digits},
            {1044, K::Edit, "", 192, 90, 40, 14, Centered | Digits},
            {1045, K::Edit, "", 283, 90, 40, 14, Centered | Digits},
            {1047,
             K::ComboList,
             "",
             10,
             111,
             77,
             114,
             kDropDown,
             0,
             {"horizontal", "horizontal-right", "vertical", "vertical-up"}},
            {1050, K::Edit, "", 158, 110, 40, 14, Centered | Digits},
            {1048, K::Edit, "", 10, 128, 40, 14, Centered | Digits},
            {1049, K::Edit, "", 158, 128, 40, 14, Centered | Digits},
            {1038, K::ComboList, "", 257, 110, 57, 63, kDropDown, 0, {"left", "right", "center"}},
            {1039, K::ComboList, "", 257, 128, 57, 63, kDropDown, 0, {"top", "bottom", "center"}},
            {1041, K::CheckBox, "Use Fahrenheit", 294, 168, 64, 10},
            {1027, K::CheckBox, "Auto Line Break", 294, 181, 67, 10},
            {1040, K::CheckBox, "Update Always", 294, 195, 63, 10},
            {1046, K::Edit, "", 294, 273, 40, 14, Centered | Digits},
            {1052, K::Edit, "", 19, 276, 234, 14},
            {1053, K::Edit, "", 19, 293, 40, 14, Digits},
            {1034, K::CheckBox, "Font Shadow", 35, 180, 58, 10},
            {1035, K::Edit, "", 102, 178, 40, 14, Centered | Digits | Uppercase | Disabled, 6},
            {1054, K::PushButton, "Shadow Color", 143, 178, 59, 14, Disabled},
            {1036, K::Edit, "", 35, 196, 40, 14, Centered | Digits | Disabled, 1},
            {1037, K::Edit, "", 156, 196, 40, 14, Centered | Digits | Disabled, 1},
            {1163, K::CheckBox, "Use Balloon Tips", 19, 263, 69, 10},
            {1164, K::Edit, "", 294, 290, 40, 14, Centered | Digits},
            {1165, K::CheckBox, "No Escape Sequence", 305, 14, 86, 10},
            {1178, K::Edit, "", 26, 224, 140, 14},
            {1179, K::Edit, "", 26, 241, 140, 14},
        },
    };
    return dialogTemplate;
}

// The controls that "Font Shadow" switches: colour box, its button, X and Y.
constexpr std::array kShadowControls{1035, 1054, 1036, 1037};

} // namespace

LabelTextPage::LabelTextPage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {
    setObjectName("LabelTextPage");

    const auto onClick = [this](int id, auto handler) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    onClick(1028, [this] {
        LabelTextSettings& s = settings_;
        pickFont(*this, {s.font, s.fontColor, s.fontBold, s.fontHeight, s.fontItalic, s.fontUnderline});
    });
    onClick(1051, [this] { pickColor(*this, settings_.fontColor); });
    onClick(1054, [this] { pickColor(*this, settings_.fontShadowColor); });
    onClick(1034, [this] { onFontShadow(); });
    onClick(1064, [this] { onFontSmoothing(); });

    updateControls();
}

void LabelTextPage::exchange(DataExchange& dx) {
    LabelTextSettings& s = settings_;
    dx.flag(1030, s.fontBold);
    dx.text(1033, s.fontColor);
    dx.text(1119, s.font);
    dx.choice(1038, s.align);
    dx.flag(1027, s.autoLineBreak);
    dx.text(1045, s.bottomBorder);
    dx.text(1029, s.fontHeight);
    dx.flag(1031, s.fontItalic);
    dx.flag(1034, s.fontShadow);
    dx.text(1035, s.fontShadowColor);
    dx.text(1036, s.fontShadowX);
    dx.text(1037, s.fontShadowY);
    dx.flag(1064, s.fontSmoothing);
    dx.flag(1032, s.fontUnderline);
    dx.text(1042, s.leftBorder);
    dx.text(1043, s.rightBorder);
    dx.choice(1047, s.scroll);
    dx.text(1048, s.scrollInterval);
    dx.text(1049, s.scrollPad);
    dx.text(1050, s.scrollSpeed);
    dx.text(1026, s.text);
    dx.text(1052, s.tooltip);
    dx.text(1053, s.tooltipMaxWidth);
    dx.text(1044, s.topBorder);
    dx.flag(1040, s.updateAlways);
    dx.text(1046, s.updateInterval);
    dx.flag(1041, s.useFahrenheit);
    dx.choice(1039, s.vertAlign);
    dx.flag(1163, s.balloonToolTip);
    dx.text(1164, s.newLineSpace);
    dx.flag(1165, s.noEscapeSequence);
    dx.text(1179, s.hrefHoverPost);
    dx.text(1178, s.hrefHoverPre);
}

void LabelTextPage::onFontShadow() {
    updateRecord();
    for (int id : kShadowControls)
        enableControl(id, settings_.fontShadow == 1);
}

void LabelTextPage::onFontSmoothing() {
    updateRecord();
    if (settings_.fontSmoothing == 0) {
        dialogs().message(this, "IMPORTANT:\nIf you disable this, some font's does not look as they should.", QString(),
                          MessageIcon::Warning);
    }
}

} // namespace corvid
