#pragma once

// The few file-system operations that saving the configuration file needs, behind a plain
// interface so that the saving logic itself holds no system calls. One implementation per
// platform (PlatformFile_posix.cpp, PlatformFile_windows.cpp). Paths are 8-bit strings: bytes in the
// local encoding on POSIX systems, UTF-8 on Windows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvid::platform {

// What went wrong, in terms the save can put into plain words.
enum class FileProblem {
    None,
    NotFound,           // the file or a folder on its path does not exist
    NotAFolder,         // a part of the path is a file
    IsAFolder,          // the name is a folder
    NoPermission,       // the user may not do this
    ReadOnlyFileSystem, // the file system can only be read
    DiskFull,
    QuotaExceeded,
    TooLarge,     // a file-size limit is in force and was reached
    Busy,         // the system holds the file (a mount point, a running program)
    NameTooLong,  // a name or the whole path is too long
    LinkLoop,     // too many symbolic links on the path
    Locked,       // another program holds the lock
    Exists,       // a file of that name appeared meanwhile
    NotPrivate,   // a folder that is not the user's alone
    NotSupported, // the file system cannot do this
    InputOutput,  // the disk reported an error
    TooManyOpenFiles,
    OutOfMemory,
    Other,
};

struct FileError {
    FileProblem problem = FileProblem::None;
    int code = 0;           // the system's own error number
    std::string systemText; // the system's own description, for problems that have no plain wording
    explicit operator bool() const { return problem != FileProblem::None; }
};

// What the file system knows of one file.
struct FileFacts {
    bool regular = false;
    bool folder = false;
    bool mountRoot = false; // a file mounted over another (a bind mount): it cannot be replaced
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool hasBirth = false; // whether `birthNs` is known; it tells a file from a later one with the same inode
    std::int64_t birthNs = 0;
    std::uint64_t linkCount = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t mode = 0; // permission bits, set-id and sticky bits included
};

// Whether two sets of facts describe the same file: the same volume and the same number there.
inline bool sameFile(const FileFacts& a, const FileFacts& b) {
    return a.device == b.device && a.inode == b.inode;
}

// Follows symbolic links from `path` to the file they finally name, which need not exist.
FileError resolveLinks(const std::string& path, std::string& target);

// Facts of the file that `path` names, following symbolic links.
FileError factsOfPath(const std::string& path, FileFacts& facts);

// Whether the user may read (or write) the file at `path`.
bool mayRead(const std::string& path);
bool mayWrite(const std::string& path);

// An open file. Closed when it goes out of scope.
class File {
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // Opens an existing file for reading and writing, or for reading only.
    FileError openExisting(const std::string& path, bool forWriting);
    // The same, but refuses (problem LinkLoop) a symbolic link or other redirection in the file's place.
    FileError openExistingNoLinks(const std::string& path, bool forWriting);
    // Creates a file that must not exist yet, with the permission bits `mode` (less the user's mask).
    FileError createNew(const std::string& path, std::uint32_t mode);
    // Opens an existing file for appending only: every write lands at the file's end as it is at
    // that moment, after whatever another program appended meanwhile, and never over a byte of it.
    FileError openForAppending(const std::string& path);
    void close();

    FileError facts(FileFacts& facts) const;
    // Whether the user running the program owns the file (on Windows: the user or, for a program
    // run as administrator, the administrators it owns its files as).
    FileError ownedByUser(bool& owned) const;
    // Tries once, without waiting, to take the advisory lock that other saves of the same file
    // take; it is let go when the file is closed or the program ends. Locked while another program
    // holds it, NotSupported where the file system has no locks.
    FileError tryLock();

    FileError seek(std::uint64_t offset);
    // Where the next read or write begins.
    std::uint64_t position() const { return position_; }
    // Reads up to `size` bytes at the current position; `got` is 0 at the end of the file.
    FileError read(char* data, std::size_t size, std::size_t& got);
    // Writes all of `data` at the current position; the written part is sent to the disk as it
    // grows, so that the final sync has little left to wait for.
    FileError write(const char* data, std::size_t size);
    // Copies `count` bytes from `source`'s position to this file's position, advancing both, by
    // sharing the source's blocks where the file system can share them and both positions allow
    // it (the copy then costs no writing at all), reading and writing them otherwise.
    FileError copyFrom(File& source, std::uint64_t count);
    FileError truncate(std::uint64_t size);
    // Makes the contents and size durable.
    FileError sync();

    // Gives this file the owner, group, permission bits and extended attributes (access control
    // lists included) of `original`, and no other extended attributes. Fails where the user may
    // not set one of them or the file system cannot hold them.
    FileError copyAttributesFrom(const File& original);

private:
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows handle
    std::uint64_t writtenSinceFlush_ = 0;
    std::uint64_t position_ = 0;
};

// The name of every temporary file: this, then eight letters or digits.
inline constexpr char kTemporaryPrefix[] = ".QuillCFG-";
inline constexpr std::size_t kTemporaryLetters = 8;

// Creates a new file with a short unused name in `folder` (kTemporaryPrefix and kTemporaryLetters
// random letters and digits), so the name fits whatever the length of the names beside it; `name`
// receives its path.
FileError createTemporaryFile(const std::string& folder, std::uint32_t mode, File& file, std::string& name);

// Puts `from` in the place of `to`, replacing it in one step.
FileError replaceFile(const std::string& from, const std::string& to);
// Puts `from` in the place of `to` only if nothing is there yet (problem Exists otherwise).
FileError publishNewFile(const std::string& from, const std::string& to);
FileError removeFile(const std::string& path);
// `path` as an absolute path: a relative one taken from the current folder, with nothing resolved.
FileError absolutePath(const std::string& path, std::string& absolute);
// Makes the names in `folder` durable: a file just created, renamed or removed there stays so.
FileError syncFolder(const std::string& folder);

// The user's own cache folder, or empty when there is none.
std::string userCacheFolder();
// Makes `folder` (and its parent, if missing) and checks that it belongs to the user alone and that
// no one else can put another folder in its place or in the place of a folder above it.
FileError ensurePrivateFolder(const std::string& folder);
bool fileExists(const std::string& path);
// The names of the entries in `folder`.
FileError namesInFolder(const std::string& folder, std::vector<std::string>& names);

// Makes a write past a file-size limit fail with TooLarge instead of ending the program.
void ignoreFileSizeLimitSignal();

} // namespace corvid::platform
