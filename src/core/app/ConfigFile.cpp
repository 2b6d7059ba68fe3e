#include "app/ConfigFile.h"

#include "app/ContentsChange.h"
#include "app/Fingerprint.h"
#include "app/LeftoverFiles.h"
#include "app/PathParts.h"
#include "app/PlatformFile.h"
#include "app/SafetyCopy.h"
#include "widgets/LocalFolders.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

// The existing file is read and converted in pieces of this size, so a large file never needs a
// buffer of its own size.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;
// How often a save starts again because another program changed the file meanwhile.
constexpr int kMaxAttempts = 5;
// While another program holds the file's lock, the save tries again after this long, and asks in
// between whether to go on waiting.
constexpr std::chrono::milliseconds kLockPollStep{20};

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The folder that holds `path`: "." for a bare file name, the root for a file in a root folder.
std::string folderOf(const std::string& path) {
    return corvid::folderOf(path, nativePathForm());
}

// Whether the name ends in a separator, so that it names a folder.
bool namesAFolder(const std::string& path) {
    return endsInSeparator(path, nativePathForm());
}

// Plain words for what went wrong, never the system's text alone.
std::string wordsFor(const FileError& error) {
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
    case FileProblem::Other:
        break;
    }
    if (error.code == 0) return "an unexpected problem occurred";
    return "an unexpected problem occurred (the system says \"" + error.systemText + "\", code " +
           std::to_string(error.code) + ")";
}

SaveResult failure(const std::string& path, const std::string& reason) {
    return SaveResult{false, "Could not save the configuration file " + quoted(path) + ": " + reason + "."};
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

// The position of the first LF in `input` that no CR precedes, or npos.
std::size_t firstLoneLineFeed(std::string_view input, bool previousWasCr) {
    for (std::size_t at = input.find('\n'); at != std::string_view::npos; at = input.find('\n', at + 1)) {
        if (!(at == 0 ? previousWasCr : input[at - 1] == '\r')) return at;
    }
    return std::string_view::npos;
}

// Writes text to a file at its current position, converting lone LFs to CR LF on the way.
class ConvertingWriter {
public:
    // `endsInLineFeed` tells whether what the file holds before this position ends a line.
    ConvertingWriter(File& file, bool endsInLineFeed) : file_(file), endsInLineFeed_(endsInLineFeed) {
        buffer_.reserve(2 * kChunkSize);
    }

    FileError add(std::string_view text) {
        buffer_.clear();
        appendWithCrLf(buffer_, text, previousWasCr_);
        if (!text.empty()) endsInLineFeed_ = text.back() == '\n';
        written_ += buffer_.size();
        return file_.write(buffer_.data(), buffer_.size());
    }

    // How many bytes were written so far.
    std::uint64_t written() const { return written_; }

    // Ends the existing contents: its last line gets a line end if it has none.
    FileError endLines() {
        if (endsInLineFeed_) return {};
        previousWasCr_ = false;
        endsInLineFeed_ = true;
        written_ += 2;
        return file_.write("\r\n", 2);
    }

    // Adds everything `source` holds from its current position on, handing each piece read to
    // `seen` first.
    FileError addAllOf(File& source, const std::function<void(std::string_view)>& seen) {
        std::vector<char> chunk(kChunkSize);
        for (;;) {
            std::size_t got = 0;
            if (FileError error = source.read(chunk.data(), chunk.size(), got)) return error;
            if (got == 0) return {};
            seen(std::string_view(chunk.data(), got));
            if (FileError error = add(std::string_view(chunk.data(), got))) return error;
        }
    }

private:
    File& file_;
    std::string buffer_;
    std::uint64_t written_ = 0;
    bool previousWasCr_ = false;
    // Whether the text so far ends a line; nothing at all counts as ended, so an empty file gets no line.
    bool endsInLineFeed_;
};

// Appending: the present lines, each ended by CR LF, then the text; lone LFs become CR LF. The
// file is read and converted in pieces, never held whole.
class Appending : public ContentsChange {
public:
    explicit Appending(std::string_view text) : text_(text) {}

    FileError read(File* file, std::uint64_t size, bool whole) override {
        // The bytes up to the first lone LF stay as they are; a file whose lines all end in CR LF
        // only grows at its end.
        unchanged_ = 0;
        firstChange_ = 0;
        endsInLineFeed_ = true;
        before_.clear();
        overLimit_ = false;
        if (file == nullptr) return {};
        // A new file is written whole; where the changes begin matters then only to take it back.
        if (whole && !keepUndo_) return {};
        if (FileError error = findFirstChange(*file, size)) return error;
        if (whole) {
            unchanged_ = 0;
            endsInLineFeed_ = true;
        }
        return {};
    }

    std::uint64_t unchanged() const override { return unchanged_; }
    bool mayOnlyAdd() const override { return true; }

    FileError write(File& out, File* old) override {
        ConvertingWriter writer(out, endsInLineFeed_);
        if (old != nullptr) {
            // The old bytes from the first change on are what taking the save back puts back.
            std::uint64_t at = unchanged_;
            const auto keep = [&](std::string_view piece) {
                const std::uint64_t from = std::max(at, firstChange_);
                at += piece.size();
                if (!keepUndo_ || overLimit_ || from >= at) return;
                const std::string_view kept = piece.substr(static_cast<std::size_t>(from - (at - piece.size())));
                if (before_.size() + kept.size() > undoLimit_) {
                    overLimit_ = true;
                    std::string().swap(before_);
                    return;
                }
                before_.append(kept);
            };
            if (FileError error = writer.addAllOf(*old, keep)) return error;
        }
        if (FileError error = writer.endLines()) return error;
        if (FileError error = writer.add(text_)) return error;
        sizeAfter_ = unchanged_ + writer.written();
        return {};
    }

    bool undoParts(std::vector<SaveUndo::Part>& parts) const override {
        if (!keepUndo_ || overLimit_) return false;
        parts.clear();
        if (sizeAfter_ > firstChange_ || !before_.empty())
            parts.push_back({firstChange_, sizeAfter_ - firstChange_, before_});
        return true;
    }

private:
    // Finds the first lone LF, the first byte that the save changes.
    FileError findFirstChange(File& file, std::uint64_t size) {
        unchanged_ = size;
        std::vector<char> chunk(kChunkSize);
        std::uint64_t position = 0;
        bool previousWasCr = false;
        if (FileError error = file.seek(0)) return error;
        // Only what the file held when it was locked: whatever another program adds meanwhile is
        // found by the check before writing.
        while (position < size) {
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - position));
            std::size_t got = 0;
            if (FileError error = file.read(chunk.data(), wanted, got)) return error;
            if (got == 0) break;
            const std::string_view piece(chunk.data(), got);
            if (const std::size_t at = firstLoneLineFeed(piece, previousWasCr); at != std::string_view::npos) {
                unchanged_ = position + at;
                break;
            }
            previousWasCr = piece.back() == '\r';
            endsInLineFeed_ = piece.back() == '\n';
            position += got;
        }
        firstChange_ = unchanged_;
        return {};
    }

    std::string_view text_;
    std::uint64_t unchanged_ = 0;
    // The first byte the save changes, and what it and the bytes after it were.
    std::uint64_t firstChange_ = 0;
    std::string before_;
    bool overLimit_ = false;
    std::uint64_t sizeAfter_ = 0;
    // Whether the contents before unchanged() end a line; nothing at all counts as ended.
    bool endsInLineFeed_ = true;
};

// Replacing parts of the file: each part's old bytes, found where they stand now, give way to its
// new text, and a text may be added after the last line. The file is read and written in pieces,
// never held whole: what a save holds is the parts and a piece of the file about their size.
class Splicing : public ContentsChange {
public:
    Splicing(const std::vector<PartReplacement>& parts, std::string_view appended)
        : parts_(parts), appended_(appended) {}

    FileError read(File* file, std::uint64_t size, bool whole) override {
        found_.clear();
        missing_.reset();
        size_ = 0;
        lastByte_ = '\n';
        std::vector<std::optional<Found>> best(parts_.size());
        if (file != nullptr) {
            if (FileError error = scan(*file, size, best)) return error;
        }
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            if (!best[k]) {
                missing_ = k;
                return {};
            }
            found_.push_back(*best[k]);
        }
        std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.begin < b.begin; });
        // Two parts that share bytes cannot both be replaced where they stand.
        for (std::size_t k = 1; k < found_.size(); ++k) {
            if (found_[k].begin < found_[k - 1].end) {
                missing_ = found_[k].part;
                return {};
            }
        }
        unchanged_ = whole ? 0 : found_.empty() ? size_ : found_.front().begin;
        return {};
    }

    bool declined() const override { return missing_.has_value(); }
    std::optional<std::size_t> missing() const { return missing_; }
    std::uint64_t unchanged() const override { return unchanged_; }
    bool mayOnlyAdd() const override { return parts_.empty(); }

    FileError write(File& out, File* old) override {
        std::uint64_t at = unchanged_;
        // The last byte written so far, to know whether the last line has its line end; a part
        // begins a line, so the byte before it is an LF.
        std::optional<char> last;
        if (at > 0) last = at == size_ ? lastByte_ : '\n';
        // Where the new contents stand against the old ones, for taking the save back.
        undoParts_.clear();
        std::int64_t shift = 0;
        for (const Found& found : found_) {
            if (found.begin > at) {
                if (FileError error = out.copyFrom(*old, found.begin - at)) return error;
                last = '\n';
            }
            if (FileError error = old->seek(old->position() + (found.end - found.begin))) return error;
            const PartReplacement& part = parts_[found.part];
            const std::string& text = part.after;
            if (FileError error = out.write(text.data(), text.size())) return error;
            if (!text.empty()) last = text.back();
            at = found.end;
            if (keepUndo_ && part.before != text)
                undoParts_.push_back({found.begin + static_cast<std::uint64_t>(shift), text.size(), part.before});
            shift += static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(part.before.size());
        }
        if (size_ > at) {
            if (FileError error = out.copyFrom(*old, size_ - at)) return error;
            last = lastByte_;
        }
        if (!appended_.empty()) {
            std::uint64_t added = appended_.size();
            if (last && *last != '\n') {
                if (FileError error = out.write("\r\n", 2)) return error;
                added += 2;
            }
            if (FileError error = out.write(appended_.data(), appended_.size())) return error;
            if (keepUndo_) undoParts_.push_back({size_ + static_cast<std::uint64_t>(shift), added, {}});
        }
        return {};
    }

    bool undoParts(std::vector<SaveUndo::Part>& parts) const override {
        if (!keepUndo_) return false;
        std::size_t held = 0;
        for (const SaveUndo::Part& part : undoParts_)
            held += part.before.size();
        if (held > undoLimit_) return false;
        parts = undoParts_;
        return true;
    }

private:
    struct Found {
        std::size_t part = 0;
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::uint64_t line = 0; // of its first byte, counted from 1
    };

    // Finds every place where a part's old bytes stand as whole lines, keeping the one nearest to
    // the line where it was read. The file goes through a window of a chunk and the longest part,
    // so that a part across two chunks is found too.
    FileError scan(File& file, std::uint64_t size, std::vector<std::optional<Found>>& best) {
        std::size_t longest = 1;
        for (const PartReplacement& part : parts_)
            longest = std::max(longest, part.before.size());
        const std::size_t chunk = std::max(kChunkSize, longest);
        std::vector<std::boyer_moore_horspool_searcher<std::string::const_iterator>> searchers;
        for (const PartReplacement& part : parts_)
            searchers.emplace_back(part.before.begin(), part.before.end());

        if (FileError error = file.seek(0)) return error;
        std::string window;
        std::uint64_t windowStart = 0;
        std::uint64_t linesBefore = 0; // line ends before the window
        char byteBefore = '\n';        // the byte before the window; an LF at the file's start
        for (;;) {
            // Only what the file held when it was locked: the check before writing finds the rest.
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, size - size_));
            const std::size_t had = window.size();
            window.resize(had + wanted);
            std::size_t got = 0;
            if (FileError error = file.read(window.data() + had, wanted, got)) return error;
            window.resize(had + got);
            size_ += got;
            const bool atEnd = got == 0 || size_ == size;
            for (std::size_t k = 0; k < parts_.size(); ++k)
                findIn(window, windowStart, linesBefore, byteBefore, atEnd, k, searchers[k], best[k]);
            if (!window.empty()) lastByte_ = window.back();
            if (atEnd) return {};
            // Keep what a part that begins there would still need.
            const std::size_t dropped = window.size() - std::min(window.size(), longest - 1);
            linesBefore += static_cast<std::uint64_t>(std::count(window.begin(), window.begin() + dropped, '\n'));
            if (dropped > 0) byteBefore = window[dropped - 1];
            windowStart += dropped;
            window.erase(0, dropped);
        }
    }

    void findIn(const std::string& window, std::uint64_t windowStart, std::uint64_t linesBefore, char byteBefore,
                bool atEnd, std::size_t k,
                const std::boyer_moore_horspool_searcher<std::string::const_iterator>& searcher,
                std::optional<Found>& best) const {
        const std::string& before = parts_[k].before;
        if (before.empty()) return;
        const std::uint64_t near = parts_[k].nearLine;
        const auto distance = [near](std::uint64_t line) { return line > near ? line - near : near - line; };
        std::uint64_t lines = linesBefore;
        std::size_t counted = 0;
        for (auto from = window.begin();;) {
            const auto it = std::search(from, window.end(), searcher);
            if (it == window.end()) return;
            const auto at = static_cast<std::size_t>(it - window.begin());
            from = it + 1;
            // Whole lines only: from a line's start to a line end, or to the end of the file.
            if ((at == 0 ? byteBefore : window[at - 1]) != '\n') continue;
            if (before.back() != '\n' && !(atEnd && at + before.size() == window.size())) continue;
            lines += static_cast<std::uint64_t>(std::count(window.begin() + counted, it, '\n'));
            counted = at;
            const Found found{k, windowStart + at, windowStart + at + before.size(), lines + 1};
            if (!best || distance(found.line) < distance(best->line)) best = found;
        }
    }

    const std::vector<PartReplacement>& parts_;
    std::string_view appended_;
    std::vector<Found> found_;
    std::optional<std::size_t> missing_;
    std::uint64_t size_ = 0; // of the contents read
    char lastByte_ = '\n';
    std::uint64_t unchanged_ = 0;
    std::vector<SaveUndo::Part> undoParts_;
};

// Whether the name `path` still leads, through the same symbolic links, to `target` and on to the
// file described by `facts`. Another program may swap a link in (or out) at any moment; the save
// then starts again from the name.
bool stillNamed(const std::string& path, const std::string& target, const FileFacts& facts) {
    std::string now;
    FileFacts named{};
    if (platform::resolveLinks(path, now) || now != target || platform::factsOfPath(target, named)) return false;
    return platform::sameFile(named, facts);
}

// Whether `file` still holds what was read: its name still leads to it, and its size and times are
// those it had then.
bool unchangedSince(const File& file, const std::string& path, const std::string& target, const FileFacts& before) {
    FileFacts now{};
    if (file.facts(now) || !stillNamed(path, target, before)) return false;
    return now.size == before.size && now.modifiedNs == before.modifiedNs && now.changedNs == before.changedNs;
}

// One try at saving; it may end in wanting another: Again when the file changed hands while the
// save waited for its lock, Changed when another program wrote to it after it was read.
// NotAppended when a change that only adds bytes cannot be appended where the file is: it is saved
// the other way.
enum class Step { Done, Again, Changed, InPlace, NotAppended };
struct Outcome {
    Step step;
    SaveResult result;
};

using Clock = std::chrono::steady_clock;

Outcome done(SaveResult result) {
    return {Step::Done, std::move(result)};
}

class Save {
public:
    Save(const std::string& path, const std::string& target, ContentsChange& change, const SaveOptions& options,
         Clock::time_point lockDeadline)
        : path_(path), target_(target), folder_(folderOf(target)), change_(change), options_(options),
          lockDeadline_(lockDeadline) {}

    Outcome run();

private:
    Outcome createFile();
    Outcome appendInPlace(File& file, const FileFacts& before);
    Outcome replaceByNewFile(File& file, const FileFacts& before);
    Outcome writeInPlace(File& file, const FileFacts& before);
    SaveResult fail(const std::string& reason) const { return failure(path_, reason); }
    // The change does not apply to what the file holds: nothing is written.
    Outcome declined() const {
        SaveResult result = fail("it no longer holds what was to be changed in it, so nothing was changed");
        result.declined = true;
        return done(std::move(result));
    }
    void beforeReplacing() const {
        if (options_.beforeReplacing) options_.beforeReplacing();
    }
    // The save has written `written`, which holds the new contents: notes what taking it back
    // needs, when asked to. `created`: the save created the file.
    void noteUndo(File& written, bool created = false) const;

    const std::string& path_;
    const std::string& target_;
    const std::string folder_;
    ContentsChange& change_;
    const SaveOptions& options_;
    const Clock::time_point lockDeadline_;
};

// Whether the first `size` bytes of `file` hold a NUL byte, which no line of a configuration file
// holds: the file is an image, a program or another binary file picked by mistake.
FileError holdsNul(File& file, std::uint64_t size, bool& found) {
    found = false;
    if (FileError error = file.seek(0)) return error;
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(size, kChunkSize)));
    for (std::uint64_t done = 0; done < size && !found;) {
        std::size_t got = 0;
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - done));
        if (FileError error = file.read(chunk.data(), wanted, got)) return error;
        if (got == 0) break;
        found = std::memchr(chunk.data(), '\0', got) != nullptr;
        done += got;
    }
    return {};
}

// Opens and locks the existing file at `target`, and puts back what an interrupted save left.
// Step Again: the name no longer leads to the file that was opened.
// Waits for the lock of `file` until `deadline`, trying again in short steps and asking `options`
// between them whether to go on. A file system without locks leaves the check for changes as the
// only guard against another writer.
FileError waitForLock(File& file, const SaveOptions& options, Clock::time_point deadline, bool& cancelled) {
    cancelled = false;
    for (;;) {
        FileError error = file.tryLock();
        if (!error || error.problem == FileProblem::NotSupported) return {};
        if (error.problem != FileProblem::Locked || Clock::now() >= deadline) return error;
        if (options.whileWaiting && !options.whileWaiting()) {
            cancelled = true;
            return error;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(kLockPollStep, deadline - Clock::now()));
    }
}

SaveResult cancelledWait(const std::string& path) {
    SaveResult result = failure(path, "another program is keeping it locked, and you stopped waiting for it; nothing "
                                      "was saved");
    result.cancelled = true;
    return result;
}

Outcome openLocked(const std::string& path, const std::string& target, const SaveOptions& options,
                   Clock::time_point lockDeadline, File& file, FileFacts& facts) {
    if (FileError error = file.openExisting(target, true)) {
        if (error.problem == FileProblem::NotFound) return {Step::Again, {}};
        if (error.problem == FileProblem::NoPermission) {
            if (!platform::mayRead(target)) return done(failure(path, "you have no permission to read it"));
            if (!platform::mayWrite(target)) return done(failure(path, "you have no permission to change it"));
        }
        return done(failure(path, wordsFor(error)));
    }
    if (FileError error = file.facts(facts)) return done(failure(path, wordsFor(error)));
    if (!facts.regular) return done(failure(path, "this is not an ordinary file (it may be a device or a pipe)"));
    bool cancelled = false;
    if (FileError error = waitForLock(file, options, lockDeadline, cancelled))
        return done(cancelled ? cancelledWait(path) : failure(path, wordsFor(error)));
    // A save that ended while this one waited for the lock may have put a new file in its place, or
    // another program a symbolic link.
    if (!stillNamed(path, target, facts)) return {Step::Again, {}};
    const LeftCopy left = restoreLeftCopy(file, facts, target);
    const std::string interrupted = "an earlier save of it was interrupted";
    switch (left.state) {
    case LeftCopyState::None:
    case LeftCopyState::PutBack:
        break;
    case LeftCopyState::FileChanged:
        return done(failure(path, interrupted +
                                      ", and it has been changed since (by another program or by hand), "
                                      "so the lines it held before that save were not put back over the "
                                      "newer ones and nothing was saved; those lines are kept in " +
                                      quoted(left.copyPath) + ". Save again to save into the file as it is now"));
    case LeftCopyState::Damaged:
        return done(failure(path, interrupted +
                                      ", and the copy of its lines that save kept is incomplete or "
                                      "damaged, so it could not be put back and nothing was saved; the "
                                      "copy is kept in " +
                                      quoted(left.copyPath) + ". Check the file, then save again"));
    default:
        return done(failure(path, interrupted + ", and the copy of its lines kept in " + quoted(left.copyPath) +
                                      " could not be put back (" + left.reason + "); the copy is left where it is"));
    }
    if (FileError error = file.facts(facts)) return done(failure(path, wordsFor(error)));
    return {Step::Done, {}};
}

Outcome Save::run() {
    FileFacts facts{};
    if (FileError error = platform::factsOfPath(target_, facts)) {
        switch (error.problem) {
        case FileProblem::NotFound:
            return createFile();
        case FileProblem::NotAFolder:
            return done(fail("a part of the path is a file, not a folder"));
        case FileProblem::NoPermission:
            return done(fail("you have no permission to open a folder on its path"));
        default:
            return done(fail(wordsFor(error)));
        }
    }
    if (facts.folder) return done(fail("this is a folder, not a file"));
    if (namesAFolder(target_)) return done(fail("the name ends in a slash, so it names a folder"));
    if (!facts.regular) return done(fail("this is not an ordinary file (it may be a device or a pipe)"));

    File file;
    FileFacts before{};
    if (Outcome opened = openLocked(path_, target_, options_, lockDeadline_, file, before);
        opened.step != Step::Done || !opened.result.ok)
        return opened;
    bool binary = false;
    if (FileError error = holdsNul(file, before.size, binary)) return done(fail(wordsFor(error)));
    if (binary)
        return done(fail("it holds NUL bytes, which no configuration file holds, so it is not one (it may be an "
                         "image or a program picked by mistake); nothing was written"));

    // New bytes after every present one are appended where the file is, whatever its names.
    if (change_.mayOnlyAdd()) {
        Outcome outcome = appendInPlace(file, before);
        if (outcome.step != Step::NotAppended) return outcome;
    }
    // A new file cannot take the place of a file with other names or of a mounted file.
    if (before.linkCount <= 1 && !before.mountRoot) {
        Outcome outcome = replaceByNewFile(file, before);
        if (outcome.step != Step::InPlace) return outcome;
    }
    return writeInPlace(file, before);
}

Outcome Save::createFile() {
    if (namesAFolder(target_)) return done(fail("the name ends in a slash, so it names a folder"));
    FileFacts folder{};
    if (FileError error = platform::factsOfPath(folder_, folder)) {
        switch (error.problem) {
        case FileProblem::NotFound:
            return done(fail("the folder " + quoted(folder_) + " does not exist"));
        case FileProblem::NotAFolder:
            return done(fail("a part of the path is a file, not a folder"));
        case FileProblem::NoPermission:
            return done(fail("you have no permission to open a folder on its path"));
        default:
            return done(fail(wordsFor(error)));
        }
    }
    if (!folder.folder) return done(fail("a part of the path is a file, not a folder"));
    if (FileError error = change_.read(nullptr, 0, true)) return done(fail(wordsFor(error)));
    if (change_.declined()) return declined();

    SaveTemporary temporary;
    if (FileError error = temporary.create(folder_, 0666)) {
        if (error.problem == FileProblem::NoPermission)
            return done(fail("you have no permission to create files in the folder " + quoted(folder_)));
        return done(fail(wordsFor(error)));
    }
    const auto giveUp = [&](const FileError& error) {
        temporary.drop();
        return done(fail(wordsFor(error)));
    };
    if (FileError error = change_.write(temporary.file(), nullptr)) return giveUp(error);
    if (FileError error = temporary.file().sync()) return giveUp(error);
    beforeReplacing();
    // Only where no file of that name appeared meanwhile; else save into the one that did.
    if (FileError error = platform::publishNewFile(temporary.name(), target_)) {
        if (error.problem != FileProblem::Exists) return giveUp(error);
        temporary.drop();
        return {Step::Again, {}};
    }
    (void)platform::syncFolder(folder_);
    noteUndo(temporary.file(), true);
    return done({});
}

Outcome Save::appendInPlace(File& file, const FileFacts& before) {
    if (FileError error = change_.read(&file, before.size, false)) return done(fail(wordsFor(error)));
    if (change_.declined()) return declined();
    // A lone LF among the present lines becomes CR LF: that is no longer an append.
    if (change_.unchanged() < before.size) return {Step::NotAppended, {}};
    // A handle that appends: whatever another program appends meanwhile, without a lock, lands
    // before or after the new bytes and never under them.
    File out;
    FileFacts opened{};
    if (out.openForAppending(target_) || out.facts(opened)) return {Step::NotAppended, {}};
    if (!platform::sameFile(opened, before)) return {Step::Again, {}};
    // The old size and the new bytes go into the safety copy first, so that a crash leaves nothing
    // a start-up or the next save cannot cut back. Without one (no private cache folder), the file
    // is saved the other way.
    SafetyCopy copy;
    const auto newBytes = [&](File& to) { return change_.write(to, nullptr); };
    if (copy.make(file, before, target_, before.size, newBytes)) {
        if (!unchangedSince(file, path_, target_, before)) return {Step::Changed, {}};
        return {Step::NotAppended, {}};
    }
    beforeReplacing();
    // Bytes appended by another program are no reason to start again; a file cut short, or another
    // file under the name, is.
    FileFacts now{};
    if (file.facts(now) || now.size < before.size || !stillNamed(path_, target_, before)) {
        copy.discard();
        return {Step::Changed, {}};
    }
    if (FileError error = copy.appendInto(out)) {
        // What this save added is cut off again, while no other program's bytes follow it.
        bool asLeft = false;
        if (copy.isAsLeft(file, asLeft) || !asLeft) {
            copy.discard();
            return done(fail(wordsFor(error)));
        }
        if (copy.putBack(file)) {
            return done(fail(wordsFor(error) +
                             "; the lines added in part are cut off again the next time it is "
                             "saved, as noted in " +
                             quoted(copy.path())));
        }
        copy.discard();
        return done(fail(wordsFor(error)));
    }
    copy.discard();
    noteUndo(file);
    return done({});
}

Outcome Save::replaceByNewFile(File& file, const FileFacts& before) {
    if (FileError error = change_.read(&file, before.size, true)) return done(fail(wordsFor(error)));
    if (change_.declined()) return declined();
    SaveTemporary temporary;
    // A folder that takes no new file (the user may not write to it, a file system that refuses
    // the name): the file itself may still be written, and says so in its own words if it cannot.
    if (temporary.create(folder_, 0600)) return {Step::InPlace, {}};
    const auto drop = [&]() { temporary.drop(); };
    const auto giveUp = [&](const FileError& error) {
        drop();
        return done(fail(wordsFor(error)));
    };
    // An owner, group or attribute the user may not give would be lost with the old file.
    if (temporary.file().copyAttributesFrom(file)) {
        drop();
        return {Step::InPlace, {}};
    }

    if (FileError error = file.seek(0)) return giveUp(error);
    if (FileError error = change_.write(temporary.file(), &file)) return giveUp(error);
    // Writing clears set-id bits and file capabilities: give them again.
    if (temporary.file().copyAttributesFrom(file)) {
        drop();
        return {Step::InPlace, {}};
    }
    // The new contents must be on disk before they take the original's place.
    if (FileError error = temporary.file().sync()) return giveUp(error);

    beforeReplacing();
    if (!unchangedSince(file, path_, target_, before)) {
        drop();
        return {Step::Changed, {}};
    }
    if (platform::replaceFile(temporary.name(), target_)) {
        // A mounted file, a protected folder, or a file system that cannot rename over an open file
        // (FAT on some systems) refuses to let the name go to another file; the file is as it was,
        // and is written where it is instead.
        drop();
        return {Step::InPlace, {}};
    }
    // Make the rename itself durable; the new contents are already complete either way.
    (void)platform::syncFolder(folder_);
    noteUndo(temporary.file());
    return done({});
}

Outcome Save::writeInPlace(File& file, const FileFacts& before) {
    // Only the bytes from the first one that changes on are copied and written.
    if (FileError error = change_.read(&file, before.size, false)) return done(fail(wordsFor(error)));
    if (change_.declined()) return declined();
    const std::uint64_t unchanged = std::min(change_.unchanged(), before.size);

    // The new bytes go into the safety copy first, made from the old ones still in the file.
    const auto newBytes = [&](File& out) { return change_.write(out, unchanged < before.size ? &file : nullptr); };
    SafetyCopy copy;
    if (FileError error = copy.make(file, before, target_, unchanged, newBytes)) {
        if (!unchangedSince(file, path_, target_, before)) return {Step::Changed, {}};
        return done(fail("it can only be changed where it is, and the safety copy of its lines that this needs "
                         "could not be made in your cache folder (" +
                         wordsFor(error) + ")"));
    }
    beforeReplacing();
    if (!unchangedSince(file, path_, target_, before)) {
        copy.discard();
        return {Step::Changed, {}};
    }

    // From here on the file changes; any failure puts the copy back.
    if (FileError error = copy.writeInto(file)) {
        if (copy.putBack(file)) {
            return done(fail(wordsFor(error) + "; its previous lines are kept in " + quoted(copy.path()) +
                             " and are put back the next time it is saved"));
        }
        copy.discard();
        return done(fail(wordsFor(error)));
    }
    copy.discard();
    noteUndo(file);
    return done({});
}

void Save::noteUndo(File& written, bool created) const {
    SaveUndo* undo = options_.undo;
    if (undo == nullptr) return;
    *undo = SaveUndo{};
    undo->path = path_;
    undo->created = created;
    if (!change_.undoParts(undo->parts)) {
        undo->parts.clear();
        return;
    }
    // The whole file as the save left it, read while the save still holds it.
    if (fingerprintFile(written, kWholeFile, undo->fingerprintAfter, undo->sizeAfter)) {
        undo->parts.clear();
        return;
    }
    undo->available = true;
}

SaveResult resolve(const std::string& path, std::string& target) {
    if (path.empty()) return SaveResult{false, "Could not save the configuration file: no file name was given."};
    if (FileError error = platform::resolveLinks(path, target)) return failure(path, wordsFor(error));
    return {};
}

ReadResult unreadable(const std::string& path, const std::string& reason) {
    return ReadResult{false, {}, "Could not read the configuration file " + quoted(path) + ": " + reason + "."};
}

} // namespace

SaveResult saveChange(const std::string& path, ContentsChange& change, const SaveOptions& options,
                      const char* nothingDone) {
    // A file-size limit reached while writing fails the write instead of ending the program.
    platform::ignoreFileSizeLimitSignal();
    const Clock::time_point lockDeadline = Clock::now() + options.lockWait;
    if (options.undo != nullptr) change.keepForUndo(options.undoLimit);
    for (int changes = 0;;) {
        // The name is followed anew on every try: a symbolic link swapped in meanwhile stays a link,
        // and the file it leads to now is the one saved.
        std::string target;
        if (SaveResult resolved = resolve(path, target); !resolved.ok) return resolved;
        // Temporary files that earlier saves which never ended left beside the file; never the file
        // itself, whatever its name.
        if (changes == 0) (void)removeLeftoverTemporaries(folderOf(target), target);
        Outcome outcome = Save(path, target, change, options, lockDeadline).run();
        if (outcome.step == Step::Done) return outcome.result;
        if (outcome.step == Step::Changed && ++changes == kMaxAttempts)
            return failure(path, std::string("another program kept changing it while it was being saved, so nothing "
                                             "was ") +
                                     nothingDone + "; try again");
        // Other saves that keep taking the file first count as holding its lock.
        if (outcome.step == Step::Again && Clock::now() >= lockDeadline)
            return failure(path, wordsFor(FileError{FileProblem::Locked, 0, {}}));
    }
}

SaveResult removeCreatedFile(const std::string& path, std::uint64_t size, std::uint64_t fingerprint,
                             const SaveOptions& options) {
    const auto declinedRemoval = [&path] {
        SaveResult result = failure(path, "it no longer holds what was to be changed in it, so nothing was changed");
        result.declined = true;
        return result;
    };
    const Clock::time_point lockDeadline = Clock::now() + options.lockWait;
    for (;;) {
        std::string target;
        if (SaveResult resolved = resolve(path, target); !resolved.ok) return resolved;
        FileFacts facts{};
        if (const FileError error = platform::factsOfPath(target, facts)) {
            if (error.problem == FileProblem::NotFound) return declinedRemoval();
            return failure(path, wordsFor(error));
        }
        File file;
        Outcome outcome = openLocked(path, target, options, lockDeadline, file, facts);
        if (outcome.step == Step::Again) {
            if (Clock::now() >= lockDeadline) return failure(path, wordsFor(FileError{FileProblem::Locked, 0, {}}));
            continue;
        }
        if (!outcome.result.ok) return outcome.result;
        std::uint64_t value = 0;
        std::uint64_t read = 0;
        if (FileError error = fingerprintFile(file, kWholeFile, value, read)) return failure(path, wordsFor(error));
        if (facts.size != size || read != size || value != fingerprint) return declinedRemoval();
        if (FileError error = platform::removeFile(target)) return failure(path, wordsFor(error));
        (void)platform::syncFolder(folderOf(target));
        return {};
    }
}

SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText, const SaveOptions& options) {
    Appending change(generatedText);
    return saveChange(path, change, options, "added");
}

SaveResult replacePartsInConfigFile(const std::string& path, const std::vector<PartReplacement>& parts,
                                    std::string_view appended, const SaveOptions& options, std::size_t* missing) {
    Splicing change(parts, appended);
    SaveResult result = saveChange(path, change, options, "changed");
    if (result.declined && missing != nullptr) *missing = change.missing().value_or(0);
    return result;
}

ReadResult readConfigFile(const std::string& path, const SaveOptions& options) {
    if (path.empty()) return ReadResult{false, {}, "Could not read the configuration file: no file name was given."};
    std::string target;
    if (FileError error = platform::resolveLinks(path, target)) return unreadable(path, wordsFor(error));
    FileFacts facts{};
    if (FileError error = platform::factsOfPath(target, facts)) {
        if (error.problem == FileProblem::NoPermission)
            return unreadable(path, "you have no permission to open a folder on its path");
        return unreadable(path, wordsFor(error));
    }
    if (facts.folder) return unreadable(path, "this is a folder, not a file");
    if (!facts.regular) return unreadable(path, "this is not an ordinary file (it may be a device or a pipe)");
    File file;
    if (FileError error = file.openExisting(target, false)) {
        if (error.problem == FileProblem::NoPermission) return unreadable(path, "you have no permission to read it");
        return unreadable(path, wordsFor(error));
    }
    // A save holds the lock while it writes; reading waits for it to end.
    bool cancelled = false;
    if (FileError error = waitForLock(file, options, Clock::now() + options.lockWait, cancelled)) {
        if (!cancelled) return unreadable(path, wordsFor(error));
        ReadResult result = unreadable(path, "another program is keeping it locked, and you stopped waiting for it");
        result.cancelled = true;
        return result;
    }
    ReadResult result;
    // Room for the whole file at once: a string that grew piece by piece would need up to twice
    // its size, and more while it moves.
    if (FileFacts opened{}; !file.facts(opened)) result.contents.reserve(static_cast<std::size_t>(opened.size));
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        if (options.keepReading && !options.keepReading()) {
            ReadResult stopped = unreadable(path, "you stopped reading it");
            stopped.cancelled = true;
            return stopped;
        }
        std::size_t got = 0;
        if (FileError error = file.read(chunk.data(), chunk.size(), got)) return unreadable(path, wordsFor(error));
        if (got == 0) break;
        result.contents.append(chunk.data(), got);
    }
    return result;
}

std::vector<LeftCopy> restoreInterruptedSaves() {
    return restoreLeftCopies();
}

std::string plainWords(const FileError& error) {
    return wordsFor(error);
}

void removeLeftoverTemporaryFiles() {
    (void)removeNotedLeftoverTemporaries();
}

} // namespace corvid
