#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "label/LabelSettingsWriter.h"
#include "reader/ConfigBlocks.h"

namespace corvid {

// A label read back from a configuration file.
//
// Every key line of every section fills its field; a line the writer leaves out gives the value
// that makes the writer leave it out again (its default, or for a few fields the one value that
// suppresses the line, such as a bevel size of "1"). Flags that only open gates are worked out from
// what the text shows: the hooks block, the sections present, the "*Label" line. So writing the
// records again in `mode` gives the same lines; fields whose lines a closed gate hid (a hover image
// of a ghosted label, the shortcut inputs) keep their defaults.
struct LabelReadResult {
    LabelRecords records;
    // The module mode the label was written in, which the file does not store: the first of
    // "Quill", "QuillLight+Mural", "QuillLight", "Mural", "Strand" that writes these records back
    // to the block's own lines. The two Mural modes count only when the block has a desktop
    // section, since the main window always writes one in them. "Strand" is the answer for a
    // label without hooks and without a desktop section that is not ghosted: only the taskbar
    // mode leaves the hooks out of such a label. When no mode gives the lines back exactly (the
    // block was edited by hand), the mode that keeps most of them.
    std::string_view mode;
    // Whether `labelBlockText(mode, records, keptLines)` is the block byte for byte, so that saving
    // the label unchanged leaves the file as it is.
    bool exact = false;
    // The block's lines that no field holds, in file order; `labelBlockText` puts them back.
    std::vector<KeptLine> keptLines;
};

// Reads the label `block` of `contents` (a block of kind Label from `findConfigBlocks(contents)`).
LabelReadResult readLabelBlock(std::string_view contents, const ConfigBlock& block);

// The label's block as it is to be written back: the writer's label text for `records` in `mode`,
// with `keptLines` put back, each after the line it followed (or, when that line is no longer
// written, after the nearest line before it that still is). Every kept line ends in CR LF.
std::string labelBlockText(std::string_view mode, const LabelRecords& records, const std::vector<KeptLine>& keptLines);

} // namespace corvid
