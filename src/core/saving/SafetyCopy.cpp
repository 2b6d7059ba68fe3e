#include "saving/SafetyCopy.h"

#include "paths/LocalFolders.h"
#include "paths/PathParts.h"
#include "saving/ConfigFile.h"
#include "saving/Fingerprint.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

// Takes the lock of `file` at once, or says who holds it; a file system without locks leaves the
// checks of the file's identity and bytes as the only guard.
FileError lockNow(File& file) {
    FileError error = file.tryLock();
    if (error.problem == FileProblem::NotSupported) return {};
    return error;
}

constexpr std::size_t kChunkSize = std::size_t{1} << 20;
// Copies of an earlier form, which held no new bytes, start with this and cannot be checked.
constexpr char kMagic[] = "QuillCFG safety copy 2\n";
// A part of a copy that has not grown for this long belongs to no running save.
constexpr std::int64_t kStalePartNs = std::int64_t{3600} * 1000000000;
// The copied bytes begin at a multiple of this in the copy, and are copied from a multiple of it
// in the file, so that file systems which share blocks between files can share them.
constexpr std::uint64_t kBlock = 4096;

constexpr char kWaiting[] = ".copy";
constexpr char kPart[] = ".part";
constexpr char kKept[] = ".kept";

std::uint64_t roundUp(std::uint64_t size) {
    return (size + kBlock - 1) / kBlock * kBlock;
}

bool endsWith(const std::string& name, std::string_view tail) {
    return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads exactly `size` bytes; `complete` is false when the file ends first.
FileError readFully(File& file, char* data, std::size_t size, bool& complete) {
    std::size_t done = 0;
    while (done < size) {
        std::size_t got = 0;
        if (FileError error = file.read(data + done, size - done, got)) return error;
        if (got == 0) break;
        done += got;
    }
    complete = done == size;
    return {};
}

// The hash of the first `size` bytes of `file`; `complete` is false when it is shorter.
FileError hashOfStart(File& file, std::uint64_t size, std::uint64_t& hash, bool& complete) {
    std::uint64_t read = 0;
    FileError error = fingerprintFile(file, size, hash, read);
    complete = read == size;
    return error;
}

// The copy's name in the folder: a hash of the identity, so one file always has the same name.
std::string nameFor(const std::string& identity) {
    const std::uint64_t hash = nameHash(identity);
    char name[32];
    std::snprintf(name, sizeof name, "copy-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// What the header of a copy holds: the file's sizes before and after the save, where the copied
// part begins in the file, where the old and the new bytes begin in the copy, the hash of the
// bytes before the copied part, the file's identity and its name.
struct Header {
    std::uint64_t oldSize = 0;
    std::uint64_t offset = 0;
    std::uint64_t newSize = 0;
    std::uint64_t oldStart = 0;
    std::uint64_t newStart = 0;
    std::uint64_t prefixHash = 0;
    std::string identity;
    std::string target;
};

// The numbers have a fixed width, so the header keeps its length when they are filled in at the end.
constexpr std::size_t kNumbers = 8;
constexpr std::size_t kNumberWidth = 20;
constexpr std::size_t kNumbersLine = kNumbers * (kNumberWidth + 1);

std::string numbersOf(const Header& header) {
    const std::uint64_t numbers[kNumbers] = {header.oldSize,         header.offset,       header.newSize,
                                             header.oldStart,        header.newStart,     header.prefixHash,
                                             header.identity.size(), header.target.size()};
    std::string line;
    for (const std::uint64_t number : numbers) {
        char field[kNumberWidth + 2];
        std::snprintf(field, sizeof field, "%020llu", static_cast<unsigned long long>(number));
        line += field;
        line += ' ';
    }
    line.back() = '\n';
    return line;
}

// The size of the header, up to where the old bytes begin.
std::uint64_t headerSize(const Header& header) {
    return roundUp(sizeof kMagic - 1 + kNumbersLine + header.identity.size() + header.target.size() + 2);
}

// The header, filled with line feeds up to the old bytes.
std::string headerText(const Header& header) {
    std::string text = kMagic + numbersOf(header) + header.identity + "\n" + header.target + "\n";
    text.resize(header.oldStart, '\n');
    return text;
}

// Reads the header of a copy; false if it is no complete copy of this form.
bool readHeader(File& copy, Header& header) {
    constexpr std::size_t kFixed = sizeof kMagic - 1 + kNumbersLine;
    std::string text(kFixed, '\0');
    bool complete = false;
    if (copy.seek(0) || readFully(copy, text.data(), text.size(), complete) || !complete) return false;
    if (text.compare(0, sizeof kMagic - 1, kMagic) != 0) return false;
    std::uint64_t identitySize = 0;
    std::uint64_t targetSize = 0;
    std::uint64_t* const numbers[kNumbers] = {&header.oldSize,  &header.offset,     &header.newSize, &header.oldStart,
                                              &header.newStart, &header.prefixHash, &identitySize,   &targetSize};
    const char* cursor = text.data() + sizeof kMagic - 1;
    for (std::uint64_t* number : numbers) {
        const auto [next, error] = std::from_chars(cursor, cursor + kNumberWidth, *number);
        if (error != std::errc() || next != cursor + kNumberWidth) return false;
        cursor = next + 1;
    }
    if (identitySize > 65536 || targetSize > 65536 || header.offset > header.oldSize || header.offset > header.newSize)
        return false;
    std::string names(identitySize + targetSize + 2, '\0');
    if (readFully(copy, names.data(), names.size(), complete) || !complete || names[identitySize] != '\n' ||
        names.back() != '\n')
        return false;
    header.identity = names.substr(0, identitySize);
    header.target = names.substr(identitySize + 1, targetSize);
    return header.oldStart == headerSize(header) &&
           header.newStart == header.oldStart + roundUp(header.oldSize - header.offset);
}

std::string folderIfAny() {
    const std::string cache = platform::userCacheFolder();
    return cache.empty() ? std::string() : joinPath(cache, "QuillCFG", nativePathForm());
}

// The cache folder, if it exists and may be trusted: copies are put back into the user's files, so
// only a folder that no one else could have placed them in counts.
std::string trustedFolder() {
    const std::string folder = folderIfAny();
    if (folder.empty() || !platform::fileExists(folder) || platform::ensurePrivateFolder(folder)) return {};
    return folder;
}

// Whether `path` names a copy in the cache folder.
bool isCopyPath(const std::string& path, const std::string& folder) {
    if (folder.empty() || folderOf(path, nativePathForm()) != folder) return false;
    return endsWith(path, kWaiting) || endsWith(path, kKept);
}

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Renames a copy so that no save looks for it any more, keeping what it holds.
FileError setAside(std::string& copyPath) {
    if (endsWith(copyPath, kKept)) return {};
    const std::string base = copyPath.substr(0, copyPath.size() - (sizeof kWaiting - 1));
    for (std::int64_t stamp = nowNs();; ++stamp) {
        const std::string kept = base + "-" + std::to_string(stamp) + kKept;
        const FileError error = platform::publishNewFile(copyPath, kept);
        if (error.problem == FileProblem::Exists) continue;
        if (error) return error;
        (void)platform::syncFolder(folderOf(kept, nativePathForm()));
        copyPath = kept;
        return {};
    }
}

// A copy that is set aside, or could not be: Failed then, with the reason.
LeftCopy setAsideAs(LeftCopyState state, std::string copyPath, const std::string& file) {
    if (FileError error = setAside(copyPath))
        return LeftCopy{LeftCopyState::Failed, copyPath, file, "it could not be set aside: " + plainWords(error)};
    return LeftCopy{state, copyPath, file, {}};
}

} // namespace

std::string SafetyCopy::identityOf(const FileFacts& facts, const std::string& target) {
    // Device and inode, and the birth time where the file system keeps one, so a later file that
    // reuses the inode is not taken for it; without a birth time, its name.
    std::string key = std::to_string(facts.device) + " " + std::to_string(facts.inode) + " ";
    key += facts.hasBirth ? "born " + std::to_string(facts.birthNs) : "named " + target;
    return key;
}

FileError safetyCopyFolder(std::string& folder) {
    folder = folderIfAny();
    if (folder.empty()) return FileError{FileProblem::Other, 0, "you have no home or cache folder"};
    FileError error = platform::ensurePrivateFolder(folder);
    if (error.problem == FileProblem::NotPrivate)
        error.systemText = "the folder \"" + folder +
                           "\" or a folder above it is not yours alone, so others could change what it holds";
    return error;
}

FileError SafetyCopy::make(File& file, const FileFacts& facts, const std::string& target, std::uint64_t offset,
                           const NewBytes& newBytes) {
    std::string folder;
    if (FileError error = safetyCopyFolder(folder)) return error;
    identity_ = identityOf(facts, target);
    target_ = target;
    const std::string base = joinPath(folder, nameFor(identity_), nativePathForm());
    const std::string partPath = base + kPart;
    // A part left by a save killed while copying: the file was not touched yet.
    (void)platform::removeFile(partPath);

    // The copy may begin a little before `offset`, at a block: those bytes stay the same, so
    // writing them or putting them back changes nothing.
    const std::uint64_t from = offset == facts.size ? offset : offset / kBlock * kBlock;
    // The new size is known once the new bytes are written; until then the header says `from`.
    Header header{facts.size, from, from, 0, 0, 0, identity_, target};
    header.oldStart = headerSize(header);
    header.newStart = header.oldStart + roundUp(facts.size - from);
    const std::string padding(static_cast<std::size_t>(header.newStart - header.oldStart - (facts.size - from)), '\0');

    FileError error = copy_.createNew(partPath, 0600);
    // Held while the copy is in use, so that a program starting meanwhile leaves it alone.
    if (!error) error = lockNow(copy_);
    if (!error) error = copy_.write(headerText(header).data(), header.oldStart);
    // The old bytes, then the new ones: the unchanged bytes from the block's start, then what the
    // save makes of the rest.
    if (!error) error = file.seek(from);
    if (!error) error = copy_.copyFrom(file, facts.size - from);
    if (!error) error = copy_.write(padding.data(), padding.size());
    if (!error) error = file.seek(from);
    if (!error) error = copy_.copyFrom(file, offset - from);
    if (!error) error = file.seek(offset);
    if (!error) error = newBytes(copy_);
    FileFacts copyFacts{};
    if (!error) error = copy_.facts(copyFacts);
    if (!error) {
        header.newSize = from + (copyFacts.size - header.newStart);
        bool complete = false;
        error = hashOfStart(file, from, header.prefixHash, complete);
        if (!error && !complete) error = FileError{FileProblem::Other, 0, "the file was cut short while it was read"};
    }
    if (!error) error = copy_.seek(0);
    if (!error) error = copy_.write(headerText(header).data(), header.oldStart);
    if (!error) error = copy_.sync();
    // Only a complete copy carries the name that the next save looks for.
    if (!error) error = platform::replaceFile(partPath, base + kWaiting);
    if (error) {
        copy_.close();
        (void)platform::removeFile(partPath);
        return error;
    }
    path_ = base + kWaiting;
    (void)platform::syncFolder(folder);
    oldSize_ = header.oldSize;
    newSize_ = header.newSize;
    offset_ = from;
    oldStart_ = header.oldStart;
    newStart_ = header.newStart;
    prefixHash_ = header.prefixHash;
    return {};
}

FileError SafetyCopy::writeInto(File& file) {
    if (FileError error = copy_.seek(newStart_)) return error;
    if (FileError error = file.seek(offset_)) return error;
    if (FileError error = file.copyFrom(copy_, newSize_ - offset_)) return error;
    // Shorter contents leave no old bytes behind them; longer ones have nothing to cut (and some
    // file systems refuse a cut to a file's own length).
    if (newSize_ < oldSize_) {
        if (FileError error = file.truncate(newSize_)) return error;
    }
    return file.sync();
}

FileError SafetyCopy::appendInto(File& out) {
    // Read and written piece by piece: a handle that appends has no place of its own for blocks to
    // be shared at.
    if (FileError error = copy_.seek(newStart_ + (oldSize_ - offset_))) return error;
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, newSize_ - oldSize_)));
    for (std::uint64_t left = newSize_ - oldSize_; left > 0;) {
        bool complete = false;
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), left));
        if (FileError error = readFully(copy_, chunk.data(), count, complete)) return error;
        if (!complete) return FileError{FileProblem::Other, 0, "the safety copy ended before all of it was written"};
        if (FileError error = out.write(chunk.data(), count)) return error;
        left -= count;
    }
    return out.sync();
}

FileError SafetyCopy::putBack(File& file) {
    if (FileError error = copy_.seek(oldStart_)) return error;
    if (FileError error = file.seek(offset_)) return error;
    if (FileError error = file.copyFrom(copy_, oldSize_ - offset_)) return error;
    FileFacts facts{};
    if (FileError error = file.facts(facts)) return error;
    if (facts.size != oldSize_) {
        if (FileError error = file.truncate(oldSize_)) return error;
    }
    return file.sync();
}

void SafetyCopy::discard() {
    copy_.close();
    if (path_.empty()) return;
    if (!platform::removeFile(path_)) {
        (void)platform::syncFolder(folderOf(path_, nativePathForm()));
    }
    path_.clear();
}

SafetyCopy::Opened SafetyCopy::open(const std::string& path, FileError& error) {
    error = copy_.openExistingNoLinks(path, false);
    // Something that is no file of its own (a link placed there) is no copy.
    if (error.problem == FileProblem::LinkLoop) return Opened::Damaged;
    if (error) return Opened::Failed;
    error = lockNow(copy_);
    if (error.problem == FileProblem::Locked) {
        copy_.close();
        return Opened::InUse;
    }
    if (error) return Opened::Failed;
    path_ = path;
    Header header;
    FileFacts facts{};
    if (!copy_.facts(facts) && !facts.regular) return Opened::Damaged;
    if (!readHeader(copy_, header) || facts.size != header.newStart + (header.newSize - header.offset))
        return Opened::Damaged;
    oldSize_ = header.oldSize;
    newSize_ = header.newSize;
    offset_ = header.offset;
    oldStart_ = header.oldStart;
    newStart_ = header.newStart;
    prefixHash_ = header.prefixHash;
    identity_ = header.identity;
    target_ = header.target;
    return Opened::Ready;
}

FileError SafetyCopy::isAsLeft(File& file, bool& asLeft, bool* finished) {
    asLeft = false;
    if (finished != nullptr) *finished = false;
    FileFacts facts{};
    if (FileError error = file.facts(facts)) return error;
    // Writing the new bytes grows the file up to the larger of the two sizes; cutting it gives the
    // new size. Any other size was made by someone else.
    const std::uint64_t size = facts.size;
    if (size < offset_ || size < std::min(oldSize_, newSize_) || size > std::max(oldSize_, newSize_)) return {};
    std::uint64_t hash = 0;
    bool complete = false;
    if (FileError error = hashOfStart(file, offset_, hash, complete)) return error;
    if (!complete || hash != prefixHash_) return {};

    // Every byte from the offset on is the old one or the new one at its place; all of them the
    // old ones, or all the new ones, at the size that goes with them, is a finished file.
    bool allOld = size == oldSize_;
    bool allNew = size == newSize_;
    std::vector<char> now(kChunkSize);
    std::vector<char> old(kChunkSize);
    std::vector<char> added(kChunkSize);
    for (std::uint64_t at = offset_; at < size;) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, size - at));
        const auto part = [&](std::uint64_t end) {
            return at < end ? static_cast<std::size_t>(std::min<std::uint64_t>(count, end - at)) : std::size_t{0};
        };
        const std::size_t oldCount = part(oldSize_);
        const std::size_t newCount = part(newSize_);
        if (FileError error = file.seek(at)) return error;
        if (FileError error = readFully(file, now.data(), count, complete)) return error;
        if (!complete) return {};
        if (FileError error = copy_.seek(oldStart_ + (at - offset_))) return error;
        if (FileError error = readFully(copy_, old.data(), oldCount, complete)) return error;
        if (!complete) return {};
        if (FileError error = copy_.seek(newStart_ + (at - offset_))) return error;
        if (FileError error = readFully(copy_, added.data(), newCount, complete)) return error;
        if (!complete) return {};
        for (std::size_t i = 0; i < count; ++i) {
            const bool isOld = i < oldCount && now[i] == old[i];
            const bool isNew = i < newCount && now[i] == added[i];
            if (!isOld && !isNew) return {};
            allOld = allOld && isOld;
            allNew = allNew && isNew;
        }
        at += count;
    }
    asLeft = true;
    if (finished != nullptr) *finished = allOld || allNew;
    return {};
}

std::string LeftCopy::message() const {
    const std::string ofFile = file.empty() ? std::string("a configuration file") : quoted(file);
    const std::string interrupted = "A save of " + ofFile + " was interrupted before it ended";
    switch (state) {
    case LeftCopyState::None:
        return {};
    case LeftCopyState::PutBack:
        return interrupted + ", leaving the file half-written. The lines it held before that save have been put "
                             "back.";
    case LeftCopyState::FileChanged:
        return interrupted +
               ", and the file has been changed since (by another program or by hand). The lines "
               "it held before that save were not put back, so that the newer lines stay; they are "
               "kept in " +
               quoted(copyPath) + ".";
    case LeftCopyState::FileGone:
        return interrupted +
               ", and the file has since been deleted or replaced by another file. The lines it held "
               "before that save were not put back; they are kept in " +
               quoted(copyPath) + ", which you can remove.";
    case LeftCopyState::Damaged:
        return "The copy of lines in " + quoted(copyPath) + ", kept by an interrupted save of " + ofFile +
               ", is incomplete or damaged, so it was not put back. It is kept there; check the file.";
    case LeftCopyState::Failed:
        return interrupted + ", and the lines it held before that save could not be put back (" + reason +
               "). They are kept in " + quoted(copyPath) +
               " and are put back the next time the file is saved or the program starts, if the file is still as "
               "that save left it.";
    }
    return {};
}

LeftCopy restoreLeftCopy(File& file, const FileFacts& facts, const std::string& target) {
    const std::string folder = trustedFolder();
    if (folder.empty()) return {};
    const std::string identity = SafetyCopy::identityOf(facts, target);
    const std::string base = joinPath(folder, nameFor(identity), nativePathForm());
    // A part left by a save killed while copying: the file was not touched yet, and no save of it
    // runs now, since the caller holds its lock.
    (void)platform::removeFile(base + kPart);
    const std::string copyPath = base + kWaiting;
    if (!platform::fileExists(copyPath)) return {};

    SafetyCopy copy;
    FileError error;
    switch (copy.open(copyPath, error)) {
    case SafetyCopy::Opened::Ready:
        break;
    case SafetyCopy::Opened::Damaged:
        copy.close();
        return setAsideAs(LeftCopyState::Damaged, copyPath, target);
    case SafetyCopy::Opened::InUse:
        return LeftCopy{LeftCopyState::Failed, copyPath, target, "another save is using it"};
    case SafetyCopy::Opened::Failed:
        return LeftCopy{LeftCopyState::Failed, copyPath, target, plainWords(error)};
    }
    // Another file whose identity has the same hash: not this file's copy.
    if (copy.identity() != identity) return {};
    bool asLeft = false;
    bool finished = false;
    if (FileError checking = copy.isAsLeft(file, asLeft, &finished))
        return LeftCopy{LeftCopyState::Failed, copyPath, target, plainWords(checking)};
    if (finished) {
        // The file holds whole contents, the old ones or the new ones: nothing to put back, and the
        // copy is done with. Should it stay (a folder that lets nothing be removed), it is set
        // aside; either way saving goes on.
        std::string path = copy.path();
        copy.discard();
        if (platform::fileExists(path)) (void)setAside(path);
        return {};
    }
    if (!asLeft) {
        copy.close();
        return setAsideAs(LeftCopyState::FileChanged, copyPath, target);
    }
    if (FileError putting = copy.putBack(file))
        return LeftCopy{LeftCopyState::Failed, copyPath, target, plainWords(putting)};
    copy.discard();
    return LeftCopy{LeftCopyState::PutBack, copyPath, target, {}};
}

std::vector<LeftCopy> restoreLeftCopies() {
    std::vector<LeftCopy> reports;
    const std::string folder = trustedFolder();
    std::vector<std::string> names;
    if (folder.empty() || platform::namesInFolder(folder, names)) return reports;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = joinPath(folder, name, nativePathForm());
        if (endsWith(name, kPart)) {
            // A part of a copy is made before its file is written; once the save that made it is
            // over, the file was never touched by it. That save held the part's lock and its file's.
            File part;
            File file;
            Header header;
            FileFacts facts{};
            if (part.openExistingNoLinks(path, false) || lockNow(part)) continue;
            const bool over = readHeader(part, header)
                                  ? !platform::fileExists(header.target) ||
                                        (!file.openExisting(header.target, false) && !lockNow(file))
                                  : !part.facts(facts) && nowNs() - facts.modifiedNs > kStalePartNs;
            if (over) (void)platform::removeFile(path);
            continue;
        }
        if (!endsWith(name, kWaiting)) continue;

        SafetyCopy copy;
        FileError error;
        std::string target;
        std::string identity;
        switch (copy.open(path, error)) {
        case SafetyCopy::Opened::Ready:
            target = copy.target();
            identity = copy.identity();
            break;
        case SafetyCopy::Opened::InUse: // a save at work
            continue;
        case SafetyCopy::Opened::Damaged:
            copy.close();
            reports.push_back(setAsideAs(LeftCopyState::Damaged, path, {}));
            continue;
        case SafetyCopy::Opened::Failed:
            reports.push_back(LeftCopy{LeftCopyState::Failed, path, {}, plainWords(error)});
            continue;
        }
        // The copy is looked at again by the restore, under the file's lock.
        copy.close();

        File file;
        FileFacts facts{};
        const FileError named = platform::factsOfPath(target, facts);
        if (named.problem == FileProblem::NotFound || named.problem == FileProblem::NotAFolder ||
            (!named && (!facts.regular || SafetyCopy::identityOf(facts, target) != identity))) {
            reports.push_back(setAsideAs(LeftCopyState::FileGone, path, target));
            continue;
        }
        FileError opened = named ? named : file.openExisting(target, true);
        if (!opened) opened = file.facts(facts);
        if (!opened) opened = lockNow(file);
        // A save of the file at work removes or puts back its own copy.
        if (opened.problem == FileProblem::Locked) continue;
        if (opened) {
            reports.push_back(LeftCopy{LeftCopyState::Failed, path, target, plainWords(opened)});
            continue;
        }
        LeftCopy report = restoreLeftCopy(file, facts, target);
        // The name now leads to another file than the one opened: it is looked at the next time.
        if (report.state != LeftCopyState::None) reports.push_back(std::move(report));
    }
    return reports;
}

FileError removeLeftCopy(const std::string& copyPath) {
    if (!isCopyPath(copyPath, trustedFolder()))
        return FileError{FileProblem::Other, 0, "this is not a copy kept by an interrupted save"};
    if (FileError error = platform::removeFile(copyPath)) return error;
    (void)platform::syncFolder(folderOf(copyPath, nativePathForm()));
    return {};
}

std::vector<LeftCopy> restoreInterruptedSaves() {
    return restoreLeftCopies();
}

} // namespace corvid
