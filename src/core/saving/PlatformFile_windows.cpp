// The file calls of saving on Windows, through the wide-character API. The 8-bit paths the core
// hands over are UTF-8 here and become UTF-16 names as they are; every file is opened in binary
// form (the bytes go to the disk as they stand, CR LF and Ctrl+Z included).

#include "saving/PlatformFile.h"

#include "paths/PathParts.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <aclapi.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

// Not in every version of the headers.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace corvid::platform {

namespace {

// The one byte that saves lock, far past any real end of a file, so that the lock keeps other
// saves waiting but never stops a program that only reads or writes the file's bytes.
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
// Every handle lets others read, write, rename and delete the file, as POSIX files do: a new file
// can then take the place of the one a save holds open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The flags of a rename with FileRenameInfoEx (Windows 10 and later).
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;
// FileRenameInfoEx, which the headers declare only for a newer target version than the one built for.
constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
// Paths longer than this get the "\\?\" form that lifts the length limit of plain paths.
constexpr std::size_t kPlainPathLimit = 240;

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t valueOf(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

std::string utf8Of(const wchar_t* text, std::size_t size) {
    if (size == 0) return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), out.data(), length, nullptr, nullptr);
    return out;
}

std::string utf8Of(const std::wstring& text) {
    return utf8Of(text.data(), text.size());
}

// The system's own words for an error code, without the line end it puts after them.
std::string systemTextOf(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = buffer != nullptr ? utf8Of(buffer, length) : std::string();
    if (buffer != nullptr) ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (text.empty()) text = "error " + std::to_string(code);
    return text;
}

FileError errorOf(DWORD code) {
    FileProblem problem = FileProblem::Other;
    switch (code) {
    case ERROR_SUCCESS:
        return {};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        problem = FileProblem::NotFound;
        break;
    case ERROR_DIRECTORY:
        problem = FileProblem::NotAFolder;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        problem = FileProblem::NoPermission;
        break;
    case ERROR_WRITE_PROTECT:
        problem = FileProblem::ReadOnlyFileSystem;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        problem = FileProblem::DiskFull;
        break;
    case ERROR_DISK_QUOTA_EXCEEDED:
        problem = FileProblem::QuotaExceeded;
        break;
    case ERROR_FILE_TOO_LARGE:
        problem = FileProblem::TooLarge;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        problem = FileProblem::Locked;
        break;
    case ERROR_BUSY:
    case ERROR_NOT_SAME_DEVICE:
        problem = FileProblem::Busy;
        break;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        problem = FileProblem::NameTooLong;
        break;
    case ERROR_CANT_RESOLVE_FILENAME:
        problem = FileProblem::LinkLoop;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        problem = FileProblem::Exists;
        break;
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED:
    case ERROR_INVALID_FUNCTION:
        problem = FileProblem::NotSupported;
        break;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        problem = FileProblem::InputOutput;
        break;
    case ERROR_TOO_MANY_OPEN_FILES:
        problem = FileProblem::TooManyOpenFiles;
        break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        problem = FileProblem::OutOfMemory;
        break;
    case ERROR_INVALID_NAME:
        // A text of this program's own (code 0): the system's one speaks of volume labels.
        return FileError{FileProblem::Other, 0, "its name holds characters that file names may not hold"};
    default:
        break;
    }
    return FileError{problem, static_cast<int>(code), systemTextOf(code)};
}

FileError lastError() {
    return errorOf(::GetLastError());
}

FileError notUtf8() {
    return FileError{FileProblem::Other, 0, "its name is not valid UTF-8 text"};
}

// The UTF-16 name of an 8-bit path; false when the path is not UTF-8.
bool wideOf(const std::string& path, std::wstring& wide) {
    wide.clear();
    if (path.empty()) return true;
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (length <= 0) return false;
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(),
                          length);
    // A long path goes to the system whole, in the form that has no length limit; that form takes
    // no "." or ".." and only "\" as separator, which the full path provides.
    if (wide.size() > kPlainPathLimit && wide.rfind(L"\\\\?\\", 0) != 0) {
        const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
        if (size == 0) return true;
        std::wstring full(size, L'\0');
        const DWORD got = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (got == 0 || got >= size) return true;
        full.resize(got);
        if (full.rfind(L"\\\\", 0) == 0) {
            wide = L"\\\\?\\UNC\\" + full.substr(2);
        } else {
            wide = L"\\\\?\\" + full;
        }
    }
    return true;
}

// Opens `path` with `access`, sharing it fully; folders too, for their facts.
HANDLE openShared(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags) {
    return ::CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
}

std::int64_t nanosecondsOf(LARGE_INTEGER time) {
    // Windows counts in 100 ns steps from 1601; only differences matter here.
    return time.QuadPart * 100;
}

FileError factsOfHandle(HANDLE handle, FileFacts& facts) {
    facts = FileFacts{};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return lastError();
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) return lastError();
    facts.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.regular = !facts.folder && ::GetFileType(handle) == FILE_TYPE_DISK;
    facts.device = info.dwVolumeSerialNumber;
    facts.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    // The creation time tells a file from a later one that reuses its index.
    facts.hasBirth = true;
    facts.birthNs = nanosecondsOf(basic.CreationTime);
    facts.linkCount = info.nNumberOfLinks;
    facts.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    facts.modifiedNs = nanosecondsOf(basic.LastWriteTime);
    facts.changedNs = nanosecondsOf(basic.ChangeTime);
    facts.mode = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    return {};
}

// Whether the file at `path` can be opened with `access`: only a refusal counts, not a missing file.
bool mayOpen(const std::string& path, DWORD access) {
    std::wstring wide;
    if (!wideOf(path, wide)) return false;
    if (access == GENERIC_WRITE) {
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
    }
    const HANDLE handle = openShared(wide, access, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() != ERROR_ACCESS_DENIED;
    ::CloseHandle(handle);
    return true;
}

// Renames `from` to `to` with POSIX semantics, replacing `to` even while it is open. False where
// the system has no such rename (before Windows 10) or refuses it; the caller then renames plainly.
bool renameOverOpenFile(const std::wstring& from, const std::wstring& to) {
    const HANDLE handle = openShared(from, DELETE | SYNCHRONIZE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const std::size_t nameBytes = to.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = kRenameReplaceIfExists | kRenamePosixSemantics;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, to.data(), nameBytes);
    const bool renamed =
        ::SetFileInformationByHandle(handle, kRenameInfoEx, info, static_cast<DWORD>(buffer.size())) != 0;
    // The name is durable once the file's metadata is.
    if (renamed) ::FlushFileBuffers(handle);
    ::CloseHandle(handle);
    return renamed;
}

} // namespace

FileError resolveLinks(const std::string& path, std::string& target) {
    target = path;
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    // A missing file has no links to follow: the path itself is the one to create.
    const HANDLE handle = openShared(wide, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= final.size()) return {};
    final.resize(length);
    // "\\?\C:\..." and "\\?\UNC\server\share\..." back to the plain forms.
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        final = L"\\\\" + final.substr(8);
    } else if (final.rfind(L"\\\\?\\", 0) == 0 && final.size() >= 6 && final[5] == L':') {
        final = final.substr(4);
    }
    target = utf8Of(final);
    return {};
}

FileError factsOfPath(const std::string& path, FileFacts& facts) {
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    const HANDLE handle = openShared(wide, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // Windows says only that the path was not found; a file on the way is the better answer.
        if (code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) {
            for (std::string above = folderOf(path, PathForm::Windows); above != "." && above != path;) {
                std::wstring name;
                if (!wideOf(above, name)) break;
                const DWORD attributes = ::GetFileAttributesW(name.c_str());
                if (attributes != INVALID_FILE_ATTRIBUTES) {
                    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return errorOf(ERROR_DIRECTORY);
                    break;
                }
                const std::string next = folderOf(above, PathForm::Windows);
                if (next == above) break;
                above = next;
            }
        }
        return errorOf(code);
    }
    const FileError error = factsOfHandle(handle, facts);
    ::CloseHandle(handle);
    return error;
}

bool mayRead(const std::string& path) {
    return mayOpen(path, GENERIC_READ);
}

bool mayWrite(const std::string& path) {
    return mayOpen(path, GENERIC_WRITE);
}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), writtenSinceFlush_(other.writtenSinceFlush_),
      position_(other.position_) {}

File& File::operator=(File&& other) noexcept {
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

FileError File::openExisting(const std::string& path, bool forWriting) {
    close();
    position_ = 0;
    writtenSinceFlush_ = 0;
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    // The read-only attribute refuses writing to everyone, whatever the access list (and the
    // rights of whoever runs the program) would allow.
    if (forWriting) {
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return errorOf(ERROR_ACCESS_DENIED);
    }
    const HANDLE handle = openShared(wide, forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    handle_ = valueOf(handle);
    return {};
}

FileError File::openExistingNoLinks(const std::string& path, bool forWriting) {
    close();
    position_ = 0;
    writtenSinceFlush_ = 0;
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    // The link itself is opened, and then refused.
    const HANDLE handle = openShared(wide, forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(handle);
        return FileError{FileProblem::LinkLoop, 0, {}};
    }
    handle_ = valueOf(handle);
    return {};
}

FileError File::createNew(const std::string& path, std::uint32_t) {
    // A new file takes the access rights its folder hands down, as every new file there does.
    close();
    position_ = 0;
    writtenSinceFlush_ = 0;
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    const HANDLE handle = openShared(wide, GENERIC_READ | GENERIC_WRITE | WRITE_DAC, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    handle_ = valueOf(handle);
    return {};
}

FileError File::openForAppending(const std::string& path) {
    close();
    position_ = 0;
    writtenSinceFlush_ = 0;
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    // Appending data without the right to write data: every write goes to the end of the file as
    // it is at that moment.
    const HANDLE handle = openShared(wide, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    handle_ = valueOf(handle);
    return {};
}

void File::close() {
    if (handle_ != -1) ::CloseHandle(handleOf(handle_));
    handle_ = -1;
}

FileError File::facts(FileFacts& facts) const {
    return factsOfHandle(handleOf(handle_), facts);
}

FileError File::ownedByUser(bool& owned) const {
    owned = false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD code = ::GetSecurityInfo(handleOf(handle_), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                                         nullptr, nullptr, &descriptor);
    if (code != ERROR_SUCCESS) return errorOf(code);
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        const FileError error = lastError();
        ::LocalFree(descriptor);
        return error;
    }
    // The user, and the owner the user's new files get (the administrators, for a program run as
    // administrator).
    for (const TOKEN_INFORMATION_CLASS which : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        ::GetTokenInformation(token, which, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size);
        if (size == 0 || !::GetTokenInformation(token, which, buffer.data(), size, &size)) continue;
        const PSID sid = which == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                            : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
        if (owner != nullptr && ::EqualSid(owner, sid)) owned = true;
    }
    ::CloseHandle(token);
    ::LocalFree(descriptor);
    return {};
}

FileError File::tryLock() {
    OVERLAPPED where{};
    where.Offset = kLockOffsetLow;
    where.OffsetHigh = kLockOffsetHigh;
    if (::LockFileEx(handleOf(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
        return {};
    const DWORD code = ::GetLastError();
    if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION || code == ERROR_CALL_NOT_IMPLEMENTED)
        return FileError{FileProblem::NotSupported, static_cast<int>(code), systemTextOf(code)};
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) return errorOf(ERROR_LOCK_VIOLATION);
    return errorOf(code);
}

FileError File::seek(std::uint64_t offset) {
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN)) return lastError();
    position_ = offset;
    return {};
}

FileError File::read(char* data, std::size_t size, std::size_t& got) {
    DWORD count = 0;
    const auto wanted = static_cast<DWORD>(size < (DWORD{1} << 30) ? size : (DWORD{1} << 30));
    if (!::ReadFile(handleOf(handle_), data, wanted, &count, nullptr)) {
        const DWORD code = ::GetLastError();
        if (code != ERROR_HANDLE_EOF) return errorOf(code);
        count = 0;
    }
    got = count;
    position_ += got;
    return {};
}

FileError File::write(const char* data, std::size_t size) {
    // A short write is followed by another for the rest; a write that writes nothing ends it.
    while (size > 0) {
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(size < (DWORD{1} << 30) ? size : (DWORD{1} << 30));
        if (!::WriteFile(handleOf(handle_), data, wanted, &count, nullptr)) return lastError();
        if (count == 0) return errorOf(ERROR_WRITE_FAULT);
        data += count;
        size -= count;
        position_ += count;
        writtenSinceFlush_ += count;
    }
    return {};
}

FileError File::copyFrom(File& source, std::uint64_t count) {
    // Through the program; copies of the size a safety copy takes need nothing quicker here.
    std::vector<char> chunk(count > 0 ? std::size_t{1} << 20 : 0);
    while (count > 0) {
        std::size_t got = 0;
        const auto wanted = static_cast<std::size_t>(count < chunk.size() ? count : chunk.size());
        if (FileError error = source.read(chunk.data(), wanted, got)) return error;
        if (got == 0) return FileError{FileProblem::Other, 0, "the file ended before all of it was copied"};
        if (FileError error = write(chunk.data(), got)) return error;
        count -= got;
    }
    return {};
}

FileError File::truncate(std::uint64_t size) {
    // The end of the file is set at the file pointer: move it there, cut, and move it back.
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN)) return lastError();
    const BOOL cut = ::SetEndOfFile(handleOf(handle_));
    const DWORD code = ::GetLastError();
    to.QuadPart = static_cast<LONGLONG>(position_);
    ::SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN);
    return cut ? FileError{} : errorOf(code);
}

FileError File::sync() {
    writtenSinceFlush_ = 0;
    return ::FlushFileBuffers(handleOf(handle_)) ? FileError{} : lastError();
}

FileError File::copyAttributesFrom(const File& original) {
    // The attributes a user gives a file (hidden, system, not indexed), never read-only: a
    // read-only file is not saved at all. The archive attribute says the file changed since its
    // last backup, as it now has.
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handleOf(original.handle_), &info)) return lastError();
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = (info.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE;
    if (!::SetFileInformationByHandle(handleOf(handle_), FileBasicInfo, &basic, sizeof basic)) return lastError();

    // The access list: the original's own entries, and whether it takes those its folder hands down.
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD code = ::GetSecurityInfo(handleOf(original.handle_), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                   nullptr, &list, nullptr, &descriptor);
    if (code != ERROR_SUCCESS) return errorOf(code);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION which =
        DACL_SECURITY_INFORMATION | ((control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                        : UNPROTECTED_DACL_SECURITY_INFORMATION);
    code = ::SetSecurityInfo(handleOf(handle_), SE_FILE_OBJECT, which, nullptr, nullptr, list, nullptr);
    ::LocalFree(descriptor);
    return errorOf(code);
}

FileError createTemporaryFile(const std::string& folder, std::uint32_t mode, File& file, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string prefix = joinPath(folder, kTemporaryPrefix, PathForm::Windows);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (std::size_t i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[pick(source)];
        const FileError error = file.createNew(name, mode);
        if (error.problem != FileProblem::Exists) return error;
    }
    return errorOf(ERROR_FILE_EXISTS);
}

FileError replaceFile(const std::string& from, const std::string& to) {
    std::wstring source;
    std::wstring target;
    if (!wideOf(from, source) || !wideOf(to, target)) return notUtf8();
    // A save holds the file it replaces open. A plain rename cannot take the name of an open file;
    // a rename with POSIX semantics can, where every handle lets the file go (as a save's does).
    if (renameOverOpenFile(source, target)) return {};
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    return lastError();
}

FileError publishNewFile(const std::string& from, const std::string& to) {
    std::wstring source;
    std::wstring target;
    if (!wideOf(from, source) || !wideOf(to, target)) return notUtf8();
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    return lastError();
}

FileError removeFile(const std::string& path) {
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    return ::DeleteFileW(wide.c_str()) ? FileError{} : lastError();
}

FileError absolutePath(const std::string& path, std::string& absolute) {
    std::wstring wide;
    if (!wideOf(path, wide)) return notUtf8();
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return lastError();
    std::wstring full(size, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (got == 0 || got >= size) return lastError();
    full.resize(got);
    absolute = utf8Of(full);
    return {};
}

FileError syncFolder(const std::string&) {
    // A rename is made durable with the file system's own journal; MOVEFILE_WRITE_THROUGH waits for it.
    return {};
}

std::string userCacheFolder() {
    wchar_t buffer[32768];
    const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, 32768);
    if (length > 0 && length < 32768) return utf8Of(buffer, length);
    const DWORD home = ::GetEnvironmentVariableW(L"USERPROFILE", buffer, 32768);
    if (home > 0 && home < 32768) return joinPath(utf8Of(buffer, home), "AppData\\Local", PathForm::Windows);
    return {};
}

FileError ensurePrivateFolder(const std::string& folder) {
    // The user's local application data is the user's alone: its access list says so.
    std::wstring parent;
    std::wstring wide;
    if (!wideOf(folderOf(folder, PathForm::Windows), parent) || !wideOf(folder, wide)) return notUtf8();
    if (!::CreateDirectoryW(parent.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return lastError();
    if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return lastError();
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastError();
    // A link placed there could lead the copies somewhere else.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return FileError{FileProblem::NotPrivate, 0, {}};
    return {};
}

bool fileExists(const std::string& path) {
    std::wstring wide;
    return wideOf(path, wide) && ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileError namesInFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    std::wstring pattern;
    if (!wideOf(joinPath(folder, "*", PathForm::Windows), pattern)) return notUtf8();
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? FileError{} : lastError();
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(utf8Of(name));
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return {};
}

void ignoreFileSizeLimitSignal() {
    // Windows has no signal for a file-size limit: a write past it simply fails.
}

} // namespace corvid::platform
