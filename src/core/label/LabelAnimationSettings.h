#pragma once

#include <string>
#include <string_view>

#include "SectionRows.h"

namespace corvid {

// The Animation page: the normal and the hover frame strip, their frame sizes and counts, the
// loop counts and the delay between frames. Every field starts empty.
struct LabelAnimationSettings {
    std::string frameCount;
    std::string frameDelay;
    std::string frameHeight;
    std::string frameLoops;
    std::string frameWidth;
    std::string hoverFrameCount;
    std::string hoverFrameHeight;
    std::string hoverFrameLoops;
    std::string hoverFrameWidth;
    std::string imageFrame;
    std::string hoverImageFrame;

    bool operator==(const LabelAnimationSettings&) const = default;
};

inline constexpr std::string_view kAnimationHeading = "; ----------------Animation Settings----------------";

namespace animationrows {
using A = LabelAnimationSettings;

// Any strip file, size or count opens the section; the loop counts and the delay do not.
constexpr bool stripSet(const A& a) {
    return !a.imageFrame.empty() || !a.frameWidth.empty() || !a.frameHeight.empty() || !a.frameCount.empty() ||
           !a.hoverImageFrame.empty() || !a.hoverFrameHeight.empty() || !a.hoverFrameWidth.empty() ||
           !a.hoverFrameCount.empty();
}

constexpr bool notGhosted(const A&, const OuterSwitches& o) {
    return o.ghosted == 0;
}

// The strip lines under the heading, written while a strip is set.
inline constexpr SectionRow<A> kStripRows[] = {
    quotedRow("ImageFrame ", &A::imageFrame).always(),
    quotedRow("FrameCount ", &A::frameCount).always(),
    quotedRow("FrameHeight ", &A::frameHeight).always(),
    quotedRow("FrameWidth ", &A::frameWidth).always(),
    quotedRow("HoverImageFrame ", &A::hoverImageFrame).always().when(notGhosted),
    quotedRow("HoverFrameCount ", &A::hoverFrameCount).always().when(notGhosted),
    quotedRow("HoverFrameHeight ", &A::hoverFrameHeight).always().when(notGhosted),
    quotedRow("HoverFrameWidth ", &A::hoverFrameWidth).always().when(notGhosted),
    quotedRow("HoverFrameLoops ", &A::hoverFrameLoops).always().when(notGhosted),
};

// The loop count and the delay, written whether or not the strip is, each while it is set.
inline constexpr SectionRow<A> kTailRows[] = {
    quotedRow("FrameLoops ", &A::frameLoops),
    quotedRow("FrameDeley ", &A::frameDelay),
};

// What the section's fields may hold; a field not listed takes any text.
inline constexpr FieldRule<A> kRules[] = {
    ruleFor(&A::frameWidth).most(3),
    ruleFor(&A::frameHeight).most(3),
    ruleFor(&A::frameCount).digits().most(3),
    ruleFor(&A::hoverFrameWidth).most(3),
    ruleFor(&A::hoverFrameHeight).most(3),
    ruleFor(&A::hoverFrameCount).digits().most(3),
    ruleFor(&A::frameLoops).digits().most(2),
    ruleFor(&A::frameDelay).most(2),
    ruleFor(&A::hoverFrameLoops).digits().most(2),
};
} // namespace animationrows

// The Animation Settings lines of one label, prefixed with `labelPrefix`. Nothing at all while
// `alphaMap` is not 0; the hover lines are left out while `ghosted` is not 0.
void appendAnimationSettings(std::string& text, std::string_view labelPrefix, const LabelAnimationSettings& settings,
                             int alphaMap, int ghosted);

} // namespace corvid
