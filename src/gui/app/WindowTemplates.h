#pragma once

#include "widgets/DialogTemplate.h"

namespace corvid {

// Dialog 102, the main window: path box, mode combo, the two tab sets on one place, the save,
// preview and cancel buttons and the two "Show/Save" check boxes.
const DialogTemplate& mainWindowTemplate();
// Dialog 143, the preview of the generated text.
const DialogTemplate& showSettingsTemplate();
// Dialog 100, the About box.
const DialogTemplate& aboutTemplate();

} // namespace corvid
