#pragma once

#include "saving/PlatformFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvid {

// A copy of the bytes that saving a file in place changes, kept in the user's cache folder from
// before the first byte changes until the new contents are on disk. It holds both the old bytes
// and the new ones, and what proves that the file is still as the save left it: the file's
// identity and a hash of the bytes before the changed part. A save that fails puts the old bytes
// back; a save that never ends (the program killed, the machine stopped) leaves the copy behind,
// and it is put back later only while every byte of the changed part is still an old or a new one,
// so lines written after the save by anyone else are never overwritten.
//
// The copied bytes begin at `offset` or at the block that holds it: the bytes before are the same
// in the old and the new contents and are never written.
class SafetyCopy {
public:
    SafetyCopy() = default;
    SafetyCopy(const SafetyCopy&) = delete;
    SafetyCopy& operator=(const SafetyCopy&) = delete;

    // Writes the new bytes from the copy's offset on into `out`, which stands at the start of
    // them; `file` stands at the offset and still holds the old bytes.
    using NewBytes = std::function<platform::FileError(platform::File& out)>;

    // Copies the bytes of `file` from `offset` to its end and the new bytes that `newBytes` makes,
    // with what identifies the file, and makes the copy durable. `facts` describe `file` as it was
    // read; `target` is its name.
    platform::FileError make(platform::File& file, const platform::FileFacts& facts, const std::string& target,
                             std::uint64_t offset, const NewBytes& newBytes);

    // Writes the new bytes into `file` and cuts it to its new length, durably.
    platform::FileError writeInto(platform::File& file);

    // Appends the new bytes after the old ones through `out`, a handle that appends to the file:
    // for a change that only adds bytes at the file's end (the copy's old size).
    platform::FileError appendInto(platform::File& out);

    // Writes the old bytes back into `file` and, where its size differs, cuts it to its old
    // length, durably. (Some file systems refuse a cut to a file's own length.)
    platform::FileError putBack(platform::File& file);

    // Removes the copy once it is no longer needed.
    void discard();
    // Lets go of the copy, leaving it where it is.
    void close() { copy_.close(); }

    // Where the copy is kept.
    const std::string& path() const { return path_; }

    // Opens a copy that an earlier save left at `path`, without following a link in its place.
    enum class Opened { Ready, InUse, Damaged, Failed };
    Opened open(const std::string& path, platform::FileError& error);
    // What the copy says of its file: its identity (as identityOf() gives it) and its name.
    const std::string& identity() const { return identity_; }
    const std::string& target() const { return target_; }
    // Whether `file` is still as the save that made the copy left it: the bytes before the copied
    // part unchanged, and every byte of that part an old or a new one. `finished`, when given, tells
    // whether it holds exactly the old bytes or exactly the new ones: the save never began to
    // change it, or ended its change; nothing is to be put back then.
    platform::FileError isAsLeft(platform::File& file, bool& asLeft, bool* finished = nullptr);

    // What identifies the file that `facts` describe, named `target`.
    static std::string identityOf(const platform::FileFacts& facts, const std::string& target);

private:
    platform::File copy_;
    std::string path_;
    std::uint64_t oldSize_ = 0;
    std::uint64_t newSize_ = 0;
    std::uint64_t offset_ = 0;
    std::uint64_t oldStart_ = 0;
    std::uint64_t newStart_ = 0;
    std::string identity_;
    std::string target_;
    std::uint64_t prefixHash_ = 0;
};

// The folder for safety copies, made if missing: an error when the user has no private cache folder.
platform::FileError safetyCopyFolder(std::string& folder);

// What became of a copy that an interrupted save left behind, or what it is.
enum class LeftCopyState {
    None,        // there is no copy for the file
    PutBack,     // the file was as the interrupted save left it; its previous lines are back
    FileChanged, // the file was changed after the save; the copy was set aside, not put back
    FileGone,    // the file was deleted, or another file took its name; the copy was set aside
    Damaged,     // the copy is incomplete or damaged and cannot be put back; it was set aside
    Failed,      // putting it back failed; the copy stays where it was and is tried again later
};

struct LeftCopy {
    LeftCopyState state = LeftCopyState::None;
    std::string copyPath; // where the copy is now
    std::string file;     // the file it belongs to, as named when saved; empty when that is unknown
    std::string reason;   // for Failed: why, in plain words
    // A message for the user, in plain words: what happened, why, and where the copy is.
    std::string message() const;
};

// Puts back a copy that a save of `file` (named `target`, described by `facts`) left behind when it
// did not finish, but only if the file is still as that save left it. The caller holds the file's
// lock. State None when there is no copy.
LeftCopy restoreLeftCopy(platform::File& file, const platform::FileFacts& facts, const std::string& target);

// Looks at every copy that interrupted saves left, for a program starting up: puts back those whose
// file is as the save left it and sets the others aside, saying for each what was done. Copies of
// saves still running are left to them; copies set aside earlier are not reported again.
std::vector<LeftCopy> restoreLeftCopies();

// Removes a copy that the restore at start-up reported; only copies in the cache folder can be removed.
platform::FileError removeLeftCopy(const std::string& copyPath);

} // namespace corvid
