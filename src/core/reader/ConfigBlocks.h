#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvid {

enum class ConfigBlockKind { Label, Taskbar };

// A label or a taskbar that this tool wrote into a configuration file: the lines from the first line
// the writer emitted for it to the last, wherever it stands among the file's other lines.
//
// A label starts with its module-hooks block (the empty line, "QuillUseTextEdit" when written, the
// empty line and ";Modules Hook") or, without hooks, with its "Label Main Settings" heading, and ends
// with the four empty lines that close every label text. A taskbar starts with its "Taskbar
// Settings" heading and ends with the last line of its window-removal list.
struct ConfigBlock {
    ConfigBlockKind kind = ConfigBlockKind::Label;
    // The label name; for a taskbar its `taskbarName`, empty for an unnamed taskbar (whose lines
    // carry the prefix "Strand").
    std::string name;
    std::size_t firstLine = 0; // number of the block's first line, counted from 1
    std::size_t lineCount = 0;
    std::size_t nameLine = 0; // number of the first line that carries the name, counted from 1
    std::size_t begin = 0;    // offset of the block's first byte in the file's contents
    std::size_t end = 0;      // offset just past the line end of its last line
};

// A line inside a block that the reader does not take into the records: a line of no known key, a
// key written in an unknown form, a second line of a key already read, or a line that the records
// read would not write again (a value equal to its default written by hand, a line whose gate is
// closed). It is never dropped: writing the block again puts it back after the line it followed.
struct KeptLine {
    std::size_t lineNumber = 0; // in the file (or the text read), counted from 1
    std::string text;           // without its line end
    // Where the line stood among the writer's lines: the position, in the writer's order, of the
    // nearest line before it that the reader took; -1 before the first.
    int anchor = -1;
};

// Whether `text`, a line inside a block, is the user's formatting rather than a setting: a comment
// (its first character other than a blank is ";") or a line of nothing but blanks.
bool isFormattingLine(std::string_view text);

// The labels and taskbars in `contents`, in file order. Lines between blocks (the user's own lines)
// belong to none. A "Label Main Settings" heading without the label's X and Y lines in the section
// it heads is no label. Inside a block, comments, empty lines (fewer than the four that close a
// label), blanks around a setting and the settings of a section in any order are the user's
// formatting; a comment or an empty line after the block's last line belongs to the file.
std::vector<ConfigBlock> findConfigBlocks(std::string_view contents);
// The same for a caller that may stop the search (a window whose user cancels a long load):
// `keepGoing` is asked every few milliseconds of work; once it says no, the search ends and gives
// nothing.
std::optional<std::vector<ConfigBlock>> findConfigBlocks(std::string_view contents,
                                                         const std::function<bool()>& keepGoing);

// The block of `kind` in `contents` whose bytes are exactly `blockText` (the block as it was read
// earlier), the one nearest to line `nearLine` when several match. Empty when the file no longer
// holds it unchanged: the block was edited or removed since.
std::optional<ConfigBlock> locateConfigBlock(std::string_view contents, ConfigBlockKind kind,
                                             std::string_view blockText, std::size_t nearLine);

// The number (counted from 1) of the first line of `contents` where a label named `labelName`
// stands: the name line of a label block of that name, or, among the lines outside the tool's
// blocks, a "*Label" declaration of that name or a line made of the name and a label key (such as
// "X " or "Text "). Names are compared exactly, letter case included. An empty name is looked for
// in the tool's blocks only.
std::optional<std::size_t> findLabelNameLine(std::string_view contents, std::string_view labelName);

} // namespace corvid
