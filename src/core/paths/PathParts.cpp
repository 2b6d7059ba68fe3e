#include "paths/PathParts.h"

namespace corvid {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The length of the root that `path` starts with: "/" on POSIX; on Windows "C:\" (or "C:" alone,
// drive C's current folder), "\" (the current drive's root) or "\\server\share\". 0 for none.
std::size_t rootLength(const std::string& path, PathForm form) {
    if (form == PathForm::Posix) return !path.empty() && path[0] == '/' ? 1 : 0;
    if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':')
        return path.size() >= 3 && isPathSeparator(path[2], form) ? 3 : 2;
    if (path.size() >= 2 && isPathSeparator(path[0], form) && isPathSeparator(path[1], form)) {
        // A share: the server's name, then the share's, each ended by a separator.
        std::size_t end = 2;
        for (int level = 0; level < 2; ++level) {
            while (end < path.size() && !isPathSeparator(path[end], form))
                ++end;
            if (end < path.size()) ++end;
        }
        return end;
    }
    return !path.empty() && isPathSeparator(path[0], form) ? 1 : 0;
}

} // namespace

bool isPathSeparator(char c, PathForm form) {
    return c == '/' || (form == PathForm::Windows && c == '\\');
}

bool endsInSeparator(const std::string& path, PathForm form) {
    return !path.empty() && isPathSeparator(path.back(), form);
}

std::string folderOf(const std::string& path, PathForm form) {
    const std::size_t root = rootLength(path, form);
    std::size_t end = path.size();
    while (end > root && !isPathSeparator(path[end - 1], form))
        --end;
    // Nothing but the root (or nothing at all) before the name.
    if (end <= root) return root > 0 ? path.substr(0, root) : std::string(".");
    // The separators between the folder and the name belong to neither.
    while (end > root && isPathSeparator(path[end - 1], form))
        --end;
    return path.substr(0, end > root ? end : root);
}

std::string joinPath(const std::string& folder, const std::string& name, PathForm form) {
    if (folder.empty() || endsInSeparator(folder, form)) return folder + name;
    // "C:" names drive C's current folder: "C:x.rc" is in it, "C:\x.rc" is not.
    if (form == PathForm::Windows && folder.size() == 2 && isLetter(folder[0]) && folder[1] == ':')
        return folder + name;
    return folder + (form == PathForm::Windows ? '\\' : '/') + name;
}

} // namespace corvid
