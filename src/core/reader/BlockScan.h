#pragma once

// Inside the reader: the layout of one block, that is what each of its lines is to the writer, and
// the steps that the label and the taskbar reader share.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/ConfigBlocks.h"
#include "reader/ConfigLines.h"

namespace corvid::blockscan {

// The value forms of a key line, after the prefix and the key: nothing, one value between double
// quotes, the value as it stands, or the value between square brackets.
enum class Form : unsigned char { Flag, Quoted, Bare, Bracketed };

// Whether `rest` (a line without its prefix) is `key` followed by a value in `form`; the value part
// (without quotes or brackets) goes to `value`.
bool matchKey(std::string_view rest, std::string_view key, Form form, std::string_view& value);

// A key row of a section table: the key literal, its value form and the field it fills. A text
// field takes the value, a flag field becomes 1, a reader function does what else the line says
// (several values, flags set by a value) and refuses a value the writer cannot have written.
template <typename Record> struct KeyRow {
    std::string_view key;
    Form form = Form::Bare;
    std::string Record::*text = nullptr;
    int Record::*flag = nullptr;
    bool (*read)(Record&, std::string_view) = nullptr;
};

template <typename Record> constexpr KeyRow<Record> quoted(std::string_view key, std::string Record::*field) {
    return {key, Form::Quoted, field, nullptr, nullptr};
}
template <typename Record> constexpr KeyRow<Record> bare(std::string_view key, std::string Record::*field) {
    return {key, Form::Bare, field, nullptr, nullptr};
}
template <typename Record> constexpr KeyRow<Record> bracketed(std::string_view key, std::string Record::*field) {
    return {key, Form::Bracketed, field, nullptr, nullptr};
}
template <typename Record> constexpr KeyRow<Record> flag(std::string_view key, int Record::*field) {
    return {key, Form::Flag, nullptr, field, nullptr};
}
template <typename Record>
constexpr KeyRow<Record> readBy(std::string_view key, Form form, bool (*read)(Record&, std::string_view)) {
    return {key, form, nullptr, nullptr, read};
}

// The row of `rows` that `rest` is written in, or -1; its value goes to `value`.
template <typename Record, std::size_t N>
int findRow(const KeyRow<Record> (&rows)[N], std::string_view rest, std::string_view& value) {
    if (rest.empty()) return -1;
    for (std::size_t k = 0; k < N; ++k) {
        if (rows[k].key[0] == rest[0] && matchKey(rest, rows[k].key, rows[k].form, value)) return static_cast<int>(k);
    }
    return -1;
}

// The index of the `nth` row (counted from 0) of `rows` with `key`.
template <typename Record, std::size_t N>
constexpr int rowOf(const KeyRow<Record> (&rows)[N], std::string_view key, int nth = 0) {
    for (std::size_t k = 0; k < N; ++k)
        if (rows[k].key == key && nth-- == 0) return static_cast<int>(k);
    return -1;
}

// Puts `value` into `record` as `row` says; false when the row's reader refuses it.
template <typename Record> bool applyRow(const KeyRow<Record>& row, Record& record, std::string_view value) {
    if (row.read != nullptr) return row.read(record, value);
    if (row.text != nullptr) {
        record.*row.text = std::string(value);
        return true;
    }
    if (row.flag != nullptr) {
        record.*row.flag = 1;
        return true;
    }
    return false;
}

// Cuts `value` at two occurrences of `separator` into three parts that joined with it give `value`
// again, earliest cuts first, and returns the first cut that `accept` takes. A value written from
// three fields, any of which may hold the separator itself, can be cut in several ways that all
// write the same line; `accept` picks one that the writer would write.
bool cutInThree(std::string_view value, std::string_view separator, std::string_view (&parts)[3],
                bool (*accept)(const std::string_view (&parts)[3]));

// What a line of a block is to the writer.
enum class Role : unsigned char {
    Structure, // a heading, an empty line or a fixed line the writer emits
    Key,       // a key line that fills a field
    List,      // a line of a multi-line field written as it stands
    Kept,      // a line the reader does not take: it is kept and put back
};

// Every line the writer emits has an ordinal: its section times kSectionStride plus its place in
// the section (0 for the heading); a per-state line adds its state times kStateStride. Ordinals grow
// along the writer's text, so a kept line can be put back after the line it followed.
inline constexpr int kSectionStride = 1000;
inline constexpr int kStateStride = 100;

struct ScannedLine {
    Role role = Role::Kept;
    int ordinal = -1;
    int section = -1;
    int entry = -1; // the row of a key line in its section's table
    int state = -1; // a per-state taskbar line: the state's index, or -1 for the set of all buttons
    std::string_view value;
};

// The lines [begin, end) of one block.
struct Layout {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string name;
    std::size_t nameLine = 0;
    std::vector<ScannedLine> lines; // the line at index i is lines[i - begin]
};

// Labels (LabelFileReader.cpp).
bool isLabelAnchor(std::string_view text); // the "Label Main Settings" heading
bool isLabelHeading(std::string_view text);
std::size_t labelStart(const std::vector<ConfigLine>& lines, std::size_t mainHeading);
std::optional<Layout> scanLabel(const std::vector<ConfigLine>& lines, std::size_t start, std::size_t mainHeading,
                                std::size_t bound);
// Whether `rest`, a line without its label name, starts with a key of the main or text section.
bool startsWithLabelKey(std::string_view rest);

// Taskbars (TaskbarFileReader.cpp).
bool isTaskbarAnchor(std::string_view text); // the "Taskbar Settings" heading
bool isTaskbarHeading(std::string_view text);
std::optional<Layout> scanTaskbar(const std::vector<ConfigLine>& lines, std::size_t heading, std::size_t bound);

// The blocks of a file, found by their headings; each block's scan stops where the next one starts.
// `keepGoing`, if given, is asked every so many lines and before each block; once it says no, the
// scan ends with the blocks found so far.
struct FoundBlock {
    ConfigBlockKind kind;
    Layout layout;
};
std::vector<FoundBlock> scanBlocks(const std::vector<ConfigLine>& lines,
                                   const std::function<bool()>& keepGoing = nullptr);

// How the lines the reader took from `old` compare with `fresh`, the writer's text for the records
// read: matched by ordinal and text. `missing` counts old lines that `fresh` lacks, `extra` fresh
// lines that `old` lacks. With `keep`, the missing lines become kept lines, so that writing the
// records again loses none of them.
struct Comparison {
    std::size_t missing = 0;
    std::size_t extra = 0;
};
Comparison compareLayouts(Layout& old, const std::vector<ConfigLine>& oldLines, const Layout& fresh,
                          const std::vector<ConfigLine>& freshLines, bool keep);

// The text of a multi-line field from the list lines of `layout` with ordinal `ordinal`: the writer
// wrote the field as it stands and then one CR LF, so the lines joined by their own line ends,
// without the last one's, are the field.
std::string listText(const Layout& layout, const std::vector<ConfigLine>& lines, int ordinal);

// The kept lines of `layout`, each with the ordinal of the nearest taken line before it.
std::vector<KeptLine> keptLinesOf(const Layout& layout, const std::vector<ConfigLine>& lines,
                                  std::size_t firstLineNumber);

// `text` (the writer's text, split into `lines` and scanned into `layout`) with `keptLines` put
// back, each after the last line whose ordinal is not above its anchor; kept lines end in CR LF.
std::string reinsertKeptLines(std::string_view text, const std::vector<ConfigLine>& lines,
                              const std::optional<Layout>& layout, const std::vector<KeptLine>& keptLines);

} // namespace corvid::blockscan
