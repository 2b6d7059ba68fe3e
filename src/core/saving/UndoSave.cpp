/*
 * Takes back an earlier save from its `SaveUndo` record. `undoSave` deletes a file that the save
 * created, and otherwise runs a `Restoring` change through `saveChange`, which calls `read`, then
 * `declined`, and `write` only if the fingerprint matched. A file altered since is therefore left
 * alone.
 */
#include "saving/UndoSave.h"

#include "saving/ContentsChange.h"
#include "saving/Fingerprint.h"
#include "saving/PlatformFile.h"
#include "saving/SaveTransaction.h"

#include <cstring>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;

// Taking a save back: a file that still holds exactly what the save wrote gets back the bytes that
// the save's changed stretches replaced; every other byte is copied as it stands.
class Restoring : public ContentsChange {
public:
    explicit Restoring(const SaveUndo& undo) : undo_(undo) {}

    FileError read(File* file, std::uint64_t size, bool whole) override {
        // Reset on each call, because a save that starts again or falls back to writing in place
        // reads anew.
        matches_ = false;
        unchanged_ = 0;
        // A null `file` means that none exists now: the change is declined and the file is not
        // created again.
        if (file == nullptr || size != undo_.sizeAfter) return {};
        std::uint64_t fingerprint = 0;
        std::uint64_t read = 0;
        if (FileError error = fingerprintFile(*file, size, fingerprint, read)) return error;
        matches_ = read == size && fingerprint == undo_.fingerprintAfter;
        if (!whole) unchanged_ = undo_.parts.empty() ? size : undo_.parts.front().offset;
        return {};
    }

    bool declined() const override { return !matches_; }
    std::uint64_t unchanged() const override { return unchanged_; }

    // `old` must stand at `unchanged_`, and the parts must be in ascending order, with offsets and
    // lengths counted in the saved file. With 100 bytes, `unchanged_` 40 and one part at 40 of
    // length 10 whose `before` has 4 bytes, it skips 10, writes 4 and copies the last 50.
    FileError write(File& out, File* old) override {
        std::uint64_t at = unchanged_;
        for (const SaveUndo::Part& part : undo_.parts) {
            if (part.offset > at) {
                if (FileError error = out.copyFrom(*old, part.offset - at)) return error;
            }
            if (part.length > 0) {
                if (FileError error = old->seek(old->position() + part.length)) return error;
            }
            if (FileError error = out.write(part.before.data(), part.before.size())) return error;
            at = part.offset + part.length;
        }
        if (undo_.sizeAfter > at) return out.copyFrom(*old, undo_.sizeAfter - at);
        return {};
    }

    // Taking a save back is not itself taken back.
    bool undoParts(std::vector<SaveUndo::Part>&) const override { return false; }

private:
    const SaveUndo& undo_;
    bool matches_ = false;
    std::uint64_t unchanged_ = 0;
};

} // namespace

std::size_t SaveUndo::bytesHeld() const {
    std::size_t held = sizeof(SaveUndo) + path.size();
    for (const Part& part : parts)
        held += sizeof(Part) + part.before.size();
    return held;
}

SaveResult undoSave(const SaveUndo& undo, const SaveOptions& options) {
    if (!undo.available) {
        return SaveResult{false, "Could not take the save of \"" + undo.path +
                                     "\" back: it changed more of the file than is kept to take it back."};
    }
    if (undo.created) return removeCreatedFile(undo.path, undo.sizeAfter, undo.fingerprintAfter, options);
    Restoring change(undo);
    SaveOptions plain = options;
    // Otherwise `noteUndo` would reset the caller's record, as `undoParts` answers false.
    plain.undo = nullptr;
    return saveChange(undo.path, change, plain, "taken back");
}

} // namespace corvid
