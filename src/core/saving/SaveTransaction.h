#pragma once

#include "saving/ConfigFile.h"
#include "saving/PlatformFile.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace corvid {

class ContentsChange;

// The clock that a save's wait for another program's lock is measured by.
using SaveClock = std::chrono::steady_clock;

// Saves `change` into the file at `path` as every save does: the file locked from reading to
// replacing, what an interrupted save left put back first, the check that no other program changed
// the file meanwhile (the change then reads it again), and the new contents written to a temporary
// file that takes the file's place, appended where the file is, or written in place behind a safety
// copy. `nothingDone` says what did not happen when other programs keep changing the file
// ("added", "changed").
SaveResult saveChange(const std::string& path, ContentsChange& change, const SaveOptions& options,
                      const char* nothingDone);

// Removes the file at `path` if it still holds exactly the `size` bytes with the fingerprint
// `fingerprint` (Fingerprint.h), under its lock as a save holds it; otherwise nothing is removed
// and the result says so (`declined`).
SaveResult removeCreatedFile(const std::string& path, std::uint64_t size, std::uint64_t fingerprint,
                             const SaveOptions& options);

// Waits for the lock of `file` until `deadline`, trying again in short steps and asking `options`
// between them whether to go on (`cancelled` when it says no). A file system without locks leaves
// the check for changes as the only guard against another writer.
platform::FileError waitForLock(platform::File& file, const SaveOptions& options, SaveClock::time_point deadline,
                                bool& cancelled);

} // namespace corvid
