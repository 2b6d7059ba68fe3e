// Until the window exists: print the label text of the default settings in mode "Quill".
#include <iostream>

#include "ModuleMode.h"
#include "label/LabelSettingsWriter.h"

int main() {
    std::cout << corvid::buildLabelText(corvid::kModeQuill, corvid::LabelRecords{});
    return 0;
}
