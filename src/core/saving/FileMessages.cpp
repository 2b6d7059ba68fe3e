// The plain words of the messages that saving and reading give.

#include "saving/FileMessages.h"

#include "saving/PlatformFile.h"

namespace corvid {

using platform::FileError;
using platform::FileProblem;

// Sets the marks around the text and escapes nothing: a double quote within a path shows as it is,
// and an empty text gives just the two marks.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Gives a clause, not a sentence: the text starts in lower case and has no full stop, because
// saveFailure and readFailure put it after a colon and add the full stop themselves. A text with
// code 0 wins over the words for `problem`, whatever that is.
std::string plainWords(const FileError& error) {
    // A text of this program's own, not the system's.
    if (error.code == 0 && !error.systemText.empty()) return error.systemText;
    switch (error.problem) {
    case FileProblem::None:
        return "no problem";
    case FileProblem::NotFound:
        return "it or a folder on its path does not exist";
    case FileProblem::NotAFolder:
        return "a part of the path is a file, not a folder";
    case FileProblem::IsAFolder:
        return "this is a folder, not a file";
    case FileProblem::NoPermission:
        return "the system does not allow you to change it";
    case FileProblem::ReadOnlyFileSystem:
        return "it is on a disk, share or mount that can only be read, not written";
    case FileProblem::DiskFull:
        return "the disk is full";
    case FileProblem::QuotaExceeded:
        return "your disk quota is used up";
    case FileProblem::TooLarge:
        return "the file would become too large for the file-size limit in force";
    case FileProblem::Busy:
        return "the system is using the file and lets no one replace it";
    case FileProblem::NameTooLong:
        return "its name or its path is too long for the file system";
    case FileProblem::LinkLoop:
        return "the path has too many symbolic links, or they run in a loop";
    case FileProblem::Locked:
        return "another program is keeping it locked; close that program or try again later";
    case FileProblem::Exists:
        return "another file of that name appeared at the same moment";
    case FileProblem::NotPrivate:
        return "a folder it needs is not yours alone";
    case FileProblem::NotSupported:
        return "the file system does not support what saving needs";
    case FileProblem::InputOutput:
        return "the disk reported a read or write error";
    case FileProblem::TooManyOpenFiles:
        return "too many files are open at the moment";
    case FileProblem::OutOfMemory:
        return "there is not enough memory";
    // Leaves the switch for the general words below, as a value without a case here would; with no
    // default, a compiler can warn when a new FileProblem lacks its words.
    case FileProblem::Other:
        break;
    }
    // Code 0 gets here only with an empty system text, since the first test returned any other, so
    // there is nothing to quote.
    if (error.code == 0) return "an unexpected problem occurred";
    // The system's words come only as an addition to plain ones: text "X" with code 5 ends in (the
    // system says "X", code 5).
    return "an unexpected problem occurred (the system says \"" + error.systemText + "\", code " +
           std::to_string(error.code) + ")";
}

// `reason` must come without a full stop, since one is added here. The two functions for special
// failures below start from this result and then set their flag.
SaveResult saveFailure(const std::string& path, const std::string& reason) {
    return SaveResult{false, "Could not save the configuration file " + quoted(path) + ": " + reason + "."};
}

// The empty second member means that a failed read hands on nothing besides its message.
ReadResult readFailure(const std::string& path, const std::string& reason) {
    return ReadResult{false, {}, "Could not read the configuration file " + quoted(path) + ": " + reason + "."};
}

SaveResult cancelledWait(const std::string& path) {
    SaveResult result = saveFailure(path, "another program is keeping it locked, and you stopped waiting for it; "
                                          "nothing was saved");
    // The result stays a failure; the flag lets a caller tell the user's own stop from other
    // failures without searching the message.
    result.cancelled = true;
    return result;
}

SaveResult declinedChange(const std::string& path) {
    SaveResult result = saveFailure(path, "it no longer holds what was to be changed in it, so nothing was changed");
    // Marks the failure as a change that no longer fits, apart from a problem with the file
    // itself.
    result.declined = true;
    return result;
}

} // namespace corvid
