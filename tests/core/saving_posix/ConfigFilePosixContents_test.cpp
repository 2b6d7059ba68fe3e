// Saving what only POSIX systems have: permission bits and symbolic links.

#include "saving/SaveFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace corvid::testing {
namespace {

using ConfigFileContentsTest = SaveFixture;

TEST_F(ConfigFileContentsTest, KeepsPermissionBitsAndGivesNewFilesTheUsualOnes) {
    const std::string path = pathOf("modes.rc");
    // Every mode here includes owner read and write, so the next round can write the file again;
    // the last is 0644.
    for (const mode_t mode : {0600, 0640, 0664, 0755, 0444 | 0200}) {
        writeFile(path, "a\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(appendToConfigFile(path, "b\r\n").ok);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(info.st_mode & 07777, mode);
    }

    // The umask can only be read by setting it, so it is put back at once, before the save creates
    // a file under it.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = pathOf("fresh.rc");
    ASSERT_TRUE(appendToConfigFile(fresh, "b\r\n").ok);
    struct stat info {};
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    // With a umask of 022 this is 0644.
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
}

TEST_F(ConfigFileContentsTest, SymbolicLinkStaysAndItsTargetIsReplaced) {
    ASSERT_EQ(::mkdir(pathOf("real").c_str(), 0777), 0);
    writeFile(pathOf("real/target.rc"), "a\n");
    // A relative target is resolved from the link's own folder, not the working directory.
    ASSERT_EQ(::symlink("real/target.rc", pathOf("link.rc").c_str()), 0);
    // This makes a chain, link2.rc to link.rc to real/target.rc, and the save must leave both
    // links standing.
    ASSERT_EQ(::symlink("link.rc", pathOf("link2.rc").c_str()), 0);

    ASSERT_TRUE(appendToConfigFile(pathOf("link2.rc"), "b\r\n").ok);

    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("link.rc")));
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("link2.rc")));
    EXPECT_EQ(readFile(pathOf("real/target.rc")), "a\r\nb\r\n");
    // No temporary file may stay beside the target.
    EXPECT_EQ(namesIn(pathOf("real")), std::set<std::string>{"target.rc"});

    // A link to a file that does not exist yet: the file is created where the link points.
    ASSERT_EQ(::symlink("real/later.rc", pathOf("dangling.rc").c_str()), 0);
    ASSERT_TRUE(appendToConfigFile(pathOf("dangling.rc"), "c\r\n").ok);
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("dangling.rc")));
    EXPECT_EQ(readFile(pathOf("real/later.rc")), "c\r\n");
}

} // namespace
} // namespace corvid::testing
