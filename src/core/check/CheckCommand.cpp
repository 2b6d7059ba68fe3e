/*
 * Answers two command-line requests about theme files by building text and an exit status in a
 * ToolAnswer, printing nothing itself. Both requests load a file whole through readWhole, which
 * returns either the contents or a reason that goes into the error text. Checking then passes the
 * contents, the file's folder and a disk lookup to checkThemeFile, while listing passes only the
 * contents to findConfigBlocks.
 */
#include "check/CheckCommand.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "check/ThemeCheck.h"

namespace corvid {

namespace {

// The whole of `path`, or why it cannot be read.
std::optional<std::string> readWhole(const std::string& path, std::string& reason) {
    // On Linux a folder can be opened like a file and fails only when read, so it is ruled out
    // first. A missing path gives false here and gets its reason from the failed open.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        reason = "is a folder, not a file";
        return std::nullopt;
    }
    // Cleared so that a failed open cannot report an error left by an earlier call.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        reason = "cannot be read to its end";
        return std::nullopt;
    }
    return std::move(contents).str();
}

class DiskFiles : public FileLookup {
public:
    bool exists(const std::string& path) const override {
        std::error_code error;
        // A folder, a missing path or a failed query all give false; a symbolic link counts as
        // what it points to.
        return std::filesystem::is_regular_file(std::filesystem::path(path), error);
    }
};

} // namespace

const FileLookup& filesOnDisk() {
    static const DiskFiles disk;
    return disk;
}

std::string themeFolderOf(const std::string& file) {
    // "themes/dark.cfg" gives "themes"; "dark.cfg" has an empty parent, which becomes ".".
    std::string folder = std::filesystem::path(file).parent_path().generic_string();
    return folder.empty() ? std::string(".") : folder;
}

ToolAnswer checkThemeFiles(const std::string& programName, const std::vector<std::string>& files) {
    ToolAnswer answer;
    if (files.empty()) {
        answer.exitStatus = 2;
        answer.errors = programName + ": --check needs the theme files to check\nTry '" + programName +
                        " --help' for more information.\n";
        return answer;
    }
    bool unreadable = false;
    bool warned = false;
    for (const std::string& file : files) {
        std::string reason;
        const std::optional<std::string> contents = readWhole(file, reason);
        if (!contents) {
            answer.errors += programName + ": " + file + ": " + reason + "\n";
            unreadable = true;
            continue;
        }
        const ThemeCheck check = checkThemeFile(*contents, themeFolderOf(file), &filesOnDisk());
        warned = warned || check.hasWarning();
        for (const CheckFinding& finding : check.findings)
            answer.output += findingLine(file, finding) + "\n";
    }
    // An unreadable file outranks a warning: one of each gives 2, whatever their order.
    answer.exitStatus = unreadable ? 2 : warned ? 1 : 0;
    return answer;
}

ToolAnswer listThemeBlocks(const std::string& programName, const std::string& file) {
    ToolAnswer answer;
    std::string reason;
    const std::optional<std::string> contents = readWhole(file, reason);
    if (!contents) {
        answer.exitStatus = 2;
        answer.errors = programName + ": " + file + ": " + reason + "\n";
        return answer;
    }
    for (const ConfigBlock& block : findConfigBlocks(*contents)) {
        answer.output += block.kind == ConfigBlockKind::Label ? "label\t" : "taskbar\t";
        // The last line is inclusive: a block of 3 lines starting at 5 ends at 7.
        answer.output += block.name + "\t" + std::to_string(block.firstLine) + "\t" +
                         std::to_string(block.firstLine + block.lineCount - 1) + "\n";
    }
    return answer;
}

} // namespace corvid
