#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "saving/PlatformFile.h"

namespace corvid {

// A fingerprint of bytes given piece by piece: two different contents give the same one only by a
// chance of about one in 2^64. It tells whether a file still holds the bytes a save saw or wrote,
// without keeping them.
class Fingerprint {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    std::uint64_t state_ = 0x243F6A8885A308D3ull;
    std::uint64_t length_ = 0;
    // Bytes of a word not yet complete.
    std::uint64_t pending_ = 0;
    unsigned pendingBytes_ = 0;
};

// Reads `file` from its start, in pieces, up to `size` bytes or its end, whichever comes first:
// `value` is the fingerprint of the bytes read, `read` how many there were.
inline constexpr std::uint64_t kWholeFile = std::numeric_limits<std::uint64_t>::max();
platform::FileError fingerprintFile(platform::File& file, std::uint64_t size, std::uint64_t& value,
                                    std::uint64_t& read);

// A short hash of a name, for names of files in the cache folder that stand for it: the same name
// always gives the same hash.
std::uint64_t nameHash(std::string_view name);

} // namespace corvid
