#pragma once

#include "saving/ConfigFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvid {

// What taking one save back needs, and no more: the bytes the save replaced, where they stood, and
// the size and a fingerprint of the whole file as the save left it. A save that appends keeps no
// byte of the file; a save that replaces a block keeps the block's old lines. The file itself is
// never held.
struct SaveUndo {
    // One changed stretch: in the saved file, `length` bytes from `offset` on took the place of
    // `before`.
    struct Part {
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
        std::string before;
    };

    // The file the save wrote, as its path was given.
    std::string path;
    // In the order of the saved file, none overlapping.
    std::vector<Part> parts;
    std::uint64_t sizeAfter = 0;
    std::uint64_t fingerprintAfter = 0;
    // False when the save could not keep what taking it back needs (more bytes than the limit it
    // was given): such a save cannot be taken back.
    bool available = false;
    // The save created the file: taking it back removes the file again.
    bool created = false;

    // The memory the record holds, about.
    std::size_t bytesHeld() const;
};

// Takes the save recorded in `undo` back: the file at `undo.path` gets the bytes it held before that
// save, through the same lock, change check and safe writing as every save; a file the save created
// is removed again. Only a file that still holds exactly what that save wrote is changed; otherwise
// nothing is written and the result says so (`declined`) in plain words.
SaveResult undoSave(const SaveUndo& undo, const SaveOptions& options = {});

} // namespace corvid
