/*
 * Shows four fixed lists of reference lines in four multi-line edit boxes. The lines are constant
 * arrays; when the page opens, each array is joined into a text member, and the exchange function
 * carries the members to the boxes and back. Because every exchange covers all four boxes at once,
 * the order of reading, assigning and writing in onOpen matters. The control numbers in the
 * template and in the exchange function have to agree.
 */
#include "reference/LabelReferencePage.h"

#include <string_view>

#include "reference/ReferenceText.h"

namespace corvid {

namespace {

// Shared by the four list boxes. The scroll styles matter because many lists and lines are larger
// than their box.
constexpr unsigned kListBox = style::Multiline | style::HScroll | style::VScroll;

// Ties a caption to its box by position alone: each stands 9 units above the box it names, such as
// "Bang Commands" at y 4 over box 1142 at y 13, or "Shortcut Flags" at 218, 103 over box 1144 at
// 218, 112. Moving a box therefore means moving its caption too. The captions carry the number -1,
// as nothing looks them up.
const DialogTemplate& pageTemplate() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the page's constructor and for later pages.
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            {1142, ControlKind::Edit, "", 9, 13, 406, 86, kListBox},
            {1143, ControlKind::Edit, "", 9, 112, 197, 86, kListBox},
            {1144, ControlKind::Edit, "", 218, 112, 197, 86, kListBox},
            {1162, ControlKind::Edit, "", 9, 211, 406, 104, kListBox},
            {-1, ControlKind::Static, "Text Escape Sequences", 9, 202, 79, 8},
            {-1, ControlKind::Static, "!ParseEvars Commands", 9, 103, 76, 8},
            {-1, ControlKind::Static, "Bang Commands", 9, 4, 54, 8},
            {-1, ControlKind::Static, "Shortcut Flags", 218, 103, 46, 8},
        },
    };
    return dialogTemplate;
}

// Each element becomes one line of the box, in this order. The array has no written length:
// referenceText deduces it, so a line can be added or removed here without changing anything else.
// An empty string gives a blank line, used here to set the sections apart. The brackets, bars and
// quotes are shown as they stand, and no code here interprets them.
constexpr std::string_view kBangCommandLines[] = {
    "!SetEvar",
    "!labelrefresh (label-name)",
    "!LabelRefresh (label-name) labelsetting newvalue",
    "!LabelRefresh (label-group) labelgroupsetting newvalue",
    "!LabelRefresh (label-group) '*'setting newvalue",
    "!LabelAlwaysOnTop (label-name)]",
    "!LabelClipboardCopy (label-name) [(text)]",
    "!LabelClipboardPaste (label-name) [(text)]",
    "!LabelCreate (label-name)",
    "!LabelDestroy (label-name)",
    "!LabelResizeBy (label-name) (cx) (cy)",
    "!LabelHide (label-name)",
    "!LabelInfoExport (label-name) (mzscript var/%#evar%#)",
    "!LabelInfoExport (mzscript var/%#evar%#) (text escape sequence)",
    "!LabelMove (label-name) (x-coordinate) (y-coordinate) [(steps) (time)]",
    "!LabelMoveBy (label-name) (x) (y)",
    "!LabelNext (label-name)",
    "!LabelPinToDesktop (label-name)",
    "!LabelPrevious (label-name)",
    "!LabelReposition (label-name) (x-coordinate) (y-coordinate) (width) (height) [(steps) (time)]",
    "!LabelRepositionBy (label-name) (x-coordinate) (y-coordinate) (width) (height)",
    "!LabelResize (label-name) (width) (height) [(steps) (time)]]",
    "!LabelScroll (label-name) ((number), \"on\", \"off\", \"toggle\" or \"freeze\") (ScrollMode 1-4)",
    "!LabelSetAlpha (label-name) (number)",
    "!LabelSetAnimation (label) (\"on\"|\"off\") [(loops)]",
    "!LabelSetFontColor (label-name) (color)",
    "!LabelSetFontShadowColor (label-name) (color)",
    "!LabelSetText (label-name) [(text)]",
    "!LabelShow (label-name)",
    "!LabelShowHide (label-name) (seconds)",
    "!LabelToggle (label-name)",
    "!LabelToggleAlwaysOnTop (label-name)",
    "!LabelToggleGhosted (label-name)",
    "!LabelUpdate (label-name)",
    "",
    "-----------------Quill Desktop Emulation-----------------",
    "!LabelDesktopCreate replace \".desktop\"",
    "!LabelDesktopCreate update \".desktop\"",
    "!LabelDesktopCreate \"append\"|\"replace\"|\"update\" \"(Quoted Path to Folder)\"",
    "!LabelDesktopSave",
    "!labeldestroy quilldesktop",
    "!labelshow quilldesktop",
    "!labelhide quilldesktop",
    "!labeltoggle quilldesktop",
    "!labelshowhide quilldesktop (number)",
    "!labelsetfontcolor quilldesktop (color)",
    "!labelsetfontshadowcolor quilldesktop [(color)]",
    "!labelsetalpha quilldesktop (number)",
    "!labeltoggleghosted quilldesktop",
    "!labelupdate quilldesktop",
    "",
    "-----------------Mural Bangs-----------------",
    "!MuralCreate replace \".desktop\"",
    "!MuralCreate update \".desktop\"",
    "!MuralCreate \"append\"|\"replace\"|\"update\" \"(Quoted Path to Folder)\"",
    "!Muraldestroy",
    "!Muralshow",
    "!Muralhide",
    "!Muraltoggle",
    "!Muralsetfontcolor (color)",
    "!Muralsetfontshadowcolor [(color)]",
    "!Muralsetalpha (number)",
};

// The part in parentheses is shown literally as a placeholder for the reader to replace. Four
// elements give four lines plus the empty one after the last CR LF.
constexpr std::string_view kParseEvarsLines[] = {
    "$(label-name)CurrentX$",
    "$(label-name)CurrentY$",
    "$(label-name)CurrentWidth$",
    "$(label-name)CurrentHeight$",
};

// Several elements share a source line here, but each still gets a line of its own in the box. The
// letters and their order match the note on "Use Shortcut2 Emulation" in the Shortcuts page, which
// sends the reader to this list, so a change to one calls for a change to the other.
constexpr std::string_view kShortcutFlagLines[] = {
    "H = Start Hidden", "T = Always On Top", "O = Opaque, keeps Magic Pink as color",
    "A = Alpha Mapped", "M = Moveable",      "S = Save Position (Needs ShortcutConfigFile [Path])",
};

// The longest list, in sections parted by two empty strings, which show as two blank lines.
// Leading spaces are part of the text and indent the examples. The memAvailable examples describe
// one amount in steps of 1024: 25165824 bytes / 1024 = 24576 KB, / 1024 = 24 MB, / 1024 = about
// 0.02 GB. Changing one of these four values means working out the others again.
constexpr std::string_view kTextEscapeLines[] = {
    "----------Valid data sources and parameters----------",
    "activeTask('Default Value')",
    "battery",
    "clipboardtext",
    "computerName",
    "cpu",
    "cpuinfo",
    "cpuspeed",
    "date('format')",
    "dateCreated('file', 'format')",
    "dateLastModified('file', 'format')",
    "diskAvailable('drive', units)",
    "diskInUse('drive', units)",
    "diskTotal('drive', units)",
    "firstLine('file')",
    "hostName",
    "ip",
    "iTime",
    "kblayout",
    "lastLine('file')",
    "line('file', number)",
    "lineCount('file')",
    "mbmCPUUsage",
    "mbmFanSpeed",
    "mbmTemperature",
    "mbmVoltage",
    "memAvailable(units)",
    "memInUse(units)",
    "memTotal(units)",
    "mousepos",
    "netIn(units)",
    "netOut(units)",
    "os",
    "powerSource('AC', 'Battery')",
    "randomLine('file')",
    "skblayout",
    "size('file', units)",
    "swapAvailable(units)",
    "swapInUse(units)",
    "swapTotal(units)",
    "tasks('separator')",
    "time('format')",
    "uptime('format')",
    "userName",
    "volume('channel')",
    "winampSong('Default Value')",
    "winampTime(' ')",
    "winampRemainTime(' ')",
    "winampTotalTime(' ')",
    "winampbitrate",
    "winampsamplerate",
    "winampStatus('Default Value')",
    "windowTitle('class')",
    "",
    "",
    "----------Valid modifier functions and parameters----------",
    "after(x, delim)",
    "afterLast(x, delim)",
    "before(x, delim)",
    "beforeLast(x, delim)",
    "between(x, delim1, delim2)",
    "capitalize(x)",
    "hideIfEmpty(x)",
    "lowerCase(x)",
    "trim(x)",
    "upperCase(x)",
    "verticaldown(x)",
    "verticalup(x)",
    "",
    "",
    "----------Valid formats for [date], [time], and [uptime]----------",
    "m = month (1-12)",
    "mm = month with leading zero (01-12)",
    "mmm = abbreviated month name (Jan, Feb, etc)",
    "mmmm = full month name (January, February, etc)",
    "d = day (1-31)",
    "dd = day with leading zero (01-31)",
    "ddd = abbreviated weekday name (Sun, Mon, etc)",
    "dddd = full weekday name (Sunday, Monday, etc)",
    "y = day of the year",
    "yy = 2-digit year",
    "yyyy = 4-digit year",
    "h = hour (1-12)",
    "hh = hour with leading zero (01-12)",
    "i = hour (0-23)",
    "ii = hour with leading zero (00-23)",
    "n = minute (0-59)",
    "nn = minute with leading zero (00-59)",
    "s = second (0-59)",
    "ss =second with leading zero (00-59)",
    "am/pm = am/pm indicator",
    "",
    "",
    "----------Valid units for data sources that return a size in bytes----------",
    "  Data sources KB, MB, GB, and % (percent)",
    "  Examples:",
    "  [memAvailable(bytes)] --> 25165824",
    "  [memAvailable(KB)] --> 24576",
    "  [memAvailable(MB)] --> 24",
    "  [memAvailable(GB)] --> 0.02",
    "  [memAvailable(%)] --> 38",
    "",
    "",
    "----------Conditional Text Escape Sequences----------",
    "connected ",
    "empty(x)",
    "fileExists('file')",
    "mbmLoaded",
    "notEmpty(x)",
    "winampPlaying",
    "winampPaused",
    "winampStopped",
    "winampRepeat",
    "winampShuffle",
    "  Example:",
    "  LabelText \"[if(winampPlaying)]Playing: [winampSong][else][date][endIf]\"",
    "",
    "",
    "----------HTML Text Escape Sequences----------",
    "<b> </b>",
    "<strong> </strong>",
    "<u> </u>",
    "<a href=''> </a>",
    "<i> </i>",
    "<em> </em>",
    "<br>",
    "<p> <p align=''> </p>",
    "<center> </center>",
    "<font size='' face='' color=''> </font>",
    "&quot; is converted to: \"",
    "&lt; is converted to: <",
    "&gt; is converted to: >",
    "&amp; is converted to: &",
};

} // namespace

// Only the layout is passed on; the four text members stay empty until onOpen fills them.
LabelReferencePage::LabelReferencePage(QWidget* parent) : SettingsPage(pageTemplate(), parent) {}

// Fills the members and boxes in four rounds of read, assign and write. Since each text is
// assigned and not appended, opening the page again yields the same lists without duplicates, and
// replaces whatever was typed into the boxes.
void LabelReferencePage::onOpen() {
    // Brings the boxes in line with the members first, so the read that follows returns what the
    // members already hold.
    updateControls();

    // Each box is filled on its own: the boxes are read, one text is put in, all are written back.
    updateRecord();
    // The assignment has to stand between the read and the write: before the read it would be
    // overwritten by the box's old content, and without the write the next round's read would
    // discard it.
    bangCommandsText_ = referenceText(kBangCommandLines);
    updateControls();

    // Reads back the bang commands just written, together with the other three boxes.
    updateRecord();
    parseEvarsText_ = referenceText(kParseEvarsLines);
    updateControls();

    updateRecord();
    shortcutFlagsText_ = referenceText(kShortcutFlagLines);
    updateControls();

    updateRecord();
    textEscapesText_ = referenceText(kTextEscapeLines);
    // After this last write all four members and their boxes hold the same lists.
    updateControls();
}

// One function serves both directions: updateRecord and updateControls both rely on these pairs of
// control number and member. A number identifies a control only within its page; 1142 is the bang
// command box here but the "Pressed Sound" button on the Shortcuts page.
void LabelReferencePage::exchange(DataExchange& dx) {
    dx.multiLine(1142, bangCommandsText_);
    dx.multiLine(1143, parseEvarsText_);
    dx.multiLine(1144, shortcutFlagsText_);
    dx.multiLine(1162, textEscapesText_);
}

} // namespace corvid
