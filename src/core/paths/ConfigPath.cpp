/*
 * Makes control characters in a path visible, with an empty result telling the caller there were
 * none.
 */
#include "paths/ConfigPath.h"

namespace corvid {

std::optional<std::string> pathWithControlCharacters(const std::string& path) {
    std::string shown;
    bool found = false;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative and wrongly count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        found = true;
        switch (c) {
        case '\t':
            shown += "\\t";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\0':
            shown += "\\0";
            break;
        default: {
            static const char digits[] = "0123456789abcdef";
            shown += "\\x";
            // High half first, so byte 0x1b becomes \x1b and 0x7f becomes \x7f.
            shown += digits[byte >> 4];
            shown += digits[byte & 0x0f];
        }
        }
    }
    if (!found) return std::nullopt;
    return shown;
}

} // namespace corvid
