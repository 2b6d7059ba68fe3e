/*
 * Holds the layouts of three dialogs as plain data: size, then one row per control with its kind,
 * id, caption, position and extent. Each function builds its table on the first call and returns a
 * reference to that same table from then on.
 */
#include "app/DialogTemplates.h"

#include "ModuleMode.h"

namespace corvid {

// The label and taskbar tab controls have the same rectangle, and the second starts hidden, so a
// change to one's position or size belongs in the other too. They end at 25 + 348 = 373, just
// above the bottom row, which starts at 376.
const DialogTemplate& mainWindowTemplate() {
    // The mode combo's entries are fetched once, when this table is first built.
    static const DialogTemplate dialogTemplate{
        440,
        402,
        {
            {-1, ControlKind::Static, "Save Config File", 3, 9, 52, 8},
            // The path box gives up the width of "Load..." beside "Search".
            {1002, ControlKind::Edit, "", 61, 7, 98, 12},
            {1001, ControlKind::PushButton, "Search", 161, 7, 57, 12},
            {1307, ControlKind::PushButton, "Load...", 220, 7, 40, 12},
            {1262, ControlKind::ComboList, "", 265, 7, 166, 106, style::None, 0, moduleModeComboEntries(),
             "Module Mode"},
            {1117, ControlKind::TabControl, "", 3, 25, 431, 348, style::None, 0, {}, "Label Settings"},
            {1182, ControlKind::TabControl, "", 3, 25, 431, 348, style::Hidden, 0, {}, "Taskbar Settings"},
            {1, ControlKind::PushButton, "Save And Close", 14, 379, 73, 14},
            {3, ControlKind::PushButton, "Save And Add More", 100, 379, 73, 14},
            {2, ControlKind::PushButton, "Cancel", 185, 379, 73, 14},
            {1305, ControlKind::CheckBox, "Show/Save Label", 266, 376, 73, 10},
            {1306, ControlKind::CheckBox, "Show/Save Taskbar", 266, 388, 82, 10},
            {1304, ControlKind::PushButton, "Show Settings", 349, 379, 73, 14},
        },
    };
    return dialogTemplate;
}

// The text box is read-only and ends at 3 + 286 = 289, which leaves 7 units above the button.
const DialogTemplate& showSettingsTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            {1120, ControlKind::Edit, "", 2, 3, 418, 286,
             style::Multiline | style::ReadOnly | style::HScroll | style::VScroll | style::WantReturn},
            {1, ControlKind::PushButton, "Ok", 110, 296, 182, 14},
        },
    };
    return dialogTemplate;
}

// The texts all use the id -1, so none of them can be told apart by id.
const DialogTemplate& aboutTemplate() {
    static const DialogTemplate dialogTemplate{
        241,
        161,
        {
            {-1, ControlKind::Static, "Corvid DonfigTool Version 1.0", 10, 10, 221, 8},
            {-1, ControlKind::Static,
             "This Tool is created for Corvid 3.x (Mural-1.1)\nIt is Possible that there will be settings missing "
             "in further Corvid versions.",
             10, 26, 221, 26},
            {-1, ControlKind::Static,
             "Improtant Information:\nThis tool is not able to do all the stuff for you, so you have to read also "
             "the Quill document for understanding the Settings and use the right.\n ",
             10, 58, 221, 44},
            {-1, ControlKind::Static, "* To use these Settings right, please read the FAQ ", 10, 108, 221, 18},
            {1, ControlKind::PushButton, "OK", 95, 135, 50, 14},
        },
    };
    return dialogTemplate;
}

} // namespace corvid
