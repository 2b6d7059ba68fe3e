// Appending the generated text to the configuration file: every present line kept, each ended by
// CR LF, and the text after them.

#include "saving/ConfigFile.h"
#include "saving/ContentsChange.h"
#include "saving/LineEnds.h"
#include "saving/SaveTransaction.h"

#include <algorithm>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

// Appending: the present lines, each ended by CR LF, then the text; lone LFs become CR LF. The
// file is read and converted in pieces, never held whole.
class Appending : public ContentsChange {
public:
    explicit Appending(std::string_view text) : text_(text) {}

    FileError read(File* file, std::uint64_t size, bool whole) override {
        // The bytes up to the first lone LF stay as they are; a file whose lines all end in CR LF
        // only grows at its end.
        unchanged_ = 0;
        firstChange_ = 0;
        endsInLineFeed_ = true;
        before_.clear();
        overLimit_ = false;
        if (file == nullptr) return {};
        // A new file is written whole; where the changes begin matters then only to take it back.
        if (whole && !keepUndo_) return {};
        if (FileError error = findFirstChange(*file, size)) return error;
        if (whole) {
            unchanged_ = 0;
            endsInLineFeed_ = true;
        }
        return {};
    }

    std::uint64_t unchanged() const override { return unchanged_; }
    bool mayOnlyAdd() const override { return true; }

    FileError write(File& out, File* old) override {
        ConvertingWriter writer(out, endsInLineFeed_);
        if (old != nullptr) {
            // The old bytes from the first change on are what taking the save back puts back.
            std::uint64_t at = unchanged_;
            const auto keep = [&](std::string_view piece) {
                const std::uint64_t from = std::max(at, firstChange_);
                at += piece.size();
                if (!keepUndo_ || overLimit_ || from >= at) return;
                const std::string_view kept = piece.substr(static_cast<std::size_t>(from - (at - piece.size())));
                if (before_.size() + kept.size() > undoLimit_) {
                    overLimit_ = true;
                    std::string().swap(before_);
                    return;
                }
                before_.append(kept);
            };
            if (FileError error = writer.addAllOf(*old, keep)) return error;
        }
        if (FileError error = writer.endLines()) return error;
        if (FileError error = writer.add(text_)) return error;
        sizeAfter_ = unchanged_ + writer.written();
        return {};
    }

    bool undoParts(std::vector<SaveUndo::Part>& parts) const override {
        if (!keepUndo_ || overLimit_) return false;
        parts.clear();
        if (sizeAfter_ > firstChange_ || !before_.empty())
            parts.push_back({firstChange_, sizeAfter_ - firstChange_, before_});
        return true;
    }

private:
    // Finds the first lone LF, the first byte that the save changes.
    FileError findFirstChange(File& file, std::uint64_t size) {
        unchanged_ = size;
        std::vector<char> chunk(kChunkSize);
        std::uint64_t position = 0;
        bool previousWasCr = false;
        if (FileError error = file.seek(0)) return error;
        // Only what the file held when it was locked: whatever another program adds meanwhile is
        // found by the check before writing.
        while (position < size) {
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - position));
            std::size_t got = 0;
            if (FileError error = file.read(chunk.data(), wanted, got)) return error;
            if (got == 0) break;
            const std::string_view piece(chunk.data(), got);
            if (const std::size_t at = firstLoneLineFeed(piece, previousWasCr); at != std::string_view::npos) {
                unchanged_ = position + at;
                break;
            }
            previousWasCr = piece.back() == '\r';
            endsInLineFeed_ = piece.back() == '\n';
            position += got;
        }
        firstChange_ = unchanged_;
        return {};
    }

    std::string_view text_;
    std::uint64_t unchanged_ = 0;
    // The first byte the save changes, and what it and the bytes after it were.
    std::uint64_t firstChange_ = 0;
    std::string before_;
    bool overLimit_ = false;
    std::uint64_t sizeAfter_ = 0;
    // Whether the contents before unchanged() end a line; nothing at all counts as ended.
    bool endsInLineFeed_ = true;
};

} // namespace

SaveResult appendToConfigFile(const std::string& path, std::string_view generatedText, const SaveOptions& options) {
    Appending change(generatedText);
    return saveChange(path, change, options, "added");
}

} // namespace corvid
