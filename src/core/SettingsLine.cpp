#include "SettingsLine.h"

#include <vector>

#include "SectionRows.h"

namespace corvid {

void SettingsLine::start(std::string_view key) {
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
    end();
}

bool cutInThree(std::string_view value, std::string_view separator, std::string_view (&parts)[3],
                bool (*accept)(const std::string_view (&parts)[3])) {
    std::vector<std::size_t> at;
    for (std::size_t p = value.find(separator); p != std::string_view::npos; p = value.find(separator, p + 1))
        at.push_back(p);
    const std::size_t width = separator.size();
    for (std::size_t a = 0; a < at.size(); ++a) {
        for (std::size_t b = a + 1; b < at.size(); ++b) {
            if (at[b] < at[a] + width) continue;
            parts[0] = value.substr(0, at[a]);
            parts[1] = value.substr(at[a] + width, at[b] - at[a] - width);
            parts[2] = value.substr(at[b] + width);
            if (accept(parts)) return true;
        }
    }
    return false;
}

} // namespace corvid
