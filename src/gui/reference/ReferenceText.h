#pragma once

#include <string>
#include <string_view>

namespace corvid {

// Joins the lines of a reference list into one text: every line, the last one included, is
// followed by CR LF, so the caret can rest on an empty line below the list.
template <std::size_t N> std::string referenceText(const std::string_view (&lines)[N]) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace corvid
