// The path of the configuration file is checked for characters that no file name holds before
// anything is read or written; the message shows each of them as an escape.

#include <gtest/gtest.h>

#include <string>

#include "paths/ConfigPath.h"

namespace {

using corvid::pathWithControlCharacters;

TEST(ConfigPath, ShowsEveryControlCharacterAsAnEscape) {
    struct Case {
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"a\tb.rc", "a\\tb.rc"},
        {"two\nlines\r.rc", "two\\nlines\\r.rc"},
        {std::string("nul.rc\0tail", 11), "nul.rc\\0tail"},
        {"x\x1b.rc", "x\\x1b.rc"},
        {"del\x7f.rc", "del\\x7f.rc"},
        {"\x01\x1f", "\\x01\\x1f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathWithControlCharacters(c.path), c.shown) << c.shown;
}

TEST(ConfigPath, PassesEveryOtherCharacter) {
    // Spaces, punctuation and the bytes of a multi-byte or 8-bit file name are no control characters.
    for (const std::string path : {"", "C:\\themes\\my theme.rc", "/home/u/caf\xc3\xa9-\xce\xa9.rc", "\xe9\xff.box"})
        EXPECT_EQ(pathWithControlCharacters(path), std::nullopt) << path;
}

} // namespace
