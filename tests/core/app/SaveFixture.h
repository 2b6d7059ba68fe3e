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
        std::string pattern = "/tmp/corvid-save.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ::chmod(folder_.c_str(), 0777);
    }

    void TearDown() override {
        // Give back the rights some tests take away, so everything can be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
            if (std::filesystem::is_directory(std::filesystem::symlink_status(entry.path())))
                ::chmod(entry.path().c_str(), 0777);
        }
        std::filesystem::remove_all(folder_);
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

    std::string folder_;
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

// Makes the child an ordinary user ("nobody") when the tests run as root, so that permission
// checks apply to it; an ordinary user already is one.
inline bool dropPrivileges() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

} // namespace corvid::testing
