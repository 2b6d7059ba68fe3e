#include "label/LabelEventSettings.h"

namespace corvid {

void appendLabelEventSettings(std::string& /*text*/, std::string_view /*prefix*/,
                              const LabelEventSettings& /*settings*/, int /*ghosted*/) {}

} // namespace corvid
