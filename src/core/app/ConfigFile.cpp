#include "app/ConfigFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace corvid {

namespace {

// The existing file is read and converted in pieces of this size, so a large file never needs a
// buffer of its own size.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;
// More symbolic links than this on the way to the file are taken as a loop.
constexpr int kMaxLinkDepth = 40;

std::string reasonOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

SaveResult failure(const std::string& path, const std::string& reason) {
    return SaveResult{false, "Could not save the configuration file \"" + path + "\": " + reason + "."};
}

// The folder that holds `path`: "." for a bare file name, "/" for a file in the root folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Follows symbolic links from `path` to the file they finally name, which may not exist yet.
// Returns false with `error` set when the links run in a loop or a link cannot be read.
bool resolveLinks(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        std::string next(link.data(), static_cast<std::size_t>(length));
        if (next.empty() || next.front() != '/') {
            const std::string folder = folderOf(target);
            next = (folder == "/" ? std::string("/") : folder + "/") + next;
        }
        target = std::move(next);
    }
    error = ELOOP;
    return false;
}

// Checks the folder that is to receive the file: it must exist, be a folder, and let the user
// create the temporary file that replaces the configuration file.
std::string checkFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) return "the folder \"" + folder + "\" does not exist";
        if (errno == ENOTDIR) return "a part of the path is a file, not a folder";
        return reasonOf(errno);
    }
    if (!S_ISDIR(info.st_mode)) return "a part of the path is a file, not a folder";
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EACCES)
            return "you have no permission to create files in the folder \"" + folder + "\", which saving needs";
        return reasonOf(errno);
    }
    return {};
}

// Adds `input` to `out` with every lone LF turned into CR LF; CR LF pairs and every other byte are
// copied unchanged. `previousWasCr` tells whether the byte before `input` was a CR, so a text can be
// converted piece by piece; it is updated to describe the last byte of `input`.
void appendWithCrLf(std::string& out, std::string_view input, bool& previousWasCr) {
    const char* const begin = input.data();
    const char* const end = begin + input.size();
    const char* spanStart = begin;
    const char* cursor = begin;
    while (cursor != end) {
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(cursor, '\n', static_cast<std::size_t>(end - cursor)));
        if (lineFeed == nullptr) break;
        const bool afterCr = lineFeed == begin ? previousWasCr : lineFeed[-1] == '\r';
        if (!afterCr) {
            out.append(spanStart, lineFeed);
            out.append("\r\n");
            spanStart = lineFeed + 1;
        }
        cursor = lineFeed + 1;
    }
    out.append(spanStart, end);
    if (!input.empty()) previousWasCr = input.back() == '\r';
}

// Writes `text` to the new file, converting lone LFs to CR LF on the way.
class ConvertingWriter {
public:
    explicit ConvertingWriter(QSaveFile& file) : file_(file) { buffer_.reserve(2 * kChunkSize); }

    bool add(std::string_view text) {
        buffer_.clear();
        appendWithCrLf(buffer_, text, previousWasCr_);
        if (!text.empty()) endsInLineFeed_ = text.back() == '\n';
        return flush();
    }

    // Why the last write failed, in the system's words.
    const std::string& reason() const { return reason_; }

    // Ends the existing contents: its last line gets a line end if it has none.
    bool endLines() {
        if (endsInLineFeed_) return true;
        buffer_.assign("\r\n");
        previousWasCr_ = false;
        endsInLineFeed_ = true;
        return flush();
    }

private:
    // A short write is followed by another for the rest; only a write that fails outright tells
    // why (a full disk, a size limit), so the file is never taken as complete after a short one.
    bool flush() {
        const char* data = buffer_.data();
        auto left = static_cast<qint64>(buffer_.size());
        while (left > 0) {
            const qint64 count = file_.write(data, left);
            if (count <= 0) {
                reason_ = file_.errorString().toLocal8Bit().toStdString();
                return false;
            }
            data += count;
            left -= count;
        }
        return true;
    }

    QSaveFile& file_;
    std::string buffer_;
    std::string reason_;
    bool previousWasCr_ = false;
    // Whether the text so far ends a line; nothing at all counts as ended, so an empty file gets no line.
    bool endsInLineFeed_ = true;
};

} // namespace

SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText) {
    if (path.empty()) return SaveResult{false, "Could not save the configuration file: no file name was given."};

    std::string target;
    int linkError = 0;
    if (!resolveLinks(path, target, linkError)) {
        if (linkError == ELOOP) return failure(path, "the path has too many symbolic links, or they run in a loop");
        return failure(path, reasonOf(linkError));
    }

    struct stat original {};
    bool exists = true;
    if (::stat(target.c_str(), &original) != 0) {
        if (errno == ENOTDIR) return failure(path, "a part of the path is a file, not a folder");
        if (errno == EACCES) return failure(path, "you have no permission to open a folder on its path");
        if (errno != ENOENT) return failure(path, reasonOf(errno));
        exists = false;
    }
    if (exists && S_ISDIR(original.st_mode)) return failure(path, "this is a folder, not a file");
    if (!target.empty() && target.back() == '/') return failure(path, "the name ends in a slash, so it names a folder");
    if (exists && !S_ISREG(original.st_mode))
        return failure(path, "this is not an ordinary file (it may be a device or a pipe)");

    const std::string folder = folderOf(target);
    if (const std::string problem = checkFolder(folder); !problem.empty()) return failure(path, problem);

    // Open the existing file before anything is written: a file that cannot be read is never
    // replaced, and a non-blocking open keeps a pipe swapped in meanwhile from stalling the save.
    FileDescriptor input(-1);
    if (exists) {
        if (::faccessat(AT_FDCWD, target.c_str(), R_OK, AT_EACCESS) != 0)
            return failure(path, errno == EACCES ? std::string("you have no permission to read it") : reasonOf(errno));
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failure(path,
                           errno == EACCES ? std::string("you have no permission to change it") : reasonOf(errno));
        input.reset(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        if (input.get() < 0) return failure(path, reasonOf(errno));
        if (::fstat(input.get(), &original) != 0) return failure(path, reasonOf(errno));
        if (!S_ISREG(original.st_mode))
            return failure(path, "this is not an ordinary file (it may be a device or a pipe)");
    }

    // A name that does not survive the trip through Qt's file names would be written under another name.
    const QByteArray targetBytes(target.data(), static_cast<qsizetype>(target.size()));
    const QString targetName = QFile::decodeName(targetBytes);
    if (QFile::encodeName(targetName) != targetBytes)
        return failure(path, "the name contains bytes that are not valid in the system's character encoding");

    // Unbuffered, so that a failing write reports its own reason; the text goes out in large pieces anyway.
    QSaveFile output(targetName);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, output.errorString().toLocal8Bit().toStdString());
    // Drops the temporary file and leaves the original as it was.
    const auto giveUp = [&](const std::string& reason) {
        output.cancelWriting();
        (void)output.commit();
        return failure(path, reason);
    };

    if (exists) {
        // The replacement keeps the original's owner where the user may set it, and its permissions.
        struct stat fresh {};
        if (::fstat(output.handle(), &fresh) == 0 &&
            (fresh.st_uid != original.st_uid || fresh.st_gid != original.st_gid))
            (void)::fchown(output.handle(), original.st_uid, original.st_gid);
        if (::fchmod(output.handle(), original.st_mode & 07777) != 0) return giveUp(reasonOf(errno));
    }

    ConvertingWriter writer(output);
    if (exists) {
        std::vector<char> chunk(kChunkSize);
        for (;;) {
            const ssize_t count = ::read(input.get(), chunk.data(), chunk.size());
            if (count < 0) {
                if (errno == EINTR) continue;
                return giveUp("it could not be read: " + reasonOf(errno));
            }
            if (count == 0) break;
            if (!writer.add(std::string_view(chunk.data(), static_cast<std::size_t>(count))))
                return giveUp(writer.reason());
        }
        if (!writer.endLines()) return giveUp(writer.reason());
    }
    if (!writer.add(generatedText)) return giveUp(writer.reason());

    // The new contents must be on disk before they take the original's place.
    if (::fsync(output.handle()) != 0) return giveUp(reasonOf(errno));
    if (!output.commit()) return failure(path, output.errorString().toLocal8Bit().toStdString());

    // Make the rename itself durable; the new contents are already complete either way.
    const FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.get() >= 0) (void)::fsync(folderHandle.get());
    return {};
}

} // namespace corvid
