#pragma once

#include "saving/ConfigFile.h"
#include "saving/PlatformFile.h"
#include "saving/UndoSave.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvid {

// The file is read, converted and written in pieces of this size, so a large file never needs a
// buffer of its own size.
inline constexpr std::size_t kChunkSize = std::size_t{1} << 20;

// What a save makes of the file's contents. The save around it (the lock, the checks that no other
// program changed the file, the temporary file or the writing in place behind a safety copy) is the
// same whatever the change.
class ContentsChange {
public:
    virtual ~ContentsChange() = default;
    // Reads what the change needs of the present contents: the `size` bytes that `file` holds
    // (null and 0 for a file that does not exist yet). With `whole` the new contents are written
    // in full to a new file; without it, only from unchanged() on, over the old ones.
    virtual platform::FileError read(platform::File* file, std::uint64_t size, bool whole) = 0;
    // The change does not apply to what the file holds now; nothing is to be written.
    virtual bool declined() const { return false; }
    // How many leading bytes of the present contents stay as they are.
    virtual std::uint64_t unchanged() const = 0;
    // Whether the change may keep every present byte and only add bytes after them (unchanged()
    // then tells, once read, whether it does).
    virtual bool mayOnlyAdd() const { return false; }
    // Writes the new contents from unchanged() on into `out`, which stands at that offset; `old`,
    // when there is one, stands at the same offset of the present contents and holds the rest of
    // them. Afterwards `out` holds the new contents up to its position (the save cuts off what
    // old bytes may follow).
    virtual platform::FileError write(platform::File& out, platform::File* old) = 0;

    // Asks the change to note, while it reads and writes, what taking it back needs, keeping at
    // most `limit` bytes of the old contents.
    void keepForUndo(std::size_t limit) {
        keepUndo_ = true;
        undoLimit_ = limit;
    }
    // After write(): the stretches of the new contents that differ from the old ones, with the old
    // bytes they took the place of, in the order of the file. False when they would have held more
    // than the limit, or the change keeps none.
    virtual bool undoParts(std::vector<SaveUndo::Part>& parts) const = 0;

protected:
    bool keepUndo_ = false;
    std::size_t undoLimit_ = 0;
};

} // namespace corvid
