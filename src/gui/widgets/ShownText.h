#pragma once

#include <QString>
#include <string_view>

namespace corvid {

// The most characters of one line of a file that a message or a list shows.
inline constexpr qsizetype kMostShownCharacters = 100;

// A line of a file (or a name read from one) as messages and lists show it: its first hundred
// characters, followed by "…" when it is longer. Only the beginning of a long line is converted,
// so a line of megabytes costs no more than a short one.
QString shownLine(std::string_view localText);
QString shownLine(const QString& text);

} // namespace corvid
