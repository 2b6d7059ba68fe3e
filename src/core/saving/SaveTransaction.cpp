// The save that every change of the configuration file goes through: the lock, the checks that no
// other program changed the file meanwhile, and the three ways of writing it.

#include "saving/SaveTransaction.h"

#include "paths/LocalFolders.h"
#include "paths/PathParts.h"
#include "saving/ContentsChange.h"
#include "saving/FileMessages.h"
#include "saving/Fingerprint.h"
#include "saving/LeftoverFiles.h"
#include "saving/PlatformFile.h"
#include "saving/SafetyCopy.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

// How often a save starts again because another program changed the file meanwhile.
constexpr int kMaxAttempts = 5;
// While another program holds the file's lock, the save tries again after this long, and asks in
// between whether to go on waiting.
constexpr std::chrono::milliseconds kLockPollStep{20};

// The folder that holds `path`: "." for a bare file name, the root for a file in a root folder.
std::string folderOf(const std::string& path) {
    return corvid::folderOf(path, nativePathForm());
}

// Whether the name ends in a separator, so that it names a folder.
bool namesAFolder(const std::string& path) {
    return endsInSeparator(path, nativePathForm());
}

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

Outcome done(SaveResult result) {
    return {Step::Done, std::move(result)};
}

class Save {
public:
    Save(const std::string& path, const std::string& target, ContentsChange& change, const SaveOptions& options,
         SaveClock::time_point lockDeadline)
        : path_(path), target_(target), folder_(folderOf(target)), change_(change), options_(options),
          lockDeadline_(lockDeadline) {}

    Outcome run();

private:
    Outcome createFile();
    Outcome appendInPlace(File& file, const FileFacts& before);
    Outcome replaceByNewFile(File& file, const FileFacts& before);
    Outcome writeInPlace(File& file, const FileFacts& before);
    SaveResult fail(const std::string& reason) const { return saveFailure(path_, reason); }
    // The change does not apply to what the file holds: nothing is written.
    Outcome declined() const { return done(declinedChange(path_)); }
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
    const SaveClock::time_point lockDeadline_;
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
Outcome openLocked(const std::string& path, const std::string& target, const SaveOptions& options,
                   SaveClock::time_point lockDeadline, File& file, FileFacts& facts) {
    if (FileError error = file.openExisting(target, true)) {
        if (error.problem == FileProblem::NotFound) return {Step::Again, {}};
        if (error.problem == FileProblem::NoPermission) {
            if (!platform::mayRead(target)) return done(saveFailure(path, "you have no permission to read it"));
            if (!platform::mayWrite(target)) return done(saveFailure(path, "you have no permission to change it"));
        }
        return done(saveFailure(path, plainWords(error)));
    }
    if (FileError error = file.facts(facts)) return done(saveFailure(path, plainWords(error)));
    if (!facts.regular) return done(saveFailure(path, "this is not an ordinary file (it may be a device or a pipe)"));
    bool cancelled = false;
    if (FileError error = waitForLock(file, options, lockDeadline, cancelled))
        return done(cancelled ? cancelledWait(path) : saveFailure(path, plainWords(error)));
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
        return done(saveFailure(path, interrupted +
                                          ", and it has been changed since (by another program or by hand), "
                                          "so the lines it held before that save were not put back over the "
                                          "newer ones and nothing was saved; those lines are kept in " +
                                          quoted(left.copyPath) + ". Save again to save into the file as it is now"));
    case LeftCopyState::Damaged:
        return done(saveFailure(path, interrupted +
                                          ", and the copy of its lines that save kept is incomplete or "
                                          "damaged, so it could not be put back and nothing was saved; the "
                                          "copy is kept in " +
                                          quoted(left.copyPath) + ". Check the file, then save again"));
    default:
        return done(saveFailure(path, interrupted + ", and the copy of its lines kept in " + quoted(left.copyPath) +
                                          " could not be put back (" + left.reason +
                                          "); the copy is left where it is"));
    }
    if (FileError error = file.facts(facts)) return done(saveFailure(path, plainWords(error)));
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
            return done(fail(plainWords(error)));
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
    if (FileError error = holdsNul(file, before.size, binary)) return done(fail(plainWords(error)));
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
            return done(fail(plainWords(error)));
        }
    }
    if (!folder.folder) return done(fail("a part of the path is a file, not a folder"));
    if (FileError error = change_.read(nullptr, 0, true)) return done(fail(plainWords(error)));
    if (change_.declined()) return declined();

    SaveTemporary temporary;
    if (FileError error = temporary.create(folder_, 0666)) {
        if (error.problem == FileProblem::NoPermission)
            return done(fail("you have no permission to create files in the folder " + quoted(folder_)));
        return done(fail(plainWords(error)));
    }
    const auto giveUp = [&](const FileError& error) {
        temporary.drop();
        return done(fail(plainWords(error)));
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
    if (FileError error = change_.read(&file, before.size, false)) return done(fail(plainWords(error)));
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
            return done(fail(plainWords(error)));
        }
        if (copy.putBack(file)) {
            return done(fail(plainWords(error) +
                             "; the lines added in part are cut off again the next time it is "
                             "saved, as noted in " +
                             quoted(copy.path())));
        }
        copy.discard();
        return done(fail(plainWords(error)));
    }
    copy.discard();
    noteUndo(file);
    return done({});
}

Outcome Save::replaceByNewFile(File& file, const FileFacts& before) {
    if (FileError error = change_.read(&file, before.size, true)) return done(fail(plainWords(error)));
    if (change_.declined()) return declined();
    SaveTemporary temporary;
    // A folder that takes no new file (the user may not write to it, a file system that refuses
    // the name): the file itself may still be written, and says so in its own words if it cannot.
    if (temporary.create(folder_, 0600)) return {Step::InPlace, {}};
    const auto drop = [&]() { temporary.drop(); };
    const auto giveUp = [&](const FileError& error) {
        drop();
        return done(fail(plainWords(error)));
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
    if (FileError error = change_.read(&file, before.size, false)) return done(fail(plainWords(error)));
    if (change_.declined()) return declined();
    const std::uint64_t unchanged = std::min(change_.unchanged(), before.size);

    // The new bytes go into the safety copy first, made from the old ones still in the file.
    const auto newBytes = [&](File& out) { return change_.write(out, unchanged < before.size ? &file : nullptr); };
    SafetyCopy copy;
    if (FileError error = copy.make(file, before, target_, unchanged, newBytes)) {
        if (!unchangedSince(file, path_, target_, before)) return {Step::Changed, {}};
        return done(fail("it can only be changed where it is, and the safety copy of its lines that this needs "
                         "could not be made in your cache folder (" +
                         plainWords(error) + ")"));
    }
    beforeReplacing();
    if (!unchangedSince(file, path_, target_, before)) {
        copy.discard();
        return {Step::Changed, {}};
    }

    // From here on the file changes; any failure puts the copy back.
    if (FileError error = copy.writeInto(file)) {
        if (copy.putBack(file)) {
            return done(fail(plainWords(error) + "; its previous lines are kept in " + quoted(copy.path()) +
                             " and are put back the next time it is saved"));
        }
        copy.discard();
        return done(fail(plainWords(error)));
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
    if (FileError error = platform::resolveLinks(path, target)) return saveFailure(path, plainWords(error));
    return {};
}

} // namespace

FileError waitForLock(File& file, const SaveOptions& options, SaveClock::time_point deadline, bool& cancelled) {
    cancelled = false;
    for (;;) {
        FileError error = file.tryLock();
        if (!error || error.problem == FileProblem::NotSupported) return {};
        if (error.problem != FileProblem::Locked || SaveClock::now() >= deadline) return error;
        if (options.whileWaiting && !options.whileWaiting()) {
            cancelled = true;
            return error;
        }
        std::this_thread::sleep_for(std::min<SaveClock::duration>(kLockPollStep, deadline - SaveClock::now()));
    }
}

SaveResult saveChange(const std::string& path, ContentsChange& change, const SaveOptions& options,
                      const char* nothingDone) {
    // A file-size limit reached while writing fails the write instead of ending the program.
    platform::ignoreFileSizeLimitSignal();
    const SaveClock::time_point lockDeadline = SaveClock::now() + options.lockWait;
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
            return saveFailure(path,
                               std::string("another program kept changing it while it was being saved, so nothing "
                                           "was ") +
                                   nothingDone + "; try again");
        // Other saves that keep taking the file first count as holding its lock.
        if (outcome.step == Step::Again && SaveClock::now() >= lockDeadline)
            return saveFailure(path, plainWords(FileError{FileProblem::Locked, 0, {}}));
    }
}

SaveResult removeCreatedFile(const std::string& path, std::uint64_t size, std::uint64_t fingerprint,
                             const SaveOptions& options) {
    const SaveClock::time_point lockDeadline = SaveClock::now() + options.lockWait;
    for (;;) {
        std::string target;
        if (SaveResult resolved = resolve(path, target); !resolved.ok) return resolved;
        FileFacts facts{};
        if (const FileError error = platform::factsOfPath(target, facts)) {
            if (error.problem == FileProblem::NotFound) return declinedChange(path);
            return saveFailure(path, plainWords(error));
        }
        File file;
        Outcome outcome = openLocked(path, target, options, lockDeadline, file, facts);
        if (outcome.step == Step::Again) {
            if (SaveClock::now() >= lockDeadline)
                return saveFailure(path, plainWords(FileError{FileProblem::Locked, 0, {}}));
            continue;
        }
        if (!outcome.result.ok) return outcome.result;
        std::uint64_t value = 0;
        std::uint64_t read = 0;
        if (FileError error = fingerprintFile(file, kWholeFile, value, read))
            return saveFailure(path, plainWords(error));
        if (facts.size != size || read != size || value != fingerprint) return declinedChange(path);
        if (FileError error = platform::removeFile(target)) return saveFailure(path, plainWords(error));
        (void)platform::syncFolder(folderOf(target));
        return {};
    }
}

} // namespace corvid
