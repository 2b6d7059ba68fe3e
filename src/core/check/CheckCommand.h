#pragma once

// The two answers of the command line about theme files, which need no window: "--check" and
// "--list".

#include <string>
#include <vector>

namespace corvid {

struct ToolAnswer {
    int exitStatus = 0;
    std::string output; // for standard output
    std::string errors; // for standard error
};

// Checks each of `files` (names as given) and prints one line per finding, "FILE:LINE: warning:
// TEXT" or "FILE:LINE: note: TEXT", file after file in the order given, each in line order. Exit
// status 0 when no file has a warning, 1 when one has, 2 when a file cannot be read (said on
// standard error as "PROGRAM: FILE: reason"; the others are still checked).
ToolAnswer checkThemeFiles(const std::string& programName, const std::vector<std::string>& files);

// The labels and taskbars of `file`, one a line: kind ("label" or "taskbar"), name, first and last
// line, separated by tabs. Exit status 2 when the file cannot be read.
ToolAnswer listThemeBlocks(const std::string& programName, const std::string& file);

class FileLookup;
// The files on this computer's disks, as the check looks for them.
const FileLookup& filesOnDisk();
// The folder of the theme file `file`, "/" between its parts; "." for a name without a folder.
std::string themeFolderOf(const std::string& file);

} // namespace corvid
