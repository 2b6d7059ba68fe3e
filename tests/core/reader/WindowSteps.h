#pragma once

// The window's own steps on a text: Load reading the first label or taskbar it lists, and Save
// writing loaded blocks back into the file on disk, each block's lines as they were read replaced
// where they stand now.

#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "saving/ConfigFile.h"
#include "saving/SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace corvid::testing {

// The first label of `text` as Load reads it: listed with the file's blocks, then read; empty when
// the text holds none.
inline std::optional<LabelReadResult> readFirstLabel(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text))
        if (block.kind == ConfigBlockKind::Label) return readLabelBlock(text, block);
    return std::nullopt;
}

// The same for the first taskbar.
inline std::optional<TaskbarReadResult> readFirstTaskbar(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text))
        if (block.kind == ConfigBlockKind::Taskbar) return readTaskbarBlock(text, block);
    return std::nullopt;
}

// A folder of the test program's own for the files it saves, with a cache folder of its own for
// what a save notes there; removed when the program ends.
class SaveBackFolder {
public:
    static SaveBackFolder& instance() {
        static SaveBackFolder folder;
        return folder;
    }

    // Writes `contents` to the folder's file and saves `parts` into it as the window does: the
    // file's bytes afterwards, or nothing (and a failure of the test) when the save failed.
    std::optional<std::string> save(std::string_view contents, const std::vector<PartReplacement>& parts) {
        const std::string path = pathText(nativePath(folder_) / "theme.rc");
        SaveFixture::writeFile(path, contents);
        const char* previous = std::getenv(kCacheVariable);
        const std::optional<std::string> previousCache =
            previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        setVariable(kCacheVariable, cache_);
        const SaveResult result = replacePartsInConfigFile(path, parts, {});
        if (previousCache) {
            setVariable(kCacheVariable, *previousCache);
        } else {
            unsetVariable(kCacheVariable);
        }
        if (!result.ok) {
            ADD_FAILURE() << result.error;
            return std::nullopt;
        }
        return SaveFixture::readFile(path);
    }

private:
    SaveBackFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const fs::path folder = fs::temp_directory_path() / ("corvid-saveback-" + std::to_string(random()));
            if (fs::create_directory(folder)) folder_ = pathText(folder);
        }
        cache_ = pathText(nativePath(folder_) / "cache");
        fs::create_directory(nativePath(cache_));
    }
    ~SaveBackFolder() {
        std::error_code ignored;
        fs::remove_all(nativePath(folder_), ignored);
    }

    std::string folder_;
    std::string cache_;
};

// `contents` after saving `blockText` in the place of `block` (a block of `findConfigBlocks(contents)`)
// as the window saves a loaded block; empty when the save failed.
inline std::string savedBack(std::string_view contents, const ConfigBlock& block, std::string_view blockText) {
    const std::string before(contents.substr(block.begin, block.end - block.begin));
    return SaveBackFolder::instance()
        .save(contents, {{before, block.firstLine, std::string(blockText)}})
        .value_or(std::string());
}

// `contents` after saving `parts` into it as the window does; empty when the save failed.
inline std::string savedBack(std::string_view contents, const std::vector<PartReplacement>& parts) {
    return SaveBackFolder::instance().save(contents, parts).value_or(std::string());
}

} // namespace corvid::testing
