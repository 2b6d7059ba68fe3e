// Reading the configuration file whole, never while a save is writing it.

#include "saving/ConfigFile.h"
#include "saving/ContentsChange.h"
#include "saving/FileMessages.h"
#include "saving/PlatformFile.h"
#include "saving/SaveTransaction.h"

#include <vector>

namespace corvid {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

ReadResult readConfigFile(const std::string& path, const SaveOptions& options) {
    if (path.empty()) return ReadResult{false, {}, "Could not read the configuration file: no file name was given."};
    std::string target;
    if (FileError error = platform::resolveLinks(path, target)) return readFailure(path, plainWords(error));
    FileFacts facts{};
    if (FileError error = platform::factsOfPath(target, facts)) {
        if (error.problem == FileProblem::NoPermission)
            return readFailure(path, "you have no permission to open a folder on its path");
        return readFailure(path, plainWords(error));
    }
    if (facts.folder) return readFailure(path, "this is a folder, not a file");
    if (!facts.regular) return readFailure(path, "this is not an ordinary file (it may be a device or a pipe)");
    File file;
    if (FileError error = file.openExisting(target, false)) {
        if (error.problem == FileProblem::NoPermission) return readFailure(path, "you have no permission to read it");
        return readFailure(path, plainWords(error));
    }
    // A save holds the lock while it writes; reading waits for it to end.
    bool cancelled = false;
    if (FileError error = waitForLock(file, options, SaveClock::now() + options.lockWait, cancelled)) {
        if (!cancelled) return readFailure(path, plainWords(error));
        ReadResult result = readFailure(path, "another program is keeping it locked, and you stopped waiting for it");
        result.cancelled = true;
        return result;
    }
    ReadResult result;
    // Room for the whole file at once: a string that grew piece by piece would need up to twice
    // its size, and more while it moves.
    if (FileFacts opened{}; !file.facts(opened)) result.contents.reserve(static_cast<std::size_t>(opened.size));
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        if (options.keepReading && !options.keepReading()) {
            ReadResult stopped = readFailure(path, "you stopped reading it");
            stopped.cancelled = true;
            return stopped;
        }
        std::size_t got = 0;
        if (FileError error = file.read(chunk.data(), chunk.size(), got)) return readFailure(path, plainWords(error));
        if (got == 0) break;
        result.contents.append(chunk.data(), got);
    }
    return result;
}

} // namespace corvid
