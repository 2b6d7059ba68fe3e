#include "taskbar/PerStatePage.h"

namespace corvid {

namespace {

using K = ControlKind;
using namespace style;

// Rows of the use boxes and the "Modify" radios, in state order.
constexpr std::array<int, 4> kStateRowY{38, 52, 66, 79};
constexpr std::array<const char*, 4> kModifyCaptions{"Modify Normal", "Modify Active", "Modify Minimized",
                                                     "Modify Flashing"};

} // namespace

std::vector<ControlSpec> perStateCommonRows(const PerStateCommon& common) {
    const auto& [groupX, groupY, groupWidth, groupHeight] = common.groupArea;
    // The frame first, so that every control lies above it.
    std::vector<ControlSpec> rows{
        {common.groupBox, K::GroupBox, common.groupCaptions[0], groupX, groupY, groupWidth, groupHeight},
        {common.oneForAll, K::CheckBox, common.boxCaptions[0], 15, 15, 130, 10},
    };
    for (TaskbarState state : kTaskbarStates) {
        const std::size_t index = stateIndex(state);
        rows.push_back(
            {common.use[index], K::CheckBox, common.boxCaptions[index + 1], 13, kStateRowY[index], 95, 10, Disabled});
    }
    for (TaskbarState state : kTaskbarStates) {
        const std::size_t index = stateIndex(state);
        const unsigned groupStart = state == TaskbarState::Normal ? GroupStart : None;
        rows.push_back({common.modify[index], K::RadioButton, kModifyCaptions[index], 112, kStateRowY[index], 70, 10,
                        Disabled | groupStart});
    }
    return rows;
}

ControlKind controlKind(SetControlKind kind) {
    switch (kind) {
    case SetControlKind::Edit:
        return K::Edit;
    case SetControlKind::DropDown:
        return K::ComboList;
    case SetControlKind::CheckBox:
        return K::CheckBox;
    case SetControlKind::ImageChooser:
    case SetControlKind::ColorChooser:
    case SetControlKind::FontChooser:
        return K::PushButton;
    }
    return K::PushButton;
}

const char* perStateGroupCaption(const PerStateCommon& common, TaskbarState shown, bool oneForAll) {
    if (shown == TaskbarState::Normal && oneForAll) return common.groupCaptions[0];
    return common.groupCaptions[stateIndex(shown) + 1];
}

} // namespace corvid
