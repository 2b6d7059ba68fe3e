// Temporary files of saves killed while writing them: removed by the next save of a file in that
// folder and by the clean-up at start-up; those of saves still at work are never touched.

#include "app/ReplaceEdits.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace corvid::testing {
namespace {

using ConfigFileLeftoversTest = SaveFixture;

std::set<std::string> temporariesIn(const std::string& folder) {
    std::set<std::string> found;
    for (const std::string& name : SaveFixture::namesIn(folder))
        if (name.rfind(".QuillCFG-", 0) == 0) found.insert(name);
    return found;
}

// A child that saves `path` and is killed once its temporary file is complete, before it takes
// the file's place.
void killedSave(const std::string& path, bool replace) {
    const pid_t child = ::fork();
    if (child == 0) {
        SaveOptions options;
        options.beforeReplacing = [] { ::raise(SIGKILL); };
        if (replace) {
            replaceInConfigFile(path, replacing("SunX 1", "SunX 2"), options);
        } else {
            appendToConfigFile(path, "*Label Killed\r\n", options);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(ConfigFileLeftoversTest, KilledSavesLeaveNothingAfterTheNextSaveOrStart) {
    const std::string path = pathOf("sun.rc");
    const std::string old = "; mine\r\nSunX 1\r\n";
    for (const bool atStart : {false, true}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(atStart ? "at start-up" : "by the next save") +
                         (replace ? ", a replace" : ", an append"));
            writeFile(path, old);
            killedSave(path, replace);
            const std::set<std::string> first = temporariesIn(folder_);
            ASSERT_EQ(first.size(), 1u) << "a killed save leaves its temporary file";
            // A save that starts removes what the one before left, then is killed itself.
            killedSave(path, replace);
            const std::set<std::string> second = temporariesIn(folder_);
            ASSERT_EQ(second.size(), 1u);
            EXPECT_NE(first, second);
            EXPECT_EQ(readFile(path), old) << "a killed save leaves the old contents";

            if (atStart) {
                removeLeftoverTemporaryFiles();
                EXPECT_EQ(readFile(path), old);
            } else {
                const SaveResult result = appendToConfigFile(path, "*Label Next\r\n");
                ASSERT_TRUE(result.ok) << result.error;
                EXPECT_EQ(readFile(path), old + "*Label Next\r\n");
            }
            EXPECT_EQ(temporariesIn(folder_), std::set<std::string>{});
            EXPECT_EQ(namesIn(cache_).count("QuillCFG") == 0 ? 0u : namesIn(cache_ + "/QuillCFG").size(), 0u)
                << "no note of a temporary file is left in the cache folder";
        }
    }
}

// A save that is still writing its temporary file while another one of the same folder starts,
// and the clean-up at start-up runs: its file stays, and it ends as it should.
TEST_F(ConfigFileLeftoversTest, TemporaryFileOfASaveAtWorkIsLeftAlone) {
    const std::string slow = pathOf("slow.rc");
    const std::string other = pathOf("other.rc");
    writeFile(slow, "Slow 1\r\n");
    writeFile(other, "Other 1\r\n");
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        SaveOptions options;
        options.beforeReplacing = [&] {
            char byte = 'r';
            (void)!::write(toParent[1], &byte, 1);
            (void)!::read(toChild[0], &byte, 1);
        };
        ::_exit(appendToConfigFile(slow, "Slow 2\r\n", options).ok ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(toParent[0], &byte, 1), 1);
    ASSERT_EQ(temporariesIn(folder_).size(), 1u);

    ASSERT_TRUE(appendToConfigFile(other, "Other 2\r\n").ok);
    removeLeftoverTemporaryFiles();
    EXPECT_EQ(temporariesIn(folder_).size(), 1u) << "the working save's file is kept";

    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(slow), "Slow 1\r\nSlow 2\r\n");
    EXPECT_EQ(readFile(other), "Other 1\r\nOther 2\r\n");
    EXPECT_EQ(temporariesIn(folder_), std::set<std::string>{});
    for (int end : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(end);
}

// Only the names saves give their temporary files are removed: a user's own file that looks
// alike is kept.
TEST_F(ConfigFileLeftoversTest, OnlyTemporaryNamesAreRemoved) {
    const std::string path = pathOf("sun.rc");
    writeFile(path, "SunX 1\r\n");
    const std::vector<std::string> kept = {".QuillCFG-abc", ".QuillCFG-abcdefghi", ".QuillCFG-abc.efgh",
                                           "QuillCFG-abcdefgh", ".quillcfg-abcdefgh"};
    for (const std::string& name : kept)
        writeFile(pathOf(name), "mine");
    writeFile(pathOf(".QuillCFG-Ab3dEf7h"), "left by a killed save");
    ASSERT_TRUE(appendToConfigFile(path, "SunY 2\r\n").ok);
    for (const std::string& name : kept)
        EXPECT_EQ(readFile(pathOf(name)), "mine") << name;
    EXPECT_FALSE(readFile(pathOf(".QuillCFG-Ab3dEf7h")));
}

} // namespace
} // namespace corvid::testing
