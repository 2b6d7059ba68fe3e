#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvid {

// The line end of every generated line.
inline constexpr std::string_view kLineEnd = "\r\n";

// A value between double quotes, for lines that carry several quoted values.
inline std::string quotedValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    out += value;
    out += '"';
    return out;
}

// Appends configuration lines to a growing 8-bit text. A line is a prefix (a label or taskbar
// name, or nothing), a key literal exactly as the module reads it (with its trailing blank where
// it has one), a value part and CR LF. Values are written as they stand: never trimmed, escaped
// or checked, so an empty field gives an empty value.
class SettingsLine {
public:
    // Lines that belong to no single label or taskbar (headings, module-wide switches).
    explicit SettingsLine(std::string& text) : text_(text) {}
    SettingsLine(std::string& text, std::string_view prefix) : text_(text), prefix_(prefix) {}

    // A whole literal line with the empty prefix, such as "; ----Label Main Settings----".
    void heading(std::string_view literal);
    // A line without any character.
    void empty();
    // Prefix and key, no value: "LabelAlwaysOnTop".
    void key(std::string_view key);
    // Prefix, key, the value between double quotes: Label X "12".
    void quoted(std::string_view key, std::string_view value);
    // Prefix, key, the value as it stands: LabelCursor hand.cur.
    void bare(std::string_view key, std::string_view value);
    // Prefix, key, the values each separated from the next by one blank.
    void bareValues(std::string_view key, std::initializer_list<std::string_view> values);
    // Prefix, key, the value between square brackets.
    void bracketed(std::string_view key, std::string_view value);
    // The whole text of a multi-line field followed by one CR LF, as it stands.
    void verbatim(std::string_view block);

private:
    void start(std::string_view key);
    void end();

    std::string& text_;
    std::string prefix_;
};

} // namespace corvid
