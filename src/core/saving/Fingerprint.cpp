/*
 * Computes 64-bit hashes of contents and of names. Fingerprint packs its bytes into eight-byte
 * words, lowest byte first, and mixes each full word into its state, so the result depends on the
 * bytes and not on how they were split into pieces. fingerprintFile feeds it a file in pieces of
 * at most 1 MiB, while nameHash is a separate, simpler hash.
 */
#include "saving/Fingerprint.h"

#include <algorithm>
#include <vector>

namespace corvid {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// The multiplier is odd, so no step loses information: for the same word, two different states
// stay different. The shift brings high bits down, which multiplying alone never does.
std::uint64_t mixed(std::uint64_t state, std::uint64_t word) {
    state ^= word;
    state *= kMultiplier;
    return state ^ (state >> 29);
}

} // namespace

void Fingerprint::add(std::string_view bytes) {
    length_ += bytes.size();
    std::size_t at = 0;
    // First the bytes that complete a word begun before.
    while (pendingBytes_ != 0 && at < bytes.size()) {
        // Without the cast to unsigned char, a byte from 0x80 up could be negative and fill the
        // higher bits of the word.
        pending_ |= std::uint64_t(static_cast<unsigned char>(bytes[at++])) << (8 * pendingBytes_);
        if (++pendingBytes_ == 8) {
            state_ = mixed(state_, pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        for (unsigned k = 0; k < 8; ++k)
            word |= std::uint64_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
        state_ = mixed(state_, word);
    }
    // Fewer than eight bytes are left, and if there are some, none were pending, so the count ends
    // at 7 at most. "abc" and then "defghijk" mixes "abcdefgh" and keeps "ijk".
    for (; at < bytes.size(); ++at)
        pending_ |= std::uint64_t(static_cast<unsigned char>(bytes[at])) << (8 * pendingBytes_++);
}

std::uint64_t Fingerprint::value() const {
    std::uint64_t state = state_;
    // At most seven bytes are pending, so the top byte is free for their number. Working on a copy
    // of the state lets more bytes be added afterwards.
    if (pendingBytes_ != 0) state = mixed(state, pending_ ^ (std::uint64_t(pendingBytes_) << 56));
    state = mixed(state, length_);
    return mixed(state, kMultiplier);
}

platform::FileError fingerprintFile(platform::File& file, std::uint64_t size, std::uint64_t& value,
                                    std::uint64_t& read) {
    constexpr std::uint64_t kPieceSize = std::uint64_t{1} << 20;
    Fingerprint fingerprint;
    read = 0;
    std::vector<char> piece(static_cast<std::size_t>(std::min(size, kPieceSize)));
    if (platform::FileError error = file.seek(0)) return error;
    while (read < size) {
        std::size_t got = 0;
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), size - read));
        if (platform::FileError error = file.read(piece.data(), wanted, got)) return error;
        // The end of the file stops the loop when `size` is more than it holds, as with
        // kWholeFile.
        if (got == 0) break;
        fingerprint.add(std::string_view(piece.data(), got));
        read += got;
    }
    value = fingerprint.value();
    return {};
}

std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace corvid
