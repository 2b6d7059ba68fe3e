// Temporary files of saves killed while writing them: removed by the next save of a file in that
// folder and by the clean-up at start-up; those of saves still at work are never touched.

#include "saving/Leftovers.h"
#include "saving/ReplaceEdits.h"

#include <csignal>
#include <functional>
#include <map>
#include <sys/stat.h>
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
            replacePartsInConfigFile(path, {{"SunX 1\n", 2, "SunX 2\n"}}, "", options);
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
    // Lines ending in LF alone, which a save makes CR LF: an append too goes through a temporary file.
    const std::string old = "; mine\nSunX 1\n";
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
                EXPECT_EQ(readFile(path), "; mine\r\nSunX 1\r\n*Label Next\r\n");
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
    // A line end the save makes CR LF: it writes a temporary file.
    writeFile(slow, "Slow 1\n");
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

// A leftover goes only when it is provably what a killed save left: the noted file, an ordinary
// file of one name, the user's own, its lock free. Everything else stays, whatever its name: the
// file being saved, a user's look-alike, links of both kinds, a file that took the noted name,
// another user's file. Each case is cleaned up by the next save in the folder and at start-up.
struct Situation {
    const char* name;
    // Makes the situation in the test's folder; returns the files that must stay (path and bytes)
    // and the one that must go, if any.
    std::function<void(SaveFixture&, std::map<std::string, std::string>& stay, std::string& goes)> make;
    bool atStartToo = true;
    // The file the save writes, when it is not "sun.rc".
    bool savesTheLeftover = false;
    // The folder of "sun.rc" in the test's folder, when it is not the test's folder itself.
    const char* folder = "";
};

const Situation kSituations[] = {
    {"a leftover of a killed save goes",
     [](SaveFixture& t, auto&, std::string& goes) { goes = leaveTemporary(t.folder_, t.cache_); }},
    {"a user's look-alike without a note stays",
     [](SaveFixture& t, auto& stay, std::string&) {
         for (const char* name : {".QuillCFG-backup01", ".QuillCFG-Ab3dEf7h", ".QuillCFG-abc", "QuillCFG-abcdefgh"}) {
             t.writeFile(t.pathOf(name), "mine");
             stay[t.pathOf(name)] = "mine";
         }
     }},
    {"the file being saved, noted as a leftover, stays",
     [](SaveFixture& t, auto& stay, std::string&) {
         stay[leaveTemporary(t.folder_, t.cache_)] = "half a save\r\n*Label Next\r\n";
     },
     false, true},
    {"a symbolic link in the noted place stays, and so does its target",
     [](SaveFixture& t, auto& stay, std::string&) {
         const std::string left = leaveTemporary(t.folder_, t.cache_);
         const std::string target = t.pathOf("mine.rc");
         ASSERT_EQ(::rename(left.c_str(), target.c_str()), 0);
         ASSERT_EQ(::symlink(target.c_str(), left.c_str()), 0);
         stay[left] = "half a save";
         stay[target] = "half a save";
     }},
    {"a noted file with a second name stays under both",
     [](SaveFixture& t, auto& stay, std::string&) {
         const std::string left = leaveTemporary(t.folder_, t.cache_);
         t.secondName(left, t.pathOf("mine.rc"));
         stay[left] = "half a save";
         stay[t.pathOf("mine.rc")] = "half a save";
     }},
    {"another file that took the noted name stays",
     [](SaveFixture& t, auto& stay, std::string&) {
         const std::string left = leaveTemporary(t.folder_, t.cache_);
         t.writeFile(t.pathOf("mine.rc"), "mine");
         ASSERT_EQ(::rename(t.pathOf("mine.rc").c_str(), left.c_str()), 0);
         stay[left] = "mine";
     }},
    {"another user's file in a sticky folder stays",
     [](SaveFixture& t, auto& stay, std::string&) {
         if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
         const std::string shared = t.pathOf("shared");
         ASSERT_EQ(::mkdir(shared.c_str(), 01777), 0);
         ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
         const std::string left = leaveTemporary(shared, t.cache_);
         ASSERT_EQ(::chown(left.c_str(), 65534, 65534), 0);
         stay[left] = "half a save";
     },
     true, false, "shared"},
};

TEST_F(ConfigFileLeftoversTest, OnlyProvablyOwnLeftoversAreRemoved) {
    for (const Situation& situation : kSituations) {
        for (const bool atStart : {false, true}) {
            if (atStart && !situation.atStartToo) continue;
            SCOPED_TRACE(std::string(situation.name) + (atStart ? ", at start-up" : ", by the next save"));
            for (const std::string& name : namesIn(folder_))
                fs::remove_all(nativePath(pathOf(name)));
            fs::remove_all(nativePath(cache_ + "/QuillCFG"));
            std::map<std::string, std::string> stay;
            std::string goes;
            situation.make(*this, stay, goes);
            if (::testing::Test::IsSkipped()) return;
            const std::string sun = pathOf(std::string(situation.folder) + (*situation.folder ? "/" : "") + "sun.rc");
            writeFile(sun, "SunX 1\r\n");

            if (atStart) {
                removeLeftoverTemporaryFiles();
            } else {
                const std::string saved = situation.savesTheLeftover ? stay.begin()->first : sun;
                const SaveResult result = appendToConfigFile(saved, "*Label Next\r\n");
                ASSERT_TRUE(result.ok) << result.error;
            }
            for (const auto& [path, bytes] : stay)
                EXPECT_EQ(readFile(path), bytes) << path;
            if (!goes.empty()) {
                EXPECT_FALSE(readFile(goes)) << goes;
            }
            // Removing the file for the sticky folder's case needs the rights given back.
            for (const auto& [path, bytes] : stay)
                (void)::lchown(path.c_str(), ::geteuid(), ::getegid());
            // A note whose file went, or is no one's leftover, is of no more use.
            EXPECT_EQ(notesIn(cache_).size(), 0u);
        }
    }
}

// A save killed on a relative path notes where its file is from the folder it ran in: a start-up
// in another folder removes that file, and never the one with the same relative name there.
TEST_F(ConfigFileLeftoversTest, RelativePathIsNotedAbsolute) {
    const fs::path before = fs::current_path();
    const std::string first = pathOf("first");
    const std::string second = pathOf("second");
    for (const std::string& folder : {first, second})
        fs::create_directories(nativePath(folder + "/sub"));
    fs::current_path(nativePath(first));
    const std::string left = leaveTemporary("sub", cache_);
    ASSERT_EQ(left.rfind("sub/", 0), 0u) << left;
    const std::string name = left.substr(4);
    const std::string decoy = second + "/sub/" + name;
    writeFile(decoy, "mine");

    fs::current_path(nativePath(second));
    removeLeftoverTemporaryFiles();
    fs::current_path(before);
    EXPECT_EQ(readFile(decoy), "mine");
    EXPECT_FALSE(readFile(first + "/sub/" + name)) << "the leftover where the save ran goes";
    EXPECT_EQ(notesIn(cache_).size(), 0u);
}

} // namespace
} // namespace corvid::testing
