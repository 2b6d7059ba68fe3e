#pragma once

#include <QString>
#include <QStringConverter>
#include <optional>
#include <string>
#include <string_view>

namespace corvid {

// Texts crossing between the widgets and the records. The records hold 8-bit texts in the local
// code page, as the modules read the configuration file; a character that code page cannot hold
// would be changed on the way (into "?" on Windows), so it is looked for first and the user told.
QString fromLocalText(std::string_view text);
std::string toLocalText(const QString& text);
// Whether the local code page holds every character of `text`.
bool fitsCodePage(const QString& text);
// The characters of `text` that the local code page cannot hold, each once, in order of their
// first appearance; empty when it holds them all.
QString charactersOutsideCodePage(const QString& text);
// The local code page's name, for messages ("windows-1252", "UTF-8").
QString codePageName();

// File names handed to the file functions, and the messages that name them: UTF-8 on Windows,
// where no file name is forced through an 8-bit code page, the local encoding elsewhere.
std::string toFileName(const QString& path);
QString fromFileName(const std::string& path);

// Tests play a local code page other than the system's (Latin-1, say); nullopt gives it back.
void useCodePageForTests(std::optional<QStringConverter::Encoding> encoding);

} // namespace corvid
