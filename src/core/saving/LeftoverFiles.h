#pragma once

// The temporary files that saves write beside the files they save. A save holds the lock of its
// temporary file for as long as it writes it, and notes the file in the user's cache folder: its
// absolute path, its volume and number there. The lock goes with the program, so a noted file whose
// lock is free belongs to a save that was killed or never ended, and is a leftover. Only such a
// file is ever removed, and only while it is provably the one noted: an ordinary file of one name,
// the user's own, at the noted path with the noted volume and number. A name alone proves nothing:
// a file the notes do not name stays, whatever it is called.

#include "saving/PlatformFile.h"

#include <cstdint>
#include <string>

namespace corvid {

// Whether `name` (a file name without its folder) is one a save gives its temporary files.
bool isTemporaryName(const std::string& name);

// A temporary file of a save: created in a folder and locked, and noted in the user's cache
// folder so that a start-up finds it should the save never end. The note goes when this does;
// the file itself is the save's to publish or remove.
class SaveTemporary {
public:
    SaveTemporary() = default;
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;
    ~SaveTemporary();

    // Creates the file, with the permission bits `mode` (less the user's mask), in `folder`.
    platform::FileError create(const std::string& folder, std::uint32_t mode);
    platform::File& file() { return file_; }
    const std::string& name() const { return name_; }
    // Closes and removes the file: the save did not publish it.
    void drop();

private:
    platform::File file_;
    std::string name_;
    std::string note_;
};

// Removes the noted temporary files in `folder` that saves which never ended left there; those of
// saves at work now are left alone, and so is `saved` (the file a save is about to write), whatever
// the notes say. Returns how many were removed.
int removeLeftoverTemporaries(const std::string& folder, const std::string& saved);

// Does the same for every noted temporary file, wherever it is, for a program starting up. Notes
// of files that are gone, or that are no longer the noted file, are dropped. Returns how many
// files were removed.
int removeNotedLeftoverTemporaries();

} // namespace corvid
