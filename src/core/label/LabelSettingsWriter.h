#pragma once

#include <string>
#include <string_view>

#include "desktop/DesktopSettings.h"
#include "label/LabelAnimationSettings.h"
#include "label/LabelEventSettings.h"
#include "label/LabelHookSettings.h"
#include "label/LabelMainSettings.h"
#include "label/LabelRegionSettings.h"
#include "label/LabelTextSettings.h"
#include "label/ShortcutSettings.h"

namespace corvid {

// The records of the label pages and of the Desktop page, as the writer reads them.
struct LabelRecords {
    LabelMainSettings main;
    LabelHookSettings hook;
    LabelTextSettings text;
    LabelEventSettings events;
    LabelRegionSettings regions;
    LabelAnimationSettings animation;
    ShortcutSettings shortcuts;
    DesktopSettings desktop;

    bool operator==(const LabelRecords&) const = default;
};

// The whole label text for the module mode `mode` (compared exactly with the mode texts).
std::string buildLabelText(std::string_view mode, const LabelRecords& records);

} // namespace corvid
