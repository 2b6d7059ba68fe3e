// The only file with the platform's own calls for folders: what a path names, and making a folder.
// Paths are in the local 8-bit encoding, as the records hold them.

#include "paths/LocalFolders.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace corvid {

namespace {

class LocalFolders : public FolderFileSystem {
public:
    Entry entry(const std::string& path) const override {
#ifdef _WIN32
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return Entry::Missing;
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Entry::Folder : Entry::Other;
#else
        struct stat facts {};
        if (stat(path.c_str(), &facts) != 0) return Entry::Missing;
        return S_ISDIR(facts.st_mode) ? Entry::Folder : Entry::Other;
#endif
    }

    void createFolder(const std::string& path) override {
#ifdef _WIN32
        CreateDirectoryA(path.c_str(), nullptr);
#else
        // The user's file-creation mask decides the permissions, as for any new folder.
        mkdir(path.c_str(), 0777);
#endif
    }
};

} // namespace

FolderFileSystem& localFolders() {
    static LocalFolders folders;
    return folders;
}

PathForm nativePathForm() {
#ifdef _WIN32
    return PathForm::Windows;
#else
    return PathForm::Posix;
#endif
}

} // namespace corvid
