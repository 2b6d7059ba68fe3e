// A file system that cannot put a new file in the place of an open one (FAT on some systems, some
// network and user-space file systems): the save writes the file in place behind its safety copy,
// as it does for a file with several names. The refusal is played by this program's own rename,
// which takes the place of the system library's for the saves in this test program; a growing
// replace never cuts the file, which its own ftruncate counts. Its ftruncate also plays the FAT
// refusal to cut a file to the length it already has.

#include "saving/ReplaceEdits.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The error a rename into `refusedFolder` fails with; 0 lets every rename through.
int refusedRename = 0;
std::string refusedFolder;
// ftruncate calls counted while `countingTruncations` is on.
bool countingTruncations = false;
int truncations = 0;
// Whether a cut to the file's own length is refused, as FAT refuses it.
bool refusingOwnLength = false;
} // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    if (refusedRename != 0 && std::string(to).rfind(refusedFolder, 0) == 0) {
        errno = refusedRename;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int ftruncate(int handle, off_t length) noexcept {
    if (countingTruncations) ++truncations;
    struct stat facts {};
    if (refusingOwnLength && ::fstat(handle, &facts) == 0 && facts.st_size == length) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_ftruncate, handle, length));
}

namespace corvid::testing {
namespace {

class ConfigFileFatTest : public SaveFixture {
protected:
    void TearDown() override {
        refusedRename = 0;
        countingTruncations = false;
        refusingOwnLength = false;
        SaveFixture::TearDown();
    }
};

struct Refusal {
    const char* name;
    int error;
};

const Refusal kRefusals[] = {
    {"busy", EBUSY},     {"access denied", EACCES}, {"not permitted", EPERM}, {"not supported", ENOTSUP},
    {"invalid", EINVAL}, {"locked", EWOULDBLOCK},   {"cross-device", EXDEV},
};

TEST_F(ConfigFileFatTest, RenameRefusedMeansWritingInPlace) {
    const std::string path = pathOf("fat.rc");
    const std::string old = "; mine\nSunX 1\r\nSunY 2\r\n; end\n";
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        refusedFolder = folder_;
        refusedRename = 0;
        writeFile(path, old);
        const std::string identity = identityOf(path);
        refusedRename = refusal.error;

        SaveResult result = replacePartsInConfigFile(path, {{"SunX 1\r\nSunY 2\r\n", 2, "SunX 5\r\n"}}, "");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(readFile(path), "; mine\nSunX 5\r\n; end\n");
        result = replacePartsInConfigFile(path, {{"SunX 5\r\n", 2, "SunX 5\r\nSunY 6\r\nSunZ 7\r\n"}}, "*Label A\r\n");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(readFile(path), "; mine\nSunX 5\r\nSunY 6\r\nSunZ 7\r\n; end\n*Label A\r\n");
        result = appendToConfigFile(path, "*Label B\r\n");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(readFile(path), "; mine\r\nSunX 5\r\nSunY 6\r\nSunZ 7\r\n; end\r\n*Label A\r\n*Label B\r\n");
        result = replacePartsInConfigFile(path, {{"SunY 6\r\n", 3, ""}}, "");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(readFile(path), "; mine\r\nSunX 5\r\nSunZ 7\r\n; end\r\n*Label A\r\n*Label B\r\n");

        EXPECT_EQ(identityOf(path), identity) << "the same file, written where it is";
        EXPECT_EQ(namesIn(folder_), std::set<std::string>{"fat.rc"}) << "no temporary file is left";
    }
}

// A replace that makes the file longer writes it to its new end and cuts nothing; one that makes it
// shorter cuts it once, at its new end.
TEST_F(ConfigFileFatTest, OnlyAShorterReplaceCutsTheFile) {
    const std::string path = pathOf("fat.rc");
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, "A 1\r\nB 2\r\n");
        countingTruncations = true;
        truncations = 0;
        ASSERT_TRUE(replacePartsInConfigFile(path, {{"A 1\r\n", 1, "A 1\r\nA 2\r\n"}}, "").ok);
        ASSERT_TRUE(replacePartsInConfigFile(path, {{"B 2\r\n", 3, "B 22\r\n"}}, "").ok);
        EXPECT_EQ(truncations, 0);
        EXPECT_EQ(readFile(path), "A 1\r\nA 2\r\nB 22\r\n");
        ASSERT_TRUE(replacePartsInConfigFile(path, {{"A 2\r\n", 2, ""}}, "").ok);
        EXPECT_EQ(truncations, way.secondName ? 1 : 0);
        EXPECT_EQ(readFile(path), "A 1\r\nB 22\r\n");
        countingTruncations = false;
    }
}

// A save writing in place killed once its safety copy is made, before the file changed, and the file
// then left as a kill at a later moment would leave it. The copy is finished with (the file holds
// whole old or whole new contents) or put back by the next start-up or the next save, with no
// cut of the file to its own length, which the file system refuses; saving goes on either way.
TEST_F(ConfigFileFatTest, InterruptedSaveNeverBlocksSavingWhereACutToTheSameLengthIsRefused) {
    const std::string path = pathOf("fat.rc");
    const std::string old = "; mine\r\nSunX 1\r\nSunY 2\r\n";
    const std::string changed = "; mine\r\nSunX 100\r\nSunY 2\r\n";
    struct Left {
        const char* name;
        std::string holds;    // what the file holds when the copy is found
        std::string restored; // what it holds afterwards
        bool putBack;         // whether the start-up says it put lines back
    };
    const Left kLeft[] = {
        {"killed before the file changed", old, old, false},
        {"killed after the change, before the copy went", changed, changed, false},
        {"killed while writing, same length", changed.substr(0, 20) + old.substr(20), old, true},
        {"killed while writing, grown part way", changed.substr(0, 25), old, true},
    };
    refusingOwnLength = true;
    for (const Left& left : kLeft) {
        for (const bool atStart : {true, false}) {
            SCOPED_TRACE(std::string(left.name) + (atStart ? ", at start-up" : ", by the next save"));
            remove(pathOf("second.rc"));
            writeFile(path, old);
            secondName(path, pathOf("second.rc"));
            const pid_t child = ::fork();
            if (child == 0) {
                SaveOptions options;
                options.beforeReplacing = [] { ::raise(SIGKILL); };
                replacePartsInConfigFile(path, {{"SunX 1\r\n", 2, "SunX 100\r\n"}}, "", options);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            ASSERT_EQ(safetyCopies().size(), 1u) << "the killed save leaves its copy";
            ASSERT_EQ(readFile(path), old);
            // Written where it is, as the killed save would have: the same file.
            writeFile(path, left.holds);

            if (atStart) {
                const std::vector<LeftCopy> report = restoreInterruptedSaves();
                EXPECT_EQ(statesOf(report), left.putBack ? std::vector<LeftCopyState>{LeftCopyState::PutBack}
                                                         : std::vector<LeftCopyState>{});
                EXPECT_EQ(readFile(path), left.restored);
                EXPECT_EQ(safetyCopies(), std::set<std::string>{});
                const SaveResult result = appendToConfigFile(path, "*Label Next\r\n");
                ASSERT_TRUE(result.ok) << result.error;
            } else {
                const SaveResult result = appendToConfigFile(path, "*Label Next\r\n");
                ASSERT_TRUE(result.ok) << result.error;
            }
            EXPECT_EQ(readFile(path), left.restored + "*Label Next\r\n");
            EXPECT_EQ(readFile(pathOf("second.rc")), left.restored + "*Label Next\r\n");
            EXPECT_EQ(safetyCopies(), std::set<std::string>{});
        }
    }
}

} // namespace
} // namespace corvid::testing
