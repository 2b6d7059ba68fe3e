#pragma once

// Inside the reader: the layout of one block, that is what each of its lines is to the writer, and
// the steps that the label and the taskbar reader share.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SectionRows.h"
#include "reader/ConfigBlocks.h"
#include "reader/ConfigLines.h"

namespace corvid::blockscan {

using Form = LineForm;

// The blanks a text editor leaves around the words of a line: spaces and tabs.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
std::string_view trimLeft(std::string_view text);
std::string_view trimRight(std::string_view text);

// Whether `rest` (a line without its prefix) is `key` followed by a value in `form`; the value part
// (without quotes or brackets) goes to `value`. A key written with its trailing blank may stand
// before a quoted, bracketed or switch value with any run of spaces and tabs instead, and blanks
// may follow the closing quote or bracket, the switch word or a flag: a quoted value is what stands
// between its quotes. A bare value is everything after the key and its one blank, blanks included.
bool matchKey(std::string_view rest, std::string_view key, Form form, std::string_view& value);

// The row of `rows` that `rest` is written in, or -1; its value goes to `value`, its form to `form`.
template <typename Record>
int findRow(std::span<const SectionRow<Record>> rows, std::string_view rest, std::string_view& value, Form& form) {
    if (rest.empty()) return -1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].key[0] == rest[0] && matchKey(rest, rows[k].key, rows[k].form, value)) {
            form = rows[k].form;
            return static_cast<int>(k);
        }
    }
    return -1;
}
template <typename Record>
int findRow(std::span<const SectionRow<Record>> rows, std::string_view rest, std::string_view& value) {
    Form form{};
    return findRow(rows, rest, value, form);
}

// The ways `text` may be a line of `prefix` (a label or taskbar name): as it stands, and with the
// blanks a user put before it left out of both. `find(rest)` is tried on what follows the prefix in
// each way in turn; the first answer not below 0 is the answer, else -1.
template <typename Find> int findAfterPrefix(std::string_view text, std::string_view prefix, Find find) {
    if (text.starts_with(prefix)) {
        if (const int found = find(text.substr(prefix.size())); found >= 0) return found;
    }
    const std::string_view trimmed = trimLeft(text);
    const std::string_view trimmedPrefix = trimLeft(prefix);
    if (trimmed.size() == text.size() && trimmedPrefix.size() == prefix.size()) return -1;
    if (!trimmed.starts_with(trimmedPrefix)) return -1;
    return find(trimmed.substr(trimmedPrefix.size()));
}

// The sections of a label and of a taskbar in the writer's order: a scanned line's `section`. In a
// label the loop count and the frame delay may stand without the animation heading, so they form a
// part of their own; the four empty lines that close the label come last.
namespace labelpart {
enum Section : int { Hooks, Main, Text, Events, Regions, Animation, AnimationTail, Shortcut, Desktop, Closing };
}
namespace taskbarpart {
enum Section : int { MainPart, ImagePart, IconPart, FontPart, EventPart, RemovePart, PartCount };
}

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
    int entry = -1;         // the row of a key line in its section's table
    int state = -1;         // a per-state taskbar line: the state's index, or -1 for the set of all buttons
    Form form = Form::Bare; // a key line's form
    // A key line's value as the reader takes it: two key lines of one ordinal and value are the same
    // setting, however they are spaced.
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

// How much of a block a scan keeps: the record of each of its lines, for reading it, or only its
// bounds, name and name line, for listing a file's blocks at no cost per line.
enum class Detail : unsigned char { Lines, Bounds };

// Labels (LabelFileReader.cpp).
bool isLabelAnchor(std::string_view text); // the "Label Main Settings" heading
bool isLabelHeading(std::string_view text);
// The lines of the main section after `mainHeading`, as far as the label's name is looked for:
// up to the next heading or the four empty lines that close a label, and no further than a main
// section with many lines of the user's own could reach.
std::size_t mainSectionEnd(ConfigLineView lines, std::size_t mainHeading, std::size_t bound);
std::size_t labelStart(ConfigLineView lines, std::size_t mainHeading);
std::optional<Layout> scanLabel(ConfigLineView lines, std::size_t start, std::size_t mainHeading, std::size_t bound,
                                Detail detail = Detail::Lines);
// Whether `rest`, a line without its label name, starts with a key of the main or text section.
bool startsWithLabelKey(std::string_view rest);

// Taskbars (TaskbarFileReader.cpp).
bool isTaskbarAnchor(std::string_view text); // the "Taskbar Settings" heading
bool isTaskbarHeading(std::string_view text);
std::optional<Layout> scanTaskbar(ConfigLineView lines, std::size_t heading, std::size_t bound,
                                  Detail detail = Detail::Lines);

// The blocks of a file, found by their headings; each block's scan stops where the next one starts.
// `keepGoing`, if given, is asked every so many lines and before each block; once it says no, the
// scan ends with the blocks found so far.
struct FoundBlock {
    ConfigBlockKind kind;
    Layout layout;
};
std::vector<FoundBlock> scanBlocks(ConfigLineView lines, const std::function<bool()>& keepGoing = nullptr,
                                   Detail detail = Detail::Lines);
// The block `found` as the file holds it: its line numbers, name line and byte offsets in `lines`.
ConfigBlock configBlockOf(const FoundBlock& found, ConfigLineView lines);

// How the lines the reader took from `old` compare with `fresh`, the writer's text for the records
// read: matched by ordinal and text, a key line by ordinal and value. `missing` counts old lines that `fresh` lacks,
// `extra` fresh lines that `old` lacks. With `keep`, the missing lines become kept lines, so that writing the records
// again loses none of them.
struct Comparison {
    std::size_t missing = 0;
    std::size_t extra = 0;
};
Comparison compareLayouts(Layout& old, ConfigLineView oldLines, const Layout& fresh, ConfigLineView freshLines,
                          bool keep);

// The text of a multi-line field from the list lines of `layout` with ordinal `ordinal`: the writer
// wrote the field as it stands and then one CR LF, so the lines joined by their own line ends,
// without the last one's, are the field.
std::string listText(const Layout& layout, ConfigLineView lines, int ordinal);

// The kept lines of `layout`, each with the ordinal of the nearest taken line before it.
std::vector<KeptLine> keptLinesOf(const Layout& layout, ConfigLineView lines, std::size_t firstLineNumber);

// `text` (the writer's text, split into `lines` and scanned into `layout`) with `keptLines` put
// back, each after the last line whose ordinal is not above its anchor; kept lines end in CR LF.
std::string reinsertKeptLines(std::string_view text, ConfigLineView lines, const std::optional<Layout>& layout,
                              const std::vector<KeptLine>& keptLines);

} // namespace corvid::blockscan
