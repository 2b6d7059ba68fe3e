/*
 * Lines are appended to the caller's string in call order: start() writes prefix and key, the
 * calling method adds its value, and end() closes the line.
 */
#include "SettingsLine.h"

namespace corvid {

void SettingsLine::start(std::string_view key) {
    // Nothing separates the pieces: prefix "Main", key "X " and bare value 12 give "MainX 12".
    text_ += prefix_;
    text_ += key;
}

void SettingsLine::end() {
    text_ += kLineEnd;
}

void SettingsLine::heading(std::string_view literal) {
    text_ += literal;
    end();
}

void SettingsLine::empty() {
    end();
}

void SettingsLine::key(std::string_view key) {
    start(key);
    end();
}

void SettingsLine::quoted(std::string_view key, std::string_view value) {
    start(key);
    text_ += '"';
    text_ += value;
    text_ += '"';
    end();
}

void SettingsLine::bare(std::string_view key, std::string_view value) {
    start(key);
    text_ += value;
    end();
}

void SettingsLine::bareValues(std::string_view key, std::initializer_list<std::string_view> values) {
    start(key);
    bool first = true;
    for (std::string_view value : values) {
        // Values 1 and 2 give "1 2" with no trailing blank; an empty list leaves prefix and key
        // alone.
        if (!first) text_ += ' ';
        text_ += value;
        first = false;
    }
    end();
}

void SettingsLine::bracketed(std::string_view key, std::string_view value) {
    start(key);
    text_ += '[';
    text_ += value;
    text_ += ']';
    end();
}

void SettingsLine::verbatim(std::string_view block) {
    text_ += block;
    // A block that already ends in CR LF is therefore followed by an empty line.
    end();
}

} // namespace corvid
