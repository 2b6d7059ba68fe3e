/*
 * Holds the layouts of three dialogs as data: a size, then one entry per control with id, kind,
 * caption and rectangle. Each table is a local static, built on the first call and kept until the
 * program ends, so the returned references stay valid. The ids tie an entry to the code that looks
 * the control up.
 */
#include "app/WindowTemplates.h"

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"

namespace corvid {

const DialogTemplate& mainWindowTemplate() {
    using W = MainConfigDialog;
    // Both tab sets fill the same rectangle and the taskbar set starts hidden, so only one may be
    // shown at a time. In the top row the path box ends at 61 + 98 = 159, "Search" starts at 161
    // and ends at 218, and "Load..." starts at 220. giveAccessKeys finds the path caption by its
    // exact text, "Save Config File"; a change here must be made there too.
    static const DialogTemplate dialogTemplate{
        440,
        418,
        {
            {-1, ControlKind::Static, "Save Config File", 3, 9, 52, 8},
            // The path box gives up the width of "Load..." beside "Search".
            {W::ConfigPath, ControlKind::Edit, "", 61, 7, 98, 12},
            {W::Search, ControlKind::PushButton, "Search", 161, 7, 57, 12},
            {W::Load, ControlKind::PushButton, "Load...", 220, 7, 40, 12},
            {W::ModuleMode, ControlKind::ComboList, "", 265, 7, 166, 106, style::None, 0, moduleModeComboEntries(),
             "Module Mode"},
            {W::LabelTabs, ControlKind::TabControl, "", 3, 25, 431, 348, style::None, 0, {}, "Label Settings"},
            {W::TaskbarTabs, ControlKind::TabControl, "", 3, 25, 431, 348, style::Hidden, 0, {}, "Taskbar Settings"},
            {W::SaveAndClose, ControlKind::PushButton, "Save And Close", 14, 379, 73, 14},
            {W::SaveAndAddMore, ControlKind::PushButton, "Save And Add More", 100, 379, 73, 14},
            {W::Cancel, ControlKind::PushButton, "Cancel", 185, 379, 73, 14},
            {W::SaveLabel, ControlKind::CheckBox, "Show/Save Label", 266, 376, 73, 10},
            {W::SaveTaskbar, ControlKind::CheckBox, "Show/Save Taskbar", 266, 388, 82, 10},
            {W::ShowSettings, ControlKind::PushButton, "Show Settings", 349, 379, 73, 14},
            // A second row: taking a save back under the save buttons, the lines view under the
            // preview.
            {W::UndoLastSave, ControlKind::PushButton, "Undo Save", 100, 397, 73, 14},
            {W::ShowLines, ControlKind::PushButton, "Lines View...", 349, 397, 73, 14},
        },
    };
    return dialogTemplate;
}

const DialogTemplate& showSettingsTemplate() {
    // ShowSettingsDialog binds its text to 1120 and connects button 1, so both ids must stay. The
    // box ends at 3 + 286 = 289, above the button at 296.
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

const DialogTemplate& aboutTemplate() {
    static const DialogTemplate dialogTemplate{
        241,
        161,
        {
            {-1, ControlKind::Static, "Corvid ConfigTool Version 1.0", 10, 10, 221, 8},
            {-1, ControlKind::Static,
             "This Tool is created for Corvid 3.x (Mural-1.1)\nIt is Possible that there will be settings missing "
             "in further Corvid versions.",
             10, 26, 221, 26},
            {-1, ControlKind::Static,
             "Important Information:\nThis tool is not able to do all the stuff for you, so you have to read also "
             "the Quill document for understanding the Settings and use the right.\n ",
             10, 58, 221, 44},
            {-1, ControlKind::Static, "* To use these Settings right, please read the FAQ ", 10, 108, 221, 18},
            {1, ControlKind::PushButton, "OK", 95, 135, 50, 14},
        },
    };
    return dialogTemplate;
}

} // namespace corvid
