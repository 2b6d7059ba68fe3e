/*
 * Carries out the file operations of saving on POSIX systems through direct system calls, turning
 * a failed call's errno into a FileError. A File owns one descriptor and keeps its own copy of the
 * file offset, which seek, read and write move together with the system's; copyFrom relies on that
 * copy to decide whether blocks can be shared. The functions on paths cover the steps around an
 * open file: following links, making a temporary name, renaming into place, syncing the folder.
 * errno is the state shared by the helpers, so it has to be read before another call can change
 * it.
 */
#include "saving/PlatformFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

#ifdef __linux__
#include <linux/fs.h>
#endif

namespace corvid::platform {

namespace {

// More symbolic links than this on the way to the file are taken as a loop.
constexpr int kMaxLinkDepth = 40;
// Written data is handed to the disk in steps of this size while the file is still being written.
constexpr std::uint64_t kFlushStep = std::uint64_t{2} << 20;
// Bytes copied from file to file go through the program in pieces of this size.
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Sorts a system error number into the problem the callers act on, keeping the number and the
// system's text beside it. Code 0 gives an empty FileError, which tests as false; a number without
// a case of its own becomes Other.
FileError errorOf(int code) {
    FileProblem problem = FileProblem::Other;
    switch (code) {
    case 0:
        return {};
    case ENOENT:
        problem = FileProblem::NotFound;
        break;
    case ENOTDIR:
        problem = FileProblem::NotAFolder;
        break;
    case EISDIR:
        problem = FileProblem::IsAFolder;
        break;
    case EACCES:
    case EPERM:
        problem = FileProblem::NoPermission;
        break;
    case EROFS:
        problem = FileProblem::ReadOnlyFileSystem;
        break;
    case ENOSPC:
        problem = FileProblem::DiskFull;
        break;
    case EDQUOT:
        problem = FileProblem::QuotaExceeded;
        break;
    case EFBIG:
        problem = FileProblem::TooLarge;
        break;
    // EXDEV comes from a rename or link between two file systems, which also happens when the
    // target is a mount of its own, so it is grouped with the mount point's EBUSY.
    case EBUSY:
    case ETXTBSY:
    case EXDEV:
        problem = FileProblem::Busy;
        break;
    case ENAMETOOLONG:
        problem = FileProblem::NameTooLong;
        break;
    case ELOOP:
        problem = FileProblem::LinkLoop;
        break;
    // This is what flock reports when it would have to wait, so tryLock gets Locked through here.
    case EWOULDBLOCK:
        problem = FileProblem::Locked;
        break;
    case EEXIST:
        problem = FileProblem::Exists;
        break;
    case ENOTSUP:
    case ENOSYS:
        problem = FileProblem::NotSupported;
        break;
    case EIO:
        problem = FileProblem::InputOutput;
        break;
    case EMFILE:
    case ENFILE:
        problem = FileProblem::TooManyOpenFiles;
        break;
    case ENOMEM:
        problem = FileProblem::OutOfMemory;
        break;
    default:
        break;
    }
    return FileError{problem, code, std::strerror(code)};
}

// Reads errno as the last failed call left it, so it must come before any cleanup call that could
// overwrite it.
FileError lastError() {
    return errorOf(errno);
}

// Works on the text alone: "a/b.cfg" gives "a", "/b.cfg" gives "/" and "b.cfg" gives ".". The
// result has no slash at its end except for the root, which is why callers that append a name
// treat "/" separately.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Joins the two halves of a system time into one number, so 2 seconds and 5 nanoseconds become
// 2000000005. The 64-bit parameters keep the multiplication from being done in a narrower type.
std::int64_t nanoseconds(std::int64_t seconds, std::int64_t fraction) {
    return seconds * 1000000000 + fraction;
}

// Fills the facts from plain stat, which knows neither the birth time nor mount points: hasBirth
// and mountRoot stay false here.
void fromStat(const struct stat& info, FileFacts& facts) {
    facts = FileFacts{};
    facts.regular = S_ISREG(info.st_mode);
    facts.folder = S_ISDIR(info.st_mode);
    facts.device = info.st_dev;
    facts.inode = info.st_ino;
    facts.linkCount = info.st_nlink;
    facts.size = static_cast<std::uint64_t>(info.st_size);
    facts.modifiedNs = nanoseconds(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    facts.changedNs = nanoseconds(info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
    facts.owner = info.st_uid;
    facts.group = info.st_gid;
    facts.mode = info.st_mode & 07777;
}

// Facts through statx where the system has it, for the birth time and whether the file is a mount point.
FileError factsOf(int folder, const char* path, int flags, FileFacts& facts) {
#ifdef STATX_BTIME
    // With AT_EMPTY_PATH and an empty path, `folder` is the descriptor of the file itself rather
    // than of a folder; File::facts calls it that way.
    struct statx info {};
    if (::statx(folder, path, flags, STATX_BASIC_STATS | STATX_BTIME, &info) == 0) {
        facts = FileFacts{};
        facts.regular = S_ISREG(info.stx_mode);
        facts.folder = S_ISDIR(info.stx_mode);
#ifdef STATX_ATTR_MOUNT_ROOT
        // The mask says whether the attribute is reported at all. Without that bit a cleared
        // attribute would mean "unknown", and mountRoot stays false.
        facts.mountRoot = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                          (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
        // Major 8 and minor 1 become 0x800000001. Plain stat packs st_dev differently, so device
        // numbers from this branch and from the one below cannot be compared with each other.
        facts.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
        facts.inode = info.stx_ino;
        // A file system may not record birth times even though the call succeeds; the returned
        // mask tells, and birthNs stays 0 without it.
        facts.hasBirth = (info.stx_mask & STATX_BTIME) != 0;
        if (facts.hasBirth) facts.birthNs = nanoseconds(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
        facts.linkCount = info.stx_nlink;
        facts.size = info.stx_size;
        facts.modifiedNs = nanoseconds(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
        facts.changedNs = nanoseconds(info.stx_ctime.tv_sec, info.stx_ctime.tv_nsec);
        facts.owner = info.stx_uid;
        facts.group = info.stx_gid;
        facts.mode = info.stx_mode & 07777;
        return {};
    }
    // Only a system without statx goes on to plain stat. Another error, such as a missing file, is
    // already the answer.
    if (errno != ENOSYS) return lastError();
#endif
    struct stat plain {};
    const int result = (flags & AT_EMPTY_PATH) != 0 ? ::fstat(folder, &plain) : ::stat(path, &plain);
    if (result != 0) return lastError();
    fromStat(plain, facts);
    return {};
}

// The names of a file's extended attributes.
bool attributeNames(int handle, std::vector<std::string>& names) {
    // Asks for the size of the list first and then for the list. False means failure with errno
    // still set, which copyAttributesFrom reports.
    names.clear();
    std::vector<char> list;
    for (;;) {
        const ssize_t size = ::flistxattr(handle, nullptr, 0);
        // A file system without extended attributes counts as a file that has none, not as a
        // failure.
        if (size < 0) return errno == ENOTSUP;
        if (size == 0) return true;
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(handle, list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        // ERANGE means the list grew between the two calls, so the size is asked for again.
        if (errno != ERANGE) return false;
    }
    // The list holds names one after another, each ended by a zero byte. For "user.a" and "user.b"
    // the first runs from 0 to 6 and the next starts at 7.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::strlen(list.data() + start) + start;
        names.emplace_back(list.data() + start, end - start);
        start = end + 1;
    }
    return true;
}

// Reads one value by the same two steps as attributeNames, starting over when it grew in between.
// A missing attribute also gives false, which copyAttributesFrom takes as "differs" when it looks
// at the new file.
bool attributeValue(int handle, const std::string& name, std::vector<char>& value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(handle, name.c_str(), nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(handle, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

} // namespace

// Follows only links standing at the end of the path; links among its folders are left for the
// system to resolve. Each round replaces `target` with what the link names.
FileError resolveLinks(const std::string& path, std::string& target) {
    target = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        // The first name that is not a link ends the search, and so does one that lstat cannot
        // look at. That is how a link to a file not yet created still yields a usable target.
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
        // Some file systems report size 0 for a link, so 255 bytes are assumed then. readlink adds
        // no zero byte, and the string below is built from the returned length.
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return lastError();
        std::string next(link.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds it, not from the current one:
        // "/etc/app/cfg" pointing to "../x" becomes "/etc/app/../x".
        if (next.empty() || next.front() != '/') {
            const std::string folder = folderOf(target);
            next = (folder == "/" ? std::string("/") : folder + "/") + next;
        }
        target = std::move(next);
    }
    return errorOf(ELOOP);
}

FileError factsOfPath(const std::string& path, FileFacts& facts) {
    return factsOf(AT_FDCWD, path.c_str(), 0, facts);
}

// AT_EACCESS checks with the effective user and group, the ones open uses; plain access would use
// the real ones. A missing file also gives false.
bool mayRead(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

bool mayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The source is left with handle -1, so its destructor does not close the descriptor that now
// belongs here.
File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), writtenSinceFlush_(other.writtenSinceFlush_),
      position_(other.position_) {}

File& File::operator=(File&& other) noexcept {
    // Moving a File onto itself must not reach close(), which would drop the descriptor it is
    // meant to keep.
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        writtenSinceFlush_ = other.writtenSinceFlush_;
        position_ = other.position_;
    }
    return *this;
}

File::~File() {
    close();
}

// Lets go of a file already open, along with its lock, before opening the new one. After a failure
// the handle is negative and close() has nothing to do.
FileError File::openExisting(const std::string& path, bool forWriting) {
    close();
    // Non-blocking, so that a pipe put in the file's place does not stall the save.
    handle_ = ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    position_ = 0;
    writtenSinceFlush_ = 0;
    return handle_ < 0 ? lastError() : FileError{};
}

// O_NOFOLLOW makes open fail with ELOOP when the last name on the path is a symbolic link, which
// errorOf turns into LinkLoop. Links among the folders before it are still followed.
FileError File::openExistingNoLinks(const std::string& path, bool forWriting) {
    close();
    handle_ = ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    position_ = 0;
    writtenSinceFlush_ = 0;
    return handle_ < 0 ? lastError() : FileError{};
}

FileError File::createNew(const std::string& path, std::uint32_t mode) {
    close();
    // O_EXCL together with O_CREAT fails with EEXIST if anything has that name, even a link that
    // leads nowhere. createTemporaryFile depends on this to notice a name in use.
    handle_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
    position_ = 0;
    writtenSinceFlush_ = 0;
    return handle_ < 0 ? lastError() : FileError{};
}

FileError File::openForAppending(const std::string& path) {
    close();
    handle_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    position_ = 0;
    writtenSinceFlush_ = 0;
    return handle_ < 0 ? lastError() : FileError{};
}

// Resetting the handle makes a second call harmless, so the destructor may follow an explicit
// close.
void File::close() {
    if (handle_ >= 0) ::close(handle_);
    handle_ = -1;
}

FileError File::facts(FileFacts& facts) const {
    // Asks about the open descriptor, so the facts are those of the opened file even if its path
    // has been renamed or replaced since.
    return factsOf(handle_, "", AT_EMPTY_PATH, facts);
}

FileError File::ownedByUser(bool& owned) const {
    struct stat info {};
    if (::fstat(handle_, &info) != 0) return lastError();
    owned = info.st_uid == ::geteuid();
    return {};
}

FileError File::tryLock() {
    for (;;) {
        if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) return {};
        if (errno == EINTR) continue;
        // These mean that locking is not available here, while a lock held elsewhere must come out
        // as Locked. ENOLCK and EINVAL are named because errorOf would make them Other.
        if (errno == ENOLCK || errno == ENOTSUP || errno == EINVAL || errno == ENOSYS)
            return FileError{FileProblem::NotSupported, errno, std::strerror(errno)};
        return lastError();
    }
}

FileError File::seek(std::uint64_t offset) {
    if (::lseek(handle_, static_cast<off_t>(offset), SEEK_SET) < 0) return lastError();
    // Changed only after the system has moved its own offset, so a failed seek leaves the two in
    // agreement.
    position_ = offset;
    return {};
}

// May deliver fewer bytes than asked for before the end of the file, so callers go by `got`. A
// read interrupted by a signal before it got anything is repeated.
FileError File::read(char* data, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t count = ::read(handle_, data, size);
        if (count >= 0) {
            got = static_cast<std::size_t>(count);
            position_ += got;
            return {};
        }
        if (errno != EINTR) return lastError();
    }
}

FileError File::write(const char* data, std::size_t size) {
    // A short write is followed by another for the rest; only a write that fails outright tells
    // why (a full disk, a size limit), so a file is never taken as complete after a short one.
    while (size > 0) {
        const ssize_t count = ::write(handle_, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // A write of some bytes that takes none and reports no error would otherwise keep this
        // loop going forever.
        if (count == 0) return errorOf(EIO);
        data += count;
        size -= static_cast<std::size_t>(count);
        position_ += static_cast<std::uint64_t>(count);
        writtenSinceFlush_ += static_cast<std::uint64_t>(count);
    }
#ifdef SYNC_FILE_RANGE_WRITE
    // Starts the disk writing the latest run of data without waiting for it. With 2 MiB written in
    // a row up to position 5 MiB, the range is 3 to 5 MiB. The result is ignored because this
    // makes nothing durable; that is the task of sync().
    if (writtenSinceFlush_ >= kFlushStep) {
        (void)::sync_file_range(handle_, static_cast<off_t>(position_ - writtenSinceFlush_),
                                static_cast<off_t>(writtenSinceFlush_), SYNC_FILE_RANGE_WRITE);
        writtenSinceFlush_ = 0;
    }
#endif
    return {};
}

namespace {
FileError endedEarly() {
    return FileError{FileProblem::Other, 0, "the file ended before all of it was copied"};
}
} // namespace

FileError File::copyFrom(File& source, std::uint64_t count) {
#if defined(__linux__) && defined(FICLONERANGE)
    // Shared blocks: the copy costs nothing until one of the two files changes. Only whole blocks
    // at the same place in a block can be shared, and only up to the end of the source.
    struct stat facts {};
    // The range has to reach exactly the end of the source, since its last block may then be a
    // partial one and `count` need not be a multiple of the block size.
    if (count > 0 && ::fstat(source.handle_, &facts) == 0 && facts.st_blksize > 0 &&
        source.position_ + count == static_cast<std::uint64_t>(facts.st_size)) {
        const auto block = static_cast<std::uint64_t>(facts.st_blksize);
        // With blocks of 4096, source position 8192 and target position 12288 qualify; a target
        // position of 12290 does not, and the bytes are copied instead.
        if (source.position_ % block == 0 && position_ % block == 0) {
            file_clone_range range{};
            range.src_fd = source.handle_;
            range.src_offset = source.position_;
            range.src_length = count;
            range.dest_offset = position_;
            // If sharing is refused, neither position has moved yet and the loop below copies the
            // whole range.
            if (::ioctl(handle_, FICLONERANGE, &range) == 0) {
                // Sharing blocks moves no file offset, so both files are moved past the range by
                // hand, as reading and writing would have done.
                if (FileError error = source.seek(source.position_ + count)) return error;
                return seek(position_ + count);
            }
        }
    }
#endif
    // Otherwise through the program: a copy made inside the system was found slower on file
    // systems that cannot share blocks.
    std::vector<char> chunk(count > 0 ? kChunk : 0);
    while (count > 0) {
        std::size_t got = 0;
        if (FileError error =
                source.read(chunk.data(), static_cast<std::size_t>(std::min<std::uint64_t>(count, chunk.size())), got))
            return error;
        // The source became shorter than the caller counted on. Without this check the loop would
        // not end, as `count` would stop falling.
        if (got == 0) return endedEarly();
        if (FileError error = write(chunk.data(), got)) return error;
        count -= got;
    }
    return {};
}

// Leaves the position where it is, so a caller that goes on writing after a cut must seek first.
FileError File::truncate(std::uint64_t size) {
    while (::ftruncate(handle_, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) return lastError();
    }
    return {};
}

FileError File::sync() {
    // fsync covers the data still counted here, so counting starts again from nothing.
    writtenSinceFlush_ = 0;
    return ::fsync(handle_) == 0 ? FileError{} : lastError();
}

FileError File::copyAttributesFrom(const File& original) {
    struct stat from {};
    struct stat to {};
    if (::fstat(original.handle_, &from) != 0 || ::fstat(handle_, &to) != 0) return lastError();
    // The owner is changed only where it differs, since an ordinary user may not give files away
    // and a needless call could fail.
    if ((from.st_uid != to.st_uid || from.st_gid != to.st_gid) && ::fchown(handle_, from.st_uid, from.st_gid) != 0)
        return lastError();
    // Comes after fchown, which can clear the set-id bits. Unlike the mode given to createNew,
    // this one is not reduced by the user's mask.
    if (::fchmod(handle_, from.st_mode & 07777) != 0) return lastError();

    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (!attributeNames(original.handle_, wanted) || !attributeNames(handle_, present)) return lastError();
    std::vector<char> value;
    std::vector<char> current;
    for (const std::string& name : wanted) {
        if (!attributeValue(original.handle_, name, value)) return lastError();
        // A value that already matches is left alone, so an attribute the user may not set does no
        // harm if the new file already carries the same one.
        if (attributeValue(handle_, name, current) && current == value) continue;
        if (::fsetxattr(handle_, name.c_str(), value.data(), value.size(), 0) != 0) return lastError();
    }
    // Attributes the new file got from its folder (a default access list) but the original lacks.
    for (const std::string& name : present) {
        bool keep = false;
        for (const std::string& w : wanted)
            keep = keep || w == name;
        if (!keep && ::fremovexattr(handle_, name.c_str()) != 0) return lastError();
    }
    return {};
}

// Tries random names until createNew finds one free. Only Exists leads to another attempt; success
// or a different error is returned at once. The caller gets the open file and its path in `name`.
FileError createTemporaryFile(const std::string& folder, std::uint32_t mode, File& file, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    // The array has 62 characters and a closing zero, 63 bytes in all, so the last index to pick
    // is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string prefix = (folder == "/" ? std::string("/") : folder + "/") + kTemporaryPrefix;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (std::size_t i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[pick(source)];
        const FileError error = file.createNew(name, mode);
        if (error.problem != FileProblem::Exists) return error;
    }
    return errorOf(EEXIST);
}

// rename swaps the name in one step: whoever opens `to` finds either the old file or the new one.
// Both paths must be on the same file system.
FileError replaceFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? FileError{} : lastError();
}

FileError publishNewFile(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // These errors say that the system or file system lacks this kind of rename, so the next way
    // is tried. Others, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return lastError();
#endif
    // A second name that cannot replace anything, then the first name goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        (void)::unlink(from.c_str());
        return {};
    }
    if (errno == EEXIST) return lastError();
    // A file system without hard links: replace after a last look.
    struct stat info {};
    // lstat also counts a symbolic link that leads nowhere as something already there.
    if (::lstat(to.c_str(), &info) == 0) return errorOf(EEXIST);
    return replaceFile(from, to);
}

FileError removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? FileError{} : lastError();
}

FileError absolutePath(const std::string& path, std::string& absolute) {
    if (!path.empty() && path.front() == '/') {
        absolute = path;
        return {};
    }
    std::vector<char> here(4096);
    // ERANGE means the buffer is too small for the folder's path; it doubles from 4096 to 8192 and
    // so on until the path fits.
    while (::getcwd(here.data(), here.size()) == nullptr) {
        if (errno != ERANGE) return lastError();
        here.resize(here.size() * 2);
    }
    const std::string folder = here.data();
    absolute = (folder == "/" ? std::string("/") : folder + "/") + path;
    return {};
}

FileError syncFolder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return lastError();
    const int result = ::fsync(handle);
    // Kept before close, which may set errno itself.
    const int code = errno;
    ::close(handle);
    // Some file systems cannot sync a folder; their names are as durable as they get.
    if (result != 0 && code != EINVAL && code != ENOTSUP) return errorOf(code);
    return {};
}

// Takes the first absolute folder among XDG_CACHE_HOME, HOME and the user database; a relative
// value is passed over. HOME=/home/u gives "/home/u/.cache". The folder need not exist yet.
std::string userCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') return cache;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return std::string(home) + "/.cache";
    if (const passwd* user = ::getpwuid(::geteuid());
        user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/')
        return std::string(user->pw_dir) + "/.cache";
    return {};
}

namespace {

// Whether only the user or root can change what `path` and the folders above it lead to: each is
// a folder of the user's or root's that no one else may write to, or one where others may add
// entries but only an entry's owner may rename or remove it (the sticky bit, as on /tmp). A
// symbolic link on the way is as safe as the folder that holds it.
bool onlyUsersOwn(const std::string& path) {
    const uid_t user = ::geteuid();
    for (std::string at = path;; at = folderOf(at)) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) return false;
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISDIR(info.st_mode) || (info.st_uid != user && info.st_uid != 0)) return false;
            // 022 covers writing by group and others. A folder of mode 0775 is refused, while
            // root's /tmp with 1777 passes because of its sticky bit.
            if ((info.st_mode & 022) != 0 && (info.st_mode & S_ISVTX) == 0) return false;
        }
        if (at == "/" || at == ".") return true;
    }
}

} // namespace

// Creates at most two levels, the parent and the folder, so what lies above must exist. The
// parent's chain is checked before the folder is made in it, and an existing folder must pass the
// same checks as a new one.
FileError ensurePrivateFolder(const std::string& folder) {
    const std::string parent = folderOf(folder);
    if (::mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    // No one else may be able to put another folder in its place or in the place of a folder above
    // it, on the way to it by name or where links lead.
    char* real = ::realpath(parent.c_str(), nullptr);
    // Both spellings are walked because onlyUsersOwn skips links: the path as given covers the
    // folders holding them, the resolved one the folders they lead to.
    const bool safe = real != nullptr && onlyUsersOwn(parent) && onlyUsersOwn(real);
    std::free(real);
    if (!safe) return FileError{FileProblem::NotPrivate, 0, {}};
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    struct stat info {};
    // lstat does not follow a link standing in the folder's place, so such a link fails the folder
    // test below.
    if (::lstat(folder.c_str(), &info) != 0) return lastError();
    // Copies kept here are put back into the user's files, so no one else may place files here.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)
        return FileError{FileProblem::NotPrivate, 0, {}};
    return {};
}

// Looks at the name itself, so a link whose target is gone still counts as existing. A name that
// cannot be looked up gives false.
bool fileExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

FileError namesInFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return lastError();
    while (const dirent* entry = ::readdir(listing)) {
        // Copied at once, since the next readdir may reuse the entry. The names come in the order
        // the system lists them, unsorted.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    return {};
}

void ignoreFileSizeLimitSignal() {
    struct sigaction current {};
    // By default SIGXFSZ ends the program; once ignored, the write fails with EFBIG, which errorOf
    // turns into TooLarge. The setting holds for the whole process, so a handler already installed
    // is left in place.
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        (void)::sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

} // namespace corvid::platform
