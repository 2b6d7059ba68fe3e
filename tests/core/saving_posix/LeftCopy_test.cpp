#include "saving_posix/PosixSave.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace corvid::testing {
namespace {

using LeftCopyTest = SaveFixture;

// The lines of a file with a second name, which a save writes in place behind a safety copy, and
// what the save that is interrupted makes of them.
constexpr char kOld[] = "a\nb\n";
constexpr char kAdded[] = "x\r\n";
constexpr char kNew[] = "a\r\nb\r\nx\r\n";

// Starts a save of `path` in a child and kills it once its safety copy is made, just before the
// file is written: the copy stays behind.
void leaveCopy(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        SaveOptions options;
        options.beforeReplacing = [] { ::raise(SIGKILL); };
        appendToConfigFile(path, kAdded, options);
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
}

void overwrite(const std::string& path, std::size_t at, std::string_view bytes) {
    std::fstream file(nativePath(path), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Case {
    const char* name;
    // What happens to the file after the interrupted save; returns what it then holds.
    std::function<std::string(LeftCopyTest&, const std::string& path)> meanwhile;
    // What the restore at start-up makes of the copy: put back or set aside (a replaced file may be
    // told by its birth time or, on a file system without one, by its contents). Nothing: the file
    // holds its whole old lines, so the copy is done with and removed without a word.
    std::vector<LeftCopyState> atStart;
};

const Case kCases[] = {
    {"untouched", [](LeftCopyTest&, const std::string&) { return std::string(kOld); }, {}},
    {"half-written by the save",
     [](LeftCopyTest&, const std::string& path) {
         overwrite(path, 0, "a\r\nb");
         return std::string(kOld);
     },
     {LeftCopyState::PutBack}},
    {"a line added by another program",
     [](LeftCopyTest&, const std::string& path) {
         LeftCopyTest::appendToFile(path, "z\n");
         return std::string("a\nb\nz\n");
     },
     {LeftCopyState::FileChanged}},
    {"a line added to the half-written file",
     [](LeftCopyTest&, const std::string& path) {
         overwrite(path, 0, "a\r\nb");
         LeftCopyTest::appendToFile(path, "z\r\n");
         return std::string("a\r\nbz\r\n");
     },
     {LeftCopyState::FileChanged}},
    {"edited in place, same length",
     [](LeftCopyTest&, const std::string& path) {
         overwrite(path, 2, "B");
         return std::string("a\nB\n");
     },
     {LeftCopyState::FileChanged}},
    {"cut short in place",
     [](LeftCopyTest&, const std::string& path) {
         EXPECT_EQ(::truncate(path.c_str(), 2), 0);
         return std::string("a\n");
     },
     {LeftCopyState::FileChanged}},
    {"replaced by another file",
     [](LeftCopyTest& t, const std::string& path) {
         const std::string other = t.pathOf("other.rc");
         LeftCopyTest::writeFile(other, "new\n");
         EXPECT_EQ(::rename(other.c_str(), path.c_str()), 0);
         return std::string("new\n");
     },
     {LeftCopyState::FileGone}},
    {"deleted, a new file of the same name",
     [](LeftCopyTest& t, const std::string& path) {
         LeftCopyTest::remove(path);
         LeftCopyTest::remove(t.pathOf("second.rc"));
         // The freed inode is likely to be the new file's.
         LeftCopyTest::writeFile(path, "a\nb\nc\n");
         return std::string("a\nb\nc\n");
     },
     {LeftCopyState::FileGone, LeftCopyState::FileChanged}},
    {"recreated in place with the old lines and one more",
     [](LeftCopyTest&, const std::string& path) {
         LeftCopyTest::writeFile(path, "a\nb\nc\n");
         return std::string("a\nb\nc\n");
     },
     {LeftCopyState::FileChanged}},
};

void freshFile(LeftCopyTest& t, const std::string& path) {
    LeftCopyTest::remove(path);
    LeftCopyTest::remove(t.pathOf("second.rc"));
    LeftCopyTest::writeFile(path, kOld);
    LeftCopyTest::secondName(path, t.pathOf("second.rc"));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A copy that an interrupted save left in the cache folder: waiting to be put back by the file's
// next save (".copy"), or set aside (".kept").
struct KeptCopy {
    bool setAside = false;
    std::string copyPath;
};

// The copies in the cache folder `cache`, in the order of their names.
std::vector<KeptCopy> copiesIn(const std::string& cache) {
    std::vector<KeptCopy> copies;
    const std::string folder = cache + "/QuillCFG";
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return copies;
    for (const std::string& name : SaveFixture::namesIn(folder)) {
        const std::string extension = fs::path(name).extension().string();
        if (extension == ".copy" || extension == ".kept") copies.push_back({extension == ".kept", folder + "/" + name});
    }
    return copies;
}

// A copy that an interrupted save left is put back only while the file is as that save left it;
// over newer lines it never is: it is set aside, the user told where it is and why.
TEST_F(LeftCopyTest, PutBackAtStartOnlyOverWhatTheSaveLeft) {
    const std::string path = pathOf("shared.rc");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        freshFile(*this, path);
        leaveCopy(path);
        ASSERT_EQ(safetyCopies().size(), 1u);
        const std::string newer = c.meanwhile(*this, path);

        const std::vector<LeftCopy> report = restoreInterruptedSaves();
        if (c.atStart.empty()) {
            EXPECT_EQ(statesOf(report), std::vector<LeftCopyState>{});
            EXPECT_EQ(readFile(path), kOld);
            EXPECT_EQ(copiesIn(cache_).size(), 0u);
            continue;
        }
        ASSERT_EQ(report.size(), 1u);
        const LeftCopy& left = report[0];
        EXPECT_NE(std::find(c.atStart.begin(), c.atStart.end(), left.state), c.atStart.end()) << left.message();
        EXPECT_EQ(left.file, path);
        EXPECT_TRUE(contains(left.message(), "\"" + path + "\"")) << left.message();
        // The file holds the newer bytes, or its old lines once more.
        EXPECT_EQ(readFile(path), left.state == LeftCopyState::PutBack ? std::string(kOld) : newer);
        EXPECT_EQ(safetyCopies(), std::set<std::string>{});
        if (left.state != LeftCopyState::PutBack) {
            // Kept, set aside where the message says, with the old lines and the new ones.
            EXPECT_TRUE(contains(left.message(), "\"" + left.copyPath + "\"")) << left.message();
            const std::optional<std::string> kept = readFile(left.copyPath);
            ASSERT_TRUE(kept.has_value());
            EXPECT_TRUE(contains(*kept, kOld) && contains(*kept, kNew));
            // Told once: the next start has nothing more to say.
            EXPECT_EQ(statesOf(restoreInterruptedSaves()), std::vector<LeftCopyState>{});
            EXPECT_EQ(readFile(path), newer);
            EXPECT_TRUE(removeLeftCopy(left.copyPath).problem == platform::FileProblem::None);
        }
        EXPECT_EQ(copiesIn(cache_).size(), 0u);
    }
}

// The next save of the file does the same before it writes: over newer lines it writes nothing and
// says so, once; the save after that adds to the file as it is then.
TEST_F(LeftCopyTest, NextSavePutsBackOnlyOverWhatTheSaveLeft) {
    const std::string path = pathOf("shared.rc");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        freshFile(*this, path);
        leaveCopy(path);
        const std::string newer = c.meanwhile(*this, path);
        // Only the copy of the same file (not told from a new one by a birth time) can be found.
        const bool sameFile =
            std::find(c.atStart.begin(), c.atStart.end(), LeftCopyState::FileChanged) != c.atStart.end();

        const bool oldLinesBack = c.atStart.empty() || c.atStart.front() == LeftCopyState::PutBack;
        const SaveResult first = appendToConfigFile(path, "y\r\n");
        if (oldLinesBack) {
            EXPECT_TRUE(first.ok) << first.error;
            EXPECT_EQ(readFile(path), "a\r\nb\r\ny\r\n");
        } else if (!first.ok) {
            EXPECT_TRUE(sameFile);
            EXPECT_TRUE(contains(first.error, "changed since")) << first.error;
            EXPECT_TRUE(contains(first.error, "nothing was saved")) << first.error;
            ASSERT_EQ(copiesIn(cache_).size(), 1u);
            EXPECT_TRUE(contains(first.error, "\"" + copiesIn(cache_)[0].copyPath + "\"")) << first.error;
            EXPECT_EQ(readFile(path), newer);
            const SaveResult second = appendToConfigFile(path, "y\r\n");
            EXPECT_TRUE(second.ok) << second.error;
        }
        if (!oldLinesBack) {
            // The newer lines stay, each ended by CR LF, and the new one follows.
            std::string expected;
            for (const char byte : newer)
                expected +=
                    byte == '\n' && (expected.empty() || expected.back() != '\r') ? "\r\n" : std::string(1, byte);
            EXPECT_EQ(readFile(path), expected + "y\r\n");
        }
        for (const KeptCopy& left : copiesIn(cache_))
            (void)removeLeftCopy(left.copyPath);
        // A copy whose file is gone stays waiting for the restore at start-up, which sets it aside.
        for (const LeftCopy& left : restoreInterruptedSaves())
            (void)removeLeftCopy(left.copyPath);
    }
}

// A copy cut short or damaged never keeps the file from being saved: the save that finds it says
// so and sets it aside; the next one saves.
TEST_F(LeftCopyTest, DamagedCopyIsSetAsideAndSavingGoesOn) {
    const std::string path = pathOf("shared.rc");
    const auto damage = [](const std::string& copy, int how) {
        if (how == 0) {
            ASSERT_EQ(::truncate(copy.c_str(), 100), 0);
        } else if (how == 1) {
            overwrite(copy, 0, "garbage");
        } else {
            // A link planted in the copy's place is never followed.
            const std::string target = copy + ".target";
            ASSERT_EQ(::rename(copy.c_str(), target.c_str()), 0);
            ASSERT_EQ(::symlink(target.c_str(), copy.c_str()), 0);
        }
    };
    for (int how = 0; how < 3; ++how) {
        for (const bool atStart : {false, true}) {
            SCOPED_TRACE(std::to_string(how) + (atStart ? " at start" : " by the next save"));
            freshFile(*this, path);
            leaveCopy(path);
            ASSERT_EQ(safetyCopies().size(), 1u);
            damage(*safetyCopies().begin(), how);
            overwrite(path, 0, "a\r\nb");

            if (atStart) {
                const std::vector<LeftCopy> report = restoreInterruptedSaves();
                EXPECT_EQ(statesOf(report), std::vector<LeftCopyState>{LeftCopyState::Damaged});
                EXPECT_TRUE(contains(report.at(0).message(), "damaged")) << report.at(0).message();
            } else {
                const SaveResult first = appendToConfigFile(path, "y\r\n");
                EXPECT_FALSE(first.ok);
                EXPECT_TRUE(contains(first.error, "incomplete or damaged")) << first.error;
                EXPECT_TRUE(contains(first.error, "\"" + copiesIn(cache_).at(0).copyPath + "\"")) << first.error;
            }
            EXPECT_EQ(readFile(path), "a\r\nb");
            const SaveResult next = appendToConfigFile(path, "y\r\n");
            EXPECT_TRUE(next.ok) << next.error;
            EXPECT_EQ(readFile(path), "a\r\nb\r\ny\r\n");
            EXPECT_EQ(safetyCopies(), std::set<std::string>{});
            for (const KeptCopy& left : copiesIn(cache_)) {
                EXPECT_TRUE(left.setAside);
                EXPECT_TRUE(removeLeftCopy(left.copyPath).problem == platform::FileProblem::None);
            }
            for (const auto& name : namesIn(cache_ + "/QuillCFG"))
                remove(cache_ + "/QuillCFG/" + name);
        }
    }
}

// A copy set aside (its file changed after the interrupted save) is never put back, even once the
// file is again as that save left it; it can be removed, and nothing outside the cache folder can.
TEST_F(LeftCopyTest, CopySetAsideIsNeverPutBackAndCanBeRemoved) {
    const std::string path = pathOf("shared.rc");
    freshFile(*this, path);
    leaveCopy(path);
    std::vector<KeptCopy> copies = copiesIn(cache_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(copies[0].setAside);

    appendToFile(path, "z\n");
    const std::vector<LeftCopy> report = restoreInterruptedSaves();
    ASSERT_EQ(statesOf(report), std::vector<LeftCopyState>{LeftCopyState::FileChanged});
    const std::string copy = report[0].copyPath;
    EXPECT_NE(copy, copies[0].copyPath);
    copies = copiesIn(cache_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].setAside);
    EXPECT_EQ(copies[0].copyPath, copy);
    // Set aside, it is never put back.
    writeFile(path, kOld);
    overwrite(path, 0, "a\r\nb");
    EXPECT_EQ(statesOf(restoreInterruptedSaves()), std::vector<LeftCopyState>{});
    EXPECT_EQ(readFile(path), "a\r\nb");

    EXPECT_TRUE(removeLeftCopy(path));
    EXPECT_EQ(readFile(path), "a\r\nb");
    EXPECT_FALSE(removeLeftCopy(copy));
    EXPECT_EQ(copiesIn(cache_).size(), 0u);
}

// A copy in a cache folder that someone else could have put there (a folder above it open to all)
// is never put back, and no save writes in place behind such a folder.
TEST_F(LeftCopyTest, CopyBelowAFolderOthersMayWriteToIsNeverPutBack) {
    const std::string path = pathOf("shared.rc");
    freshFile(*this, path);
    leaveCopy(path);
    overwrite(path, 0, "a\r\nb");
    // The folder of the test is open to all.
    ASSERT_EQ(::mkdir(pathOf("cache").c_str(), 0700), 0);
    ASSERT_EQ(::rename((cache_ + "/QuillCFG").c_str(), pathOf("cache/QuillCFG").c_str()), 0);
    setVariable(kCacheVariable, pathOf("cache"));

    EXPECT_EQ(statesOf(restoreInterruptedSaves()), std::vector<LeftCopyState>{});
    EXPECT_EQ(copiesIn(pathOf("cache")).size(), 1u) << "the copy stays where it is";
    EXPECT_EQ(readFile(path), "a\r\nb");
    const SaveResult result = appendToConfigFile(path, "y\r\n");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(contains(result.error, "\"" + pathOf("cache/QuillCFG") + "\" or a folder above it is not yours alone"))
        << result.error;
    EXPECT_EQ(readFile(path), "a\r\nb");
}

} // namespace
} // namespace corvid::testing
