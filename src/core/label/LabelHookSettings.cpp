#include "label/LabelHookSettings.h"

namespace corvid {

void appendModuleHooks(std::string& /*text*/, std::string_view /*mode*/, const LabelHookSettings& /*settings*/,
                       const LabelMainSettings& /*main*/) {}

std::string makeSliderHookLine(const LabelHookSettings& /*settings*/, std::string_view /*labelName*/) {
    return {};
}

std::string makeLabelHookLine(const LabelHookSettings& /*settings*/, std::string_view /*labelName*/) {
    return {};
}

} // namespace corvid
