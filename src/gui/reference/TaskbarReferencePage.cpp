/*
 * Shows one fixed list of commands in a single multi-line box. The list is put together when the
 * page opens, stored in the text member and carried to the box by the exchange function, whose
 * control number must match the template's.
 */
#include "reference/TaskbarReferencePage.h"

#include <string>
#include <string_view>

namespace corvid {

namespace {

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            {1307,
             ControlKind::Edit,
             "",
             3,
             2,
             414,
             159,
             style::Multiline | style::HScroll | style::VScroll | style::WantReturn,
             0,
             {},
             "Strand Bang Commands"},
        },
        true,
    };
    return dialogTemplate;
}

// The module word that stands between "!" and the command name.
constexpr std::string_view kModuleWord = "Strand";

// Joins "!", the module word and the name, so "Move" gives "!StrandMove".
std::string command(std::string_view name) {
    std::string line = "!";
    line += kModuleWord;
    line += name;
    return line;
}

std::string commandsList() {
    // Nothing sorts these, so a new command has to be inserted at its alphabetical place. Entries
    // written out in full do not follow a change of kModuleWord.
    const std::string lines[] = {
        "!StrandAlwaysOnTop",       command("Create"),       command("Destroy"), "!StrandHide",
        "!StrandLSBoxHook",         command("Move"),         command("MoveBy"),  "!StrandPinToDesktop",
        command("Reposition"),      command("RepositionBy"), command("Resize"),  command("ResizeBy"),
        command("SetAlpha"),        "!StrandShow",           command("Switch"),  "!StrandToggle",
        "!StrandToggleAlwaysOnTop",
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

TaskbarReferencePage::TaskbarReferencePage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {}

void TaskbarReferencePage::onOpen() {
    updateControls();

    updateRecord();
    // Assigned after the read, which would otherwise replace it with the box's content.
    commandsText_ = commandsList();
    updateControls();
}

void TaskbarReferencePage::exchange(DataExchange& dx) {
    dx.multiLine(1307, commandsText_);
}

} // namespace corvid
