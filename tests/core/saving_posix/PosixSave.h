#pragma once

// What the POSIX-only save tests add to the portable fixture: saves run in a forked child that may
// be limited first (an ordinary user, a file-size limit), and the users and groups they use.

#include "saving/SaveFixture.h"

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvid::testing {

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
    // Open to all like /tmp, so that the user's own folder in it is the user's alone.
    ::mkdir(own.c_str(), 0777);
    ::chmod(own.c_str(), 01777);
    ::setenv("XDG_CACHE_HOME", own.c_str(), 1);
    const gid_t groups[] = {kSharedGroup};
    return ::setgroups(1, groups) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

} // namespace corvid::testing
