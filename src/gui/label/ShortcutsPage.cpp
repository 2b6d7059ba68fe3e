/*
 * Lays out the shortcut inputs as one table of rows tied to fields of the settings record, and
 * turns those inputs into lines of a list. The switch row decides whether the others can be used:
 * every other row belongs to one row set, which is enabled or disabled as a whole. Pressing the
 * add button reads this page and the main page, builds a line from the two and appends it to the
 * list. The handlers work on the record, so each of them first brings it up to date with the
 * controls.
 */
#include "label/ShortcutsPage.h"

#include <QPlainTextEdit>

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum ShortcutsPage::Control;
using S = ShortcutSettings;
using R = Rows<S>;
using namespace style;

// Everything "Use Shortcut2 Emulation" puts in and out of use.
constexpr RowSets kEmulation = 1;

// A row per control in tab order; everything but the switch and the list starts inactive, as
// "Use Shortcut2 Emulation" starts clear. A box without a caption is named by its chooser.
const RowTable<S> kTable{
    422,
    319,
    false,
    {},
    {
        R::checkBox(UseShortcut2, "Use Shortcut2 Emulation", {8, 8, 94, 10}, &S::useShortcut2)
            .noted("Turns on the Shortcut2 emulation; its shortcut flags (H, T, O, A, M, S) are listed under Misc "
                   "Settings."),
        R::edit(1073, "Shortcut2 Caption", {8, 32, 104, 14}, &S::caption)
            .captionAt({117, 35, 58, 8})
            .with(Disabled)
            .in(kEmulation),
        R::edit(1003, "X Position", {7, 50, 104, 14}, &S::xPosition)
            .captionAt({117, 53, 32, 8})
            .with(Centered | Disabled)
            .in(kEmulation),
        R::checkBox(1075, "X Relative To Pre-Shortcut", {155, 52, 101, 10}, &S::xRelative)
            .with(Disabled)
            .in(kEmulation),
        R::edit(1004, "Y Position", {8, 69, 104, 14}, &S::yPosition)
            .captionAt({117, 72, 32, 8})
            .with(Centered | Disabled)
            .in(kEmulation),
        R::checkBox(1076, "Y Relative To Pre-Shortcut", {155, 71, 101, 10}, &S::yRelative)
            .with(Disabled)
            .in(kEmulation),
        R::edit(1005, nullptr, {8, 92, 104, 14}, &S::normalImage).with(Disabled).in(kEmulation),
        R::imageChooser(1069, "Normal Image", {115, 92, 61, 14}, &S::normalImage).with(Disabled).in(kEmulation),
        R::edit(1006, nullptr, {8, 111, 104, 14}, &S::hoverImage).with(Disabled).in(kEmulation),
        R::imageChooser(1008, "Hover Image", {115, 111, 61, 14}, &S::hoverImage).with(Disabled).in(kEmulation),
        R::edit(1007, nullptr, {8, 130, 104, 14}, &S::pressedImage).with(Disabled).in(kEmulation),
        R::imageChooser(1009, "Pressed Image", {115, 130, 61, 14}, &S::pressedImage).with(Disabled).in(kEmulation),
        R::edit(1013, "Leftclick Action(s)", {197, 92, 129, 14}, &S::leftClickAction)
            .captionAt({330, 95, 57, 8})
            .with(Disabled)
            .in(kEmulation),
        R::edit(1014, "Rightclick Action(s)", {197, 111, 129, 14}, &S::rightClickAction)
            .captionAt({330, 114, 62, 8})
            .with(Disabled)
            .in(kEmulation),
        R::edit(1015, "Middleclick Action(s)", {197, 130, 129, 14}, &S::middleClickAction)
            .captionAt({330, 133, 66, 8})
            .with(Disabled)
            .in(kEmulation),
        R::edit(1070, "Shortcut Group", {276, 32, 40, 14}, &S::group)
            .captionAt({321, 35, 49, 8})
            .with(Centered | Disabled)
            .in(kEmulation),
        R::edit(1071, "Shortcut Flags*", {276, 49, 40, 14}, &S::flags)
            .captionAt({321, 52, 49, 8})
            .with(Centered | Disabled)
            .in(kEmulation),
        R::button(AddShortcutToUseButton, "Add Shortcut To Use", {9, 170, 404, 14}).with(Disabled).in(kEmulation),
        R::checkBox(1118, "Hook Shortcut Into This Label", {276, 71, 111, 10}, &S::hookIntoLabel)
            .with(Disabled)
            .in(kEmulation),
        R::multiLine(ShortcutList, "Already Added Shortcuts", {10, 209, 400, 104}, &S::shortcutList)
            .captionAt({18, 193, 79, 8})
            .with(Multiline | HScroll | VScroll | WantReturn)
            .in(kEmulation),
        R::edit(1139, nullptr, {8, 152, 104, 14}, &S::hoverSound).with(Disabled).in(kEmulation),
        R::edit(1140, nullptr, {198, 152, 104, 14}, &S::pressedSound).with(Disabled).in(kEmulation),
        R::fileChooser(1141, "Hover Sound", {115, 152, 61, 14}, &S::hoverSound, kSoundFilter, FileStore::FileName)
            .with(Disabled)
            .in(kEmulation),
        R::fileChooser(1142, "Pressed Sound", {305, 152, 61, 14}, &S::pressedSound, kSoundFilter, FileStore::FileName)
            .with(Disabled)
            .in(kEmulation),
        R::fileChooser(1147, "Config File (only if flag \"S\" is set)", {276, 11, 130, 14}, &S::shortcutConfigFile,
                       kConfigFilter, FileStore::FullPath)
            .with(Disabled)
            .in(kEmulation),
        R::edit(1149, nullptr, {155, 11, 119, 14}, &S::shortcutConfigFile)
            .with(Disabled)
            .in(kEmulation)
            .noted("The file the shortcut positions are saved in; the shortcut flag S (Save Position) needs it."),
    },
};

} // namespace

// The table describes the controls and their fields; only the switch and the add button need
// handlers of this page's own.
ShortcutsPage::ShortcutsPage(QWidget* parent) : RowPage(kTable, parent) {
    onClick(UseShortcut2, &ShortcutsPage::onUseShortcut2);
    onClick(AddShortcutToUseButton, &ShortcutsPage::onAddShortcut);
}

// Combines two sources: the inputs of this page, through its record, and the label name, which
// belongs to the main page. The list itself is not changed here; onAddShortcut does that with the
// result.
std::string ShortcutsPage::buildShortcutLine() {
    // The line is built from the record, so without this read it would miss whatever was typed
    // since the last one.
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    // Without a main page set, the name stays the one that a default LabelMainSettings holds, so a
    // line can still be built.
    if (mainPage_) {
        // The main page's record can lag behind its controls in the same way, so it must be
        // refreshed before its label name is copied.
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // hides the free function of the same name that formats the line.
    return corvid::buildShortcutLine(settings_, labelName);
}

void ShortcutsPage::onAddShortcut() {
    // This comes before the append for a second reason: it updates the whole record, shortcutList
    // included, so lines edited by hand in the box are in the field before the new line is added
    // to it.
    const std::string line = buildShortcutLine();
    appendListLine(ShortcutList, settings_.shortcutList, line);
}

// Runs on each click of the switch and also from refreshEnabling. The click changes only the box,
// so the flag has to be read into the record before it is tested.
void ShortcutsPage::onUseShortcut2() {
    updateRecord();
    // Only the value 1 counts as on. The set also holds the list, which the table starts without
    // the Disabled style, so the list follows the switch from the first call on.
    enableRows(kEmulation, settings_.useShortcut2 == 1);
}

// The start states in the table fit a record whose switch has its default value, so only a
// different value needs the handler. The controls must already show the record at this point: the
// handler begins by reading them back, and a box not yet updated would overwrite the flag.
void ShortcutsPage::refreshEnabling() {
    if (settings_.useShortcut2 != ShortcutSettings{}.useShortcut2) onUseShortcut2();
}

} // namespace corvid
