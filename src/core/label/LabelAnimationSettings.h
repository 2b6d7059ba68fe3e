#pragma once

#include <string>
#include <string_view>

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
};

// The Animation Settings lines of one label, prefixed with `labelPrefix`. Nothing at all while
// `alphaMap` is not 0; the hover lines are left out while `ghosted` is not 0.
void appendAnimationSettings(std::string& text, std::string_view labelPrefix, const LabelAnimationSettings& settings,
                             int alphaMap, int ghosted);

} // namespace corvid
