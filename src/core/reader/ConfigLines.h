#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvid {

// One line of a configuration file as it stands: its text without the line end, the line end itself
// ("\r\n", "\n", or nothing for a last line that has none) and the offset of its first byte.
struct ConfigLine {
    std::string_view text;
    std::string_view end;
    std::size_t offset = 0;
};

// Splits `contents` into its lines. A line ends at LF, and a CR right before that LF belongs to the
// line end; a CR anywhere else stays in the line's text, as the save keeps it. Empty contents have no
// lines; contents ending in a line end have no empty line after it.
std::vector<ConfigLine> splitConfigLines(std::string_view contents);

} // namespace corvid
