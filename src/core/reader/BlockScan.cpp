#include "reader/BlockScan.h"

#include <algorithm>

namespace corvid::blockscan {

std::string_view trimLeft(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && isBlank(text[k]))
        ++k;
    return text.substr(k);
}

std::string_view trimRight(std::string_view text) {
    std::size_t k = text.size();
    while (k > 0 && isBlank(text[k - 1]))
        --k;
    return text.substr(0, k);
}

namespace {

// The value part of a line whose key ends in `spaced` blank: what follows the key word, without
// the run of blanks between them and the blanks at the end; nothing when the key's blank is missing.
std::optional<std::string_view> spacedValue(std::string_view afterWord, bool spaced) {
    if (spaced && (afterWord.empty() || !isBlank(afterWord.front()))) return std::nullopt;
    return trimRight(trimLeft(afterWord));
}

// The text between `open` and `close` standing first and last in `part`.
bool enclosed(std::string_view part, char open, char close, std::string_view& value) {
    if (part.size() < 2 || part.front() != open || part.back() != close) return false;
    value = part.substr(1, part.size() - 2);
    return true;
}

} // namespace

bool matchKey(std::string_view rest, std::string_view key, Form form, std::string_view& value) {
    if (form == Form::Bare || form == Form::BareValues) {
        if (!rest.starts_with(key)) return false;
        value = rest.substr(key.size());
        return true;
    }
    const bool spaced = key.ends_with(' ');
    const std::string_view word = spaced ? key.substr(0, key.size() - 1) : key;
    if (!rest.starts_with(word)) return false;
    const std::string_view afterWord = rest.substr(word.size());
    if (form == Form::Flag) {
        if (!trimLeft(afterWord).empty()) return false;
        value = {};
        return true;
    }
    const std::optional<std::string_view> part = spacedValue(afterWord, spaced);
    if (!part) return false;
    switch (form) {
    case Form::Switch:
        value = *part;
        return true;
    case Form::QuotedValues:
        // The values and the one blank between them stand as written; readValues cuts them.
        if (part->size() < 2 || part->front() != '"' || part->back() != '"') return false;
        value = *part;
        return true;
    case Form::Quoted:
        return enclosed(*part, '"', '"', value);
    case Form::Bracketed:
        return enclosed(*part, '[', ']', value);
    default:
        return false;
    }
}

std::vector<FoundBlock> scanBlocks(ConfigLineView lines, const std::function<bool()>& keepGoing, Detail detail) {
    // Lines looked at between two questions whether to go on: a few milliseconds' work.
    constexpr std::size_t kLinesBetweenAsking = 1 << 16;
    struct Anchor {
        ConfigBlockKind kind;
        std::size_t start;
        std::size_t heading;
    };
    // Each block is scanned as soon as the next one's start bounds it, so that a file of headings
    // keeps no list of them.
    std::vector<FoundBlock> blocks;
    const auto scan = [&](const Anchor& a, std::size_t bound) {
        std::optional<Layout> layout = a.kind == ConfigBlockKind::Label
                                           ? scanLabel(lines, a.start, a.heading, bound, detail)
                                           : scanTaskbar(lines, a.heading, bound, detail);
        if (layout) blocks.push_back({a.kind, std::move(*layout)});
    };
    std::optional<Anchor> pending;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keepGoing && i % kLinesBetweenAsking == 0 && !keepGoing()) return blocks;
        const std::string_view text = lines[i].text;
        if (text.size() < 40 || text[0] != ';') continue;
        std::optional<Anchor> found;
        if (isLabelAnchor(text))
            found = Anchor{ConfigBlockKind::Label, labelStart(lines, i), i};
        else if (isTaskbarAnchor(text))
            found = Anchor{ConfigBlockKind::Taskbar, i, i};
        if (!found) continue;
        if (pending) {
            if (keepGoing && !keepGoing()) return blocks;
            scan(*pending, found->start);
        }
        pending = found;
    }
    if (pending && (!keepGoing || keepGoing())) scan(*pending, lines.size());
    return blocks;
}

namespace {

// What two lines of one ordinal are compared by: a key line's value, so that the same setting
// spaced by hand counts as the writer's line; a fixed line's text without blanks around it; a list
// line's text as it stands.
std::string_view comparedText(const ScannedLine& line, const ConfigLine& text) {
    if (line.role == Role::Key) return line.value;
    if (line.role == Role::Structure) return trimRight(trimLeft(text.text));
    return text.text;
}

} // namespace

Comparison compareLayouts(Layout& old, ConfigLineView oldLines, const Layout& fresh, ConfigLineView freshLines,
                          bool keep) {
    // The fresh lines taken by the writer, by ordinal and text; a list has many lines of one
    // ordinal, and equal lines of one ordinal are matched in turn. Each run of equal lines keeps
    // the place of its next unmatched one, so a long list costs no more than sorting it.
    struct Entry {
        int ordinal;
        std::string_view text;
        bool operator<(const Entry& other) const {
            return ordinal != other.ordinal ? ordinal < other.ordinal : text < other.text;
        }
    };
    std::vector<Entry> entries;
    entries.reserve(fresh.lines.size());
    for (std::size_t j = 0; j < fresh.lines.size(); ++j) {
        if (fresh.lines[j].role != Role::Kept)
            entries.push_back({fresh.lines[j].ordinal, comparedText(fresh.lines[j], freshLines[fresh.begin + j])});
    }
    std::sort(entries.begin(), entries.end());
    // For the first entry of each run: the index of the run's next unmatched entry.
    std::vector<std::size_t> nextFree(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        nextFree[k] = k;
    Comparison result;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < old.lines.size(); ++i) {
        ScannedLine& line = old.lines[i];
        if (line.role == Role::Kept) continue;
        const Entry wanted{line.ordinal, comparedText(line, oldLines[old.begin + i])};
        const auto run = std::lower_bound(entries.begin(), entries.end(), wanted);
        if (run != entries.end() && !(wanted < *run)) {
            std::size_t& next = nextFree[static_cast<std::size_t>(run - entries.begin())];
            if (next < entries.size() && !(wanted < entries[next]) && !(entries[next] < wanted)) {
                ++next;
                ++matched;
                continue;
            }
        }
        ++result.missing;
        if (keep) line.role = Role::Kept;
    }
    result.extra = entries.size() - matched;
    return result;
}

std::string listText(const Layout& layout, ConfigLineView lines, int ordinal) {
    std::string text;
    std::string_view pendingEnd;
    bool any = false;
    for (std::size_t j = 0; j < layout.lines.size(); ++j) {
        const ScannedLine& line = layout.lines[j];
        if (line.role != Role::List || line.ordinal != ordinal) continue;
        if (any) text += pendingEnd;
        text += lines[layout.begin + j].text;
        pendingEnd = lines[layout.begin + j].end;
        any = true;
    }
    return text;
}

std::vector<KeptLine> keptLinesOf(const Layout& layout, ConfigLineView lines, std::size_t firstLineNumber) {
    std::vector<KeptLine> kept;
    int anchor = -1;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const ScannedLine& line = layout.lines[i];
        if (line.role != Role::Kept) {
            anchor = line.ordinal;
            continue;
        }
        const std::size_t index = layout.begin + i;
        kept.push_back({firstLineNumber + index, std::string(lines[index].text), anchor});
    }
    return kept;
}

std::string reinsertKeptLines(std::string_view text, ConfigLineView lines, const std::optional<Layout>& layout,
                              const std::vector<KeptLine>& keptLines) {
    if (keptLines.empty()) return std::string(text);
    // Where each kept line goes: before the line at that index (lines.size(): at the end), that is
    // after the last taken line whose ordinal is not above the kept line's anchor. The smallest
    // ordinal from each taken line on grows along the lines, so that last line is found by halving.
    std::vector<std::pair<int, std::size_t>> lowestFrom; // (smallest ordinal from here on, line index)
    if (layout) {
        for (std::size_t j = layout->lines.size(); j-- > 0;) {
            const ScannedLine& line = layout->lines[j];
            if (line.role == Role::Kept) continue;
            const int lowest = lowestFrom.empty() ? line.ordinal : std::min(line.ordinal, lowestFrom.back().first);
            lowestFrom.emplace_back(lowest, j);
        }
        std::reverse(lowestFrom.begin(), lowestFrom.end());
    }
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (std::size_t k = 0; k < keptLines.size(); ++k) {
        std::size_t place = lines.size();
        if (layout) {
            const int anchor = keptLines[k].anchor;
            const auto after = std::partition_point(lowestFrom.begin(), lowestFrom.end(),
                                                    [anchor](const auto& entry) { return entry.first <= anchor; });
            place = after == lowestFrom.begin() ? 0 : layout->begin + std::prev(after)->second + 1;
        }
        places.emplace_back(place, k);
    }
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string out;
    out.reserve(text.size() + keptLines.size() * 40);
    std::size_t p = 0;
    for (std::size_t j = 0; j <= lines.size(); ++j) {
        for (; p < places.size() && places[p].first == j; ++p) {
            out += keptLines[places[p].second].text;
            out += kLineEnd;
        }
        if (j < lines.size()) {
            out += lines[j].text;
            out += lines[j].end;
        }
    }
    return out;
}

} // namespace corvid::blockscan
