#pragma once

#include <optional>
#include <string>

namespace corvid {

// The path with every control character shown as an escape (\t, \n, \r, \0, \xNN), or nothing
// when it holds none. No file name holds such a character: a path with one names another file
// than the one the user sees, or is cut short at a NUL.
std::optional<std::string> pathWithControlCharacters(const std::string& path);

} // namespace corvid
