#include "reader/TaskbarFileReader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

namespace {

using blockscan::Layout;
using blockscan::Role;
using blockscan::ScannedLine;

// The sections of the taskbar text in the writer's order.
using namespace blockscan::taskbarpart;

constexpr std::string_view kHeadings[] = {
    kTaskbarHeading,     kTaskbarImageHeading, kTaskbarIconHeading,
    kTaskbarFontHeading, kTaskbarEventHeading, kTaskbarRemoveHeading,
};

int headingSection(std::string_view text) {
    if (text.empty() || text[0] != ';') return -1;
    for (int s = MainPart; s < PartCount; ++s)
        if (text == kHeadings[s]) return s;
    return -1;
}

constexpr int kNameSlot = 1;
constexpr int kRemoveListSlot = 1;

constexpr int ordinalOf(int section, int state, int slot) {
    return section * blockscan::kSectionStride + std::max(state, 0) * blockscan::kStateStride + slot;
}

constexpr std::span<const SectionRow<TaskbarMainSettings>> kMainRows = taskbarrows::kRows;
constexpr std::span<const SectionRow<ButtonImageSet>> kImageRows = buttonimagerows::kRows;
constexpr std::span<const SectionRow<IconSet>> kIconRows = iconrows::kRows;
constexpr std::span<const SectionRow<FontSet>> kFontRows = fontrows::kRows;
constexpr std::span<const SectionRow<TaskbarEventSettings>> kEventRows = taskbareventrows::kRows;

bool isPerState(int section) {
    return section == ImagePart || section == IconPart || section == FontPart;
}

int findTaskbarRow(int section, std::string_view rest, std::string_view& value, blockscan::Form& form) {
    switch (section) {
    case MainPart:
        return blockscan::findRow(kMainRows, rest, value, form);
    case ImagePart:
        return blockscan::findRow(kImageRows, rest, value, form);
    case IconPart:
        return blockscan::findRow(kIconRows, rest, value, form);
    case FontPart:
        return blockscan::findRow(kFontRows, rest, value, form);
    case EventPart:
        return blockscan::findRow(kEventRows, rest, value, form);
    default:
        return -1;
    }
}

// A line of the window-removal list as the Task Main Settings page builds it: the taskbar part and
// a blank, the window part (".none " or the quoted name and a blank) and the class part (".none" or
// the quoted name). Names may hold blanks and quotes, so every way of cutting the line is tried. An
// empty line belongs to the list too. Any other line, a comment or a setting of the user's own such
// as ClockFont "Tahoma", ends it, unless a line of this form follows it: then it was typed into the
// list's box by hand, which writes whatever it holds.
bool isRemoveLine(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == ';') return false;
    // Whether `head` is a taskbar part, a blank and a window part.
    const std::string noWindow = " " + std::string(kRemoveNoName) + " ";
    const auto windowPartEnds = [&noWindow](std::string_view head) {
        if (head.ends_with(noWindow)) return true;
        if (!head.ends_with("\" ") || head.size() < 4) return false;
        const std::size_t close = head.size() - 2;
        for (std::size_t open = head.find('"', 1); open < close; open = head.find('"', open + 1)) {
            if (head[open - 1] == ' ') return true;
        }
        return false;
    };
    if (text.ends_with(kRemoveNoName) && windowPartEnds(text.substr(0, text.size() - kRemoveNoName.size())))
        return true;
    if (!text.ends_with('"') || text.size() < 2) return false;
    const std::size_t close = text.size() - 1;
    for (std::size_t open = text.find('"'); open < close; open = text.find('"', open + 1)) {
        if (windowPartEnds(text.substr(0, open))) return true;
    }
    return false;
}

class TaskbarScan {
public:
    TaskbarScan(ConfigLineView lines, std::size_t heading, std::size_t bound, blockscan::Detail detail)
        : lines_(lines), heading_(heading), bound_(bound), keepsLines_(detail == blockscan::Detail::Lines) {
        layout_.begin = heading;
        layout_.nameLine = heading + 1 < bound ? heading + 1 : heading;
        if (keepsLines_) layout_.lines.resize(bound - heading);
    }

    Layout run() {
        mark(heading_, Role::Structure, MainPart, -1, 0);
        std::size_t i = heading_ + 1;
        // The name line follows the heading, with the user's comments and empty lines between
        // them and blanks before it or not.
        std::size_t nameAt = i;
        while (nameAt < bound_ && isFormattingLine(lines_[nameAt].text))
            ++nameAt;
        if (nameAt < bound_) {
            const std::string_view text = blockscan::trimLeft(lines_[nameAt].text);
            if (text.starts_with(kTaskbarNameKey) && text.size() > kTaskbarNameKey.size()) {
                layout_.name = std::string(text.substr(kTaskbarNameKey.size()));
                layout_.nameLine = nameAt;
                i = nameAt;
                mark(i++, Role::Structure, MainPart, -1, kNameSlot);
            }
        }
        prefix_ = layout_.name.empty() ? kUnnamedTaskbarPrefix : std::string_view(layout_.name);
        for (; i < bound_; ++i) {
            const std::string_view text = lines_[i].text;
            if (const int heading = headingSection(text); heading > section_) {
                section_ = heading;
                mark(i, Role::Structure, heading, -1, 0);
                continue;
            }
            if (section_ == RemovePart) {
                if (!isRemoveLine(text)) {
                    // A line typed by hand into the list's box stands among its lines: the list goes
                    // on while a line of the list's own form follows before anything else starts.
                    const std::size_t next = nextRemoveLine(i + 1);
                    if (next >= bound_) break;
                    for (; i < next; ++i)
                        mark(i, Role::List, RemovePart, -1, kRemoveListSlot);
                }
                mark(i, Role::List, RemovePart, -1, kRemoveListSlot);
                continue;
            }
            scanKeyLine(i);
        }
        layout_.end = lastTaken_ + 1;
        if (keepsLines_) layout_.lines.resize(layout_.end - heading_);
        return std::move(layout_);
    }

private:
    // The first line from `i` on that is a non-empty line of the removal list's form, or bound_
    // when a heading comes first or there is none.
    std::size_t nextRemoveLine(std::size_t i) const {
        for (; i < bound_; ++i) {
            const std::string_view text = lines_[i].text;
            if (headingSection(text) >= 0) return bound_;
            if (!text.empty() && isRemoveLine(text)) return i;
        }
        return bound_;
    }

    void mark(std::size_t i, Role role, int section, int state, int slot) {
        ScannedLine& line = at(i);
        line.role = role;
        line.section = section;
        line.state = state;
        line.ordinal = ordinalOf(section, state, slot);
        lastTaken_ = std::max(lastTaken_, i);
    }

    void scanKeyLine(std::size_t i) {
        std::string_view value;
        blockscan::Form form{};
        int state = -1;
        const auto find = [&](std::string_view rest) {
            state = -1;
            int row = findTaskbarRow(section_, rest, value, form);
            // A per-state line may carry the state's name between the prefix and the key.
            for (std::size_t s = 0; row < 0 && isPerState(section_) && s < kTaskbarStates.size(); ++s) {
                const std::string_view stateName = stateKeyText(kTaskbarStates[s]);
                if (!rest.starts_with(stateName)) continue;
                row = findTaskbarRow(section_, rest.substr(stateName.size()), value, form);
                if (row >= 0) state = static_cast<int>(s);
            }
            return row;
        };
        const int row = blockscan::findAfterPrefix(lines_[i].text, prefix_, find);
        if (row < 0) return;
        // The main section's rows come after the name line.
        mark(i, Role::Key, section_, state, row + (section_ == MainPart ? 2 : 1));
        at(i).entry = row;
        at(i).form = form;
        at(i).value = value;
    }

    // The record of line i; a scan that keeps none writes into one scratch record.
    ScannedLine& at(std::size_t i) { return keepsLines_ ? layout_.lines[i - heading_] : scratch_; }

    ConfigLineView lines_;
    std::size_t heading_;
    std::size_t bound_;
    bool keepsLines_;
    Layout layout_;
    ScannedLine scratch_;
    std::string_view prefix_;
    int section_ = MainPart;
    std::size_t lastTaken_ = 0;
};

// ---- Records ----------------------------------------------------------------------------------

// What the lines of one per-state section show: lines without a state name (one set for all
// buttons) and the states whose lines carry their name.
struct StateUse {
    bool forAll = false;
    std::array<bool, 4> named{};
    bool any() const { return named[0] || named[1] || named[2] || named[3]; }
};

bool applyTaskbarKey(TaskbarRecords& r, const ScannedLine& line) {
    const std::size_t set = static_cast<std::size_t>(std::max(line.state, 0));
    switch (line.section) {
    case MainPart:
        return readRow(kMainRows[line.entry], r.main, line.value);
    case ImagePart:
        return readRow(kImageRows[line.entry], r.images.sets[set], line.value);
    case IconPart:
        return readRow(kIconRows[line.entry], r.icons.sets[set], line.value);
    case FontPart:
        return readRow(kFontRows[line.entry], r.fonts.sets[set], line.value);
    case EventPart:
        return readRow(kEventRows[line.entry], r.events, line.value);
    default:
        return false;
    }
}

// Sets a per-state record's flags from what its section shows.
template <typename Record> void applyStateUse(Record& record, int& oneForAll, const StateUse& use) {
    oneForAll = use.forAll ? 1 : 0;
    if (use.forAll) return;
    record.useNormal = use.named[0] ? 1 : 0;
    record.useActive = use.named[1] ? 1 : 0;
    record.useMinimized = use.named[2] ? 1 : 0;
    record.useFlashing = use.named[3] ? 1 : 0;
}

TaskbarRecords taskbarRecordsOf(Layout& layout, ConfigLineView lines) {
    TaskbarRecords r;
    r.main.taskbarName = layout.name;

    // One form per section: once a line without a state name shows one set for all buttons, lines
    // that name a state are the user's own.
    std::array<StateUse, PartCount> use{};
    for (const ScannedLine& line : layout.lines)
        if (line.role == Role::Key && isPerState(line.section) && line.state < 0) use[line.section].forAll = true;

    std::bitset<PartCount * blockscan::kSectionStride> seen;
    for (ScannedLine& line : layout.lines) {
        if (line.role == Role::Kept || line.role == Role::List) continue;
        if (line.role == Role::Key) {
            const bool otherForm = isPerState(line.section) && line.state >= 0 && use[line.section].forAll;
            if (otherForm || seen[static_cast<std::size_t>(line.ordinal)] || !applyTaskbarKey(r, line)) {
                line.role = Role::Kept;
                continue;
            }
            if (isPerState(line.section) && line.state >= 0) use[line.section].named[line.state] = true;
        }
        seen.set(static_cast<std::size_t>(line.ordinal));
    }
    const auto has = [&](int section, int slot) {
        return seen.test(static_cast<std::size_t>(ordinalOf(section, -1, slot)));
    };

    // A missing line gives the value that writes none where that is not the default: the switches
    // that start set, and the direction, which is left out for ".left".
    for (std::size_t k = 0; k < kMainRows.size(); ++k)
        if (!has(MainPart, static_cast<int>(k) + 2)) restoreLeftOut(kMainRows[k], r.main, {});
    // A written image or icon block always has its image or position lines, so a section without
    // lines had every block switched off; a font block may have no lines at all, so a font section
    // without lines keeps one set for all buttons.
    applyStateUse(r.images, r.images.oneImageForAll, use[ImagePart]);
    if (has(IconPart, 0)) applyStateUse(r.icons, r.icons.oneIconForAll, use[IconPart]);
    if (use[FontPart].forAll || use[FontPart].any()) applyStateUse(r.fonts, r.fonts.oneFontForAll, use[FontPart]);
    r.main.removeList = blockscan::listText(layout, lines, ordinalOf(RemovePart, -1, kRemoveListSlot));
    return r;
}

std::optional<Layout> scanTaskbarText(ConfigLineView lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blockscan::isTaskbarAnchor(lines[i].text)) return blockscan::scanTaskbar(lines, i, lines.size());
    }
    return std::nullopt;
}

std::optional<TaskbarReadResult> readTaskbarAt(std::string_view text, std::size_t firstLineNumber) {
    const std::vector<ConfigLine> lines = splitConfigLines(text);
    std::optional<Layout> layout = scanTaskbarText(lines);
    if (!layout) return std::nullopt;

    TaskbarReadResult result;
    result.records = taskbarRecordsOf(*layout, lines);
    const std::string written = buildTaskbarText(result.records);
    const std::vector<ConfigLine> writtenLines = splitConfigLines(written);
    const std::optional<Layout> writtenLayout = scanTaskbarText(writtenLines);
    if (writtenLayout) blockscan::compareLayouts(*layout, lines, *writtenLayout, writtenLines, true);
    result.keptLines = blockscan::keptLinesOf(*layout, lines, firstLineNumber);
    result.exact = result.keptLines.empty()
                       ? written == text
                       : blockscan::reinsertKeptLines(written, writtenLines, writtenLayout, result.keptLines) == text;
    return result;
}

} // namespace

namespace blockscan {

bool isTaskbarAnchor(std::string_view text) {
    return text == kHeadings[MainPart];
}

bool isTaskbarHeading(std::string_view text) {
    return headingSection(text) >= 0;
}

std::optional<Layout> scanTaskbar(ConfigLineView lines, std::size_t heading, std::size_t bound, Detail detail) {
    return TaskbarScan(lines, heading, bound, detail).run();
}

} // namespace blockscan

TaskbarReadResult readTaskbarBlock(std::string_view contents, const ConfigBlock& block) {
    const std::string_view text = contents.substr(block.begin, block.end - block.begin);
    std::optional<TaskbarReadResult> result = readTaskbarAt(text, block.firstLine);
    return result ? std::move(*result) : TaskbarReadResult{};
}

std::string taskbarBlockText(const TaskbarRecords& records, const std::vector<KeptLine>& keptLines) {
    const std::string written = buildTaskbarText(records);
    const std::vector<ConfigLine> lines = splitConfigLines(written);
    return blockscan::reinsertKeptLines(written, lines, scanTaskbarText(lines), keptLines);
}

} // namespace corvid
