#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corvid::test {

// Lines joined as the writers and the save write them: each followed by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// Splits a generated text at its CR LF line ends. A rest without CR LF is kept with a visible mark, so a
// missing or bare line end shows up in the comparison.
inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size()) lines.push_back(std::string(text.substr(start)) + "<no CR LF>");
    return lines;
}

// How many lines are exactly `line`.
inline int countLine(const std::vector<std::string>& lines, std::string_view line) {
    int count = 0;
    for (const std::string& candidate : lines)
        if (candidate == line) ++count;
    return count;
}

// The values that must not pass for the compared literal: emptied, padded on either side, doubled.
inline std::vector<std::string> nearMisses(const std::string& literal) {
    return {"", " " + literal, literal + " ", literal + literal};
}

// One line of a failure report: between bars, so leading and trailing blanks show, with a CR or LF
// inside the line spelled out.
inline std::string shownLine(std::string_view line) {
    std::string shown = "|";
    for (char c : line) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown + "|";
}

// A line-by-line diff of written and expected lines: "  " a line in both, "- " an expected line that was
// not written, "+ " a written line that was not expected, each with its line number in its own text.
inline std::string lineDiff(const std::vector<std::string>& written, const std::vector<std::string>& expected) {
    // Longest common subsequence, so that one missing or extra line shows as one line.
    const std::size_t n = expected.size();
    const std::size_t m = written.size();
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] =
                expected[i] == written[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string diff;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == written[j]) {
            diff += "    " + std::to_string(i + 1) + " " + shownLine(expected[i]) + "\n";
            ++i;
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            diff += "  + " + std::to_string(j + 1) + " " + shownLine(written[j]) + "\n";
            ++j;
        } else {
            diff += "  - " + std::to_string(i + 1) + " " + shownLine(expected[i]) + "\n";
            ++i;
        }
    }
    return diff;
}

// Predicate formatter of EXPECT_SAME_LINES for lines.
inline testing::AssertionResult sameLinesFormat(const char* writtenExpr, const char* expectedExpr,
                                                const std::vector<std::string>& written,
                                                const std::vector<std::string>& expected) {
    if (written == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << writtenExpr << " differs from " << expectedExpr
                                       << " (- expected, + written):\n"
                                       << lineDiff(written, expected);
}

// Predicate formatter of EXPECT_SAME_LINES for whole texts: equal bytes pass; any other text fails with
// the diff of its CR LF lines.
inline testing::AssertionResult sameLinesFormat(const char* writtenExpr, const char* expectedExpr,
                                                std::string_view written, std::string_view expected) {
    if (written == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << writtenExpr << " differs from " << expectedExpr
                                       << " (- expected, + written):\n"
                                       << lineDiff(linesOf(written), linesOf(expected));
}

} // namespace corvid::test

// Expects a generated text (or its lines) to equal the expected one, byte for byte; a failure reports
// a line-by-line diff.
#define EXPECT_SAME_LINES(written, expected) EXPECT_PRED_FORMAT2(::corvid::test::sameLinesFormat, written, expected)
