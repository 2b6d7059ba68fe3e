#include "paths/FolderPath.h"

#include <vector>

namespace corvid {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isEdgeCharacter(char c) {
    return c == ' ' || c == '\t' || c == '.';
}

char separatorOf(PathForm form) {
    return form == PathForm::Windows ? '\\' : '/';
}

// The length of the root at the start of `path` ("C:\" or "/"), or 0 when the path does not
// begin with one.
std::size_t rootLength(const std::string& path, PathForm form) {
    if (form == PathForm::Windows) {
        if (path.size() <= 2) return 0;
        return isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\' ? 3 : 0;
    }
    return !path.empty() && path[0] == '/' ? 1 : 0;
}

// Where each level of the path ends: the length of the path up to and including that level.
std::vector<std::size_t> levelEnds(const std::string& path, std::size_t root, char separator) {
    std::vector<std::size_t> ends;
    for (std::size_t start = root;;) {
        const std::size_t end = path.find(separator, start);
        if (end == std::string::npos) {
            ends.push_back(path.size());
            return ends;
        }
        ends.push_back(end);
        start = end + 1;
    }
}

std::string withPath(const char* before, const std::string& path, const char* after) {
    return before + path + after;
}

} // namespace

bool isValidFolderName(const std::string& name) {
    if (name.empty()) return false;
    if (isEdgeCharacter(name.front()) || isEdgeCharacter(name.back())) return false;
    return name.find_first_of("\"*/:<>?\\|") == std::string::npos;
}

bool isLocalFolderPath(const std::string& path, PathForm form) {
    if (form == PathForm::Windows) return path.size() >= 2 && path[1] == ':';
    return !path.empty() && path[0] == '/';
}

int checkFolderPath(const std::string& path, int createMissing, PathForm form, FolderFileSystem& files) {
    const std::size_t root = rootLength(path, form);
    if (root == 0) return FolderInvalid;
    if (path.size() == root) {
        if (createMissing != 1) return FolderOk;
        return files.entry(path) == FolderFileSystem::Entry::Folder ? FolderOk : FolderNotCreated;
    }

    // Every level is checked before the first is created, so a refused path creates nothing.
    // An empty level stands for a trailing or doubled separator.
    const std::vector<std::size_t> ends = levelEnds(path, root, separatorOf(form));
    std::size_t start = root;
    for (std::size_t end : ends) {
        if (!isValidFolderName(path.substr(start, end - start))) return FolderInvalid;
        start = end + 1;
    }

    if (createMissing == 1) {
        for (std::size_t end : ends) {
            const std::string level = path.substr(0, end);
            files.createFolder(level);
            if (files.entry(level) != FolderFileSystem::Entry::Folder) return FolderNotCreated;
        }
    }
    return FolderOk;
}

int validateFolder(const std::string& path, PathForm form, FolderFileSystem& files, FolderPrompts& prompts) {
    int result = checkFolderPath(path, 0, form, files);
    if (result == FolderOk) {
        switch (files.entry(path)) {
        case FolderFileSystem::Entry::Folder:
            return FolderOk;
        case FolderFileSystem::Entry::Other:
            // A file of that name: files dropped on the label could never be moved into it.
            result = FolderInvalid;
            break;
        case FolderFileSystem::Entry::Missing:
            if (!prompts.ask(createFolderQuestion(path))) return FolderDeclined;
            result = checkFolderPath(path, 1, form, files);
            if (result == FolderOk) return FolderOk;
            break;
        }
    }
    prompts.warn(result == FolderInvalid ? invalidFolderMessage(path) : folderNotCreatedMessage(path));
    return result;
}

std::string createFolderQuestion(const std::string& path) {
    return withPath("The folder:\n\n", path, "\n\ndoes not exist. Do you want the folder to be created?");
}

std::string invalidFolderMessage(const std::string& path) {
    return withPath("The choosen element:\n\n", path, "\n\nis invalid. Please retry.");
}

std::string folderNotCreatedMessage(const std::string& path) {
    return withPath("The folder:\n\n", path, "\n\ncan not be created. Please double check.");
}

} // namespace corvid
