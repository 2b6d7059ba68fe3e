/*
 * Writes the label text section from its row table and holds the write and read pair for the
 * irregular row that packs two fields into one value.
 */
#include "label/LabelTextSettings.h"

namespace corvid {

namespace textrows {

void writeHrefHover(SettingsLine& line, std::string_view key, const T& t) {
    // One part is enough: "a" before and nothing after gives "a;".
    if (!t.text.empty() && (!t.hrefHoverPre.empty() || !t.hrefHoverPost.empty()))
        line.quoted(key, t.hrefHoverPre + ";" + t.hrefHoverPost);
}

bool readHrefHover(T& t, std::string_view value) {
    // A lone semicolon is never written: one of the two parts is set.
    const std::size_t semicolon = value.find(';');
    // A rejected value leaves the record untouched.
    if (semicolon == std::string_view::npos || value.size() == 1) return false;
    // The first semicolon splits the value: "a;b;c" gives "a" and "b;c".
    t.hrefHoverPre = value.substr(0, semicolon);
    t.hrefHoverPost = value.substr(semicolon + 1);
    return true;
}

} // namespace textrows

void appendLabelTextSettings(std::string& text, std::string_view prefix, const LabelTextSettings& settings,
                             int ghosted) {
    SettingsLine line(text, prefix);
    line.heading(kLabelTextHeading);
    writeRows<LabelTextSettings>(line, textrows::kRows, settings, {.ghosted = ghosted});
}

} // namespace corvid
