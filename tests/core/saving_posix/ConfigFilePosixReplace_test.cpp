// Replacing and reading what only POSIX systems have: separate programs (forked children, one
// killed halfway), permission bits, symbolic links, pipes and flock.

#include "saving/ReplaceEdits.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvid::testing {
namespace {

using ConfigFileReplaceTest = SaveFixture;

// Two programs that each read a number from the file and write it back one higher, again and
// again, as the window saves a loaded line: the lock and the check for changes lose no step of
// either. A save that finds its line changed by the other program reads the file again.
TEST_F(ConfigFileReplaceTest, TwoReplacingProcessesLoseNoChange) {
    constexpr int kSteps = 25;
    const std::string path = pathOf("counter.rc");
    // One step: the count line as read, replaced by the next count; declined when the other
    // program changed that line meanwhile.
    const auto increment = [&path]() -> SaveResult {
        const ReadResult read = readConfigFile(path);
        if (!read.ok) return SaveResult{false, read.error};
        const auto at = read.contents.find("Count ");
        if (at == std::string::npos) return SaveResult{false, "no count"};
        const auto end = read.contents.find('\n', at) + 1;
        const int value = std::stoi(read.contents.substr(at + 6));
        return replacePartsInConfigFile(
            path, {{read.contents.substr(at, end - at), 2, "Count " + std::to_string(value + 1) + "\r\n"}}, "");
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, "; before\nCount 0\r\n; after\n");
        std::vector<pid_t> children;
        for (int writer = 0; writer < 2; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failed = 0;
                for (int i = 0; i < kSteps; ++i) {
                    SaveResult result = increment();
                    while (result.declined)
                        result = increment();
                    failed += result.ok ? 0 : 1;
                }
                ::_exit(failed);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a replace failed or the child died";
        }
        EXPECT_EQ(readFile(path), "; before\nCount " + std::to_string(2 * kSteps) + "\r\n; after\n");
    }
}

// A replace in place that never ended (killed once its safety copy was made, then its first bytes
// and the file's length half changed) is put back whole by the next save, or by the restore at
// start-up; a replace that shortens the file gets its old length back too.
TEST_F(ConfigFileReplaceTest, InterruptedReplaceInPlaceIsPutBack) {
    const std::string path = pathOf("shared.rc");
    const std::string old = "; mine\nSunX 1\r\nSunY 2\r\n; end\n";
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "at the next start" : "by the next save");
        makeFile(*this, kWays[1], path, old);
        const pid_t child = ::fork();
        if (child == 0) {
            SaveOptions options;
            options.beforeReplacing = [] { ::raise(SIGKILL); };
            replacePartsInConfigFile(path, {{"SunX 1\r\nSunY 2\r\n", 2, ""}}, "", options);
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(safetyCopies().size(), 1u);
        // Stopped halfway through writing the new bytes over the old ones.
        {
            std::fstream half(path, std::ios::binary | std::ios::in | std::ios::out);
            half.seekp(7);
            half.write("; end", 5);
        }
        ASSERT_EQ(readFile(path), "; mine\n; end1\r\nSunY 2\r\n; end\n");

        if (atStart) {
            EXPECT_EQ(statesOf(restoreInterruptedSaves()), std::vector<LeftCopyState>{LeftCopyState::PutBack});
            EXPECT_EQ(readFile(path), old);
        } else {
            const SaveResult result = replacePartsInConfigFile(path, {{"SunX 1\r\n", 2, "SunX 3\r\n"}}, "");
            EXPECT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), "; mine\nSunX 3\r\nSunY 2\r\n; end\n");
        }
        EXPECT_EQ(readFile(pathOf("second.rc")), readFile(path));
        EXPECT_EQ(safetyCopies(), std::set<std::string>{});
    }
}

TEST_F(ConfigFileReplaceTest, KeepsPermissionBits) {
    const std::string path = pathOf("modes.rc");
    for (const mode_t mode : {0600, 0640, 0755}) {
        writeFile(path, "SunX 1\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(replacePartsInConfigFile(path, {{"SunX 1\n", 1, "SunX 2\n"}}, "").ok);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "SunX 2\n");
    }
}

TEST_F(ConfigFileReplaceTest, ReadingThroughALinkHandsBackEveryByte) {
    const std::string bytes = "a\r\nb\nc\r" + std::string(1500000, 'z') + "end";
    writeFile(pathOf("theme.rc"), bytes);
    ASSERT_EQ(::symlink("theme.rc", pathOf("link.rc").c_str()), 0);
    const ReadResult read = readConfigFile(pathOf("link.rc"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.contents == bytes);
}

TEST_F(ConfigFileReplaceTest, ReadingAPipeOrALockedFileIsSaidInPlainWords) {
    ASSERT_EQ(::mkfifo(pathOf("pipe.rc").c_str(), 0666), 0);
    writeFile(pathOf("file.rc"), "a\n");
    const ReadResult pipe = readConfigFile(pathOf("pipe.rc"));
    EXPECT_FALSE(pipe.ok);
    EXPECT_NE(pipe.error.find("Could not read the configuration file"), std::string::npos) << pipe.error;
    EXPECT_NE(pipe.error.find("not an ordinary file"), std::string::npos) << pipe.error;

    // Another program holding the lock: reading waits, then says so.
    const std::string path = pathOf("file.rc");
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::flock(handle, LOCK_EX), 0);
    SaveOptions options;
    options.lockWait = std::chrono::milliseconds(100);
    const ReadResult locked = readConfigFile(path, options);
    EXPECT_FALSE(locked.ok);
    EXPECT_NE(locked.error.find("another program is keeping it locked"), std::string::npos) << locked.error;
    ::close(handle);
    EXPECT_TRUE(readConfigFile(path, options).ok);
}

} // namespace
} // namespace corvid::testing
