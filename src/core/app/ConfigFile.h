#pragma once

#include <string>
#include <string_view>

namespace corvid {

// The outcome of writing the configuration file. On failure `error` names the file and says in
// plain words why it could not be saved; the file is then exactly as it was before.
struct SaveResult {
    bool ok = true;
    std::string error;
};

// Appends `generatedText` (the label text followed by the taskbar text, either possibly empty) to
// the configuration file at `path` (an 8-bit path in the local encoding), keeping every existing
// line of the file.
//
// The file afterwards holds its previous lines, each followed by CR LF whether or not it had a line
// end, then the generated text; CR LF and a lone LF both count as a line end and both are written
// as CR LF. Every other byte is kept as it stands, a CR that ends no line included. A missing file
// is created. The new contents go to a temporary file in the same folder that replaces the original
// only once it is complete and on disk, so a failure or a crash never leaves a half-written file.
// The original's permission bits are kept; a symbolic link is followed and its target replaced.
SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText);

} // namespace corvid
