#include "label/LabelAnimationSettings.h"

#include "SettingsLine.h"

namespace corvid {

void appendAnimationSettings(std::string& text, std::string_view labelPrefix, const LabelAnimationSettings& settings,
                             int alphaMap, int ghosted) {
    if (alphaMap != 0) return;
    const LabelAnimationSettings& s = settings;
    SettingsLine line(text, labelPrefix);

    // Any strip file, size or count opens the section; loop counts and the delay do not.
    const bool stripSet = !s.imageFrame.empty() || !s.frameWidth.empty() || !s.frameHeight.empty() ||
                          !s.frameCount.empty() || !s.hoverImageFrame.empty() || !s.hoverFrameHeight.empty() ||
                          !s.hoverFrameWidth.empty() || !s.hoverFrameCount.empty();
    if (stripSet) {
        SettingsLine(text).heading("; ----------------Animation Settings----------------");
        line.quoted("ImageFrame ", s.imageFrame);
        line.quoted("FrameCount ", s.frameCount);
        line.quoted("FrameHeight ", s.frameHeight);
        line.quoted("FrameWidth ", s.frameWidth);
        if (ghosted == 0) {
            line.quoted("HoverImageFrame ", s.hoverImageFrame);
            line.quoted("HoverFrameCount ", s.hoverFrameCount);
            line.quoted("HoverFrameHeight ", s.hoverFrameHeight);
            line.quoted("HoverFrameWidth ", s.hoverFrameWidth);
            line.quoted("HoverFrameLoops ", s.hoverFrameLoops);
        }
    }
    if (!s.frameLoops.empty()) line.quoted("FrameLoops ", s.frameLoops);
    if (!s.frameDelay.empty()) line.quoted("FrameDeley ", s.frameDelay);
}

} // namespace corvid
