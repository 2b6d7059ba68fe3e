// Saves in separate programs (forked children), and another program's lock taken with flock.

#include "saving/SaveShapes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvid::testing {
namespace {

using ConfigFileConcurrencyTest = SaveFixture;

// Two programs saving the same file again and again at the same time: every line of each arrives
// exactly once, in the order each of them saved it.
TEST_F(ConfigFileConcurrencyTest, TwoSavingProcessesLoseNothing) {
    constexpr int kSaves = 40;
    const std::string path = pathOf("shared.rc");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        makeShape(*this, shape, path);

        std::vector<pid_t> children;
        for (const char* writer : {"A", "B"}) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failed = 0;
                for (int i = 0; i < kSaves; ++i)
                    failed += appendToConfigFile(path, std::string(writer) + std::to_string(i) + "\r\n").ok ? 0 : 1;
                ::_exit(failed);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or the child died";
        }

        expectEveryLineOnce(readFile(path).value_or(""), shape, kSaves);
    }
}

// A program that holds the file's lock: the save waits for it, and gives up with a clear message
// when it keeps the lock too long.
TEST_F(ConfigFileConcurrencyTest, SaveWaitsForAnotherProgramsLock) {
    const std::string path = pathOf("locked.rc");
    writeFile(path, "a\n");
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::flock(handle, LOCK_EX), 0);

    SaveOptions options;
    options.lockWait = std::chrono::milliseconds(100);
    const SaveResult refused = appendToConfigFile(path, "b\r\n", options);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("another program is keeping it locked"), std::string::npos) << refused.error;
    EXPECT_EQ(readFile(path), "a\n");

    options.lockWait = std::chrono::seconds(20);
    std::thread release([handle] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::close(handle);
    });
    const SaveResult saved = appendToConfigFile(path, "b\r\n", options);
    release.join();
    EXPECT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(readFile(path), "a\r\nb\r\n");
}

// While it waits for another program's lock, the save asks again and again whether to go on, so
// a window can keep answering; a "no" ends the wait at once with nothing written, for the
// duplicate-name check's read and for the save alike.
TEST_F(ConfigFileConcurrencyTest, WaitForALockAsksToGoOnAndCanBeStopped) {
    const std::string path = pathOf("locked.rc");
    writeFile(path, "a\n");
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::flock(handle, LOCK_EX), 0);

    int asked = 0;
    SaveOptions options;
    options.lockWait = std::chrono::seconds(30);
    options.whileWaiting = [&asked] { return ++asked < 5; };
    const auto start = std::chrono::steady_clock::now();
    const ReadResult read = readConfigFile(path, options);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.cancelled);
    EXPECT_EQ(asked, 5);
    asked = 0;
    const SaveResult saved = appendToConfigFile(path, "b\r\n", options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "stopped, not waited out";
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.cancelled);
    EXPECT_EQ(asked, 5);
    EXPECT_NE(saved.error.find("you stopped waiting"), std::string::npos) << saved.error;
    EXPECT_EQ(readFile(path), "a\n");

    // Asked in between even when the wait runs out by itself.
    asked = 0;
    options.lockWait = std::chrono::milliseconds(300);
    options.whileWaiting = [&asked] { return ++asked > 0; };
    const SaveResult timedOut = appendToConfigFile(path, "b\r\n", options);
    EXPECT_FALSE(timedOut.ok);
    EXPECT_FALSE(timedOut.cancelled);
    EXPECT_GE(asked, 5);
    ::close(handle);
}

} // namespace
} // namespace corvid::testing
