#pragma once

#include <string>

namespace corvid {

// How absolute folder paths are written on a platform.
enum class PathForm {
    Windows, // a drive letter, a colon and a backslash ("C:\"), then names separated by backslashes
    Posix,   // "/" for the root, then names separated by "/"
};

// What a folder check found. The values are those the folder picker and the Events page act on.
enum FolderCheck : int {
    FolderOk = 0,         // the path is acceptable and the folder exists (perhaps just created)
    FolderDeclined = -1,  // the folder does not exist and the user did not want it created
    FolderInvalid = 1,    // the path is not acceptable
    FolderNotCreated = 2, // a folder on the path could not be created
};

// The few things the folder checks ask of the file system, so that the rules can be tried
// without touching a disk. The real one is localFolders() (LocalFolders.h).
class FolderFileSystem {
public:
    enum class Entry { Missing, Folder, Other };

    virtual ~FolderFileSystem() = default;
    // What `path` names, following links: nothing, a folder, or something else (a file).
    virtual Entry entry(const std::string& path) const = 0;
    // Makes the folder `path` in its existing parent. Whether that worked shows in entry()
    // afterwards; a folder that is already there is no error.
    virtual void createFolder(const std::string& path) = 0;
};

// The question and the warnings of validateFolder(), asked of whoever shows them.
class FolderPrompts {
public:
    virtual ~FolderPrompts() = default;
    // A question with a question icon and the buttons Yes and No; true for Yes.
    virtual bool ask(const std::string& text) = 0;
    // A message with a warning icon and an OK button.
    virtual void warn(const std::string& text) = 0;
};

// Whether `name` may be one level of a folder path: not empty, no blank, tab or full stop at
// either end, and none of the characters " * / : < > ? \ |.
bool isValidFolderName(const std::string& name);

// Whether `path` has the form of a folder on a local drive, as the folder picker requires of a
// selection: a drive letter's colon as the second character, or "/" first.
bool isLocalFolderPath(const std::string& path, PathForm form);

// Checks the form of `path` without any message: FolderOk, or FolderInvalid. With createMissing
// = 1 it then creates the missing folders level by level and returns FolderNotCreated as soon as
// a level does not exist afterwards; the levels made before it stay. Nothing is created for a path
// whose form is refused.
int checkFolderPath(const std::string& path, int createMissing, PathForm form, FolderFileSystem& files);

// Checks `path` for use as a folder and shows its own messages: an existing folder is accepted;
// for a missing one the user is asked whether it is to be created, with every missing level.
// Returns a FolderCheck value. A path that names something other than a folder is refused as
// invalid.
int validateFolder(const std::string& path, PathForm form, FolderFileSystem& files, FolderPrompts& prompts);

// The texts of validateFolder(), with the path on a line of its own.
std::string createFolderQuestion(const std::string& path);
std::string invalidFolderMessage(const std::string& path);
std::string folderNotCreatedMessage(const std::string& path);

} // namespace corvid
