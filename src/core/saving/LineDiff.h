#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvid {

// One line of the difference between two texts: a line both hold, one only the old text holds
// (removed), or one only the new text holds (added).
struct DiffLine {
    enum class Kind { Same, Removed, Added };
    Kind kind = Kind::Same;
    // The line without its line end.
    std::string_view text;
    // Its line end: "\r\n", "\n", or empty for a last line without one.
    std::string_view end;
    // Its place in the old text (Same, Removed) or in the new one (Added), counted from 0.
    std::size_t line = 0;
};

// The lines that turn `before` into `after`, in order, as few removed and added lines as it takes;
// a line whose only change is its line end counts as changed. Where a removed and an added line
// stand at the same place, the removed one comes first. The lines view into the texts given.
std::vector<DiffLine> diffLines(std::string_view before, std::string_view after);

} // namespace corvid
