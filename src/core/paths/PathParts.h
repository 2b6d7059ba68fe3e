#pragma once

// The parts of a file path in the platform's own form: the folder that holds a file, whether a
// name ends in a separator, and a name joined to its folder. Pure text work, so both forms can be
// tried on any platform.

#include "paths/FolderPath.h"

#include <string>

namespace corvid {

// Whether `c` separates the levels of a path: "/" in both forms, "\" too on Windows.
bool isPathSeparator(char c, PathForm form);

// Whether `path` ends in a separator, so that it can only name a folder.
bool endsInSeparator(const std::string& path, PathForm form);

// The folder that holds the file at `path`: "." for a bare name; the root itself for a file in a
// root folder ("/", "C:\", "\\server\share\"), and "C:" for a name relative to drive C's current
// folder ("C:x.rc").
std::string folderOf(const std::string& path, PathForm form);

// `name` in `folder`, with one separator between them where the folder does not end in one.
std::string joinPath(const std::string& folder, const std::string& name, PathForm form);

} // namespace corvid
