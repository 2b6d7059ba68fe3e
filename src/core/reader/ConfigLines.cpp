/*
 * Cuts text into lines at each LF, either as ready views or as bare start offsets from which a
 * line is made on demand. Both refer to the caller's contents, which must outlive them.
 */
#include "reader/ConfigLines.h"

#include <algorithm>
#include <cstring>

namespace corvid {

std::vector<ConfigLine> splitConfigLines(std::string_view contents) {
    std::vector<ConfigLine> lines;
    // As many as there are: a vector that grew would hold up to twice that, and more while it moves.
    lines.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < contents.size()) {
        const std::size_t lf = contents.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back({contents.substr(start), {}, start});
            break;
        }
        // The lf > start test keeps an LF at offset 0 from reading before the contents.
        const std::size_t textEnd = lf > start && contents[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({contents.substr(start, textEnd - start), contents.substr(textEnd, lf + 1 - textEnd), start});
        start = lf + 1;
    }
    return lines;
}

ConfigLineIndex::ConfigLineIndex(std::string_view contents) : contents_(contents) {
    starts_.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 2);
    std::size_t start = 0;
    while (start < contents.size()) {
        starts_.push_back(start);
        const void* lf = std::memchr(contents.data() + start, '\n', contents.size() - start);
        if (lf == nullptr) break;
        start = static_cast<std::size_t>(static_cast<const char*>(lf) - contents.data()) + 1;
    }
    // The closing offset bounds the last line and is no line itself: "a\nb" gives 0, 2, 3, so two
    // lines; empty contents give only 0, so none.
    starts_.push_back(contents.size());
}

} // namespace corvid
