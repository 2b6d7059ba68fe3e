// Converting line ends to CR LF as the file is written.

#include "saving/LineEnds.h"

#include "saving/ContentsChange.h"

#include <cstring>
#include <vector>

namespace corvid {

using platform::File;
using platform::FileError;

// Copies whole spans between lone line feeds rather than single bytes. With no CR before it,
// "a\nb\r\n" becomes "a\r\nb\r\n": the first line feed is replaced, the second stays in its span.
void appendWithCrLf(std::string& out, std::string_view input, bool& previousWasCr) {
    const char* const begin = input.data();
    const char* const end = begin + input.size();
    const char* spanStart = begin;
    const char* cursor = begin;
    while (cursor != end) {
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(cursor, '\n', static_cast<std::size_t>(end - cursor)));
        if (lineFeed == nullptr) break;
        // A line feed at the very start has its preceding byte in the piece before, so the flag
        // answers for it: "\r" and then "\n" stay one pair.
        const bool afterCr = lineFeed == begin ? previousWasCr : lineFeed[-1] == '\r';
        if (!afterCr) {
            out.append(spanStart, lineFeed);
            out.append("\r\n");
            spanStart = lineFeed + 1;
        }
        cursor = lineFeed + 1;
    }
    out.append(spanStart, end);
    // An empty piece leaves the flag alone, as the last byte seen is still the same.
    if (!input.empty()) previousWasCr = input.back() == '\r';
}

// Uses the same test as appendWithCrLf, so npos means converting would change nothing.
std::size_t firstLoneLineFeed(std::string_view input, bool previousWasCr) {
    for (std::size_t at = input.find('\n'); at != std::string_view::npos; at = input.find('\n', at + 1)) {
        if (!(at == 0 ? previousWasCr : input[at - 1] == '\r')) return at;
    }
    return std::string_view::npos;
}

// Converting at most doubles a text, when it is all lone line feeds, so a piece of kChunkSize fits
// without growing the buffer.
ConvertingWriter::ConvertingWriter(File& file, bool endsInLineFeed) : file_(file), endsInLineFeed_(endsInLineFeed) {
    buffer_.reserve(2 * kChunkSize);
}

// `written_` counts converted bytes: "ab\n" with no CR before the line feed adds 4, not 3.
FileError ConvertingWriter::add(std::string_view text) {
    buffer_.clear();
    appendWithCrLf(buffer_, text, previousWasCr_);
    if (!text.empty()) endsInLineFeed_ = text.back() == '\n';
    written_ += buffer_.size();
    return file_.write(buffer_.data(), buffer_.size());
}

// Sets the flag, so a second call in a row writes nothing.
FileError ConvertingWriter::endLines() {
    if (endsInLineFeed_) return {};
    previousWasCr_ = false;
    endsInLineFeed_ = true;
    written_ += 2;
    return file_.write("\r\n", 2);
}

// `seen` gets the bytes as the source holds them, before conversion. A last line without an end
// stays so until endLines is called.
FileError ConvertingWriter::addAllOf(File& source, const std::function<void(std::string_view)>& seen) {
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        std::size_t got = 0;
        if (FileError error = source.read(chunk.data(), chunk.size(), got)) return error;
        if (got == 0) return {};
        seen(std::string_view(chunk.data(), got));
        if (FileError error = add(std::string_view(chunk.data(), got))) return error;
    }
}

} // namespace corvid
