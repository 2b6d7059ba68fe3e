#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvid {

// The four states of a task button, in the order in which their blocks are written.
enum class TaskbarState { Normal, Active, Minimized, Flashing };

inline constexpr std::array<TaskbarState, 4> kTaskbarStates = {TaskbarState::Normal, TaskbarState::Active,
                                                               TaskbarState::Minimized, TaskbarState::Flashing};

// Position of a state in the per-state arrays of the button-image, font and icon records.
constexpr std::size_t stateIndex(TaskbarState state) {
    return static_cast<std::size_t>(state);
}

// The state's text as it stands between the taskbar prefix and the key of a per-state setting.
constexpr std::string_view stateKeyText(TaskbarState state) {
    constexpr std::array<std::string_view, 4> texts = {"Normal", "Active", "Minimized", "Flashing"};
    return texts[stateIndex(state)];
}

} // namespace corvid
