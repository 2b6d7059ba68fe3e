#pragma once

#include <string>
#include <string_view>

namespace corvid {

// The Regions page: a rectangle and a bang action per mouse button, and the list of region lines
// built from them. Only `useLabelRegions` and `regionList` reach the file; the fifteen region
// fields are the input of the add buttons.
struct LabelRegionSettings {
    std::string leftRegionAction = "none";
    std::string leftRegionBottom = "0";
    std::string leftRegionLeft = "0";
    std::string leftRegionRight = "0";
    std::string leftRegionTop = "0";
    std::string middleRegionAction = "none";
    std::string middleRegionLeft = "0";
    std::string middleRegionBottom = "0";
    std::string middleRegionRight = "0";
    std::string middleRegionTop = "0";
    std::string rightRegionAction = "none";
    std::string rightRegionBottom = "0";
    std::string rightRegionLeft = "0";
    std::string rightRegionRight = "0";
    std::string rightRegionTop = "0";
    int useLabelRegions = 0;
    std::string regionList; // several lines, each ending in CR LF

    bool operator==(const LabelRegionSettings&) const = default;
};

// The mouse button of one click region (one add button of the page each).
enum class RegionButton { Left, Right, Middle };

// One click-region line for `button`: "*", the label name, the button's key, a further blank,
// left, right, top and bottom edge each followed by a blank, "!" and the action, CR LF.
std::string buildRegionLine(const LabelRegionSettings& settings, RegionButton button, std::string_view labelName);

inline constexpr std::string_view kRegionSettingsHeading = "; ----------------Region Settings----------------";

// The Region Settings section: written only when `ghosted` == 0 and `useLabelRegions` == 1.
void appendRegionSettings(std::string& text, const LabelRegionSettings& settings, int ghosted);

} // namespace corvid
