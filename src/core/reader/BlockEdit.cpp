#include "reader/BlockEdit.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

namespace {

using blockscan::Role;

// Which line of the writer's a unit is: its ordinal, and for a kind that stands more than once (a
// key written twice by hand) which of them.
using UnitKey = std::pair<int, int>;

// The lines of one kind: a key line, a heading, or a run of list lines or closing lines; with the
// lines the reader does not take that follow it up to the next unit.
struct Unit {
    UnitKey key;
    std::vector<std::size_t> own;     // indices into the text's lines
    std::vector<std::size_t> trailer; // kept lines after it
};

struct Scanned {
    std::vector<ConfigLine> lines;
    std::vector<std::size_t> lead; // kept lines before the first unit
    std::vector<Unit> units;
    std::size_t begin = 0; // the block's lines [begin, end)
    std::size_t end = 0;
};

std::optional<Scanned> scan(ConfigBlockKind kind, std::string_view text) {
    Scanned s;
    s.lines = splitConfigLines(text);
    const std::vector<blockscan::FoundBlock> blocks = blockscan::scanBlocks(s.lines);
    const auto found = std::find_if(blocks.begin(), blocks.end(),
                                    [kind](const blockscan::FoundBlock& block) { return block.kind == kind; });
    if (found == blocks.end()) return std::nullopt;
    const blockscan::Layout& layout = found->layout;
    s.begin = layout.begin;
    s.end = layout.end;
    std::map<int, int> seen;
    Role lastRole = Role::Kept;
    for (std::size_t j = 0; j < layout.lines.size(); ++j) {
        const blockscan::ScannedLine& line = layout.lines[j];
        const std::size_t index = layout.begin + j;
        if (line.role == Role::Kept) {
            (s.units.empty() ? s.lead : s.units.back().trailer).push_back(index);
            continue;
        }
        // Runs of list lines and the closing lines of one ordinal form one unit; key lines stand
        // alone, so that a key written twice is two units.
        const bool joins = !s.units.empty() && s.units.back().trailer.empty() &&
                           s.units.back().key.first == line.ordinal && line.role != Role::Key && line.role == lastRole;
        if (joins) {
            s.units.back().own.push_back(index);
        } else {
            s.units.push_back({{line.ordinal, seen[line.ordinal]++}, {index}, {}});
        }
        lastRole = line.role;
    }
    return s;
}

std::vector<std::string_view> textsOf(const Scanned& s, const std::vector<std::size_t>& indices) {
    std::vector<std::string_view> texts;
    for (const std::size_t i : indices)
        texts.push_back(s.lines[i].text);
    return texts;
}

std::map<UnitKey, std::vector<std::string_view>> unitTexts(const Scanned& s) {
    std::map<UnitKey, std::vector<std::string_view>> texts;
    for (const Unit& unit : s.units)
        texts[unit.key] = textsOf(s, unit.own);
    return texts;
}

// The lines of `s` outside its block.
std::vector<std::string_view> outside(const Scanned& s) {
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        if (i < s.begin || i >= s.end) texts.push_back(s.lines[i].text);
    return texts;
}

constexpr std::string_view kCrLf = "\r\n";

// A line of the block as it is written: its text and its line end.
struct Line {
    std::string_view text;
    std::string_view end;
};

} // namespace

std::optional<std::string> editLoadedBlock(ConfigBlockKind kind, std::string_view original, std::string_view before,
                                           std::string_view after) {
    if (before == after) return std::string(original);
    const std::optional<Scanned> o = scan(kind, original);
    const std::optional<Scanned> b = scan(kind, before);
    const std::optional<Scanned> n = scan(kind, after);
    if (!o || !b || !n || outside(*b) != outside(*n)) return std::nullopt;

    const std::map<UnitKey, std::vector<std::string_view>> was = unitTexts(*b);
    const std::map<UnitKey, std::vector<std::string_view>> now = unitTexts(*n);
    std::map<UnitKey, std::size_t> inOriginal;
    for (std::size_t u = 0; u < o->units.size(); ++u)
        inOriginal.emplace(o->units[u].key, u);

    // What each original unit becomes, and the new units to put after each (SIZE_MAX: before all).
    std::vector<std::optional<std::vector<Line>>> replaced(o->units.size());
    std::map<std::size_t, std::vector<std::vector<Line>>> inserted;
    const auto endAfter = [&o](std::size_t unit) {
        if (unit >= o->units.size())
            return o->lines.empty() || o->lines.front().end.empty() ? kCrLf : o->lines.front().end;
        const std::string_view end = o->lines[o->units[unit].own.back()].end;
        return end.empty() ? kCrLf : end;
    };

    std::map<UnitKey, int> keys;
    for (const auto& entry : was)
        keys[entry.first] = 0;
    for (const auto& entry : now)
        keys[entry.first] = 0;
    static const std::vector<std::string_view> kNone;
    for (const auto& entry : keys) {
        const UnitKey& key = entry.first;
        const auto w = was.find(key);
        const auto v = now.find(key);
        const std::vector<std::string_view>& oldTexts = w == was.end() ? kNone : w->second;
        const std::vector<std::string_view>& newTexts = v == now.end() ? kNone : v->second;
        if (oldTexts == newTexts) continue;
        if (const auto at = inOriginal.find(key); at != inOriginal.end()) {
            // In place, each new line with the line end of the original line it takes the place of.
            const std::vector<std::size_t>& own = o->units[at->second].own;
            std::vector<Line> lines;
            for (std::size_t k = 0; k < newTexts.size(); ++k)
                lines.push_back({newTexts[k], o->lines[own[std::min(k, own.size() - 1)]].end});
            replaced[at->second] = std::move(lines);
            continue;
        }
        if (newTexts.empty()) continue;
        // After the original unit nearest before it in the writer's order.
        std::size_t anchor = SIZE_MAX;
        for (std::size_t u = 0; u < o->units.size(); ++u) {
            if (o->units[u].key < key && (anchor == SIZE_MAX || o->units[anchor].key < o->units[u].key)) anchor = u;
        }
        std::vector<Line> lines;
        for (const std::string_view text : newTexts)
            lines.push_back({text, endAfter(anchor)});
        inserted[anchor].push_back(std::move(lines));
    }

    std::vector<Line> out;
    const auto addOriginal = [&](const std::vector<std::size_t>& indices) {
        for (const std::size_t i : indices)
            out.push_back({o->lines[i].text, o->lines[i].end});
    };
    const auto addInserted = [&](std::size_t anchor) {
        if (const auto at = inserted.find(anchor); at != inserted.end())
            for (const std::vector<Line>& lines : at->second)
                out.insert(out.end(), lines.begin(), lines.end());
    };
    for (std::size_t i = 0; i < o->begin; ++i)
        out.push_back({o->lines[i].text, o->lines[i].end});
    addInserted(SIZE_MAX);
    addOriginal(o->lead);
    for (std::size_t u = 0; u < o->units.size(); ++u) {
        if (replaced[u]) {
            out.insert(out.end(), replaced[u]->begin(), replaced[u]->end());
        } else {
            addOriginal(o->units[u].own);
        }
        addInserted(u);
        addOriginal(o->units[u].trailer);
    }
    for (std::size_t i = o->end; i < o->lines.size(); ++i)
        out.push_back({o->lines[i].text, o->lines[i].end});

    std::string text;
    text.reserve(original.size() + after.size() / 4);
    for (std::size_t k = 0; k < out.size(); ++k) {
        text += out[k].text;
        // Only the block's last line may stand without a line end.
        text += out[k].end.empty() && k + 1 < out.size() ? kCrLf : out[k].end;
    }
    return text;
}

} // namespace corvid
