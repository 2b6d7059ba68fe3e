#include "app/SafetyCopy.h"

#include "app/PathParts.h"
#include "widgets/LocalFolders.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

constexpr std::size_t kChunkSize = std::size_t{1} << 20;
constexpr char kMagic[] = "QuillCFG safety copy\n";
// A part of a copy that has not grown for this long belongs to no running save.
constexpr std::int64_t kStalePartNs = std::int64_t{3600} * 1000000000;

// The file's identity: device and inode, and its birth time where the file system keeps one, so a
// later file that reuses the inode is not taken for it; without a birth time, its name.
std::string identityOf(const FileFacts& facts, const std::string& target) {
    std::string key = std::to_string(facts.device) + " " + std::to_string(facts.inode) + " ";
    key += facts.hasBirth ? "born " + std::to_string(facts.birthNs) : "named " + target;
    return key;
}

// The copy's name in the folder: a hash of the identity, so one file always has the same name.
std::string nameFor(const std::string& identity) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : identity) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "copy-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// The copied bytes begin at a multiple of this in the copy, and are copied from a multiple of it
// in the file, so that file systems which share blocks between files can share them.
constexpr std::uint64_t kBlock = 4096;

// The header of a copy: what it holds, the file's identity, the file's name for a restore at
// start-up, and where the copied bytes begin (the header is filled up to there with line feeds).
std::string headerOf(const std::string& identity, const std::string& target, std::uint64_t oldSize,
                     std::uint64_t offset) {
    const std::string names = identity + "\n" + target + "\n";
    const std::string numbers = std::to_string(oldSize) + " " + std::to_string(offset) + " " +
                                std::to_string(identity.size()) + " " + std::to_string(target.size());
    // Room for the data start's own digits.
    const std::uint64_t least = sizeof kMagic - 1 + numbers.size() + 22 + names.size();
    const std::uint64_t dataStart = (least + kBlock - 1) / kBlock * kBlock;
    std::string header = std::string(kMagic) + numbers + " " + std::to_string(dataStart) + "\n" + names;
    header.resize(dataStart, '\n');
    return header;
}

FileError damaged() {
    return FileError{FileProblem::Other, 0, "the safety copy is incomplete or damaged"};
}

struct Header {
    std::uint64_t oldSize = 0;
    std::uint64_t offset = 0;
    std::string identity;
    std::string target;
    std::uint64_t size = 0;
};

// Reads the header of a copy; false if it is no copy.
bool readHeader(File& copy, Header& header) {
    std::string text(sizeof kMagic - 1 + 96, '\0');
    std::size_t got = 0;
    if (copy.seek(0) || copy.read(text.data(), text.size(), got)) return false;
    text.resize(got);
    if (text.compare(0, sizeof kMagic - 1, kMagic) != 0) return false;
    const char* cursor = text.data() + sizeof kMagic - 1;
    const char* const end = text.data() + text.size();
    std::uint64_t identitySize = 0;
    std::uint64_t targetSize = 0;
    // Copies made before the copied bytes were aligned have no data start: they follow the names.
    std::uint64_t dataStart = 0;
    std::uint64_t* const numbers[] = {&header.oldSize, &header.offset, &identitySize, &targetSize, &dataStart};
    for (std::uint64_t* number : numbers) {
        const auto [next, error] = std::from_chars(cursor, end, *number);
        if (error != std::errc() || next == end || (*next != ' ' && *next != '\n')) return false;
        cursor = next + 1;
        if (*next == '\n') break;
    }
    if (cursor[-1] != '\n' || identitySize > 65536 || targetSize > 65536 || header.offset > header.oldSize)
        return false;
    const auto start = static_cast<std::uint64_t>(cursor - text.data());
    std::string names(identitySize + targetSize + 2, '\0');
    if (copy.seek(start) || copy.read(names.data(), names.size(), got) || got != names.size() ||
        names[identitySize] != '\n' || names.back() != '\n')
        return false;
    header.identity = names.substr(0, identitySize);
    header.target = names.substr(identitySize + 1, targetSize);
    header.size = start + names.size();
    if (dataStart != 0) {
        if (dataStart < header.size) return false;
        header.size = dataStart;
    }
    return true;
}

std::string folderIfAny() {
    const std::string cache = platform::userCacheFolder();
    return cache.empty() ? std::string() : joinPath(cache, "QuillCFG", nativePathForm());
}

} // namespace

FileError safetyCopyFolder(std::string& folder) {
    folder = folderIfAny();
    if (folder.empty()) return FileError{FileProblem::Other, 0, "you have no home or cache folder"};
    FileError error = platform::ensurePrivateFolder(folder);
    if (error.problem == FileProblem::NotPrivate)
        error.systemText = "the folder \"" + folder + "\" is not yours alone, so others could change what it holds";
    return error;
}

FileError SafetyCopy::make(File& file, const FileFacts& facts, const std::string& target, std::uint64_t offset) {
    std::string folder;
    if (FileError error = safetyCopyFolder(folder)) return error;
    const std::string identity = identityOf(facts, target);
    const std::string base = joinPath(folder, nameFor(identity), nativePathForm());
    const std::string partPath = base + ".part";
    // A part left by a save killed while copying: the file was not touched yet.
    (void)platform::removeFile(partPath);

    // The copy may begin a little before `offset`, at a block: those bytes stay the same, so putting
    // them back changes nothing. A save that only adds lines still copies nothing.
    const std::uint64_t from = offset == facts.size ? offset : offset / kBlock * kBlock;
    const std::string header = headerOf(identity, target, facts.size, from);
    FileError error = copy_.createNew(partPath, 0600);
    if (!error) error = copy_.write(header.data(), header.size());
    if (!error) error = file.seek(from);
    if (!error) error = copy_.copyFrom(file, facts.size - from);
    if (!error) error = copy_.sync();
    // Only a complete copy carries the name that the next save looks for.
    if (!error) error = platform::replaceFile(partPath, base + ".copy");
    if (error) {
        copy_.close();
        (void)platform::removeFile(partPath);
        return error;
    }
    path_ = base + ".copy";
    (void)platform::syncFolder(folder);
    headerSize_ = header.size();
    oldSize_ = facts.size;
    offset_ = from;
    return {};
}

FileError SafetyCopy::rewindData(std::uint64_t offset) {
    return copy_.seek(headerSize_ + offset - offset_);
}

FileError SafetyCopy::putBack(File& file) {
    if (FileError error = copy_.seek(headerSize_)) return error;
    if (FileError error = file.seek(offset_)) return error;
    if (FileError error = file.copyFrom(copy_, oldSize_ - offset_)) return error;
    if (FileError error = file.truncate(oldSize_)) return error;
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

FileError restoreLeftCopy(File& file, const FileFacts& facts, const std::string& target, std::string& copyPath) {
    const std::string folder = folderIfAny();
    // Copies are trusted only from a folder that no one else may write to.
    if (folder.empty() || !platform::fileExists(folder) || platform::ensurePrivateFolder(folder)) return {};
    const std::string identity = identityOf(facts, target);
    const std::string base = joinPath(folder, nameFor(identity), nativePathForm());
    (void)platform::removeFile(base + ".part");
    copyPath = base + ".copy";
    if (!platform::fileExists(copyPath)) return {};

    SafetyCopy copy;
    if (FileError error = copy.copy_.openExisting(copyPath, false)) return error;
    copy.path_ = copyPath;
    Header header;
    if (!readHeader(copy.copy_, header)) return damaged();
    // Another file whose identity has the same hash: not this file's copy.
    if (header.identity != identity) return {};
    copy.oldSize_ = header.oldSize;
    copy.offset_ = header.offset;
    copy.headerSize_ = header.size;
    FileFacts copyFacts{};
    if (FileError error = copy.copy_.facts(copyFacts)) return error;
    if (copyFacts.size != copy.headerSize_ + copy.oldSize_ - copy.offset_) return damaged();
    // The bytes before the offset are the old ones only if the file still reaches that far.
    if (facts.size < copy.offset_)
        return FileError{FileProblem::Other, 0, "the file was cut short after the interrupted save"};
    if (FileError error = copy.putBack(file)) return error;
    copy.discard();
    return {};
}

std::vector<std::string> filesWithLeftCopies() {
    std::vector<std::string> files;
    const std::string folder = folderIfAny();
    std::vector<std::string> names;
    if (folder.empty() || platform::ensurePrivateFolder(folder) || platform::namesInFolder(folder, names)) return files;
    const auto endsWith = [](const std::string& name, const char* end) {
        const std::string_view tail(end);
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    for (const std::string& name : names) {
        const bool part = endsWith(name, ".part");
        if (!part && !endsWith(name, ".copy")) continue;
        const std::string path = joinPath(folder, name, nativePathForm());
        File copy;
        Header header;
        if (!copy.openExisting(path, false) && readHeader(copy, header)) {
            files.push_back(header.target);
            continue;
        }
        // A part of a copy is made just before its file is written, and the save that made it
        // long over: its file was never touched.
        FileFacts facts{};
        if (part && !copy.facts(facts) && now - facts.modifiedNs > kStalePartNs) (void)platform::removeFile(path);
    }
    return files;
}

} // namespace corvid
