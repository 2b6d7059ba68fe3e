/*
 * Compares two texts line by line. Both are split into lines, the beginning and end they share are
 * set aside, and only the middles are matched, through a table of longest common runs. The result
 * is then put out in order: shared beginning, middle, shared end. Middles too large for the table
 * are listed whole, old lines before new ones.
 */
#include "saving/LineDiff.h"

#include <algorithm>
#include <cstdint>

namespace corvid {

namespace {

struct Line {
    std::string_view text;
    std::string_view end;
    bool operator==(const Line& other) const { return text == other.text && end == other.end; }
};

// An empty text has no lines, and a line feed at the very end starts no further one: "a\r\nb"
// gives "a" with end "\r\n" and "b" with an empty end.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineFeed = text.find('\n', at);
        if (lineFeed == std::string_view::npos) {
            lines.push_back({text.substr(at), {}});
            break;
        }
        // The first test keeps the look back within this line, as an empty line has no byte of its
        // own before its line feed. Just one CR goes to the line end; an earlier one stays in the
        // text.
        const std::size_t textEnd = lineFeed > at && text[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
        lines.push_back({text.substr(at, textEnd - at), text.substr(textEnd, lineFeed + 1 - textEnd)});
        at = lineFeed + 1;
    }
    return lines;
}

// Beyond this many pairs of lines between the common beginning and end, the changed middle is shown
// as removed whole and added whole rather than matched line by line.
constexpr std::size_t kMostPairs = std::size_t{4} << 20;

} // namespace

std::vector<DiffLine> diffLines(std::string_view before, std::string_view after) {
    const std::vector<Line> old = linesOf(before);
    const std::vector<Line> now = linesOf(after);
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    // Counts only lines the beginning has not taken, so none is used twice: for "a", "a" against
    // "a", head is 1, tail is 0, and the second "a" is removed.
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;

    std::vector<DiffLine> out;
    const auto same = [&](std::size_t k) { out.push_back({DiffLine::Kind::Same, old[k].text, old[k].end, k}); };
    const auto removed = [&](std::size_t k) { out.push_back({DiffLine::Kind::Removed, old[k].text, old[k].end, k}); };
    const auto added = [&](std::size_t k) { out.push_back({DiffLine::Kind::Added, now[k].text, now[k].end, k}); };
    for (std::size_t k = 0; k < head; ++k)
        same(k);

    const std::size_t n = old.size() - head - tail;
    const std::size_t m = now.size() - head - tail;
    // With one middle empty there is nothing to match. The limit of 4,194,304 pairs, such as 2048
    // by 2048 lines, keeps the table of four-byte cells near 16 MiB.
    if (n != 0 && m != 0 && n * m <= kMostPairs) {
        // The longest common run of lines of the two middles: common[i][j] for the lines from i and j on.
        std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return common[i * (m + 1) + j]; };
        // Goes from the last lines to the first, because each cell needs those after it in both
        // directions. The extra row and column stay 0 and spare a check at the ends.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = old[head + i] == now[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        std::size_t i = 0;
        std::size_t j = 0;
        // Follows the table forward, dropping the line whose loss leaves the longer common run. On
        // a tie the old line goes first: "x" against "y" gives x removed, then y added.
        while (i < n && j < m) {
            if (old[head + i] == now[head + j]) {
                same(head + i);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                removed(head + i++);
            } else {
                added(head + j++);
            }
        }
        // One middle is used up by now, so at most one of these two loops puts anything out.
        for (; i < n; ++i)
            removed(head + i);
        for (; j < m; ++j)
            added(head + j);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            removed(head + i);
        for (std::size_t j = 0; j < m; ++j)
            added(head + j);
    }
    for (std::size_t k = old.size() - tail; k < old.size(); ++k)
        same(k);
    return out;
}

} // namespace corvid
