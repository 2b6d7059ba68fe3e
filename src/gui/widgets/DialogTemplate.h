#pragma once

#include <initializer_list>
#include <vector>

class QWidget;
class QString;
class QFont;

namespace corvid {

// What kind of window a template row makes.
enum class ControlKind {
    Static,      // a left-aligned static text (no control number needed)
    GroupBox,    // a frame with a caption
    Edit,        // a one-line edit box (Multiline style: a multi-line box)
    PushButton,  // a push button
    CheckBox,    // a check box
    RadioButton, // a radio button; GroupStart opens a new group of them
    ComboList,   // a drop-down list: only its entries can be chosen
    ComboEdit,   // a drop-down box with an edit part
    ListBox,     // a list box
    TabControl,  // a tab control (hosts pages)
};

// Style bits of a template row; combine with |.
namespace style {
enum : unsigned {
    None = 0,
    Disabled = 1u << 0,    // initially disabled
    Hidden = 1u << 1,      // initially hidden
    Digits = 1u << 2,      // edit accepts digits only
    Uppercase = 1u << 3,   // edit turns every letter into a capital, typed or put in by the program
    Multiline = 1u << 4,   // edit holds several lines
    ReadOnly = 1u << 5,    // edit cannot be changed by the user
    Centered = 1u << 6,    // edit centres its text
    RightAlign = 1u << 7,  // edit aligns its text right
    Sorted = 1u << 8,      // combo or list keeps its entries sorted alphabetically
    HScroll = 1u << 9,     // horizontal scroll bar (multi-line edit)
    VScroll = 1u << 10,    // vertical scroll bar (multi-line edit, list)
    WantReturn = 1u << 11, // multi-line edit keeps Enter as a line break
    GroupStart = 1u << 12, // first radio button of a group
};
}

// One row of a dialog template: a control in dialog units.
struct ControlSpec {
    int id; // control number; -1 for static texts and frames that have none
    ControlKind kind;
    const char* text; // caption, or "" for none
    int x, y;         // top-left corner, dialog units
    int width = 0;    // size, dialog units; 0 for a static text sizes it to its caption
    int height = 0;
    unsigned styles = style::None;
    int limit = 0;                       // edit boxes: most characters accepted; 0 = no limit
    std::vector<const char*> items = {}; // entries of a combo or list, in template order
    // The name screen readers announce, where the caption beside the control does not say it;
    // nullptr: boxes take the caption the eye pairs with them, captioned controls their caption.
    const char* accessibleName = nullptr;
};

// A whole dialog or page: its size in dialog units and its controls.
struct DialogTemplate {
    int width;
    int height;
    std::vector<ControlSpec> controls;
    // A thin one-pixel frame around the whole dialog, inside its size (the taskbar pages have
    // one, the label pages none).
    bool thinBorder = false;
};

// Converts dialog units to pixels for a font: the base width is the average width of the 52
// letters A..Z a..z, the base height the character height; x pixels = x * baseWidth / 4 and
// y pixels = y * baseHeight / 8.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int toPixelsX(int x) const;
    int toPixelsY(int y) const;

private:
    int baseWidth_;
    int baseHeight_;
};

// The font of every dialog and page at 8 points: on Windows the face the windows were laid out
// in (Microsoft Sans Serif, or MS Sans Serif), elsewhere this platform's sans-serif.
QFont dialogFont();

// Makes every control of the template as a child of `dialog` (whose font becomes the dialog
// font and whose fixed size becomes the template's size), each with its control number as its
// objectName ("1006"), placed and sized in dialog units. Rows with the id -1 get no objectName.
// A template with a thin border also gets a plain one-pixel frame, named "thinBorder", that
// covers the dialog's whole size, lies behind every control and takes no clicks.
void buildDialog(QWidget* dialog, const DialogTemplate& dialogTemplate);

// The control with this number among the dialog's own children first, then the nearest among
// those of the windows it holds (a window's pages have control numbers of their own); nullptr
// when none has it.
QWidget* findDialogControl(const QWidget* dialog, int id);

// The dialog's name for messages about its controls: its objectName, or else its class name.
QString dialogName(const QWidget* dialog);

} // namespace corvid
