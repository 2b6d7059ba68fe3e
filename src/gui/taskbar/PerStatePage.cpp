/*
 * Builds the captions and template rows of the controls that surround the per-state sets. The
 * constructor composes every caption once and stores it, rows() hands out pointers to those
 * strings, and groupCaption() picks one of them as the shown set changes. Arrays are indexed by
 * stateIndex throughout, so their entries must keep the state order.
 */
#include "taskbar/PerStatePage.h"

namespace corvid {

namespace {

using K = ControlKind;
using namespace style;

// Rows of the use boxes and the "Modify" radios, in state order.
constexpr std::array<int, 4> kStateRowY{38, 52, 66, 79};
constexpr std::array<const char*, 4> kModifyCaptions{"Modify Normal", "Modify Active", "Modify Minimized",
                                                     "Modify Flashing"};

std::string stateText(TaskbarState state) {
    return std::string(stateKeyText(state));
}

} // namespace

PerStateCommon::PerStateCommon(int oneForAll, StateControls use, StateControls modify, int groupBox,
                               std::array<int, 4> groupArea, CaptionWords words)
    : oneForAll(oneForAll), use(use), modify(modify), groupBox(groupBox), groupArea_(groupArea),
      oneForAllCaption_(std::string("Use One ") + words.thing + " For All Buttons"),
      allGroupCaption_(std::string(words.heading) + ": All " + words.group) {
    // The captions are stored as members because the rows keep only character pointers; temporary
    // strings would be gone by the time a row is used.
    for (TaskbarState state : kTaskbarStates) {
        useCaptions_[stateIndex(state)] = "Use " + stateText(state) + " " + words.button;
        groupCaptions_[stateIndex(state)] = std::string(words.heading) + ": " + stateText(state) + " " + words.group;
    }
}

std::vector<ControlSpec> PerStateCommon::rows() const {
    const auto& [x, y, width, height] = groupArea_;
    // The frame first, so that every control lies above it; it starts with the caption for all buttons.
    std::vector<ControlSpec> made{
        {groupBox, K::GroupBox, allGroupCaption_.c_str(), x, y, width, height},
        {oneForAll, K::CheckBox, oneForAllCaption_.c_str(), 15, 15, 130, 10},
    };
    for (TaskbarState state : kTaskbarStates) {
        const std::size_t index = stateIndex(state);
        // The vertical positions come from a table because the rows are not evenly spaced: the
        // gaps are 14, 14 and 13.
        made.push_back({use[index], K::CheckBox, useCaptions_[index].c_str(), 13, kStateRowY[index], 95, 10, Disabled});
    }
    for (TaskbarState state : kTaskbarStates) {
        const std::size_t index = stateIndex(state);
        // Only the first radio opens a group, so the three after it belong to the same one.
        const unsigned groupStart = state == TaskbarState::Normal ? GroupStart : None;
        made.push_back({modify[index], K::RadioButton, kModifyCaptions[index], 112, kStateRowY[index], 70, 10,
                        Disabled | groupStart});
    }
    return made;
}

QString PerStateCommon::groupCaption(TaskbarState shown, bool oneForAll) const {
    // While another state's set is shown, its own caption stays, even with the one-for-all box
    // ticked.
    const std::string& caption =
        shown == TaskbarState::Normal && oneForAll ? allGroupCaption_ : groupCaptions_[stateIndex(shown)];
    return QString::fromLocal8Bit(caption.data(), qsizetype(caption.size()));
}

} // namespace corvid
