// Symbolic links that another program swaps in while a save runs, as configuration managers do:
// the link stays a link, and the file it leads to when the save writes gets the new bytes.

#include "saving/ReplaceEdits.h"

#include <filesystem>
#include <unistd.h>

namespace corvid::testing {
namespace {

using ConfigFileLinksTest = SaveFixture;

// Puts a symbolic link to `to` in the place of `path` in one step, as a configuration manager does.
void swapInLink(const std::string& path, const std::string& to) {
    const std::string fresh = path + ".new-link";
    ASSERT_EQ(::symlink(to.c_str(), fresh.c_str()), 0);
    ASSERT_EQ(::rename(fresh.c_str(), path.c_str()), 0);
}

struct LinkCase {
    const char* name;
    bool replace;      // a replace of a part of the file, else an append
    bool inPlace;      // the files have second names, so the save writes them where they are
    bool startsAsLink; // the name is a link to the first file from the start, else the first file itself
};

const LinkCase kLinkCases[] = {
    {"append, a file swapped for a link", false, false, false},
    {"append, a link swapped for another", false, false, true},
    {"replace, a file swapped for a link", true, false, false},
    {"replace, a link swapped for another", true, false, true},
    {"in place, a file swapped for a link", false, true, false},
    {"in place, a link swapped for another", false, true, true},
    {"replace in place, a link swapped for another", true, true, true},
};

TEST_F(ConfigFileLinksTest, LinkSwappedInWhileSavingStaysALinkToTheSavedFile) {
    const std::string path = pathOf("config.rc");
    std::filesystem::create_directory(pathOf("store"));
    const std::string first = pathOf("store/v1.rc");
    const std::string second = pathOf("store/v2.rc");
    // Lone LFs, so that appending rewrites the lines and a save in place has a part to copy. Both
    // files hold the line a replace changes, so that it finds it in whichever file it reads.
    const std::string firstLines = "; version one\nSunX 2\n";
    const std::string secondLines = "; version two\nSunX 2\n";
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.name);
        for (const std::string& each : {path, first, second, first + ".2", second + ".2", pathOf("config.2")})
            remove(each);
        writeFile(second, secondLines);
        if (c.startsAsLink) {
            writeFile(first, firstLines);
            ASSERT_EQ(::symlink("store/v1.rc", path.c_str()), 0);
        } else {
            writeFile(path, firstLines);
        }
        if (c.inPlace) {
            secondName(c.startsAsLink ? first : path, c.startsAsLink ? first + ".2" : pathOf("config.2"));
            secondName(second, second + ".2");
        }
        const std::string replacedOriginal = c.startsAsLink ? first : pathOf("config.2");

        int tries = 0;
        SaveOptions options;
        options.beforeReplacing = [&] {
            if (++tries == 1) swapInLink(path, "store/v2.rc");
        };
        const SaveResult result = c.replace ? replacePartsInConfigFile(path, {{"SunX 2\n", 2, "SunY 2\n"}}, "", options)
                                            : appendToConfigFile(path, "*Label Sun\r\n", options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(tries, 2) << "the save starts again once, from the name";

        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(std::filesystem::read_symlink(path), "store/v2.rc");
        EXPECT_EQ(readFile(second),
                  c.replace ? "; version two\nSunY 2\n" : "; version two\r\nSunX 2\r\n*Label Sun\r\n");
        if (c.inPlace) {
            EXPECT_EQ(readFile(second + ".2"), readFile(second)) << "written where it is";
        }
        // The file the name led to before is left as it was.
        if (c.startsAsLink || c.inPlace) {
            EXPECT_EQ(readFile(replacedOriginal), firstLines);
        }
        EXPECT_EQ(namesIn(folder_).count("config.rc.new-link"), 0u);
    }
}

// A link that keeps changing while the save waits is followed anew each time, never replaced.
TEST_F(ConfigFileLinksTest, LinkChangingOnEveryTryIsNeverReplacedByAFile) {
    const std::string path = pathOf("config.rc");
    writeFile(pathOf("a.rc"), "A\r\n");
    writeFile(pathOf("b.rc"), "B\r\n");
    ASSERT_EQ(::symlink("a.rc", path.c_str()), 0);
    int tries = 0;
    SaveOptions options;
    options.beforeReplacing = [&] { swapInLink(path, ++tries % 2 == 1 ? "b.rc" : "a.rc"); };
    const SaveResult result = appendToConfigFile(path, "X\r\n", options);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("another program kept changing it"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readFile(pathOf("a.rc")), "A\r\n");
    EXPECT_EQ(readFile(pathOf("b.rc")), "B\r\n");
}

} // namespace
} // namespace corvid::testing
