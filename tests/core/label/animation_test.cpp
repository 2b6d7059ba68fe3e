/*
 * Checks the lines that appendAnimationSettings adds for a label's image strip, its hover strip
 * and their timing. A table of cases pairs a function that fills the settings with two flags and
 * the full expected text; two further tests look at which fields bring in the heading and at how
 * the label name becomes the key prefix. The output falls into two parts: a headed block that is
 * written whole or not at all, and the frame loops and delay, which are written independently of
 * it.
 */
#include <gtest/gtest.h>

#include "TestText.h"
#include "label/LabelAnimationSettings.h"

namespace corvid {
namespace {

// Every field with its own text, so a value written under the wrong key shows.
void fillAll(LabelAnimationSettings& s) {
    // The sizes within a strip differ by just one, 32 by 33 and 16 by 17, but that is enough to
    // reveal a swapped width and height. The written order is count, height, width, not the order
    // used here.
    s.imageFrame = "strip.bmp";
    s.frameWidth = "32";
    s.frameHeight = "33";
    s.frameCount = "5";
    s.hoverImageFrame = "hover.png";
    s.hoverFrameWidth = "16";
    s.hoverFrameHeight = "17";
    s.hoverFrameCount = "4";
    s.frameLoops = "2";
    s.hoverFrameLoops = "3";
    s.frameDelay = "9";
}

// One row of the table. The fill member is a plain function pointer, so a row can use fillAll or a
// lambda without captures; a lambda that captures would not convert.
struct AnimationCase {
    const char* name;
    void (*fill)(LabelAnimationSettings&);
    // 1 silences the output completely, even with all fields filled and whatever ghosted says.
    int alphaMap;
    // 1 leaves out the five hover lines, the hover loop count among them, and keeps the rest.
    int ghosted;
    const char* expected;
};

class AnimationSection : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationSection, WritesTheLinesItsFieldsAndFlagsCallFor) {
    LabelAnimationSettings settings;
    GetParam().fill(settings);
    // The earlier text stays in the comparison, so the case also fails if the appender overwrites
    // or drops what was already there. When nothing is to be written, the text must still be
    // exactly this line.
    std::string text = "before\r\n";
    appendAnimationSettings(text, "Label", settings, GetParam().alphaMap, GetParam().ghosted);
    EXPECT_SAME_LINES(text, std::string("before\r\n") + GetParam().expected);
}

// One filled strip field brings in the whole block, with its empty neighbours written as "". The
// hover loop count belongs to that block and gives nothing when it is the only field set, whereas
// frameLoops or frameDelay alone give their own line without a heading. The delay key is expected
// as FrameDeley, and that spelling has to stay as it is in the expectations.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationSection,
    ::testing::Values(AnimationCase{"DefaultsWriteNothing", [](LabelAnimationSettings&) {}, 0, 0, ""},
                      AnimationCase{"AlphaMapWritesNothingAtAll", fillAll, 1, 0, ""},
                      AnimationCase{"AlphaMapAndGhostedWriteNothing", fillAll, 1, 1, ""},
                      AnimationCase{"OnlyFrameLoopsHasNoHeading", [](LabelAnimationSettings& s) { s.frameLoops = "3"; },
                                    0, 0, "LabelFrameLoops \"3\"\r\n"},
                      AnimationCase{"OnlyFrameDelayUsesTheModulesKey",
                                    [](LabelAnimationSettings& s) { s.frameDelay = "50"; }, 0, 0,
                                    "LabelFrameDeley \"50\"\r\n"},
                      AnimationCase{"OnlyHoverFrameLoopsWritesNothing",
                                    [](LabelAnimationSettings& s) { s.hoverFrameLoops = "3"; }, 0, 0, ""},
                      AnimationCase{"OnlyImageFrameWritesEveryStripLineEmptyQuoted",
                                    [](LabelAnimationSettings& s) { s.imageFrame = "strip.bmp"; }, 0, 0,
                                    "; ----------------Animation Settings----------------\r\n"
                                    "LabelImageFrame \"strip.bmp\"\r\n"
                                    "LabelFrameCount \"\"\r\n"
                                    "LabelFrameHeight \"\"\r\n"
                                    "LabelFrameWidth \"\"\r\n"
                                    "LabelHoverImageFrame \"\"\r\n"
                                    "LabelHoverFrameCount \"\"\r\n"
                                    "LabelHoverFrameHeight \"\"\r\n"
                                    "LabelHoverFrameWidth \"\"\r\n"
                                    "LabelHoverFrameLoops \"\"\r\n"},
                      AnimationCase{"OnlyImageFrameGhostedLeavesHoverLinesOut",
                                    [](LabelAnimationSettings& s) { s.imageFrame = "strip.bmp"; }, 0, 1,
                                    "; ----------------Animation Settings----------------\r\n"
                                    "LabelImageFrame \"strip.bmp\"\r\n"
                                    "LabelFrameCount \"\"\r\n"
                                    "LabelFrameHeight \"\"\r\n"
                                    "LabelFrameWidth \"\"\r\n"},
                      AnimationCase{"EverythingFilled", fillAll, 0, 0,
                                    "; ----------------Animation Settings----------------\r\n"
                                    "LabelImageFrame \"strip.bmp\"\r\n"
                                    "LabelFrameCount \"5\"\r\n"
                                    "LabelFrameHeight \"33\"\r\n"
                                    "LabelFrameWidth \"32\"\r\n"
                                    "LabelHoverImageFrame \"hover.png\"\r\n"
                                    "LabelHoverFrameCount \"4\"\r\n"
                                    "LabelHoverFrameHeight \"17\"\r\n"
                                    "LabelHoverFrameWidth \"16\"\r\n"
                                    "LabelHoverFrameLoops \"3\"\r\n"
                                    "LabelFrameLoops \"2\"\r\n"
                                    "LabelFrameDeley \"9\"\r\n"},
                      AnimationCase{"EverythingFilledGhostedKeepsLoopsAndDelay", fillAll, 0, 1,
                                    "; ----------------Animation Settings----------------\r\n"
                                    "LabelImageFrame \"strip.bmp\"\r\n"
                                    "LabelFrameCount \"5\"\r\n"
                                    "LabelFrameHeight \"33\"\r\n"
                                    "LabelFrameWidth \"32\"\r\n"
                                    "LabelFrameLoops \"2\"\r\n"
                                    "LabelFrameDeley \"9\"\r\n"},
                      AnimationCase{"ValuesWrittenUnchanged",
                                    [](LabelAnimationSettings& s) {
                                        // Inner quotes, backslashes, the semicolon and the
                                        // non-ASCII byte are passed through without escaping. The
                                        // dot after \xe9 also ends the hex escape.
                                        s.imageFrame = "C:\\my \"strips\"\\a;b \xe9.bmp";
                                        s.frameWidth = " 3 ";
                                        // A value that is itself one quote is wrapped like any
                                        // other, which gives three quotes in a row.
                                        s.frameDelay = "\"";
                                    },
                                    0, 1,
                                    "; ----------------Animation Settings----------------\r\n"
                                    "LabelImageFrame \"C:\\my \"strips\"\\a;b \xe9.bmp\"\r\n"
                                    "LabelFrameCount \"\"\r\n"
                                    "LabelFrameHeight \"\"\r\n"
                                    "LabelFrameWidth \" 3 \"\r\n"
                                    "LabelFrameDeley \"\"\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each strip file, size and count opens the section on its own; the loop counts and the delay do not.
TEST(AnimationSection, EachStripFieldOpensTheSectionAlone) {
    const std::string heading = "; ----------------Animation Settings----------------\r\n";
    struct Field {
        // A pointer to member lets a single loop set a different field on each pass.
        std::string LabelAnimationSettings::*member;
        // Whether this field, as the only one filled, must bring in the heading.
        bool opens;
    };
    const Field fields[] = {
        {&LabelAnimationSettings::imageFrame, true},      {&LabelAnimationSettings::frameWidth, true},
        {&LabelAnimationSettings::frameHeight, true},     {&LabelAnimationSettings::frameCount, true},
        {&LabelAnimationSettings::hoverImageFrame, true}, {&LabelAnimationSettings::hoverFrameHeight, true},
        {&LabelAnimationSettings::hoverFrameWidth, true}, {&LabelAnimationSettings::hoverFrameCount, true},
        {&LabelAnimationSettings::frameLoops, false},     {&LabelAnimationSettings::hoverFrameLoops, false},
        {&LabelAnimationSettings::frameDelay, false},
    };
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Built anew on each pass; a field left over from the previous one would open the block
        // and hide the effect of the current field.
        LabelAnimationSettings settings;
        settings.*fields[i].member = "1";
        std::string text;
        appendAnimationSettings(text, "Label", settings, 0, 0);
        // rfind with position 0 can match only at the very start, so the comparison means "text
        // begins with the heading". For hoverFrameLoops the text is empty and for frameLoops it
        // starts with its key; both give npos and therefore false, as the table expects. The index
        // in the message identifies the failing entry.
        EXPECT_EQ(text.rfind(heading, 0) == 0, fields[i].opens) << "field #" << i;
    }
}

// The suite name equals that of the parameterised fixture, but those cases run under
// Cases/AnimationSection, so a filter of AnimationSection.* selects only the plain tests.
TEST(AnimationSection, PrefixIsTheLabelNameAsItStands) {
    LabelAnimationSettings settings;
    settings.frameLoops = "3";
    settings.frameDelay = "1";
    // An empty name leaves the bare keys, and a name with blanks and quotes is put in front of
    // them without any escaping.
    for (const char* prefix : {"", "My \"Label\""}) {
        std::string text;
        appendAnimationSettings(text, prefix, settings, 0, 0);
        EXPECT_SAME_LINES(text, std::string(prefix) + "FrameLoops \"3\"\r\n" + prefix + "FrameDeley \"1\"\r\n");
    }
}

} // namespace
} // namespace corvid
