// "Save And Add More" into a file whose lines it keeps as they stand: the new lines are appended
// where the file is, through a handle that appends, whatever the file's names and links. Another
// program that appends without a lock meanwhile loses nothing; a save killed while appending
// leaves the old bytes, or the old bytes and a cut-short tail that the next start or save cuts off.

#include "saving/SaveFixture.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvid::testing {
namespace {

using ConfigFileAppendTest = SaveFixture;

// How the file is named when it is saved.
struct Naming {
    const char* name;
    bool secondName;
    bool throughLink;
};

const Naming kNamings[] = {
    {"one name", false, false},
    {"a second name", true, false},
    {"saved through a symbolic link", false, true},
};

// Counts the lines of `contents` that start with `prefix` and checks that they are numbered 0, 1,
// 2... in order, each once.
int numberedLines(const std::string& contents, const std::string& prefix) {
    std::istringstream lines(contents);
    std::string line;
    int next = 0;
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        EXPECT_EQ(line, prefix + std::to_string(next) + "\r") << "out of order or twice";
        ++next;
    }
    return next;
}

// Another program appends a line every 0.3 ms through its own handle, without a lock, while the
// file is saved again and again: every line of both is there once, in its order.
TEST_F(ConfigFileAppendTest, LockLessAppenderLosesNothing) {
    constexpr int kSaves = 200;
    constexpr int kMostOtherLines = 50000;
    for (const Naming& naming : kNamings) {
        SCOPED_TRACE(naming.name);
        const std::string path = pathOf("theme.rc");
        remove(path);
        remove(pathOf("second.rc"));
        remove(pathOf("link.rc"));
        writeFile(path, "; mine\r\n");
        if (naming.secondName) secondName(path, pathOf("second.rc"));
        std::string saved = path;
        if (naming.throughLink) {
            saved = pathOf("link.rc");
            ASSERT_EQ(::symlink(path.c_str(), saved.c_str()), 0);
        }
        const std::string identity = identityOf(path);

        std::atomic<bool> stop{false};
        std::atomic<int> written{0};
        std::thread other([&] {
            // One handle for the whole run, as a logging program keeps it.
            const int handle = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(handle, 0);
            for (int n = 0; n < kMostOtherLines && !stop; ++n) {
                const std::string line = "other " + std::to_string(n) + "\r\n";
                ASSERT_EQ(::write(handle, line.data(), line.size()), static_cast<ssize_t>(line.size()));
                ++written;
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            ::close(handle);
        });
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            const SaveResult result = appendToConfigFile(saved, "*Label " + std::to_string(i) + "\r\n");
            if (!result.ok) {
                ++failed;
                ADD_FAILURE() << result.error;
            }
        }
        stop = true;
        other.join();

        const std::string contents = readFile(path).value_or("");
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(contents.rfind("; mine\r\n", 0), 0u);
        EXPECT_EQ(numberedLines(contents, "*Label "), kSaves);
        EXPECT_EQ(numberedLines(contents, "other "), written.load());
        EXPECT_GT(written.load(), 0);
        EXPECT_EQ(identityOf(path), identity) << "appended where it is";
        if (naming.secondName) {
            EXPECT_EQ(readFile(pathOf("second.rc")), contents);
        }
        if (naming.throughLink) {
            EXPECT_TRUE(fs::is_symlink(nativePath(saved))) << "the link stays a link";
        }
    }
}

// A save killed while it appends: once the old size is noted and before a byte is appended, or
// after part of the new lines is in. A start-up or the next save finds the file as the killed save
// left it: the old bytes stay, a cut-short tail goes, and saving goes on.
TEST_F(ConfigFileAppendTest, KilledAppendLeavesTheOldBytes) {
    const std::string path = pathOf("theme.rc");
    const std::string old = "; mine\r\nSunX 1\r\n";
    const std::string added = "*Label Killed\r\nKilledX 1\r\n";
    struct Kill {
        const char* name;
        std::string tail; // what of the new lines is in the file
        bool putBack;     // whether a start-up says it put lines back
    };
    const Kill kKills[] = {
        {"before a byte was appended", "", false},
        {"with part of the new lines appended", added.substr(0, 17), true},
        {"with every new line appended", added, false},
    };
    for (const Kill& kill : kKills) {
        for (const bool atStart : {true, false}) {
            SCOPED_TRACE(std::string(kill.name) + (atStart ? ", at start-up" : ", by the next save"));
            writeFile(path, old);
            const std::string identity = identityOf(path);
            const pid_t child = ::fork();
            if (child == 0) {
                SaveOptions options;
                options.beforeReplacing = [] { ::raise(SIGKILL); };
                appendToConfigFile(path, added, options);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            ASSERT_EQ(readFile(path), old);
            ASSERT_EQ(safetyCopies().size(), 1u) << "the old size is noted before a byte is appended";
            appendToFile(path, kill.tail);

            const std::string kept = kill.tail == added ? old + added : old;
            if (atStart) {
                EXPECT_EQ(statesOf(restoreInterruptedSaves()), kill.putBack
                                                                   ? std::vector<LeftCopyState>{LeftCopyState::PutBack}
                                                                   : std::vector<LeftCopyState>{});
                EXPECT_EQ(readFile(path), kept);
            }
            const SaveResult result = appendToConfigFile(path, "*Label Next\r\n");
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), kept + "*Label Next\r\n");
            EXPECT_EQ(identityOf(path), identity);
            EXPECT_EQ(safetyCopies(), std::set<std::string>{});
        }
    }
}

} // namespace
} // namespace corvid::testing
