/*
 * Lays out the form for a label's text, font, borders, scrolling, alignment, tooltip and shadow,
 * and handles the two check boxes that do more than store a value. Each input row of the table
 * names its settings field, so most controls need no code of their own. Clicking the shadow box
 * takes the controls into the record and then enables or disables the kShadow rows; clicking the
 * smoothing box takes them in and may show a warning. After settings are loaded, refreshEnabling
 * brings the shadow rows into line with the record.
 */
#include "label/LabelTextPage.h"

#include "widgets/DialogService.h"

namespace corvid {

namespace {

using enum LabelTextPage::Control;
using T = LabelTextSettings;
using R = Rows<T>;
using namespace style;

// Shared by the scroll direction row and both alignment rows, so a change here alters all three
// drop-downs.
constexpr unsigned kDropDown = Sorted | VScroll;

// The controls that "Font Shadow" puts in and out of use.
constexpr RowSets kShadow = 1;

// Lets the "Font" chooser row reach six settings at once, where an ordinary row has a single
// field. The table is constant and holds no record of its own, so the row is given this function
// and the record comes in as the argument.
FontFields fontFields(T& s) {
    // The values are matched to FontFields by position. Bold stands before height here, although
    // the table lists the height row first, so keep to the order of the struct: two swapped fields
    // of the same type would still compile.
    return {s.font, s.fontColor, s.fontBold, s.fontHeight, s.fontItalic, s.fontUnderline};
}

// A row per control in tab order: number, caption (and where a box's caption stands), place,
// styles, field; digits, capitals, most characters and a list's entries come from the section's
// rules.
const RowTable<T> kTable{
    422,
    319,
    false,
    textrows::kRules,
    {
        R::frame("Font Shadow Options", {23, 164, 247, 54}),
        R::frame("Special Settings", {13, 150, 393, 162}),
        R::text("*Tutorial:\nPre: <b><u>\nPost: </u></b>\n= Bold and Underline Hover Link", {260, 226, 121, 37}),

        R::edit(1026, "Text", {10, 12, 234, 14}, &T::text)
            .captionAt({247, 16, 15, 8})
            .noted("The label's text. The text escape sequences it may hold ([time('format')], [if(...)], <b> and "
                   "the other HTML tags) are listed under Misc Settings."),
        R::edit(1119, "Font", {10, 31, 123, 14}, &T::font).captionAt({189, 34, 15, 8}),
        R::fontChooser(1028, "Font", {134, 31, 50, 14}, fontFields),
        R::edit(1029, "Font Height", {10, 50, 94, 14}, &T::fontHeight).captionAt({113, 53, 38, 8}).with(Centered),
        R::edit(1033, "Font Color", {10, 69, 40, 14}, &T::fontColor)
            .captionAt({107, 72, 33, 8})
            .with(Centered)
            .noted("The text colour; !LabelSetFontColor (label-name) (color) changes it while the shell runs."),
        R::colorChooser(1051, "Font Color", {51, 69, 50, 14}, &T::fontColor),
        R::checkBox(1030, "Font Bold", {191, 51, 46, 10}, &T::fontBold),
        R::checkBox(1031, "Font Italic", {191, 69, 47, 10}, &T::fontItalic),
        R::checkBox(1032, "Font Underline", {253, 51, 62, 10}, &T::fontUnderline),
        R::checkBox(FontSmoothing, "Font Smoothing", {253, 69, 65, 10}, &T::fontSmoothing),
        R::edit(1042, "Left Border", {10, 90, 40, 14}, &T::leftBorder).captionAt({52, 93, 36, 8}).with(Centered),
        R::edit(1043, "Right Border", {99, 90, 40, 14}, &T::rightBorder).captionAt({141, 93, 40, 8}).with(Centered),
        R::edit(1044, "Top Border", {192, 90, 40, 14}, &T::topBorder).captionAt({233, 93, 36, 8}).with(Centered),
        R::edit(1045, "Bottom Border", {283, 90, 40, 14}, &T::bottomBorder).captionAt({324, 93, 46, 8}).with(Centered),
        R::dropDown(1047, "Scroll Direction", {10, 111, 77, 114}, &T::scroll)
            .captionAt({92, 113, 48, 8})
            .with(kDropDown)
            .noted("Scrolls the label's text; !LabelScroll (label-name) on, off, toggle or freeze (ScrollMode 1-4) "
                   "changes it while the shell runs."),
        R::edit(1050, "Scroll Speed", {158, 110, 40, 14}, &T::scrollSpeed).captionAt({202, 113, 41, 8}).with(Centered),
        R::edit(1048, "Scroll Interval", {10, 128, 40, 14}, &T::scrollInterval)
            .captionAt({56, 131, 44, 8})
            .with(Centered),
        R::edit(1049, "Scroll Pad", {158, 128, 40, 14}, &T::scrollPad).captionAt({202, 131, 33, 8}).with(Centered),
        R::dropDown(1038, "Horizontal Align", {257, 110, 57, 63}, &T::align)
            .captionAt({319, 113, 50, 8})
            .with(kDropDown),
        R::dropDown(1039, "Vertical Align", {257, 128, 57, 63}, &T::vertAlign)
            .captionAt({319, 131, 42, 8})
            .with(kDropDown),
        R::checkBox(1041, "Use Fahrenheit", {294, 168, 64, 10}, &T::useFahrenheit),
        R::checkBox(1027, "Auto Line Break", {294, 181, 67, 10}, &T::autoLineBreak),
        R::checkBox(1040, "Update Always", {294, 195, 63, 10}, &T::updateAlways),
        R::edit(1046, "Update Interval", {294, 273, 40, 14}, &T::updateInterval)
            .captionAt({337, 276, 50, 8})
            .with(Centered)
            .noted("How often, in milliseconds, the text's escape sequences are worked out again; !LabelUpdate "
                   "(label-name) does it at once."),
        R::edit(Tooltip, "Tooltip", {19, 276, 234, 14}, &T::tooltip)
            .captionAt({257, 280, 24, 8})
            .noted("The tooltip the label shows; it may hold text escape sequences too."),
        R::edit(TooltipMaxWidth, "Tooltip Max Width", {19, 293, 40, 14}, &T::tooltipMaxWidth)
            .captionAt({66, 296, 58, 8}),
        R::checkBox(FontShadow, "Font Shadow", {35, 180, 58, 10}, &T::fontShadow),
        R::edit(1035, "Font Shadow Color", {102, 178, 40, 14}, &T::fontShadowColor)
            .captionAt({206, 181, 61, 8})
            .with(Centered | Disabled)
            .in(kShadow)
            .noted("The shadow colour; !LabelSetFontShadowColor (label-name) (color) changes it."),
        R::colorChooser(1054, "Shadow Color", {143, 178, 59, 14}, &T::fontShadowColor).with(Disabled).in(kShadow),
        R::edit(1036, "Font Shadow X", {35, 196, 40, 14}, &T::fontShadowX)
            .captionAt({80, 199, 50, 8})
            .with(Centered | Disabled)
            .in(kShadow),
        R::edit(1037, "Font Shadow Y", {156, 196, 40, 14}, &T::fontShadowY)
            .captionAt({201, 199, 50, 8})
            .with(Centered | Disabled)
            .in(kShadow),
        R::checkBox(BalloonToolTip, "Use Balloon Tips", {19, 263, 69, 10}, &T::balloonToolTip),
        R::edit(1164, "New Line Space", {294, 290, 40, 14}, &T::newLineSpace)
            .captionAt({337, 292, 54, 8})
            .with(Centered),
        R::checkBox(1165, "No Escape Sequence", {305, 14, 86, 10}, &T::noEscapeSequence),
        R::edit(1178, "Hover href Config (pre)", {26, 224, 140, 14}, &T::hrefHoverPre).captionAt({169, 227, 72, 8}),
        R::edit(1179, "Hover href Config (post)", {26, 241, 140, 14}, &T::hrefHoverPost).captionAt({169, 244, 76, 8}),
    },
};

} // namespace

// Only these two boxes need a handler. The other rows work through their table entries alone, and
// the tooltip controls, though they have names, get no handler here.
LabelTextPage::LabelTextPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(FontShadow, &LabelTextPage::onFontShadow);
    onClick(FontSmoothing, &LabelTextPage::onFontSmoothing);
}

void LabelTextPage::onFontShadow() {
    // Brings the new state of the box into the record, which the next line tests; without it the
    // rows would follow the state before the click.
    updateRecord();
    // Reaches the four rows marked kShadow: the colour edit, its chooser and the X and Y offsets.
    // The value 1 enables them and any other disables them. The "Font Shadow" box itself is not in
    // the set, so it stays usable to switch them on again.
    enableRows(kShadow, settings_.fontShadow == 1);
}

// Warns but does not refuse: the record already holds the cleared value when the message appears,
// and nothing here puts the box back. No rows depend on this setting, so refreshEnabling has
// nothing to redo for it.
void LabelTextPage::onFontSmoothing() {
    updateRecord();
    // Tests the state after the click, so clearing the box brings the warning and ticking it again
    // passes silently.
    if (settings_.fontSmoothing == 0) {
        dialogs().message(this, "IMPORTANT:\nIf you disable this, some font's does not look as they should.", QString(),
                          MessageIcon::Warning);
    }
}

void LabelTextPage::refreshEnabling() {
    // The shadow rows are created disabled, so a record that still holds the default is left
    // alone. With a value of 1 that differs from the default, onFontShadow runs and enables the
    // four rows. That handler starts by reading the controls into the record, so the loaded
    // settings must be on screen before this call, or they would be overwritten by what the
    // controls showed earlier. A new set of rows that hangs on a check box needs its own line here
    // as well as a click handler.
    if (settings_.fontShadow != LabelTextSettings{}.fontShadow) onFontShadow();
}

} // namespace corvid
