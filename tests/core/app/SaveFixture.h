#pragma once

#include "app/ConfigFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvid::testing {

// A fresh folder under /tmp that an unprivileged child process may enter and write to; removed
// with everything in it afterwards.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = makeFolder("/tmp/corvid-save.XXXXXX", 0777);
        // Safety copies go to a cache folder of the test's own, where the test can see them.
        cache_ = makeFolder("/tmp/corvid-cache.XXXXXX", 0755);
        const char* previous = std::getenv("XDG_CACHE_HOME");
        previousCache_ = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    }

    void TearDown() override {
        if (previousCache_) {
            ::setenv("XDG_CACHE_HOME", previousCache_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
        // Every save ends by removing its safety copy, whether it succeeded or failed.
        EXPECT_EQ(safetyCopies(), std::set<std::string>{});
        for (const std::string& folder : {folder_, cache_}) {
            // Give back the rights some tests take away, so everything can be removed.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (std::filesystem::is_directory(std::filesystem::symlink_status(entry.path())))
                    ::chmod(entry.path().c_str(), 0777);
            }
            std::filesystem::remove_all(folder);
        }
    }

    static std::string makeFolder(std::string pattern, mode_t mode) {
        if (::mkdtemp(pattern.data()) == nullptr) return {};
        ::chmod(pattern.c_str(), mode);
        return pattern;
    }

public:
    std::string pathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

    static void writeFile(const std::string& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    static std::optional<std::string> readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The names in a folder, to see that a save left no temporary file behind.
    static std::set<std::string> namesIn(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The safety copies left in the cache folders of the test and of its unprivileged children.
    std::set<std::string> safetyCopies() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache_))
            if (entry.path().extension() == ".copy" || entry.path().extension() == ".part")
                names.insert(entry.path().string());
        return names;
    }

    std::string folder_;
    std::string cache_;
    std::optional<std::string> previousCache_;
};

// Runs a save in a forked child after `prepare` (which may limit the child) and hands back its
// result; the parent stays as it was.
inline SaveResult saveInChild(const std::string& path, std::string_view text, const std::function<bool()>& prepare) {
    int channel[2];
    if (::pipe(channel) != 0) return {false, "pipe failed"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string report;
        if (!prepare()) {
            report = "!preparing the child failed";
        } else {
            const SaveResult result = appendToConfigFile(path, text);
            report = (result.ok ? "1" : "0") + result.error;
        }
        const char* data = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t sent = ::write(channel[1], data, left);
            if (sent <= 0) break;
            data += sent;
            left -= static_cast<std::size_t>(sent);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty()) return {false, "the child reported nothing"};
    return {report[0] == '1', report.substr(1)};
}

// The group that tests give to shared files, and to which the unprivileged user then belongs.
constexpr gid_t kSharedGroup = 4321;
// Another user, owner of shared files.
constexpr uid_t kOtherUser = 1234;
constexpr uid_t kNobody = 65534;

// Makes the child an ordinary user ("nobody", also in kSharedGroup) when the tests run as root, so
// that permission checks apply to it; an ordinary user already is one. Its safety copies go to a
// cache folder of its own.
inline bool dropPrivileges() {
    if (::geteuid() != 0) return true;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache == nullptr) return false;
    const std::string own = std::string(cache) + "/unprivileged";
    ::mkdir(own.c_str(), 0777);
    ::chmod(own.c_str(), 0777);
    ::setenv("XDG_CACHE_HOME", own.c_str(), 1);
    const gid_t groups[] = {kSharedGroup};
    return ::setgroups(1, groups) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

} // namespace corvid::testing
