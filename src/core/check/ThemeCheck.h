#pragma once

// The check of a whole theme file: the lines of this tool's labels and taskbars that the modules
// would misread or pass over, each named with its line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reader/ConfigBlocks.h"

namespace corvid {

enum class FindingSeverity : unsigned char {
    Warning, // the module misreads the line or reads a setting the author did not mean
    Note,    // worth a look, harmless to the module
};

// One thing the check says about a line.
struct CheckFinding {
    std::size_t line = 0; // counted from 1
    FindingSeverity severity = FindingSeverity::Warning;
    std::string text;
    // The index of the block the line is in: among `blocks` of the check, or, past them, among its
    // `unlisted` blocks.
    std::size_t block = 0;
    // The setting the line is about, so that a window can show its field: the section of the block
    // (a blockscan::labelpart or taskbarpart section), the key as the section's row writes it
    // without the name (with its trailing blank where it has one) and, for a per-state taskbar line
    // that names its state, the state's index. An empty key: the finding is about no one setting.
    int section = -1;
    std::string key;
    int state = -1;
};

// Whether a file is there: the check asks it about the files the settings name.
class FileLookup {
public:
    virtual ~FileLookup() = default;
    // `path` uses "/" between its parts.
    virtual bool exists(const std::string& path) const = 0;
};

struct ThemeCheck {
    std::vector<ConfigBlock> blocks; // as findConfigBlocks gives them
    // The labels that are not among `blocks` for a fault on a line that names them: a label whose X or
    // Y line carries a misspelled key is no label to the reader, but the module still makes one.
    std::vector<ConfigBlock> unlisted;
    // In line order; on one line the warnings first.
    std::vector<CheckFinding> findings;

    bool hasWarning() const;
    // Whether block `index` has a warning.
    bool blockHasWarning(std::size_t index) const;
    // The block a finding is in, and whether it is one of `blocks`, which Load lists.
    const ConfigBlock& blockOf(const CheckFinding& finding) const;
    bool isListed(const CheckFinding& finding) const { return finding.block < blocks.size(); }
};

// Checks every label and taskbar of `contents`, a theme file's bytes:
//  - warning: a line whose key, as the line carries it with the name, is not one the writers write
//    there but one letter edit away from one (neighbours swapped, one left out, added or changed):
//    also the label's X or Y line, without which the reader sees no label, the taskbar's "*Strand"
//    line and the label's "*Label" and hook lines;
//  - warning: a setting written twice in one block, on the second line;
//  - warning: a value its field cannot hold (a character other than a digit where digits only are
//    taken, a colour that is not six hexadecimal digits, a value no entry of a fixed drop list
//    begins with, letter case aside);
//  - warning: a second label, or a second taskbar, of a name already used in the file;
//  - note: a line inside a block that holds no setting and is neither a comment nor empty;
//  - note: a file that a setting names (an image, a cursor, the desktop configuration file) and
//    that `files` does not find. A relative name is taken from `themeFolder` (the folder of the
//    theme file, "/" between its parts), and so is "$themedir$"; a name with any other
//    "$variable$" is not checked. Without `files` no file is looked for.
ThemeCheck checkThemeFile(std::string_view contents, std::string_view themeFolder, const FileLookup* files);

// A finding as compilers print one: "FILE:LINE: warning: TEXT" or "FILE:LINE: note: TEXT".
std::string findingLine(std::string_view file, const CheckFinding& finding);

} // namespace corvid
