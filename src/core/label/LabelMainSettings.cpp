#include "label/LabelMainSettings.h"

#include "label/LabelHookSettings.h"

namespace corvid {

void appendLabelMainSettings(std::string& /*text*/, const LabelMainSettings& /*settings*/,
                             const LabelHookSettings& /*hook*/) {}

} // namespace corvid
