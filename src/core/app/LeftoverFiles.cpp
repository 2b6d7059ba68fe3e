#include "app/LeftoverFiles.h"

#include "app/Fingerprint.h"
#include "app/PathParts.h"
#include "app/SafetyCopy.h"
#include "widgets/LocalFolders.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

constexpr char kNotePrefix[] = "temporary-";
constexpr char kNoteEnd[] = ".note";
// A note never names a longer path than this; a longer one is no note of this program's.
constexpr std::size_t kLongestNote = 65536;

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string nameOf(const std::string& path) {
    const PathForm form = nativePathForm();
    std::size_t at = path.size();
    while (at > 0 && !isPathSeparator(path[at - 1], form))
        --at;
    return path.substr(at);
}

// The note's name for a temporary file: a hash of its path, so each has its own.
std::string noteNameFor(const std::string& temporary) {
    const std::uint64_t hash = nameHash(temporary);
    char name[48];
    std::snprintf(name, sizeof name, "%s%016llx%s", kNotePrefix, static_cast<unsigned long long>(hash), kNoteEnd);
    return name;
}

// Removes the temporary file at `path` if no save holds it. A file system without locks cannot
// tell a leftover from a file being written, so there it is left.
bool removeIfLeftover(const std::string& path) {
    File file;
    FileFacts facts{};
    if (file.openExisting(path, false) || file.facts(facts) || !facts.regular) return false;
    if (file.tryLock()) return false;
    // Still the file that was locked: not one that a save made under the same name meanwhile.
    FileFacts named{};
    if (platform::factsOfPath(path, named) || !platform::sameFile(named, facts)) return false;
    if (platform::removeFile(path)) return false;
    // Its note, if the save that left it made one, has served its end.
    if (std::string cache; !safetyCopyFolder(cache))
        (void)platform::removeFile(joinPath(cache, noteNameFor(path), nativePathForm()));
    return true;
}

bool readNote(const std::string& note, std::string& temporary) {
    File file;
    if (file.openExisting(note, false)) return false;
    temporary.assign(kLongestNote + 1, '\0');
    std::size_t done = 0;
    for (std::size_t got = 1; got > 0 && done < temporary.size(); done += got) {
        if (file.read(temporary.data() + done, temporary.size() - done, got)) return false;
    }
    temporary.resize(done);
    return done <= kLongestNote;
}

} // namespace

bool isTemporaryName(const std::string& name) {
    const std::size_t prefix = sizeof platform::kTemporaryPrefix - 1;
    if (name.size() != prefix + platform::kTemporaryLetters || name.compare(0, prefix, platform::kTemporaryPrefix) != 0)
        return false;
    for (std::size_t i = prefix; i < name.size(); ++i)
        if (!isLetterOrDigit(name[i])) return false;
    return true;
}

SaveTemporary::~SaveTemporary() {
    file_.close();
    if (!note_.empty()) (void)platform::removeFile(note_);
}

FileError SaveTemporary::create(const std::string& folder, std::uint32_t mode) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (FileError error = platform::createTemporaryFile(folder, mode, file_, name_)) return error;
        // Held from the start; a save that found the file between its creation and this lock
        // may have taken it for a leftover and removed it: then another one.
        const FileError locked = file_.tryLock();
        const bool held = !locked || locked.problem == FileProblem::NotSupported;
        FileFacts facts{};
        FileFacts named{};
        const bool stillNamed =
            !file_.facts(facts) && !platform::factsOfPath(name_, named) && platform::sameFile(named, facts);
        if (held && stillNamed) break;
        file_.close();
        // Held by a save that is removing it, or no longer under this name: not this one's to remove.
        if (!held && stillNamed && locked.problem != FileProblem::Locked) (void)platform::removeFile(name_);
        if (attempt == 9) return FileError{FileProblem::Exists, 0, {}};
    }
    // The note is a help for a later start, never a condition of saving.
    std::string cache;
    if (safetyCopyFolder(cache)) return {};
    const std::string note = joinPath(cache, noteNameFor(name_), nativePathForm());
    File noteFile;
    (void)platform::removeFile(note);
    if (noteFile.createNew(note, 0600)) return {};
    note_ = note;
    (void)noteFile.write(name_.data(), name_.size());
    return {};
}

void SaveTemporary::drop() {
    file_.close();
    if (!name_.empty()) (void)platform::removeFile(name_);
}

int removeLeftoverTemporaries(const std::string& folder) {
    std::vector<std::string> names;
    if (platform::namesInFolder(folder, names)) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        if (isTemporaryName(name) && removeIfLeftover(joinPath(folder, name, nativePathForm()))) ++removed;
    }
    return removed;
}

int removeNotedLeftoverTemporaries() {
    std::string cache;
    std::vector<std::string> names;
    if (safetyCopyFolder(cache) || platform::namesInFolder(cache, names)) return 0;
    const std::size_t prefix = sizeof kNotePrefix - 1;
    const std::size_t end = sizeof kNoteEnd - 1;
    std::set<std::string> folders;
    int removed = 0;
    for (const std::string& name : names) {
        if (name.size() <= prefix + end || name.compare(0, prefix, kNotePrefix) != 0 ||
            name.compare(name.size() - end, end, kNoteEnd) != 0)
            continue;
        const std::string note = joinPath(cache, name, nativePathForm());
        std::string temporary;
        // Only names of temporary files: a note can lead to nothing else.
        if (!readNote(note, temporary) || !isTemporaryName(nameOf(temporary))) {
            (void)platform::removeFile(note);
            continue;
        }
        folders.insert(folderOf(temporary, nativePathForm()));
        // A note whose file is still held belongs to a save at work now.
        if (!platform::fileExists(temporary)) {
            (void)platform::removeFile(note);
        } else if (removeIfLeftover(temporary)) {
            ++removed;
        }
    }
    for (const std::string& folder : folders)
        removed += removeLeftoverTemporaries(folder);
    return removed;
}

} // namespace corvid
