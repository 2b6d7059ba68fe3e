#pragma once

#include <QString>
#include <span>
#include <string>
#include <vector>

#include "SectionRows.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogTemplate.h"
#include "widgets/Pickers.h"

namespace corvid {

// A page is a table of rows, one per control: its control number, kind, caption, place in dialog
// units, styles, the record field it shows or the chooser it opens, and the value rule of that
// field, taken from the section's rules in the core. The page's template, its bindings, its
// chooser wiring and its lists of controls that go in and out of use together are all made from
// the table; the page itself holds only its handlers.

// The kinds of row, each tied to its field in its own way.
enum class RowKind {
    Edit,         // one-line edit box <-> text field
    MultiLine,    // multi-line edit box <-> text field with CR LF line ends
    DropDown,     // drop-down list <-> text field (the entry's text)
    DropEdit,     // drop-down box with an edit part <-> text field
    CheckBox,     // check box <-> flag field
    Radio,        // radio button; the first of a group <-> the index of the marked one
    PushButton,   // push button run by a handler of the page
    ImageChooser, // push button: image file chooser for a text field, storing the file name
    FileChooser,  // push button: file chooser for a text field, with the row's filter and store
    ColorChooser, // push button: colour chooser for a text field
    FontChooser,  // push button: font chooser for the record's font fields
    Frame,        // a frame with a caption around other rows
    Text,         // a static text standing on its own (a note on the page, not a control's caption)
};

// The template's kind of control for a kind of row.
ControlKind controlKind(RowKind kind);

// Whether a row of this kind carries its caption itself (buttons, boxes to tick, frames, texts);
// edit boxes and lists have theirs beside them, as a static text.
bool ownCaption(RowKind kind);

// A place in dialog units; a width of 0 sizes a static text to its caption.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

// The field of a record that a row is tied to: a text, a flag, or the font fields a font chooser
// fills.
template <typename Record> struct RowField {
    constexpr RowField() = default;
    constexpr RowField(std::string Record::*field) : text(field) {}
    constexpr RowField(int Record::*field) : flag(field) {}
    constexpr RowField(FontFields (*fields)(Record&)) : font(fields) {}

    std::string Record::*text = nullptr;
    int Record::*flag = nullptr;
    FontFields (*font)(Record&) = nullptr;
};

// Whether the field given fits the kind of row; a row that does not is a fault of its page.
template <typename Record> bool fieldFits(RowKind kind, const RowField<Record>& field) {
    switch (kind) {
    case RowKind::Edit:
    case RowKind::MultiLine:
    case RowKind::DropDown:
    case RowKind::DropEdit:
    case RowKind::ImageChooser:
    case RowKind::FileChooser:
    case RowKind::ColorChooser:
        return field.text != nullptr;
    case RowKind::CheckBox:
        return field.flag != nullptr;
    case RowKind::Radio:
        return true; // the first of a group holds the field, the others none
    case RowKind::FontChooser:
        return field.font != nullptr;
    case RowKind::PushButton:
    case RowKind::Frame:
    case RowKind::Text:
        return field.text == nullptr && field.flag == nullptr && field.font == nullptr;
    }
    return false;
}

// Binds the control `id` of kind `kind` to its field of `record`; buttons, frames and texts hold
// none.
template <typename Record>
void exchangeField(DataExchange& dx, int id, RowKind kind, const RowField<Record>& field, Record& record) {
    switch (kind) {
    case RowKind::Edit:
        dx.text(id, record.*field.text);
        return;
    case RowKind::MultiLine:
        dx.multiLine(id, record.*field.text);
        return;
    case RowKind::DropDown:
    case RowKind::DropEdit:
        dx.choice(id, record.*field.text);
        return;
    case RowKind::CheckBox:
        dx.flag(id, record.*field.flag);
        return;
    case RowKind::Radio:
        if (field.flag != nullptr) dx.radio(id, record.*field.flag);
        return;
    default:
        return;
    }
}

// What a chooser row opens: the filter and what it keeps of a chosen file.
struct ChooserFiles {
    const char* filter = nullptr;
    FileStore store = FileStore::FileName;
};

// The page's own lists of controls that go in and out of use together: a row names the lists it
// is in as bits of its page's choosing.
using RowSets = unsigned;

// One row of a page's table. Rows are made with the functions below and completed with the
// member functions, so that a row reads like a line of the page's table.
template <typename Record> struct PageRow {
    int id = -1;
    RowKind kind = RowKind::Text;
    const char* caption = nullptr; // its own caption, or the static text beside a box (nullptr: none)
    Place place;
    Place captionPlace; // a box's caption: where its static text stands
    unsigned styles = style::None;
    RowField<Record> field;
    ChooserFiles files;
    std::vector<const char*> items; // a list's entries not ruled by the core (a list of commands)
    RowSets sets = 0;
    const char* note = nullptr;     // what the field does beyond its key, in the module's words
    const char* helpName = nullptr; // the caption help names a box by when it has none of its own

    // Its caption stands as a static text at `at`.
    PageRow captionAt(Place at) const {
        PageRow row = *this;
        row.captionPlace = at;
        return row;
    }
    PageRow with(unsigned more) const {
        PageRow row = *this;
        row.styles |= more;
        return row;
    }
    PageRow in(RowSets more) const {
        PageRow row = *this;
        row.sets |= more;
        return row;
    }
    PageRow noted(const char* text) const {
        PageRow row = *this;
        row.note = text;
        return row;
    }
    PageRow entries(std::vector<const char*> list) const {
        PageRow row = *this;
        row.items = std::move(list);
        return row;
    }
    // A box without a caption of its own, named in help by `name` (the chooser beside it).
    PageRow named(const char* name) const {
        PageRow row = *this;
        row.helpName = name;
        return row;
    }
};

template <typename Record>
PageRow<Record> makePageRow(int id, RowKind kind, const char* caption, Place place, RowField<Record> field) {
    PageRow<Record> row;
    row.id = id;
    row.kind = kind;
    row.caption = caption;
    row.place = place;
    row.field = field;
    return row;
}

// The row makers, one per kind, with the record type given once by the page's table.
template <typename Record> struct Rows {
    using Row = PageRow<Record>;
    static Row edit(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::Edit, caption, at, field);
    }
    static Row multiLine(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::MultiLine, caption, at, field);
    }
    static Row dropDown(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::DropDown, caption, at, field);
    }
    static Row dropEdit(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::DropEdit, caption, at, field);
    }
    static Row checkBox(int id, const char* caption, Place at, int Record::*field) {
        return makePageRow<Record>(id, RowKind::CheckBox, caption, at, field);
    }
    // A radio button; the first of a group carries the group's field.
    static Row radio(int id, const char* caption, Place at, int Record::*field = nullptr) {
        return makePageRow<Record>(id, RowKind::Radio, caption, at, field);
    }
    static Row button(int id, const char* caption, Place at) {
        return makePageRow<Record>(id, RowKind::PushButton, caption, at, {});
    }
    static Row imageChooser(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::ImageChooser, caption, at, field);
    }
    static Row fileChooser(int id, const char* caption, Place at, std::string Record::*field, const char* filter,
                           FileStore store) {
        Row row = makePageRow<Record>(id, RowKind::FileChooser, caption, at, field);
        row.files = {filter, store};
        return row;
    }
    static Row colorChooser(int id, const char* caption, Place at, std::string Record::*field) {
        return makePageRow<Record>(id, RowKind::ColorChooser, caption, at, field);
    }
    static Row fontChooser(int id, const char* caption, Place at, FontFields (*fields)(Record&)) {
        return makePageRow<Record>(id, RowKind::FontChooser, caption, at, fields);
    }
    static Row frame(const char* caption, Place at) { return makePageRow<Record>(-1, RowKind::Frame, caption, at, {}); }
    static Row text(const char* caption, Place at) { return makePageRow<Record>(-1, RowKind::Text, caption, at, {}); }
};

// A page's whole table: its size, its frame, the rules of its record's fields (from the core) and
// its rows in tab order.
template <typename Record> struct RowTable {
    int width = 422;
    int height = 319;
    bool thinBorder = false;
    std::span<const FieldRule<Record>> rules;
    std::vector<PageRow<Record>> rows;

    // The value rule of a row's field.
    ValueRule ruleOf(const PageRow<Record>& row) const { return corvid::ruleOf<Record>(rules, row.field.text); }
};

// The template row of a control with the value rule of its field: digits only, capitals, the most
// characters and a list's entries come from the rule.
ControlSpec ruledControl(int id, ControlKind kind, const char* text, Place at, unsigned styles, const ValueRule& rule,
                         const std::vector<const char*>& items, const char* accessibleName);

// The name help and screen readers give a box of the table: its caption beside it, else the name
// given for it, else the caption of the chooser that fills its field.
template <typename Record> const char* boxName(const RowTable<Record>& table, const PageRow<Record>& row) {
    if (row.caption != nullptr) return row.caption;
    if (row.helpName != nullptr) return row.helpName;
    for (const PageRow<Record>& other : table.rows)
        if (ownCaption(other.kind) && other.field.text != nullptr && other.field.text == row.field.text)
            return other.caption;
    return nullptr;
}

// The page's template: the frames and free texts, then the captions beside the boxes, then the
// controls in tab order; everything that takes no focus lies below every control.
template <typename Record> DialogTemplate pageTemplate(const RowTable<Record>& table) {
    DialogTemplate made{table.width, table.height, {}, table.thinBorder};
    for (const PageRow<Record>& row : table.rows)
        if (row.kind == RowKind::Frame || row.kind == RowKind::Text)
            made.controls.push_back(
                {-1, controlKind(row.kind), row.caption, row.place.x, row.place.y, row.place.width, row.place.height});
    for (const PageRow<Record>& row : table.rows)
        if (row.id >= 0 && !ownCaption(row.kind) && row.caption != nullptr)
            made.controls.push_back({-1, ControlKind::Static, row.caption, row.captionPlace.x, row.captionPlace.y,
                                     row.captionPlace.width, row.captionPlace.height});
    for (const PageRow<Record>& row : table.rows) {
        if (row.id < 0) continue;
        const bool own = ownCaption(row.kind);
        // A box is named by its caption, not by whichever text the eye might pair it with; a
        // button or box to tick without a caption on screen by the name its row gives it.
        const char* name = own ? row.helpName : boxName(table, row);
        made.controls.push_back(ruledControl(row.id, controlKind(row.kind), own && row.caption ? row.caption : "",
                                             row.place, row.styles, table.ruleOf(row), row.items, name));
    }
    return made;
}

// The controls of the rows in every one of `sets`.
template <typename Record> std::vector<int> rowsIn(const RowTable<Record>& table, RowSets sets) {
    std::vector<int> ids;
    for (const PageRow<Record>& row : table.rows)
        if (row.id >= 0 && (row.sets & sets) == sets) ids.push_back(row.id);
    return ids;
}

// Binds every row's control to its field, in tab order.
template <typename Record> void exchangeRows(DataExchange& dx, const RowTable<Record>& table, Record& record) {
    for (const PageRow<Record>& row : table.rows)
        exchangeField(dx, row.id, row.kind, row.field, record);
}

// The note a help text shows for a field, kept on its control.
void attachNote(QWidget* control, const char* note);
QString attachedNote(const QWidget* control);

} // namespace corvid
