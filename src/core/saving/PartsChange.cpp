// Replacing loaded blocks of the configuration file where they stand now, and adding text after
// its last line.

#include "saving/ConfigFile.h"
#include "saving/ContentsChange.h"
#include "saving/SaveTransaction.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace corvid {

namespace {

using platform::File;
using platform::FileError;
using platform::FileFacts;
using platform::FileProblem;

// Replacing parts of the file: each part's old bytes, found where they stand now, give way to its
// new text, and a text may be added after the last line. The file is read and written in pieces,
// never held whole: what a save holds is the parts and a piece of the file about their size.
class Splicing : public ContentsChange {
public:
    Splicing(const std::vector<PartReplacement>& parts, std::string_view appended)
        : parts_(parts), appended_(appended) {}

    FileError read(File* file, std::uint64_t size, bool whole) override {
        found_.clear();
        missing_.reset();
        size_ = 0;
        lastByte_ = '\n';
        std::vector<std::optional<Found>> best(parts_.size());
        if (file != nullptr) {
            if (FileError error = scan(*file, size, best)) return error;
        }
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            if (!best[k]) {
                missing_ = k;
                return {};
            }
            found_.push_back(*best[k]);
        }
        std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.begin < b.begin; });
        // Two parts that share bytes cannot both be replaced where they stand.
        for (std::size_t k = 1; k < found_.size(); ++k) {
            if (found_[k].begin < found_[k - 1].end) {
                missing_ = found_[k].part;
                return {};
            }
        }
        unchanged_ = whole ? 0 : found_.empty() ? size_ : found_.front().begin;
        return {};
    }

    bool declined() const override { return missing_.has_value(); }
    std::optional<std::size_t> missing() const { return missing_; }
    std::uint64_t unchanged() const override { return unchanged_; }
    bool mayOnlyAdd() const override { return parts_.empty(); }

    FileError write(File& out, File* old) override {
        std::uint64_t at = unchanged_;
        // The last byte written so far, to know whether the last line has its line end; a part
        // begins a line, so the byte before it is an LF.
        std::optional<char> last;
        if (at > 0) last = at == size_ ? lastByte_ : '\n';
        // Where the new contents stand against the old ones, for taking the save back.
        undoParts_.clear();
        std::int64_t shift = 0;
        for (const Found& found : found_) {
            if (found.begin > at) {
                if (FileError error = out.copyFrom(*old, found.begin - at)) return error;
                last = '\n';
            }
            if (FileError error = old->seek(old->position() + (found.end - found.begin))) return error;
            const PartReplacement& part = parts_[found.part];
            const std::string& text = part.after;
            if (FileError error = out.write(text.data(), text.size())) return error;
            if (!text.empty()) last = text.back();
            at = found.end;
            if (keepUndo_ && part.before != text)
                undoParts_.push_back({found.begin + static_cast<std::uint64_t>(shift), text.size(), part.before});
            shift += static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(part.before.size());
        }
        if (size_ > at) {
            if (FileError error = out.copyFrom(*old, size_ - at)) return error;
            last = lastByte_;
        }
        if (!appended_.empty()) {
            std::uint64_t added = appended_.size();
            if (last && *last != '\n') {
                if (FileError error = out.write("\r\n", 2)) return error;
                added += 2;
            }
            if (FileError error = out.write(appended_.data(), appended_.size())) return error;
            if (keepUndo_) undoParts_.push_back({size_ + static_cast<std::uint64_t>(shift), added, {}});
        }
        return {};
    }

    bool undoParts(std::vector<SaveUndo::Part>& parts) const override {
        if (!keepUndo_) return false;
        std::size_t held = 0;
        for (const SaveUndo::Part& part : undoParts_)
            held += part.before.size();
        if (held > undoLimit_) return false;
        parts = undoParts_;
        return true;
    }

private:
    struct Found {
        std::size_t part = 0;
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::uint64_t line = 0; // of its first byte, counted from 1
    };

    // Finds every place where a part's old bytes stand as whole lines, keeping the one nearest to
    // the line where it was read. The file goes through a window of a chunk and the longest part,
    // so that a part across two chunks is found too.
    FileError scan(File& file, std::uint64_t size, std::vector<std::optional<Found>>& best) {
        std::size_t longest = 1;
        for (const PartReplacement& part : parts_)
            longest = std::max(longest, part.before.size());
        const std::size_t chunk = std::max(kChunkSize, longest);
        std::vector<std::boyer_moore_horspool_searcher<std::string::const_iterator>> searchers;
        for (const PartReplacement& part : parts_)
            searchers.emplace_back(part.before.begin(), part.before.end());

        if (FileError error = file.seek(0)) return error;
        std::string window;
        std::uint64_t windowStart = 0;
        std::uint64_t linesBefore = 0; // line ends before the window
        char byteBefore = '\n';        // the byte before the window; an LF at the file's start
        for (;;) {
            // Only what the file held when it was locked: the check before writing finds the rest.
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, size - size_));
            const std::size_t had = window.size();
            window.resize(had + wanted);
            std::size_t got = 0;
            if (FileError error = file.read(window.data() + had, wanted, got)) return error;
            window.resize(had + got);
            size_ += got;
            const bool atEnd = got == 0 || size_ == size;
            for (std::size_t k = 0; k < parts_.size(); ++k)
                findIn(window, windowStart, linesBefore, byteBefore, atEnd, k, searchers[k], best[k]);
            if (!window.empty()) lastByte_ = window.back();
            if (atEnd) return {};
            // Keep what a part that begins there would still need.
            const std::size_t dropped = window.size() - std::min(window.size(), longest - 1);
            linesBefore += static_cast<std::uint64_t>(std::count(window.begin(), window.begin() + dropped, '\n'));
            if (dropped > 0) byteBefore = window[dropped - 1];
            windowStart += dropped;
            window.erase(0, dropped);
        }
    }

    void findIn(const std::string& window, std::uint64_t windowStart, std::uint64_t linesBefore, char byteBefore,
                bool atEnd, std::size_t k,
                const std::boyer_moore_horspool_searcher<std::string::const_iterator>& searcher,
                std::optional<Found>& best) const {
        const std::string& before = parts_[k].before;
        if (before.empty()) return;
        const std::uint64_t near = parts_[k].nearLine;
        const auto distance = [near](std::uint64_t line) { return line > near ? line - near : near - line; };
        std::uint64_t lines = linesBefore;
        std::size_t counted = 0;
        for (auto from = window.begin();;) {
            const auto it = std::search(from, window.end(), searcher);
            if (it == window.end()) return;
            const auto at = static_cast<std::size_t>(it - window.begin());
            from = it + 1;
            // Whole lines only: from a line's start to a line end, or to the end of the file.
            if ((at == 0 ? byteBefore : window[at - 1]) != '\n') continue;
            if (before.back() != '\n' && !(atEnd && at + before.size() == window.size())) continue;
            lines += static_cast<std::uint64_t>(std::count(window.begin() + counted, it, '\n'));
            counted = at;
            const Found found{k, windowStart + at, windowStart + at + before.size(), lines + 1};
            if (!best || distance(found.line) < distance(best->line)) best = found;
        }
    }

    const std::vector<PartReplacement>& parts_;
    std::string_view appended_;
    std::vector<Found> found_;
    std::optional<std::size_t> missing_;
    std::uint64_t size_ = 0; // of the contents read
    char lastByte_ = '\n';
    std::uint64_t unchanged_ = 0;
    std::vector<SaveUndo::Part> undoParts_;
};

} // namespace

SaveResult replacePartsInConfigFile(const std::string& path, const std::vector<PartReplacement>& parts,
                                    std::string_view appended, const SaveOptions& options, std::size_t* missing) {
    Splicing change(parts, appended);
    SaveResult result = saveChange(path, change, options, "changed");
    if (result.declined && missing != nullptr) *missing = change.missing().value_or(0);
    return result;
}

} // namespace corvid
