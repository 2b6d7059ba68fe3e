#include "label/LabelRegionSettings.h"

#include "SettingsLine.h"

namespace corvid {

namespace {

// The fields that one add button reads, with the key of its line.
struct RegionFields {
    std::string_view key;
    const std::string& left;
    const std::string& right;
    const std::string& top;
    const std::string& bottom;
    const std::string& action;
};

RegionFields fieldsOf(const LabelRegionSettings& s, RegionButton button) {
    switch (button) {
    case RegionButton::Right:
        return {"OnRightClickRegion ", s.rightRegionLeft,   s.rightRegionRight,
                s.rightRegionTop,      s.rightRegionBottom, s.rightRegionAction};
    case RegionButton::Middle:
        return {"OnMiddleClickRegion ", s.middleRegionLeft,   s.middleRegionRight,
                s.middleRegionTop,      s.middleRegionBottom, s.middleRegionAction};
    case RegionButton::Left:
        break;
    }
    return {"OnLeftClickRegion ", s.leftRegionLeft,   s.leftRegionRight,
            s.leftRegionTop,      s.leftRegionBottom, s.leftRegionAction};
}

} // namespace

std::string buildRegionLine(const LabelRegionSettings& settings, RegionButton button, std::string_view labelName) {
    const RegionFields f = fieldsOf(settings, button);
    const std::string bang = "!" + f.action;
    std::string line;
    // The region line carries "*" and the label name itself. The leading empty value puts the
    // second blank between the key and the left edge; the edges go left, right, top, bottom.
    SettingsLine(line, "*" + std::string(labelName)).bareValues(f.key, {"", f.left, f.right, f.top, f.bottom, bang});
    return line;
}

void appendRegionSettings(std::string& text, const LabelRegionSettings& settings, int ghosted) {
    if (!(ghosted == 0 && settings.useLabelRegions == 1)) return;
    SettingsLine line(text);
    line.heading(kRegionSettingsHeading);
    line.verbatim(settings.regionList);
}

} // namespace corvid
