// Replacing the contents of the configuration file through the save that appends: the edit's
// result lands byte for byte on both ways of saving, a refused edit changes nothing, another
// writer meanwhile makes the edit run again on what the file holds now, an interrupted replace is
// put back, and reading the file hands back its bytes or says in plain words why it cannot.

#include "app/SaveFixture.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvid::testing {
namespace {

using namespace std::string_literals;
using ConfigFileReplaceTest = SaveFixture;

// The ways a replace reaches the disk: a new file that takes the old one's place, or the file
// written in place (a second name keeps a new file from being the same file).
struct Way {
    const char* name;
    bool secondName;
};
const Way kWays[] = {{"replacing the file", false}, {"writing in place", true}};

void makeFile(SaveFixture& t, const Way& way, const std::string& path, std::string_view contents) {
    std::filesystem::remove(path);
    std::filesystem::remove(t.pathOf("second.rc"));
    t.writeFile(path, contents);
    if (way.secondName) {
        ASSERT_EQ(::link(path.c_str(), t.pathOf("second.rc").c_str()), 0);
    }
}

// An edit that replaces the first `from` by `to`, and refuses a text without it.
ContentsEdit replacing(std::string from, std::string to, std::vector<std::string>* seen = nullptr) {
    return [from, to, seen](const std::string& current) -> std::optional<std::string> {
        if (seen) seen->push_back(current);
        const auto at = current.find(from);
        if (at == std::string::npos) return std::nullopt;
        std::string edited = current;
        edited.replace(at, from.size(), to);
        return edited;
    };
}

// Every byte outside the replaced part stays as it stands: lone LFs, a lone CR, NUL, bytes that are
// no text, a last line without line end. Only the edit decides the new bytes.
TEST_F(ConfigFileReplaceTest, EditResultIsWrittenByteForByte) {
    const std::string head = "; mine\nLSBoxFile \"box.rc\"\r\nx\ry\0\xe9\xff\n"s;
    const std::string tail = "\n; end\r\n\tlast line without end"s;
    const std::string block = "*Label Sun\r\nSunX \"1\"\r\nSunY \"2\"\r\n";
    struct Case {
        const char* name;
        std::string newBlock;
    };
    const Case cases[] = {
        {"same length", "*Label Sun\r\nSunX \"5\"\r\nSunY \"2\"\r\n"},
        {"longer", "*Label Sun\r\nSunX \"12345\"\r\nSunY \"2\"\r\nSunWidth \"30\"\r\n"},
        {"shorter, so the file is cut", "*Label Sun\r\n"},
        {"gone", ""},
        {"unchanged", block},
    };
    const std::string path = pathOf("theme.rc");
    for (const Way& way : kWays) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            makeFile(*this, way, path, head + block + tail);
            const SaveResult result = replaceInConfigFile(path, replacing(block, c.newBlock));
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_FALSE(result.declined);
            EXPECT_EQ(readFile(path), head + c.newBlock + tail);
            if (way.secondName) {
                EXPECT_EQ(readFile(pathOf("second.rc")), readFile(path));
            }
            std::set<std::string> names{"theme.rc"};
            if (way.secondName) names.insert("second.rc");
            EXPECT_EQ(namesIn(folder_), names);
        }
    }
}

// A large file whose change lies at its start, past a megabyte, or at its very end.
TEST_F(ConfigFileReplaceTest, LargeFileChangedAnywhere) {
    std::string contents;
    for (int i = 0; contents.size() < (3u << 20); ++i)
        contents += "Label" + std::to_string(i) + "X " + std::to_string(i % 97) + (i % 3 == 0 ? "\n" : "\r\n");
    const std::string path = pathOf("big.rc");
    for (const Way& way : kWays) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{(1u << 20) + 3}, contents.size() - 4}) {
            SCOPED_TRACE(std::string(way.name) + ", at " + std::to_string(at));
            makeFile(*this, way, path, contents);
            std::string expected = contents;
            expected.replace(at, 2, "CHANGED");
            const ContentsEdit edit = [&](const std::string& current) -> std::optional<std::string> {
                if (current != contents) return std::nullopt;
                return expected;
            };
            const SaveResult result = replaceInConfigFile(path, edit);
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_TRUE(readFile(path) == expected);
        }
    }
}

// An edit that finds nothing to change leaves the file alone: same bytes, same file, nothing left
// beside it; a file that does not exist is not made.
TEST_F(ConfigFileReplaceTest, RefusedEditChangesNothing) {
    const std::string path = pathOf("theme.rc");
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, "; mine\nSunX 1\n");
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const SaveResult result = replaceInConfigFile(path, replacing("MoonX", "MoonX 2"));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.declined);
        EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("nothing was changed"), std::string::npos) << result.error;
        EXPECT_EQ(readFile(path), "; mine\nSunX 1\n");
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    std::vector<std::string> seen;
    const SaveResult missing = replaceInConfigFile(pathOf("missing.rc"), replacing("SunX", "SunX 2", &seen));
    EXPECT_TRUE(missing.declined);
    EXPECT_EQ(seen, std::vector<std::string>{""});
    EXPECT_FALSE(std::filesystem::exists(pathOf("missing.rc")));

    // An edit that gives contents for a missing file has it made.
    const ContentsEdit create = [](const std::string&) { return std::optional<std::string>("new\r\n"); };
    ASSERT_TRUE(replaceInConfigFile(pathOf("missing.rc"), create).ok);
    EXPECT_EQ(readFile(pathOf("missing.rc")), "new\r\n");
}

// Another program writes the file after the edit read it: the edit runs again on what the file
// holds now, so the other program's line stays; when it never stops, nothing is changed and the
// message says so. An edit that no longer finds its part in the new contents refuses.
TEST_F(ConfigFileReplaceTest, AnotherWriterMeanwhileMakesTheEditRunAgain) {
    const std::string path = pathOf("shared.rc");
    for (const Way& way : kWays) {
        for (const bool always : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (always ? ", changed every time" : ", changed once"));
            makeFile(*this, way, path, "SunX 1\r\n");
            int writes = 0;
            SaveOptions options;
            options.beforeReplacing = [&] {
                if (always || writes == 0) {
                    std::ofstream(path, std::ios::binary | std::ios::app) << "; other " << writes << "\n";
                    ++writes;
                }
            };
            std::vector<std::string> seen;
            const SaveResult result = replaceInConfigFile(path, replacing("SunX 1", "SunX 2", &seen), options);
            if (always) {
                EXPECT_FALSE(result.ok);
                EXPECT_FALSE(result.declined);
                EXPECT_NE(result.error.find("another program kept changing it"), std::string::npos) << result.error;
                EXPECT_NE(result.error.find("nothing was changed"), std::string::npos) << result.error;
                std::string expected = "SunX 1\r\n";
                for (int i = 0; i < writes; ++i)
                    expected += "; other " + std::to_string(i) + "\n";
                EXPECT_EQ(readFile(path), expected);
            } else {
                ASSERT_TRUE(result.ok) << result.error;
                EXPECT_EQ(readFile(path), "SunX 2\r\n; other 0\n");
                ASSERT_GE(seen.size(), 2u);
                EXPECT_EQ(seen.back(), "SunX 1\r\n; other 0\n");
            }
        }

        SCOPED_TRACE(std::string(way.name) + ", the part removed meanwhile");
        makeFile(*this, way, path, "SunX 1\r\n");
        SaveOptions options;
        options.beforeReplacing = [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "; emptied\n"; };
        const SaveResult result = replaceInConfigFile(path, replacing("SunX 1", "SunX 2"), options);
        EXPECT_TRUE(result.declined);
        EXPECT_EQ(readFile(path), "; emptied\n");
    }
}

// Two programs that each read a number from the file and write it back one higher, again and
// again: the lock and the check for changes lose no step of either.
TEST_F(ConfigFileReplaceTest, TwoReplacingProcessesLoseNoChange) {
    constexpr int kSteps = 25;
    const std::string path = pathOf("counter.rc");
    const ContentsEdit increment = [](const std::string& current) -> std::optional<std::string> {
        const auto at = current.find("Count ");
        if (at == std::string::npos) return std::nullopt;
        const int value = std::stoi(current.substr(at + 6));
        return current.substr(0, at) + "Count " + std::to_string(value + 1) + "\r\n; after\n";
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, "; before\nCount 0\r\n; after\n");
        std::vector<pid_t> children;
        for (int writer = 0; writer < 2; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failed = 0;
                for (int i = 0; i < kSteps; ++i)
                    failed += replaceInConfigFile(path, increment).ok ? 0 : 1;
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
            replaceInConfigFile(path, replacing("SunX 1\r\nSunY 2\r\n", ""), options);
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(safetyCopies().size(), 1u);
        ASSERT_EQ(::truncate(path.c_str(), 12), 0);
        {
            std::fstream half(path, std::ios::binary | std::ios::in | std::ios::out);
            half.seekp(7);
            half.write("; end", 5);
        }
        ASSERT_EQ(readFile(path), "; mine\n; end");

        if (atStart) {
            EXPECT_EQ(restoreInterruptedSaves(), std::vector<std::string>{});
            EXPECT_EQ(readFile(path), old);
        } else {
            const SaveResult result = replaceInConfigFile(path, replacing("SunX 1", "SunX 3"));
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
        ASSERT_TRUE(replaceInConfigFile(path, replacing("1", "2")).ok);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "SunX 2\n");
    }
}

TEST_F(ConfigFileReplaceTest, ReadingHandsBackEveryByte) {
    const std::string bytes = "a\r\nb\nc\r\0\xe9\xff"s + std::string(1500000, 'z') + "end";
    writeFile(pathOf("theme.rc"), bytes);
    ASSERT_EQ(::symlink("theme.rc", pathOf("link.rc").c_str()), 0);
    for (const char* name : {"theme.rc", "link.rc"}) {
        const ReadResult read = readConfigFile(pathOf(name));
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_TRUE(read.contents == bytes) << name;
    }
    writeFile(pathOf("empty.rc"), "");
    const ReadResult empty = readConfigFile(pathOf("empty.rc"));
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.contents, "");
}

TEST_F(ConfigFileReplaceTest, ReadingFailuresAreSaidInPlainWords) {
    ASSERT_EQ(::mkdir(pathOf("sub").c_str(), 0777), 0);
    ASSERT_EQ(::mkfifo(pathOf("pipe.rc").c_str(), 0666), 0);
    writeFile(pathOf("file.rc"), "a\n");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {pathOf("missing.rc"), "does not exist"},
        {pathOf("sub"), "is a folder"},
        {pathOf("pipe.rc"), "not an ordinary file"},
        {pathOf("file.rc/x.rc"), "is a file, not a folder"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        const ReadResult read = readConfigFile(c.path);
        EXPECT_FALSE(read.ok) << c.path;
        EXPECT_NE(read.error.find("Could not read the configuration file"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }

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
