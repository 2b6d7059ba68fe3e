#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reader/ConfigBlocks.h"

namespace corvid {

// Saving a loaded block line by line: only the lines of the fields that changed are written.
//
// `original` is the block as it stands in the file (hand-written lines, other line ends, keys in
// another order and all); `before` is the writer's text for the records as they were loaded into
// the pages, `after` the writer's text for the records now. Each line of the three is known by what
// it is to the writer (its heading, key or list, and which of several lines of one kind it is), so
// the lines that differ between `before` and `after` are applied to `original`:
// - a line in both but written differently replaces the original's line of that kind in place,
//   keeping that line's line end;
// - a line only in `after` (a field that came off its default, a section that opened) goes where the
//   writer would put it among the lines that are there: right after the nearest line before it in
//   the writer's order;
// - a line only in `before` (a field back at its default) loses its line in the original.
// Every other line of `original` keeps its bytes, its place and its line end; with `before` equal to
// `after` the result is `original` itself. Empty when one of the three holds no block of `kind`.
std::optional<std::string> editLoadedBlock(ConfigBlockKind kind, std::string_view original, std::string_view before,
                                           std::string_view after);

} // namespace corvid
