#pragma once

#include "saving/SafetyCopy.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvid {

struct SaveUndo;

// The outcome of writing the configuration file. On failure `error` names the file and says in
// plain words why it could not be saved; the file is then exactly as it was before.
struct SaveResult {
    bool ok = true;
    std::string error;
    // For a replace: the edit refused the file's present contents (what it was to change is no
    // longer there as it was), so nothing was written.
    bool declined = false;
    // The user stopped waiting for another program's lock, so nothing was written.
    bool cancelled = false;
};

struct SaveOptions {
    // How long a save waits while another program holds the file's lock.
    std::chrono::milliseconds lockWait{10000};
    // Asked every few hundredths of a second while the save waits for that lock, on the thread
    // that saves: false stops the wait, and the save ends with nothing written (`cancelled`). A
    // window keeps answering from here and offers a way to stop.
    std::function<bool()> whileWaiting;
    // Asked between the pieces (a megabyte each) of reading the file, on the thread that reads:
    // false stops the read, which then ends with nothing read (`cancelled`).
    std::function<bool()> keepReading;
    // Called each time the existing contents have been read, just before the file is replaced or
    // changed; tests use it to play another program writing to the file at that moment.
    std::function<void()> beforeReplacing;
    // When given, a save that succeeds fills it with what taking the save back needs (UndoSave.h),
    // keeping at most `undoLimit` bytes of the file's old contents; beyond that it notes the save
    // as one that cannot be taken back.
    SaveUndo* undo = nullptr;
    std::size_t undoLimit = std::size_t{16} << 20;
};

// Appends `generatedText` (the label text followed by the taskbar text, either possibly empty) to
// the configuration file at `path` (an 8-bit path in the local encoding), keeping every existing
// line of the file.
//
// The file afterwards holds its previous lines, each followed by CR LF whether or not it had a line
// end, then the generated text; CR LF and a lone LF both count as a line end and both are written
// as CR LF. Every other byte is kept as it stands, a CR that ends no line included. A missing file
// is created. A symbolic link is followed and the file it names is saved; the link stays a link. The
// name is followed anew each time the save starts again, so a link that another program swaps in
// meanwhile leads the save to the file it names now, never replaced by a file of its own.
//
// Nothing is lost to another writer: the file is locked from reading to replacing (other saves
// wait), and when another program changed it meanwhile, it is read again and the text appended
// to what it holds now.
//
// A file whose lines all end in CR LF already keeps every byte: the text is appended where the file
// is, whatever its names and links, through a handle that appends, so that a line another program
// appends meanwhile without a lock lands before or after it and is never lost. The old size and the
// text are noted in a safety copy first; a crash leaves the old bytes, or the old bytes and a
// cut-short tail that the next start or save cuts off.
//
// The new contents normally go to a temporary file in the same folder that replaces the original
// only once it is complete and on disk, with the original's owner, group, permissions and extended
// attributes. Where a new file could not be the same file (a file with several names, a mounted
// file, a folder the user may not write to, an owner or attribute the user may not give, a file
// system that cannot put a new file in the place of an open one), the file is written in place
// instead: a copy of the part that changes is kept in the user's cache folder until the new
// contents are on disk, put back on failure, and put back by the next save of the file if this one
// never ended and the file is still as it left it (a file changed since keeps its newer lines;
// that save then writes nothing and says where the copy is). Either way a failure or a crash
// leaves the old or the new contents. A file that holds NUL bytes is no configuration file: saving
// into it is refused. A temporary file that a killed save left beside the file is removed by the
// next save in that folder, only while it is provably that save's (LeftoverFiles.h); the file
// being saved never is, whatever its name.
SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText, const SaveOptions& options = {});

// One part of the configuration file to replace: the bytes that were read as `before` (whole
// lines, the last with its line end unless it ended the file), wherever they stand now as whole
// lines (the place nearest to line `nearLine`, counted from 1, where they stand more than once),
// give way to `after`.
struct PartReplacement {
    std::string before;
    std::size_t nearLine = 1;
    std::string after;
};

// Replaces the parts of the configuration file at `path`, then adds `appended` after its last line
// (which gets a CR LF first if it has no line end). Every other byte stays as it stands. When a
// part is no longer in the file as it was read (or two parts share bytes), nothing is written:
// the result says so (`declined`), and `missing`, if given, receives the part's index.
//
// The save is the one of appendToConfigFile, and like it reads and writes the file in pieces: it
// holds the parts and a piece of the file about their size, never the whole file.
SaveResult replacePartsInConfigFile(const std::string& path, const std::vector<PartReplacement>& parts,
                                    std::string_view appended, const SaveOptions& options = {},
                                    std::size_t* missing = nullptr);

// The outcome of reading the configuration file: its whole contents, byte for byte, or `error`,
// which names the file and says in plain words why it could not be read.
struct ReadResult {
    bool ok = true;
    std::string contents;
    std::string error;
    // The user stopped waiting for another program's lock, or stopped the read.
    bool cancelled = false;
};

// Reads the configuration file at `path` (an 8-bit path in the local encoding), waiting as a save
// does while another save holds its lock, so that it never reads a file half-written.
ReadResult readConfigFile(const std::string& path, const SaveOptions& options = {});

// Puts back the lines of every file that a save interrupted while writing in place (the program
// killed, the machine stopped) left in the cache folder, for a program starting up, so that no
// file stays half-written until it is saved again: a file still as that save left it gets its
// lines back; the copy of a file changed since, deleted or replaced is set aside instead, and the
// report says where. Every save of a file does this for its own file first.
// Files that another save is writing at this moment are left to it. Says what was done, copy by copy.
std::vector<LeftCopy> restoreInterruptedSaves();

// Plain words for a problem with a file, never the system's text alone.
std::string plainWords(const platform::FileError& error);

// Removes the temporary files that saves killed while writing them left beside the files they
// saved, for a program starting up; every save removes those beside its own file too. Only files
// the cache folder's notes prove to be such leftovers go (LeftoverFiles.h); files of saves at work
// at this moment are left to them.
void removeLeftoverTemporaryFiles();

} // namespace corvid
