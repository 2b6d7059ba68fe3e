#pragma once

#include "saving/ConfigFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace corvid::testing {

namespace fs = std::filesystem;

// The variable that names the user's cache folder, where safety copies go.
#ifdef _WIN32
constexpr const char* kCacheVariable = "LOCALAPPDATA";
#else
constexpr const char* kCacheVariable = "XDG_CACHE_HOME";
#endif

inline void setVariable(const char* name, const std::string& value) {
#ifdef _WIN32
    ::SetEnvironmentVariableA(name, value.c_str());
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline void unsetVariable(const char* name) {
#ifdef _WIN32
    ::SetEnvironmentVariableA(name, nullptr);
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// The file system's name for a path as the save takes it: UTF-8 on Windows, bytes elsewhere.
inline fs::path nativePath(const std::string& path) {
#ifdef _WIN32
    return fs::path(std::u8string(path.begin(), path.end()));
#else
    return fs::path(path);
#endif
}

inline std::string pathText(const fs::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

// What tells one file from another: its volume and its number there.
inline std::string identityOf(const std::string& path) {
#ifdef _WIN32
    const HANDLE handle = ::CreateFileW(nativePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return "missing";
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!known) return "unknown";
    return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) + ":" +
           std::to_string(info.nFileIndexLow);
#else
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
#endif
}

// What became of each copy in a report of the restore at start-up.
inline std::vector<LeftCopyState> statesOf(const std::vector<LeftCopy>& report) {
    std::vector<LeftCopyState> states;
    for (const LeftCopy& copy : report)
        states.push_back(copy.state);
    return states;
}

// A fresh folder under the system's folder for temporary files that any user may enter and write
// to; removed with everything in it afterwards. Safety copies go to a cache folder of the test's
// own, where the test can see them.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = makeFolder("corvid-save-", fs::perms::all);
        cache_ = makeFolder("corvid-cache-", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                 fs::perms::others_read | fs::perms::others_exec);
        const char* previous = std::getenv(kCacheVariable);
        previousCache_ = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        setVariable(kCacheVariable, cache_);
    }

    void TearDown() override {
        if (previousCache_) {
            setVariable(kCacheVariable, *previousCache_);
        } else {
            unsetVariable(kCacheVariable);
        }
        // Every save ends by removing its safety copy, whether it succeeded or failed.
        EXPECT_EQ(safetyCopies(), std::set<std::string>{});
        for (const std::string& folder : {folder_, cache_}) {
            // Give back the rights some tests take away, so everything can be removed.
            std::error_code ignored;
            for (const auto& entry : fs::recursive_directory_iterator(nativePath(folder), ignored)) {
                const fs::file_status status = fs::symlink_status(entry.path(), ignored);
                if (fs::is_directory(status)) {
                    fs::permissions(entry.path(), fs::perms::all, ignored);
                } else if (fs::is_regular_file(status)) {
                    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
                }
            }
            fs::remove_all(nativePath(folder), ignored);
        }
    }

    static std::string makeFolder(const std::string& prefix, fs::perms rights) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(random()));
            if (fs::create_directory(folder)) {
                fs::permissions(folder, rights);
                return pathText(folder);
            }
        }
        return {};
    }

public:
    std::string pathOf(std::string_view name) const {
        return pathText(nativePath(folder_) / nativePath(std::string(name)).make_preferred());
    }

    static void writeFile(const std::string& path, std::string_view bytes) {
        std::ofstream out(nativePath(path), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    static void appendToFile(const std::string& path, std::string_view bytes) {
        std::ofstream out(nativePath(path), std::ios::binary | std::ios::app);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static std::optional<std::string> readFile(const std::string& path) {
        std::ifstream in(nativePath(path), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Gives the file at `path` a second name in its folder, so that a save writes it in place.
    static void secondName(const std::string& path, const std::string& second) {
        std::error_code error;
        fs::create_hard_link(nativePath(path), nativePath(second), error);
        ASSERT_FALSE(error) << path << ": " << error.message();
    }

    static void remove(const std::string& path) {
        std::error_code ignored;
        fs::remove(nativePath(path), ignored);
    }

    // The names in a folder, to see that a save left no temporary file behind.
    static std::set<std::string> namesIn(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(nativePath(folder)))
            names.insert(pathText(entry.path().filename()));
        return names;
    }

    // The safety copies left in the cache folders of the test and of its unprivileged children.
    std::set<std::string> safetyCopies() const {
        std::set<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(nativePath(cache_), ignored))
            if (entry.path().extension() == ".copy" || entry.path().extension() == ".part")
                names.insert(pathText(entry.path()));
        return names;
    }

    std::string folder_;
    std::string cache_;
    std::optional<std::string> previousCache_;
};

} // namespace corvid::testing
