// Cutting a file into its lines: the lines a save puts back byte for byte, whether they are split
// one by one or kept as an index of where they start, as a whole file is when its blocks are listed.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "reader/ConfigLines.h"

namespace {

using namespace corvid;

struct Expected {
    std::string_view text;
    std::string_view end;
    std::size_t offset;
};

struct LinesCase {
    const char* name;
    std::string_view contents;
    std::vector<Expected> lines;
};

const LinesCase kCases[] = {
    {"Empty", "", {}},
    {"CrLfEnds", "a\r\nbc\r\n", {{"a", "\r\n", 0}, {"bc", "\r\n", 3}}},
    {"LfEnds", "a\nbc\n", {{"a", "\n", 0}, {"bc", "\n", 2}}},
    {"LastLineWithoutEnd", "a\r\nbc", {{"a", "\r\n", 0}, {"bc", "", 3}}},
    {"EmptyLines", "\r\n\n\r\n", {{"", "\r\n", 0}, {"", "\n", 2}, {"", "\r\n", 3}}},
    {"CrInsideTextStays", "a\rb\r\n", {{"a\rb", "\r\n", 0}}},
    {"CrAtTheVeryEndStays", "a\r\nb\r", {{"a", "\r\n", 0}, {"b\r", "", 3}}},
    {"CrBeforeCrLf", "a\r\r\n", {{"a\r", "\r\n", 0}}},
    {"LoneCr", "\r", {{"\r", "", 0}}},
};

class ConfigLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(ConfigLinesTest, SplitAndIndexCutTheSameLines) {
    const LinesCase& c = GetParam();
    const std::vector<ConfigLine> split = splitConfigLines(c.contents);
    const ConfigLineIndex index(c.contents);
    ASSERT_EQ(split.size(), c.lines.size());
    ASSERT_EQ(index.size(), c.lines.size());
    EXPECT_EQ(index.empty(), c.lines.empty());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        SCOPED_TRACE(i);
        for (const ConfigLine& line : {split[i], index[i]}) {
            EXPECT_EQ(line.text, c.lines[i].text);
            EXPECT_EQ(line.end, c.lines[i].end);
            EXPECT_EQ(line.offset, c.lines[i].offset);
        }
        const ConfigLineView view = index;
        EXPECT_EQ(view[i].text, c.lines[i].text);
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, ConfigLinesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

} // namespace
