#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvid::test {

// Splits a generated text at its CR LF line ends. A rest without CR LF is kept with a visible mark, so a
// missing or bare line end shows up in the comparison.
inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size()) lines.push_back(std::string(text.substr(start)) + "<no CR LF>");
    return lines;
}

// How many lines are exactly `line`.
inline int countLine(const std::vector<std::string>& lines, std::string_view line) {
    int count = 0;
    for (const std::string& candidate : lines)
        if (candidate == line) ++count;
    return count;
}

// The values that must not pass for the compared literal: emptied, padded on either side, doubled.
inline std::vector<std::string> nearMisses(const std::string& literal) {
    return {"", " " + literal, literal + " ", literal + literal};
}

} // namespace corvid::test
