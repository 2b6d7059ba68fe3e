#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvid {

// The outcome of writing the configuration file. On failure `error` names the file and says in
// plain words why it could not be saved; the file is then exactly as it was before.
struct SaveResult {
    bool ok = true;
    std::string error;
};

struct SaveOptions {
    // How long a save waits while another program holds the file's lock.
    std::chrono::milliseconds lockWait{10000};
    // Called each time the existing contents have been read, just before the file is replaced or
    // changed; tests use it to play another program writing to the file at that moment.
    std::function<void()> beforeReplacing;
};

// Appends `generatedText` (the label text followed by the taskbar text, either possibly empty) to
// the configuration file at `path` (an 8-bit path in the local encoding), keeping every existing
// line of the file.
//
// The file afterwards holds its previous lines, each followed by CR LF whether or not it had a line
// end, then the generated text; CR LF and a lone LF both count as a line end and both are written
// as CR LF. Every other byte is kept as it stands, a CR that ends no line included. A missing file
// is created. A symbolic link is followed and the file it names is saved.
//
// Nothing is lost to another writer: the file is locked from reading to replacing (other saves
// wait), and when another program changed it meanwhile, it is read again and the text appended
// to what it holds now.
//
// The new contents normally go to a temporary file in the same folder that replaces the original
// only once it is complete and on disk, with the original's owner, group, permissions and extended
// attributes. Where a new file could not be the same file (a file with several names, a mounted
// file, a folder the user may not write to, an owner or attribute the user may not give), the file
// is written in place instead: a copy of the part that changes is kept in the user's cache folder
// until the new contents are on disk, put back on failure, and put back by the next save of the
// file if this one never ended. Either way a failure or a crash leaves the old or the new contents.
SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText, const SaveOptions& options = {});

// Puts back the lines of `path` that a save interrupted while writing in place (the program
// killed, the machine stopped) left in the cache folder, if there are any. Every save of the file
// does this first.
SaveResult restoreInterruptedSave(const std::string& path, const SaveOptions& options = {});

// Does the same for every file that an interrupted save left lines of, for a program starting up,
// so that no file stays half-written until it is saved again. Files that another save is writing
// at this moment are left to it. Returns the messages of the files that could not be put back.
std::vector<std::string> restoreInterruptedSaves();

} // namespace corvid
