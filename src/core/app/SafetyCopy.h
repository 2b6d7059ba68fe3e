#pragma once

#include "app/PlatformFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvid {

// A copy of the bytes that saving a file in place is about to overwrite, kept in the user's cache
// folder from before the first byte changes until the new contents are on disk. A save that fails
// puts it back; a save that never ends (the program killed, the machine stopped) leaves it behind,
// and the next save of the same file puts it back before anything else.
//
// A copy holds the file's length before the save and the bytes from `offset` (or from the block
// that holds it) on; the bytes before `offset` are the same in the old and the new contents and
// are never written. A save that only adds lines at the end copies no bytes at all: putting it
// back cuts the file to its old length.
class SafetyCopy {
public:
    SafetyCopy() = default;
    SafetyCopy(const SafetyCopy&) = delete;
    SafetyCopy& operator=(const SafetyCopy&) = delete;

    // Copies the bytes of `file` from `offset` to its end, with what identifies the file, and makes
    // the copy durable. `facts` describe `file` as it was read; `target` is its name.
    platform::FileError make(platform::File& file, const platform::FileFacts& facts, const std::string& target,
                             std::uint64_t offset);

    // Positions the copy at the old byte `offset` (at least the one make() was given), for reading
    // the old bytes from there on back with data().
    platform::FileError rewindData(std::uint64_t offset);
    platform::File& data() { return copy_; }

    // Writes the copied bytes back into `file` and cuts it to its old length, durably.
    platform::FileError putBack(platform::File& file);

    // Removes the copy once it is no longer needed.
    void discard();

    // Where the copy is kept.
    const std::string& path() const { return path_; }

private:
    platform::File copy_;
    std::string path_;
    std::uint64_t headerSize_ = 0;
    std::uint64_t oldSize_ = 0;
    std::uint64_t offset_ = 0;
    friend platform::FileError restoreLeftCopy(platform::File&, const platform::FileFacts&, const std::string&,
                                               std::string&);
};

// The folder for safety copies, made if missing: an error when the user has no private cache folder.
platform::FileError safetyCopyFolder(std::string& folder);

// Puts back a copy that a save of `file` (named `target`, described by `facts`) left behind when it
// did not finish. Does nothing when there is none. On failure `copyPath` names the copy, which is kept.
platform::FileError restoreLeftCopy(platform::File& file, const platform::FileFacts& facts, const std::string& target,
                                    std::string& copyPath);

// The names of the files that copies (complete or not) left behind belong to, as they were named
// when saved. Parts of copies too short to tell their file, and long abandoned, are removed.
std::vector<std::string> filesWithLeftCopies();

} // namespace corvid
