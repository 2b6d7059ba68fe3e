#include "label/LabelEventSettings.h"

namespace corvid {

namespace eventrows {

namespace {
constexpr std::string_view kDeleteFiles = "delete files";
}

void writeDrop(SettingsLine& line, std::string_view key, const E& e) {
    const bool deletesFiles = e.dropAction == kDeleteFiles;
    if (!deletesFiles && !e.dropFolder.empty()) line.bare(key, e.dropAction + " \"" + e.dropFolder + "\"");
    if (deletesFiles) line.bare(key, kDeleteFiles);
}

bool readDrop(E& e, std::string_view value) {
    if (value == kDeleteFiles) {
        e.dropAction = value;
        return true;
    }
    // The action, a blank and the folder between double quotes; the folder is never empty and the
    // action never "delete files" (that form stands above).
    if (value.size() < 4 || value.back() != '"') return false;
    for (std::size_t p = value.find(" \""); p != std::string_view::npos; p = value.find(" \"", p + 1)) {
        if (p + 3 >= value.size()) break;
        const std::string_view action = value.substr(0, p);
        const std::string_view folder = value.substr(p + 2, value.size() - p - 3);
        if (action == kDeleteFiles) continue;
        e.dropAction = action;
        e.dropFolder = folder;
        return true;
    }
    return false;
}

} // namespace eventrows

void appendLabelEventSettings(std::string& text, std::string_view prefix, const LabelEventSettings& settings,
                              int ghosted) {
    if (ghosted != 0) return;
    SettingsLine line(text, prefix);
    line.heading(kLabelEventHeading);
    writeRows<LabelEventSettings>(line, eventrows::kRows, settings);
}

} // namespace corvid
