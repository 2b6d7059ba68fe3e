#pragma once

#include "saving/PlatformFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvid {

// Every line of the file ends in CR LF once saved: a lone LF becomes CR LF, CR LF pairs and every
// other byte stay as they are. The file is converted piece by piece, never held whole.

// Adds `input` to `out` with every lone LF turned into CR LF; CR LF pairs and every other byte are
// copied unchanged. `previousWasCr` tells whether the byte before `input` was a CR, so a text can be
// converted piece by piece; it is updated to describe the last byte of `input`.
void appendWithCrLf(std::string& out, std::string_view input, bool& previousWasCr);

// The position of the first LF in `input` that no CR precedes, or npos.
std::size_t firstLoneLineFeed(std::string_view input, bool previousWasCr);

// Writes text to a file at its current position, converting lone LFs to CR LF on the way.
class ConvertingWriter {
public:
    // `endsInLineFeed` tells whether what the file holds before this position ends a line.
    ConvertingWriter(platform::File& file, bool endsInLineFeed);

    // Writes `text`, its lone LFs as CR LF.
    platform::FileError add(std::string_view text);

    // How many bytes were written so far.
    std::uint64_t written() const { return written_; }

    // Ends the existing contents: its last line gets a line end if it has none.
    platform::FileError endLines();

    // Adds everything `source` holds from its current position on, handing each piece read to
    // `seen` first.
    platform::FileError addAllOf(platform::File& source, const std::function<void(std::string_view)>& seen);

private:
    platform::File& file_;
    std::string buffer_;
    std::uint64_t written_ = 0;
    bool previousWasCr_ = false;
    // Whether the text so far ends a line; nothing at all counts as ended, so an empty file gets no line.
    bool endsInLineFeed_;
};

} // namespace corvid
