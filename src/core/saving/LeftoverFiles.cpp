#include "saving/LeftoverFiles.h"

#include "paths/LocalFolders.h"
#include "paths/PathParts.h"
#include "saving/ConfigFile.h"
#include "saving/Fingerprint.h"
#include "saving/SafetyCopy.h"

#include <cstdio>
#include <cstring>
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

// What a note says: the temporary file's volume and number when it was made, its birth time where
// the file system keeps one, and its absolute path.
constexpr char kNoteMagic[] = "QuillCFG temporary 2\n";

struct Note {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool hasBirth = false;
    std::int64_t birthNs = 0;
    std::string path;
};

std::string noteText(const FileFacts& facts, const std::string& path) {
    return kNoteMagic + std::to_string(facts.device) + " " + std::to_string(facts.inode) + " " +
           (facts.hasBirth ? "1 " : "0 ") + std::to_string(facts.birthNs) + "\n" + path;
}

bool isAbsolute(const std::string& path) {
    if (nativePathForm() == PathForm::Posix) return !path.empty() && path.front() == '/';
    // "C:\..." or "\\server\share\...".
    if (path.size() >= 3 && path[1] == ':' && isPathSeparator(path[2], PathForm::Windows)) return true;
    return path.size() >= 2 && isPathSeparator(path[0], PathForm::Windows) &&
           isPathSeparator(path[1], PathForm::Windows);
}

bool readNote(const std::string& notePath, Note& note) {
    File file;
    if (file.openExistingNoLinks(notePath, false)) return false;
    std::string text(kLongestNote + 1, '\0');
    std::size_t done = 0;
    for (std::size_t got = 1; got > 0 && done < text.size(); done += got) {
        if (file.read(text.data() + done, text.size() - done, got)) return false;
    }
    text.resize(done);
    if (done > kLongestNote || text.compare(0, sizeof kNoteMagic - 1, kNoteMagic) != 0) return false;
    const std::size_t numbersEnd = text.find('\n', sizeof kNoteMagic - 1);
    if (numbersEnd == std::string::npos) return false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    int hasBirth = 0;
    long long birth = 0;
    const std::string numbers = text.substr(sizeof kNoteMagic - 1, numbersEnd - (sizeof kNoteMagic - 1));
    if (std::sscanf(numbers.c_str(), "%llu %llu %d %lld", &device, &inode, &hasBirth, &birth) != 4) return false;
    note.device = device;
    note.inode = inode;
    note.hasBirth = hasBirth != 0;
    note.birthNs = birth;
    note.path = text.substr(numbersEnd + 1);
    // Only absolute paths of temporary files: a note can lead to nothing else.
    return isAbsolute(note.path) && isTemporaryName(nameOf(note.path));
}

// Whether `facts` describe the file that `note` noted: the same volume and number. (The birth time
// is noted too, but not every file system keeps it unchanged while the file is written.)
bool isNotedFile(const FileFacts& facts, const Note& note) {
    return facts.device == note.device && facts.inode == note.inode;
}

enum class Leftover { Removed, Gone, NotOurs, InUse };

// Removes the file that `note` names if it is provably the noted temporary file and no save holds
// it. A file system without locks cannot tell a leftover from a file being written, so there it is
// left. `saved` (absolute, or empty) is a file a save is about to write: never removed.
Leftover removeIfLeftover(const Note& note, const std::string& saved) {
    if (note.path == saved) return Leftover::NotOurs;
    File file;
    // A symbolic link in its place is no file of a save's.
    if (const FileError error = file.openExistingNoLinks(note.path, false)) {
        if (error.problem == FileProblem::NotFound || error.problem == FileProblem::NotAFolder) return Leftover::Gone;
        return error.problem == FileProblem::LinkLoop ? Leftover::NotOurs : Leftover::InUse;
    }
    FileFacts facts{};
    bool owned = false;
    if (file.facts(facts) || file.ownedByUser(owned)) return Leftover::InUse;
    // A save's temporary file has one name: a second one is someone's own.
    if (!facts.regular || facts.linkCount != 1 || !owned || !isNotedFile(facts, note)) return Leftover::NotOurs;
    if (!saved.empty()) {
        FileFacts savedFacts{};
        if (!platform::factsOfPath(saved, savedFacts) && platform::sameFile(savedFacts, facts))
            return Leftover::NotOurs;
    }
    if (file.tryLock()) return Leftover::InUse;
    // Still the file that was locked, under its name: not one put there meanwhile.
    File again;
    FileFacts named{};
    if (again.openExistingNoLinks(note.path, false) || again.facts(named) || !platform::sameFile(named, facts))
        return Leftover::InUse;
    again.close();
    if (platform::removeFile(note.path)) return Leftover::InUse;
    (void)platform::syncFolder(folderOf(note.path, nativePathForm()));
    return Leftover::Removed;
}

// Whether `noted` is the folder `folder` (described by `facts` when `known`): the same folder on
// disk, however each path names it.
bool sameFolder(const std::string& noted, const std::string& folder, const FileFacts& facts, bool known) {
    FileFacts notedFacts{};
    if (known && !platform::factsOfPath(noted, notedFacts)) return platform::sameFile(notedFacts, facts);
    return noted == folder;
}

// Looks at every note in the cache folder whose file is in `folder` (any folder when empty):
// removes the leftovers and drops the notes that have served their end.
int removeNoted(const std::string& folder, const std::string& saved) {
    std::string cache;
    std::vector<std::string> names;
    if (safetyCopyFolder(cache) || platform::namesInFolder(cache, names)) return 0;
    const std::size_t prefix = sizeof kNotePrefix - 1;
    const std::size_t end = sizeof kNoteEnd - 1;
    FileFacts folderFacts{};
    const bool knowFolder = !folder.empty() && !platform::factsOfPath(folder, folderFacts);
    int removed = 0;
    for (const std::string& name : names) {
        if (name.size() <= prefix + end || name.compare(0, prefix, kNotePrefix) != 0 ||
            name.compare(name.size() - end, end, kNoteEnd) != 0)
            continue;
        const std::string notePath = joinPath(cache, name, nativePathForm());
        Note note;
        if (!readNote(notePath, note)) {
            // Not a note of this program's form: of no use to anyone.
            (void)platform::removeFile(notePath);
            continue;
        }
        if (!folder.empty() && !sameFolder(folderOf(note.path, nativePathForm()), folder, folderFacts, knowFolder))
            continue;
        switch (removeIfLeftover(note, saved)) {
        case Leftover::Removed:
            ++removed;
            [[fallthrough]];
        case Leftover::Gone:
        case Leftover::NotOurs:
            (void)platform::removeFile(notePath);
            break;
        case Leftover::InUse:
            break;
        }
    }
    return removed;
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
    std::string absolute;
    FileFacts facts{};
    if (safetyCopyFolder(cache) || platform::absolutePath(name_, absolute) || file_.facts(facts)) return {};
    const std::string note = joinPath(cache, noteNameFor(absolute), nativePathForm());
    File noteFile;
    (void)platform::removeFile(note);
    if (noteFile.createNew(note, 0600)) return {};
    note_ = note;
    const std::string text = noteText(facts, absolute);
    if (noteFile.write(text.data(), text.size())) {
        noteFile.close();
        (void)platform::removeFile(note_);
        note_.clear();
    }
    return {};
}

void SaveTemporary::drop() {
    file_.close();
    if (!name_.empty()) (void)platform::removeFile(name_);
}

int removeLeftoverTemporaries(const std::string& folder, const std::string& saved) {
    std::string absoluteFolder;
    std::string absoluteSaved;
    if (platform::absolutePath(folder, absoluteFolder) || platform::absolutePath(saved, absoluteSaved)) return 0;
    return removeNoted(absoluteFolder, absoluteSaved);
}

int removeNotedLeftoverTemporaries() {
    return removeNoted({}, {});
}

void removeLeftoverTemporaryFiles() {
    (void)removeNotedLeftoverTemporaries();
}

} // namespace corvid
