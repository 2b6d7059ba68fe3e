#pragma once

// Temporary files as a save that was killed leaves them: the file beside the saved one, its lock
// free, and its note in the cache folder.

#include "saving/LeftoverFiles.h"
#include "saving/SaveFixture.h"

#include <map>

namespace corvid::testing {

// The notes in the cache folder, by name, with what they hold.
inline std::map<std::string, std::string> notesIn(const std::string& cache) {
    std::map<std::string, std::string> notes;
    std::error_code ignored;
    const fs::path folder = nativePath(cache) / "QuillCFG";
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = pathText(entry.path().filename());
        if (name.rfind("temporary-", 0) == 0) notes[name] = SaveFixture::readFile(pathText(entry.path())).value_or("");
    }
    return notes;
}

// Makes a temporary file in `folder` the way a save does, writes into it, and leaves it as a save
// killed at that moment would: the file and its note stay, the lock goes. Returns its path.
inline std::string leaveTemporary(const std::string& folder, const std::string& cache) {
    std::string name;
    std::map<std::string, std::string> notes;
    {
        SaveTemporary temporary;
        EXPECT_FALSE(temporary.create(folder, 0600));
        EXPECT_FALSE(temporary.file().write("half a save", 11));
        name = temporary.name();
        notes = notesIn(cache);
    }
    // What the save ending normally takes away, a killed one leaves.
    for (const auto& [note, text] : notes)
        SaveFixture::writeFile(pathText(nativePath(cache) / "QuillCFG" / nativePath(note)), text);
    return name;
}

} // namespace corvid::testing
