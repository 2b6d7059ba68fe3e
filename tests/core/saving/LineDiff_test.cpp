// The difference of two texts in lines, as the lines view shows a loaded block against the lines a
// save would write in its place.

#include "saving/LineDiff.h"

#include <gtest/gtest.h>

#include <string>

namespace corvid {
namespace {

// The difference written one line each, with a sign: " " both, "-" removed, "+" added.
std::string signed_(const std::vector<DiffLine>& lines) {
    std::string out;
    for (const DiffLine& line : lines) {
        out += line.kind == DiffLine::Kind::Same ? ' ' : line.kind == DiffLine::Kind::Removed ? '-' : '+';
        out += std::string(line.text) + (line.end == "\n" ? "|LF" : line.end.empty() ? "|" : "") + "\n";
    }
    return out;
}

struct DiffCase {
    const char* name;
    std::string before;
    std::string after;
    std::string expected;
};

const DiffCase kCases[] = {
    {"no change", "A 1\r\nB 2\r\n", "A 1\r\nB 2\r\n", " A 1\n B 2\n"},
    {"one line changed in the middle", "A 1\r\nB 2\r\nC 3\r\n", "A 1\r\nB 5\r\nC 3\r\n", " A 1\n-B 2\n+B 5\n C 3\n"},
    {"a line added and another removed", "A 1\r\nB 2\r\nC 3\r\n", "A 1\r\nC 3\r\nD 4\r\n", " A 1\n-B 2\n C 3\n+D 4\n"},
    {"only the line end differs", "A 1\nB 2\r\n", "A 1\r\nB 2\r\n", "-A 1|LF\n+A 1\n B 2\n"},
    {"a last line without line end", "A 1\r\nB 2", "A 1\r\nB 2\r\n", " A 1\n-B 2|\n+B 2\n"},
    {"everything new", "", "A 1\r\n", "+A 1\n"},
    {"everything gone", "A 1\r\n", "", "-A 1\n"},
    {"lines that repeat: the one that changed", "X\r\n\r\nX\r\n\r\n", "X\r\n\r\nY\r\n\r\n", " X\n \n-X\n+Y\n \n"},
};

TEST(LineDiffTest, fewestRemovedAndAddedLines) {
    for (const DiffCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(signed_(diffLines(c.before, c.after)), c.expected);
    }
}

// Line numbers: the old text's for lines it holds, the new text's for added ones.
TEST(LineDiffTest, linesCountFromZeroInTheirText) {
    const std::vector<DiffLine> lines = diffLines("A\r\nB\r\nC\r\n", "A\r\nZ\r\nY\r\nC\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].kind, DiffLine::Kind::Removed);
    EXPECT_EQ(lines[1].line, 1u);
    EXPECT_EQ(lines[3].kind, DiffLine::Kind::Added);
    EXPECT_EQ(lines[3].line, 2u);
    EXPECT_EQ(lines[4].line, 2u); // "C", the old text's third line
}

} // namespace
} // namespace corvid
