// Replacing lines of the configuration file through the save that appends: the new lines land
// byte for byte on both ways of saving, lines no longer in the file change nothing, another
// writer meanwhile makes the save look for them again in what the file holds now, and reading the
// file hands back its bytes or says in plain words why it cannot.

#include "saving/ReplaceEdits.h"

#include <algorithm>
#include <vector>

namespace corvid::testing {
namespace {

using namespace std::string_literals;
using ConfigFileReplaceTest = SaveFixture;

// Every byte outside the replaced part stays as it stands: lone LFs, a lone CR, control bytes,
// bytes that are no text, a last line without line end. Only the replaced lines change.
TEST_F(ConfigFileReplaceTest, EditResultIsWrittenByteForByte) {
    const std::string head = "; mine\nLSBoxFile \"box.rc\"\r\nx\ry\x01\xe9\xff\n"s;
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
            const SaveResult result = replacePartsInConfigFile(path, {{block, 4, c.newBlock}}, "");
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
            // The whole lines that hold the two bytes, before and after.
            const std::size_t begin = at == 0 ? 0 : contents.rfind('\n', at - 1) + 1;
            const std::size_t end = contents.find('\n', at + 1) + 1;
            const std::string before = contents.substr(begin, end - begin);
            const std::string after = expected.substr(begin, end - begin + 5);
            const auto line =
                static_cast<std::size_t>(std::count(contents.begin(), contents.begin() + begin, '\n')) + 1;
            const SaveResult result = replacePartsInConfigFile(path, {{before, line, after}}, "");
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_TRUE(readFile(path) == expected);
        }
    }
}

// Lines that the file no longer holds leave it alone: same bytes, same file, nothing left beside
// it; a file that does not exist is not made.
TEST_F(ConfigFileReplaceTest, RefusedEditChangesNothing) {
    const std::string path = pathOf("theme.rc");
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, "; mine\nSunX 1\n");
        const std::string identity = identityOf(path);
        const auto modified = fs::last_write_time(nativePath(path));
        const SaveResult result = replacePartsInConfigFile(path, {{"MoonX\n", 2, "MoonX 2\n"}}, "");
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.declined);
        EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("nothing was changed"), std::string::npos) << result.error;
        EXPECT_EQ(readFile(path), "; mine\nSunX 1\n");
        EXPECT_EQ(identityOf(path), identity);
        EXPECT_EQ(fs::last_write_time(nativePath(path)), modified);
    }

    std::size_t missingPart = 9;
    const SaveResult missing =
        replacePartsInConfigFile(pathOf("missing.rc"), {{"SunX\r\n", 1, "SunX 2\r\n"}}, "", {}, &missingPart);
    EXPECT_TRUE(missing.declined);
    EXPECT_EQ(missingPart, 0u);
    EXPECT_FALSE(fs::exists(nativePath(pathOf("missing.rc"))));

    // Lines added to a missing file have it made.
    ASSERT_TRUE(replacePartsInConfigFile(pathOf("missing.rc"), {}, "new\r\n").ok);
    EXPECT_EQ(readFile(pathOf("missing.rc")), "new\r\n");
}

// Another program writes the file after the save read it: the save looks for the lines again in
// what the file holds now, so the other program's line stays; when it never stops, nothing is
// changed and the message says so. Lines no longer in the new contents are refused.
TEST_F(ConfigFileReplaceTest, AnotherWriterMeanwhileMakesTheSaveLookAgain) {
    const std::string path = pathOf("shared.rc");
    for (const Way& way : kWays) {
        for (const bool always : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (always ? ", changed every time" : ", changed once"));
            makeFile(*this, way, path, "SunX 1\r\n");
            int writes = 0;
            SaveOptions options;
            options.beforeReplacing = [&] {
                if (always || writes == 0) {
                    appendToFile(path, "; other " + std::to_string(writes) + "\n");
                    ++writes;
                }
            };
            const SaveResult result = replacePartsInConfigFile(path, {{"SunX 1\r\n", 1, "SunX 2\r\n"}}, "", options);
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
                EXPECT_EQ(writes, 1);
            }
        }

        SCOPED_TRACE(std::string(way.name) + ", the part removed meanwhile");
        makeFile(*this, way, path, "SunX 1\r\n");
        SaveOptions options;
        options.beforeReplacing = [&] { writeFile(path, "; emptied\n"); };
        const SaveResult result = replacePartsInConfigFile(path, {{"SunX 1\r\n", 1, "SunX 2\r\n"}}, "", options);
        EXPECT_TRUE(result.declined);
        EXPECT_EQ(readFile(path), "; emptied\n");
    }
}

TEST_F(ConfigFileReplaceTest, ReadingHandsBackEveryByte) {
    const std::string bytes = "a\r\nb\nc\r\0\xe9\xff"s + std::string(1500000, 'z') + "end";
    writeFile(pathOf("theme.rc"), bytes);
    const ReadResult read = readConfigFile(pathOf("theme.rc"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.contents == bytes);
    writeFile(pathOf("empty.rc"), "");
    const ReadResult empty = readConfigFile(pathOf("empty.rc"));
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.contents, "");
}

// A long read asks between its pieces whether to go on: on to the end it hands back every byte;
// stopped, it ends at once with nothing read.
TEST_F(ConfigFileReplaceTest, ReadingCanBeStoppedBetweenItsPieces) {
    const std::string bytes = std::string(3500000, 'z') + "end";
    writeFile(pathOf("theme.rc"), bytes);
    int asked = 0;
    SaveOptions options;
    options.keepReading = [&asked] {
        ++asked;
        return true;
    };
    const ReadResult read = readConfigFile(pathOf("theme.rc"), options);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.contents == bytes);
    EXPECT_GE(asked, 4);

    asked = 0;
    options.keepReading = [&asked] { return ++asked < 2; };
    const ReadResult stopped = readConfigFile(pathOf("theme.rc"), options);
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.contents, "");
    EXPECT_EQ(asked, 2);
}

TEST_F(ConfigFileReplaceTest, ReadingFailuresAreSaidInPlainWords) {
    fs::create_directory(nativePath(pathOf("sub")));
    writeFile(pathOf("file.rc"), "a\n");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {pathOf("missing.rc"), "does not exist"},
        {pathOf("sub"), "is a folder"},
        {pathOf("file.rc/x.rc"), "is a file, not a folder"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        const ReadResult read = readConfigFile(c.path);
        EXPECT_FALSE(read.ok) << c.path;
        EXPECT_NE(read.error.find("Could not read the configuration file"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

} // namespace
} // namespace corvid::testing
