#include "saving/SaveFixture.h"

#include <vector>

namespace corvid::testing {
namespace {

using namespace std::string_literals;

// What the file held before saving (nothing: no such file) and what its lines must become: each
// line kept byte for byte and followed by CR LF; CR LF and a lone LF are the only line ends.
struct ExistingCase {
    const char* name;
    std::optional<std::string> before;
    std::string linesAfter;
};

// One megabyte and a little more, so that lines cross the pieces a large file is read in.
const std::string kLong(1048575, 'x');

const ExistingCase kExistingCases[] = {
    {"missing file", std::nullopt, ""},
    {"empty file", "", ""},
    {"LF line ends", "a\nbb\n", "a\r\nbb\r\n"},
    {"CR LF line ends", "a\r\nbb\r\n", "a\r\nbb\r\n"},
    {"mixed line ends", "a\r\nb\nc\r\nd\n", "a\r\nb\r\nc\r\nd\r\n"},
    {"no line end after the last line", "a\nb", "a\r\nb\r\n"},
    {"CR LF, no line end after the last line", "a\r\nb", "a\r\nb\r\n"},
    {"empty lines", "\n\r\n\n", "\r\n\r\n\r\n"},
    {"non-ASCII, control bytes, tabs, trailing blanks", "x\x01y\xe9\xff\n\tz \t \n\x7f"s,
     "x\x01y\xe9\xff\r\n\tz \t \r\n\x7f\r\n"s},
    {"lone CR inside a line", "a\rb\n", "a\rb\r\n"},
    {"lone CR before CR LF", "a\r\r\nb\n", "a\r\r\nb\r\n"},
    {"file ends in a lone CR", "a\nb\r", "a\r\nb\r\r\n"},
    {"LF followed by CR", "a\n\rb", "a\r\n\rb\r\n"},
    {"only a CR", "\r", "\r\r\n"},
    {"very long LF line", kLong + "x\nend\n", kLong + "x\r\nend\r\n"},
    {"very long line, CR LF across a megabyte", kLong + "\r\nend", kLong + "\r\nend\r\n"},
    {"very long line, lone CR at a megabyte", kLong + "\ry\n", kLong + "\ry\r\n"},
    {"very long line without line end", kLong + kLong, kLong + kLong + "\r\n"},
    {"CR LF lines, then a lone LF past a megabyte", kLong + "\r\nb\nc\r\n", kLong + "\r\nb\r\nc\r\n"},
    {"CR LF lines, then a lone LF right after a megabyte", kLong + "x\nc", kLong + "x\r\nc\r\n"},
    // Ctrl+Z is no end of file here, and a CR LF is never read or written as a lone LF.
    {"Ctrl+Z bytes", "a\x1a\r\n\x1a\nb\x1a", "a\x1a\r\n\x1a\r\nb\x1a\r\n"},
};

// The caller hands over the label text followed by the taskbar text; either may be missing.
struct GeneratedCase {
    const char* name;
    std::string text;
};

const GeneratedCase kGeneratedCases[] = {
    {"neither", ""},
    {"label text only", "*Label L1\r\nL1X 5\r\n"},
    {"taskbar text only", "; ----Taskbar----\r\nT1Y 7\r\n"},
    {"label then taskbar", "*Label L1\r\nL1X 5\r\n; ----Taskbar----\r\nT1Y 7\r\n"},
};

using ConfigFileContentsTest = SaveFixture;

TEST_F(ConfigFileContentsTest, ExistingLinesThenGeneratedTextAllWithCrLf) {
    // A file with a second name is written in place rather than replaced: the lines come out the same.
    for (const bool inPlace : {false, true}) {
        for (const auto& existing : kExistingCases) {
            if (inPlace && !existing.before) continue;
            for (const auto& generated : kGeneratedCases) {
                SCOPED_TRACE(std::string(inPlace ? "in place: " : "replaced: ") + existing.name + " / " +
                             generated.name);
                const std::string path = pathOf("step.rc");
                remove(path);
                remove(pathOf("second.rc"));
                if (existing.before) writeFile(path, *existing.before);
                if (inPlace) secondName(path, pathOf("second.rc"));

                const SaveResult result = appendToConfigFile(path, generated.text);

                EXPECT_TRUE(result.ok) << result.error;
                EXPECT_EQ(readFile(path), existing.linesAfter + generated.text);
                std::set<std::string> names{"step.rc"};
                if (inPlace) names.insert("second.rc");
                EXPECT_EQ(namesIn(folder_), names);
            }
        }
    }
}

// Line ends inside the generated text: CR LF stays one CR LF, a lone LF becomes CR LF, anything
// else is kept and no line end is added after its last line.
TEST_F(ConfigFileContentsTest, GeneratedTextLineEnds) {
    struct Case {
        const char* name;
        std::string before;
        std::string text;
        std::string after;
    };
    const Case cases[] = {
        {"lone LF becomes CR LF", "a\n", "L\nT\n", "a\r\nL\r\nT\r\n"},
        {"CR LF is not doubled", "a\n", "L\r\nT\r\n", "a\r\nL\r\nT\r\n"},
        {"lone CR before CR LF kept", "a\n", "L\r\r\n", "a\r\nL\r\r\n"},
        {"no line end after the last line", "a\n", "L\r\nT", "a\r\nL\r\nT"},
        {"text starting with a line end", "a", "\nb\r\n", "a\r\n\r\nb\r\n"},
        {"text starting with LF after a file ending in CR", "a\r", "\nb", "a\r\r\n\r\nb"},
        {"lone CR at the end of the text", "a\n", "L\r", "a\r\nL\r"},
    };
    for (const bool inPlace : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(inPlace ? "in place: " : "replaced: ") + c.name);
            const std::string path = pathOf("gen.rc");
            remove(pathOf("second.rc"));
            writeFile(path, c.before);
            if (inPlace) secondName(path, pathOf("second.rc"));
            const SaveResult result = appendToConfigFile(path, c.text);
            EXPECT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), c.after);
        }
    }
}

// A file holding a NUL byte anywhere (an image picked by mistake) is no configuration file: saving
// into it, by appending or by replacing a block, is refused in plain words and nothing is written.
TEST_F(ConfigFileContentsTest, FileHoldingNulBytesIsRefused) {
    std::string picture = "\x89PNG\r\n\x1a\n"s + std::string(4, '\0') + "IHDR";
    for (int i = 0; picture.size() < 4096; ++i)
        picture += static_cast<char>(i * 7 % 256);
    const std::string image = picture;
    const std::string lateNul = kLong + "\nLabelX 1\n" + std::string(1, '\0') + "\n";
    for (const bool inPlace : {false, true}) {
        for (const std::string* before : {&image, &lateNul}) {
            for (const bool replacing : {false, true}) {
                SCOPED_TRACE(std::string(inPlace ? "in place, " : "replaced, ") +
                             (before == &image ? "image" : "late NUL") + (replacing ? ", replace" : ", append"));
                const std::string path = pathOf("picture.rc");
                remove(pathOf("second.rc"));
                writeFile(path, *before);
                if (inPlace) secondName(path, pathOf("second.rc"));

                const SaveResult result = replacing
                                              ? replacePartsInConfigFile(path, {{*before, 1, *before + "x\r\n"}}, "")
                                              : appendToConfigFile(path, "*Label L1\r\n");

                EXPECT_FALSE(result.ok);
                EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
                EXPECT_NE(result.error.find("NUL bytes"), std::string::npos) << result.error;
                EXPECT_NE(result.error.find("not one"), std::string::npos) << result.error;
                EXPECT_EQ(readFile(path), *before);
                std::set<std::string> names{"picture.rc"};
                if (inPlace) names.insert("second.rc");
                EXPECT_EQ(namesIn(folder_), names);
            }
        }
    }
}

TEST_F(ConfigFileContentsTest, SavingTwiceAppendsTheTextTwice) {
    const std::string path = pathOf("twice.rc");
    writeFile(path, "; mine\n");
    ASSERT_TRUE(appendToConfigFile(path, "*Label A\r\n").ok);
    ASSERT_TRUE(appendToConfigFile(path, "*Label A\r\n").ok);
    EXPECT_EQ(readFile(path), "; mine\r\n*Label A\r\n*Label A\r\n");
}

// Names up to the longest a file system allows, and names that are no plain ASCII (on POSIX
// systems bytes that are no valid text in the system's encoding, on Windows characters that no
// 8-bit code page holds), are saved like any other: nothing made beside the file may need a longer
// name.
TEST_F(ConfigFileContentsTest, LongAndUnusualNames) {
#ifdef _WIN32
    std::vector<std::string> names{"caf\xc3\xa9-\xce\xa9.rc", "-dash.rc", "with blank.rc"};
#else
    std::vector<std::string> names{"caf\xe9.rc", "-dash.rc", "with blank.rc"};
#endif
    for (std::size_t length = 249; length <= 255; ++length)
        names.push_back(std::string(length - 3, 'n') + ".rc");
    for (const std::string& name : names) {
        for (const bool exists : {true, false}) {
            SCOPED_TRACE(std::to_string(name.size()) + " bytes, " + (exists ? "existing" : "new"));
            const std::string path = pathOf(name);
            remove(path);
            if (exists) writeFile(path, "a\n");

            const SaveResult result = appendToConfigFile(path, "b\r\n");

            EXPECT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), exists ? "a\r\nb\r\n" : "b\r\n");
            EXPECT_EQ(namesIn(folder_), std::set<std::string>{name});
            remove(path);
        }
    }
}

TEST_F(ConfigFileContentsTest, RelativePathIsTakenFromTheCurrentFolder) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(nativePath(folder_));
    writeFile("here.rc", "a\n");
    const SaveResult result = appendToConfigFile("here.rc", "b\r\n");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(pathOf("here.rc")), "a\r\nb\r\n");
}

} // namespace
} // namespace corvid::testing
