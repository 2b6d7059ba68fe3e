#include "label/LabelTextSettings.h"

namespace corvid {

void appendLabelTextSettings(std::string& /*text*/, std::string_view /*prefix*/, const LabelTextSettings& /*settings*/,
                             int /*ghosted*/) {}

} // namespace corvid
