/*
 * Appends one label's animation lines in two passes, strip rows first, then the loop count and
 * delay.
 */
#include "label/LabelAnimationSettings.h"

namespace corvid {

void appendAnimationSettings(std::string& text, std::string_view labelPrefix, const LabelAnimationSettings& settings,
                             int alphaMap, int ghosted) {
    if (alphaMap != 0) return;
    SettingsLine line(text, labelPrefix);
    if (animationrows::stripSet(settings)) {
        line.heading(kAnimationHeading);
        writeRows<LabelAnimationSettings>(line, animationrows::kStripRows, settings, {.ghosted = ghosted});
    }
    // Stays outside the strip test: frameLoops "3" alone gives a FrameLoops line without heading.
    writeRows<LabelAnimationSettings>(line, animationrows::kTailRows, settings);
}

} // namespace corvid
