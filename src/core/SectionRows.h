#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "SettingsLine.h"

namespace corvid {

// The value part of a line after its prefix and key.
enum class LineForm : unsigned char {
    Flag,         // the key alone, written while the flag is 1
    Quoted,       // one value between double quotes
    Bare,         // one value as it stands
    Bracketed,    // one value between square brackets
    Switch,       // a fixed word for each state of a flag; a state whose word is empty writes no line
    BareValues,   // two or three values, each followed by one blank but the last
    QuotedValues, // two or three values, each between double quotes, separated by one blank
};

// When a line with values is left out; a line of several values is left out at its defaults while
// every value holds its default.
enum class LeftOut : unsigned char {
    AtDefault, // while the field holds the value of a fresh record
    Never,     // it is always written (while its gate is open)
    AtValue,   // while the field holds the row's own value, which is not the default
};

// The switches outside a section's own record that decide some of its lines: the label's "Ghosted
// Image" flag, whether the label is hooked into a box, and whether the mode writes the label
// module's own desktop lines. The taskbar sections depend on none of them.
struct OuterSwitches {
    int ghosted = 0;
    int hookIntoBox = 0;
    bool desktopActions = false;
};

// The record as a fresh page holds it: the defaults the lines are compared with.
template <typename Record> const Record& defaultRecord() {
    static const Record record{};
    return record;
}

// One line of a section: its key literal (with its trailing blank where it has one), its form, the
// record field it carries and when it is written. The writer writes the rows in table order; the
// reader finds a line's row by its key and form and puts its value back into the same field.
// A line in a shape of its own (the drop action, the hover-link markup) writes and reads through its
// own pair of functions, named side by side in its row.
template <typename Record> struct SectionRow {
    using Gate = bool (*)(const Record&, const OuterSwitches&);
    using Write = void (*)(SettingsLine&, std::string_view key, const Record&);
    using Read = bool (*)(Record&, std::string_view value);

    std::string_view key;
    LineForm form = LineForm::Bare;
    std::string Record::*text = nullptr; // the field of a line with one value
    int Record::*flag = nullptr;         // the field of a flag or switch line
    LeftOut leftOut = LeftOut::AtDefault;
    std::string_view leftOutAt; // LeftOut::AtValue: the value that writes no line
    std::string_view onWord;    // Switch: the word for 1
    std::string_view offWord;   // Switch: the word for 0
    Gate gate = nullptr;        // the line is written only while this holds
    // A line written only while a flag of the record holds a value; reading the line sets it.
    int Record::*shows = nullptr;
    int showsValue = 0;
    bool showsUnlessOne = false; // written while the flag is anything but 1; read back as `showsValue`
    Write write = nullptr;       // an irregular line: writes it, once the gate is open
    Read read = nullptr;         // an irregular line: reads its value; false when the writer cannot have written it
    std::array<std::string Record::*, 3> more{}; // further text fields of a line of several values

    // Always written while the gate is open, whatever the value.
    constexpr SectionRow always() const {
        SectionRow row = *this;
        row.leftOut = LeftOut::Never;
        return row;
    }
    // Left out at `value` rather than at the default.
    constexpr SectionRow leftOutAtValue(std::string_view value) const {
        SectionRow row = *this;
        row.leftOut = LeftOut::AtValue;
        row.leftOutAt = value;
        return row;
    }
    // Written only while `holds` is true.
    constexpr SectionRow when(Gate holds) const {
        SectionRow row = *this;
        row.gate = holds;
        return row;
    }
    // Written only while `field` is `value`; a line read back sets `field` to `value`.
    constexpr SectionRow whileFlag(int Record::*field, int value) const {
        SectionRow row = *this;
        row.shows = field;
        row.showsValue = value;
        return row;
    }
    // Written only while `field` is anything but 1; a line read back sets `field` to 0.
    constexpr SectionRow unlessFlag(int Record::*field) const {
        SectionRow row = *this;
        row.shows = field;
        row.showsValue = 0;
        row.showsUnlessOne = true;
        return row;
    }
    // The further fields of an irregular line that carries more than one.
    constexpr SectionRow carrying(std::string Record::*a, std::string Record::*b = nullptr,
                                  std::string Record::*c = nullptr) const {
        SectionRow row = *this;
        row.more = {a, b, c};
        return row;
    }

    // Whether the line is written for every record while the gate is open.
    constexpr bool alwaysWritten() const {
        if (form == LineForm::Switch) return !onWord.empty() && !offWord.empty();
        return write == nullptr && text != nullptr && leftOut == LeftOut::Never;
    }
};

// A row of `form` with its key and field; the builders below fill in the rest.
template <typename Record>
constexpr SectionRow<Record> makeRow(std::string_view key, LineForm form, std::string Record::*text,
                                     int Record::*flag) {
    SectionRow<Record> row;
    row.key = key;
    row.form = form;
    row.text = text;
    row.flag = flag;
    return row;
}

template <typename Record> constexpr SectionRow<Record> quotedRow(std::string_view key, std::string Record::*field) {
    return makeRow<Record>(key, LineForm::Quoted, field, nullptr);
}
template <typename Record> constexpr SectionRow<Record> bareRow(std::string_view key, std::string Record::*field) {
    return makeRow<Record>(key, LineForm::Bare, field, nullptr);
}
template <typename Record> constexpr SectionRow<Record> bracketedRow(std::string_view key, std::string Record::*field) {
    return makeRow<Record>(key, LineForm::Bracketed, field, nullptr);
}
template <typename Record> constexpr SectionRow<Record> flagRow(std::string_view key, int Record::*field) {
    return makeRow<Record>(key, LineForm::Flag, nullptr, field);
}
// "key on" while the flag is 1, "key off" while it is 0; an empty word writes no line.
template <typename Record>
constexpr SectionRow<Record> switchRow(std::string_view key, int Record::*field, std::string_view on,
                                       std::string_view off) {
    SectionRow<Record> row = makeRow<Record>(key, LineForm::Switch, nullptr, field);
    row.onWord = on;
    row.offWord = off;
    return row;
}
// A line of two or three values, each after one blank, or each between double quotes.
template <typename Record>
constexpr SectionRow<Record> valuesRow(std::string_view key, LineForm form, std::string Record::*a,
                                       std::string Record::*b, std::string Record::*c) {
    SectionRow<Record> row = makeRow<Record>(key, form, a, nullptr);
    row.more = {b, c, nullptr};
    return row;
}
template <typename Record>
constexpr SectionRow<Record> bareValuesRow(std::string_view key, std::string Record::*a, std::string Record::*b,
                                           std::string Record::*c = nullptr) {
    return valuesRow(key, LineForm::BareValues, a, b, c);
}
template <typename Record>
constexpr SectionRow<Record> quotedValuesRow(std::string_view key, std::string Record::*a, std::string Record::*b,
                                             std::string Record::*c = nullptr) {
    return valuesRow(key, LineForm::QuotedValues, a, b, c);
}
// An irregular line in `form`: `write` writes it and `read` reads its value back; `field` is the
// first field it carries.
template <typename Record>
constexpr SectionRow<Record>
irregularRow(std::string_view key, LineForm form, void (*write)(SettingsLine&, std::string_view, const Record&),
             bool (*read)(Record&, std::string_view), std::string Record::*field = nullptr) {
    SectionRow<Record> row = makeRow<Record>(key, form, field, nullptr);
    row.write = write;
    row.read = read;
    return row;
}

// The fields of a line with several values, in the order they are written.
template <typename Record> std::array<std::string Record::*, 4> valueFields(const SectionRow<Record>& row) {
    return {row.text, row.more[0], row.more[1], row.more[2]};
}

// Cuts `value` at `count` - 1 occurrences of `separator` (`count` is 2 or 3) into parts that joined
// with it give `value` again, earliest cuts first, and stops at the first cut `take` accepts. A
// value written from several fields, any of which may hold the separator itself, can be cut in
// several ways that all write the same line; `take` picks one that the writer would write.
template <typename Take>
bool cutValues(std::string_view value, std::string_view separator, std::size_t count, Take take) {
    std::vector<std::size_t> at;
    for (std::size_t p = value.find(separator); p != std::string_view::npos; p = value.find(separator, p + 1))
        at.push_back(p);
    const std::size_t width = separator.size();
    std::array<std::string_view, 3> parts;
    for (std::size_t a = 0; a < at.size(); ++a) {
        parts[0] = value.substr(0, at[a]);
        if (count == 2) {
            parts[1] = value.substr(at[a] + width);
            if (take(parts)) return true;
            continue;
        }
        for (std::size_t b = a + 1; b < at.size(); ++b) {
            if (at[b] < at[a] + width) continue;
            parts[1] = value.substr(at[a] + width, at[b] - at[a] - width);
            parts[2] = value.substr(at[b] + width);
            if (take(parts)) return true;
        }
    }
    return false;
}

// Writes a line with several values; one left out at its defaults is left out while every value
// holds its default.
template <typename Record> void writeValues(SettingsLine& line, const SectionRow<Record>& row, const Record& record) {
    std::string joined;
    bool allDefault = true;
    bool first = true;
    for (std::string Record::*field : valueFields(row)) {
        if (field == nullptr) continue;
        const std::string& value = record.*field;
        if (value != defaultRecord<Record>().*field) allDefault = false;
        if (!first) joined += ' ';
        joined += row.form == LineForm::QuotedValues ? quotedValue(value) : value;
        first = false;
    }
    if (row.leftOut == LeftOut::AtDefault && allDefault) return;
    line.bare(row.key, joined);
}

// Reads a line with several values back into its fields, by the first cut the writer could have
// written.
template <typename Record> bool readValues(const SectionRow<Record>& row, Record& record, std::string_view value) {
    std::array<std::string Record::*, 3> fields{};
    std::size_t count = 0;
    for (std::string Record::*field : valueFields(row))
        if (field != nullptr && count < fields.size()) fields[count++] = field;
    std::string_view separator = " ";
    if (row.form == LineForm::QuotedValues) {
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
        value = value.substr(1, value.size() - 2);
        separator = "\" \"";
    }
    return cutValues(value, separator, count, [&](const std::array<std::string_view, 3>& parts) {
        if (row.leftOut == LeftOut::AtDefault) {
            bool allDefault = true;
            for (std::size_t i = 0; i < count; ++i)
                if (parts[i] != defaultRecord<Record>().*fields[i]) allDefault = false;
            if (allDefault) return false;
        }
        for (std::size_t i = 0; i < count; ++i)
            record.*fields[i] = std::string(parts[i]);
        return true;
    });
}

// Appends the line of `row` for `record` when it is written.
template <typename Record>
void writeRow(SettingsLine& line, const SectionRow<Record>& row, const Record& record, const OuterSwitches& outer) {
    if (row.gate != nullptr && !row.gate(record, outer)) return;
    if (row.shows != nullptr) {
        const int value = record.*row.shows;
        if (row.showsUnlessOne ? value == 1 : value != row.showsValue) return;
    }
    if (row.write != nullptr) {
        row.write(line, row.key, record);
        return;
    }
    switch (row.form) {
    case LineForm::Flag:
        if (record.*row.flag == 1) line.key(row.key);
        return;
    case LineForm::Switch: {
        // With both words the line is always written, the off word for anything but 1; with one
        // word it is written only while the flag is exactly that word's state.
        const int value = record.*row.flag;
        std::string_view word;
        if (!row.onWord.empty() && !row.offWord.empty())
            word = value == 1 ? row.onWord : row.offWord;
        else if (value == 1)
            word = row.onWord;
        else if (value == 0)
            word = row.offWord;
        if (!word.empty()) line.bare(row.key, word);
        return;
    }
    case LineForm::BareValues:
    case LineForm::QuotedValues:
        writeValues(line, row, record);
        return;
    default:
        break;
    }
    const std::string& value = record.*row.text;
    if (row.leftOut == LeftOut::AtDefault && value == defaultRecord<Record>().*row.text) return;
    if (row.leftOut == LeftOut::AtValue && value == row.leftOutAt) return;
    if (row.form == LineForm::Quoted)
        line.quoted(row.key, value);
    else if (row.form == LineForm::Bracketed)
        line.bracketed(row.key, value);
    else
        line.bare(row.key, value);
}

// Appends the lines of `rows` for `record`, in table order.
template <typename Record>
void writeRows(SettingsLine& line, std::span<const SectionRow<Record>> rows, const Record& record,
               const OuterSwitches& outer = {}) {
    for (const SectionRow<Record>& row : rows)
        writeRow(line, row, record, outer);
}

// Puts `value`, read from a line of `row`, into `record`; false when the line cannot have been
// written so.
template <typename Record> bool readRow(const SectionRow<Record>& row, Record& record, std::string_view value) {
    if (row.read != nullptr) {
        if (!row.read(record, value)) return false;
    } else if (row.form == LineForm::Switch) {
        if (!row.onWord.empty() && value == row.onWord)
            record.*row.flag = 1;
        else if (!row.offWord.empty() && value == row.offWord)
            record.*row.flag = 0;
        else
            return false;
    } else if (row.form == LineForm::BareValues || row.form == LineForm::QuotedValues) {
        if (!readValues(row, record, value)) return false;
    } else if (row.form == LineForm::Flag) {
        record.*row.flag = 1;
    } else {
        record.*row.text = std::string(value);
    }
    if (row.shows != nullptr) record.*row.shows = row.showsValue;
    return true;
}

// For a row whose line is missing: puts the value that writes no line into `record` where that is
// not the default (a value left out at a value of its own, a flag whose default writes a line),
// provided the gate is open.
template <typename Record>
void restoreLeftOut(const SectionRow<Record>& row, Record& record, const OuterSwitches& outer) {
    if (row.write != nullptr || row.shows != nullptr) return;
    if (row.gate != nullptr && !row.gate(record, outer)) return;
    if (row.text != nullptr && row.leftOut == LeftOut::AtValue) {
        record.*row.text = std::string(row.leftOutAt);
        return;
    }
    if (row.flag == nullptr) return;
    int silent = -1;
    if (row.form == LineForm::Flag) silent = 0;
    if (row.form == LineForm::Switch && row.onWord.empty()) silent = 1;
    if (row.form == LineForm::Switch && row.offWord.empty()) silent = 0;
    if (silent >= 0 && defaultRecord<Record>().*row.flag != silent) record.*row.flag = silent;
}

// What a field's value may hold, as the box that edits it lets the user type it: digits only, at
// most so many characters, every letter a capital, or one of a drop list's entries. A field with
// no rule takes any text.
struct ValueRule {
    bool digitsOnly = false;
    int mostCharacters = 0; // 0: no limit
    bool capitals = false;
    std::span<const std::string_view> entries{}; // a drop list's entries, in the order they are added
    bool fixedEntries = false;                   // only the entries can be chosen; nothing is typed

    // Whether the value may be any text.
    constexpr bool anyText() const { return !digitsOnly && mostCharacters == 0 && !capitals && entries.empty(); }
};

// The rule of one text field of a section's record. A section lists the rules of its fields beside
// its rows, one entry per field that has one.
template <typename Record> struct FieldRule {
    std::string Record::*field = nullptr;
    ValueRule rule;

    constexpr FieldRule digits() const {
        FieldRule made = *this;
        made.rule.digitsOnly = true;
        return made;
    }
    constexpr FieldRule most(int characters) const {
        FieldRule made = *this;
        made.rule.mostCharacters = characters;
        return made;
    }
    constexpr FieldRule capitals() const {
        FieldRule made = *this;
        made.rule.capitals = true;
        return made;
    }
    // Only one of `entries` can be chosen.
    constexpr FieldRule fixed(std::span<const std::string_view> entries) const {
        FieldRule made = *this;
        made.rule.entries = entries;
        made.rule.fixedEntries = true;
        return made;
    }
    // `entries` are offered; any text can be typed.
    constexpr FieldRule offered(std::span<const std::string_view> entries) const {
        FieldRule made = *this;
        made.rule.entries = entries;
        made.rule.fixedEntries = false;
        return made;
    }
};

template <typename Record> constexpr FieldRule<Record> ruleFor(std::string Record::*field) {
    return FieldRule<Record>{field, {}};
}

// The rule of `field` among `rules`; a field with none takes any text.
template <typename Record>
constexpr ValueRule ruleOf(std::span<const FieldRule<Record>> rules, std::string Record::*field) {
    if (field == nullptr) return {};
    for (const FieldRule<Record>& each : rules)
        if (each.field == field) return each.rule;
    return {};
}

// The rule of the value a row's line carries (the row's first field).
template <typename Record>
constexpr ValueRule ruleOf(std::span<const FieldRule<Record>> rules, const SectionRow<Record>& row) {
    return ruleOf(rules, row.text);
}

// Whether `value` keeps `rule`, as the box would have let it be typed.
inline bool keepsRule(const ValueRule& rule, std::string_view value) {
    if (rule.mostCharacters > 0 && value.size() > std::size_t(rule.mostCharacters)) return false;
    for (char c : value) {
        if (rule.digitsOnly && (c < '0' || c > '9')) return false;
        if (rule.capitals && c >= 'a' && c <= 'z') return false;
    }
    if (rule.fixedEntries && !value.empty()) {
        for (std::string_view entry : rule.entries)
            if (entry == value) return true;
        return false;
    }
    return true;
}

// The index of the `nth` row (counted from 0) of `rows` that carries `field` first, or -1.
template <typename Record, typename Field>
constexpr int rowOf(std::span<const SectionRow<Record>> rows, Field Record::*field, int nth = 0) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        bool carries = false;
        if constexpr (std::is_same_v<Field, std::string>) carries = rows[k].text == field;
        if constexpr (std::is_same_v<Field, int>) carries = rows[k].flag == field || rows[k].shows == field;
        if (carries && nth-- == 0) return static_cast<int>(k);
    }
    return -1;
}

} // namespace corvid
