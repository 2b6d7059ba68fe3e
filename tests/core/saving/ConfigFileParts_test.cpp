// Replacing parts of the file where they stand, read and written in pieces: the parts are found as
// whole lines, the nearest to where they were read, and every other byte stays as it stands.

#include "saving/ReplaceEdits.h"

namespace corvid::testing {
namespace {

using ConfigFilePartsTest = SaveFixture;

// One save and its outcome. Lone LF line ends in contents stay as they are, unlike in a plain
// append, and a last line without a line end gains CR LF only when text is appended after it.
struct PartsCase {
    const char* name;
    std::string contents;
    // Each entry holds the old lines, the line number they were read at, counted from 1, and the
    // lines to put in their place; an empty replacement removes them.
    std::vector<PartReplacement> parts;
    std::string appended;
    std::optional<std::string> expected; // nothing: declined, the file unchanged
    // Index into parts, counted from 0, of the part reported as not found; compared only when the
    // save is declined.
    std::size_t missing = 0;
};

const std::string kSun = "; Sun\r\nSunX 1\r\nSunY 2\r\n";

const PartsCase kPartsCases[] = {
    {"a part in the middle, shorter",
     "; mine\r\n" + kSun + "; after\n",
     {{kSun, 2, "; Sun\r\nSunX 5\r\n"}},
     "",
     "; mine\r\n; Sun\r\nSunX 5\r\n; after\n"},
    {"a part in the middle, longer",
     "; mine\n" + kSun + "; after",
     {{kSun, 2, kSun + "SunZ 3\r\n"}},
     "",
     "; mine\n" + kSun + "SunZ 3\r\n; after"},
    {"a part, then text added after a last line without line end",
     kSun + "; last",
     {{kSun, 1, "; Moon\r\n"}},
     "*Label New\r\n",
     "; Moon\r\n; last\r\n*Label New\r\n"},
    {"only text added, to a file ending in a line end", "; a\n", {}, "X\r\n", "; a\nX\r\n"},
    {"a part at the very end, without line end", "; a\r\nSunX 1", {{"SunX 1", 2, "SunX 2"}}, "", "; a\r\nSunX 2"},
    {"the same part twice: the one nearest its line",
     kSun + "; between\r\n" + kSun,
     {{kSun, 5, "; new\r\n"}},
     "",
     kSun + "; between\r\n; new\r\n"},
    {"the same part twice, nearer the first",
     kSun + "; between\r\n" + kSun,
     {{kSun, 2, "; new\r\n"}},
     "",
     "; new\r\n; between\r\n" + kSun},
    {"two parts, both found",
     "A 1\r\n; mid\r\nB 1\r\n",
     {{"B 1\r\n", 3, "B 2\r\n"}, {"A 1\r\n", 1, ""}},
     "",
     "; mid\r\nB 2\r\n"},
    {"a part removed whole", "; a\r\n" + kSun, {{kSun, 2, ""}}, "", "; a\r\n"},
    {"a part inside a line is no part", "; x" + kSun, {{kSun, 1, "gone\r\n"}}, "", std::nullopt, 0},
    {"a part without line end in the middle is no part",
     "SunX 1\r\nSunX 12\r\n",
     {{"SunX 1", 2, "SunX 9"}},
     "",
     std::nullopt,
     0},
    {"a second part missing",
     "A 1\r\nB 1\r\n",
     {{"A 1\r\n", 1, "A 2\r\n"}, {"C 1\r\n", 2, ""}},
     "Z\r\n",
     std::nullopt,
     1},
    {"parts that share lines",
     "A 1\r\nB 1\r\nC 1\r\n",
     {{"A 1\r\nB 1\r\n", 1, ""}, {"B 1\r\nC 1\r\n", 2, ""}},
     "",
     std::nullopt,
     1},
};

TEST_F(ConfigFilePartsTest, PartsAreReplacedWhereTheyStand) {
    const std::string path = pathOf("parts.rc");
    for (const Way& way : kWays) {
        for (const PartsCase& c : kPartsCases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.name);
            makeFile(*this, way, path, c.contents);
            // No case expects 99, so a declined save that never sets the index fails the
            // comparison below.
            std::size_t missing = 99;
            const SaveResult result = replacePartsInConfigFile(path, c.parts, c.appended, {}, &missing);
            if (!c.expected) {
                EXPECT_FALSE(result.ok);
                // A save that gives up because another program kept changing the file also fails,
                // but without this flag.
                EXPECT_TRUE(result.declined);
                EXPECT_EQ(missing, c.missing);
                EXPECT_EQ(readFile(path), c.contents);
            } else {
                ASSERT_TRUE(result.ok) << result.error;
                EXPECT_EQ(readFile(path), c.expected);
            }
            // Both names must still lead to the same bytes, which would not hold if a new file had
            // taken the place of the first name alone.
            if (way.secondName) {
                EXPECT_EQ(readFile(pathOf("second.rc")), readFile(path)) << "written where it is";
            }
        }
    }
}

// Parts found across the pieces the file is read in: a file of several megabytes with parts on
// either side of each megabyte, and a part longer than a piece.
TEST_F(ConfigFilePartsTest, PartsAcrossThePiecesOfALargeFile) {
    const std::string path = pathOf("large.rc");
    std::string filler;
    // The filler ends 26 bytes short of a megabyte (1048550 bytes), so the 23 bytes of kSun end 3
    // bytes before it and the line after them crosses it.
    for (int i = 0; filler.size() < (std::size_t{1} << 20) - 40; ++i)
        filler += "Filler" + std::to_string(i) + " 1\r\n";
    std::string bigPart;
    // A megabyte and a half, starting 29 bytes before the second megabyte, so this part runs
    // across both the second and the third.
    for (int i = 0; bigPart.size() < (std::size_t{3} << 20) / 2; ++i)
        bigPart += "*StrandRemove Window" + std::to_string(i) + "\r\n";
    const std::string contents = filler + kSun + filler + bigPart + filler + "; end\r\n";
    const std::vector<PartReplacement> parts = {{kSun, 1, "; Sun gone\r\n"}, {bigPart, 1, "; list gone\r\n"}};
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, contents);
        const SaveResult result = replacePartsInConfigFile(path, parts, "*Label Added\r\n");
        ASSERT_TRUE(result.ok) << result.error;
        const std::string expected =
            filler + "; Sun gone\r\n" + filler + "; list gone\r\n" + filler + "; end\r\n*Label Added\r\n";
        // Comparing inside EXPECT_TRUE keeps megabytes of text out of the failure message.
        EXPECT_TRUE(readFile(path) == expected) << "the file differs from what was expected";
    }
}

} // namespace
} // namespace corvid::testing
