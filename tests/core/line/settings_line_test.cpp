/*
 * Checks the text each SettingsLine method appends to the string it was built on. A table runs one
 * call per case with the prefix "Label", after a line that must stay untouched. Two further tests
 * cover an empty prefix and the line forms that leave the prefix out.
 */
#include <gtest/gtest.h>

#include "SettingsLine.h"

namespace corvid {
namespace {

// One call and the text it must add. The call is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct LineCase {
    const char* name;
    void (*write)(SettingsLine&);
    const char* expected;
};

class SettingsLineForms : public ::testing::TestWithParam<LineCase> {};

// The string is read back while the SettingsLine still exists, with no closing or flushing call,
// so each method must write straight through to the caller's string. That string therefore has to
// outlive the line object.
TEST_P(SettingsLineForms, WritesPrefixKeyValueAndCrLf) {
    std::string text = "before\r\n";
    SettingsLine line(text, "Label");
    GetParam().write(line);
    EXPECT_EQ(text, std::string("before\r\n") + GetParam().expected);
}

// The blank between key and value belongs to the key passed in: "X " and "12" give LabelX "12",
// and nothing adds a blank for a key without one. Verbatim text gets a line end even if it already
// has one, so "*a" with its own line end is followed by an empty line.
INSTANTIATE_TEST_SUITE_P(
    Forms, SettingsLineForms,
    ::testing::Values(
        LineCase{"Heading", [](SettingsLine& l) { l.heading("; ----------------Label Main Settings----------------"); },
                 "; ----------------Label Main Settings----------------\r\n"},
        LineCase{"Empty", [](SettingsLine& l) { l.empty(); }, "\r\n"},
        LineCase{"KeyWithoutValue", [](SettingsLine& l) { l.key("AlwaysOnTop"); }, "LabelAlwaysOnTop\r\n"},
        LineCase{"KeyKeepsTrailingBlank", [](SettingsLine& l) { l.key("Moveable "); }, "LabelMoveable \r\n"},
        LineCase{"Quoted", [](SettingsLine& l) { l.quoted("X ", "12"); }, "LabelX \"12\"\r\n"},
        LineCase{"QuotedEmpty", [](SettingsLine& l) { l.quoted("X ", ""); }, "LabelX \"\"\r\n"},
        LineCase{"QuotedValueUnchanged", [](SettingsLine& l) { l.quoted("Text ", " a \"b\"; \xe4 "); },
                 "LabelText \" a \"b\"; \xe4 \"\r\n"},
        LineCase{"Bare", [](SettingsLine& l) { l.bare("Cursor ", "hand.cur"); }, "LabelCursor hand.cur\r\n"},
        LineCase{"BareEmpty", [](SettingsLine& l) { l.bare("Cursor ", ""); }, "LabelCursor \r\n"},
        LineCase{"BareValuesKeepEmptyOnes",
                 [](SettingsLine& l) {
                     // Three empty values still need two separating blanks; with the blank that
                     // ends the key, the line ends in three.
                     l.bareValues("SolidPaintingColors ", {"", "", ""});
                 },
                 "LabelSolidPaintingColors   \r\n"},
        LineCase{"BareValues",
                 [](SettingsLine& l) {
                     l.bareValues("SnapTo ", {"10", "Desktop"});
                 },
                 "LabelSnapTo 10 Desktop\r\n"},
        LineCase{"Bracketed", [](SettingsLine& l) { l.bracketed("Scroll ", "on"); }, "LabelScroll [on]\r\n"},
        LineCase{"VerbatimWithoutFinalLineEnd", [](SettingsLine& l) { l.verbatim("*a\r\n*b"); }, "*a\r\n*b\r\n"},
        LineCase{"VerbatimWithFinalLineEnd", [](SettingsLine& l) { l.verbatim("*a\r\n"); }, "*a\r\n\r\n"},
        LineCase{"VerbatimEmpty", [](SettingsLine& l) { l.verbatim(""); }, "\r\n"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Without a second argument the prefix is empty. An empty key is also accepted, which leaves the
// quoted value alone on its line.
TEST(SettingsLine, EmptyPrefixWritesKeyAlone) {
    std::string text;
    SettingsLine line(text);
    line.key("QuillUseTextEdit");
    line.quoted("", "x");
    EXPECT_EQ(text, "QuillUseTextEdit\r\n\"x\"\r\n");
}

// A prefix is given on purpose, to show that the heading, the empty line and verbatim text come
// out without it.
TEST(SettingsLine, HeadingAndEmptyLineIgnoreThePrefix) {
    std::string text;
    SettingsLine line(text, "Label");
    line.heading("; x");
    line.empty();
    line.verbatim("*y");
    EXPECT_EQ(text, "; x\r\n\r\n*y\r\n");
}

} // namespace
} // namespace corvid
