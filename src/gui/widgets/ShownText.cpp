#include "widgets/ShownText.h"

#include "widgets/LocalText.h"

namespace corvid {

namespace {
// A character takes at most this many bytes in any local encoding.
constexpr std::size_t kMostBytesPerCharacter = 4;
} // namespace

QString shownLine(const QString& text) {
    if (text.size() <= kMostShownCharacters) return text;
    qsizetype cut = kMostShownCharacters;
    // Never half a character made of two UTF-16 units.
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

QString shownLine(std::string_view localText) {
    const std::size_t most = std::size_t(kMostShownCharacters + 1) * kMostBytesPerCharacter;
    return shownLine(fromLocalText(localText.substr(0, most)));
}

} // namespace corvid
