#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvid {

// One line of a configuration file as it stands: its text without the line end, the line end itself
// ("\r\n", "\n", or nothing for a last line that has none) and the offset of its first byte.
struct ConfigLine {
    std::string_view text;
    std::string_view end;
    std::size_t offset = 0;
};

// Splits `contents` into its lines. A line ends at LF, and a CR right before that LF belongs to the
// line end; a CR anywhere else stays in the line's text, as the save keeps it. Empty contents have no
// lines; contents ending in a line end have no empty line after it.
std::vector<ConfigLine> splitConfigLines(std::string_view contents);

// The lines of `contents` as splitConfigLines cuts them, kept as the offsets where they start: a
// whole file costs 8 bytes a line rather than a ConfigLine each. A line is made when asked for.
class ConfigLineIndex {
public:
    explicit ConfigLineIndex(std::string_view contents);
    std::size_t size() const { return starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    ConfigLine operator[](std::size_t i) const {
        const std::size_t begin = static_cast<std::size_t>(starts_[i]);
        const std::size_t next = static_cast<std::size_t>(starts_[i + 1]);
        std::size_t textEnd = next;
        if (textEnd > begin && contents_[textEnd - 1] == '\n') {
            --textEnd;
            if (textEnd > begin && contents_[textEnd - 1] == '\r') --textEnd;
        }
        return {contents_.substr(begin, textEnd - begin), contents_.substr(textEnd, next - textEnd), begin};
    }

private:
    std::string_view contents_;
    std::vector<std::uint64_t> starts_; // each line's first byte, then the end of the contents
};

// The lines the reader scans: split ones or an index, without copying either; the lines looked at
// must outlive the view.
class ConfigLineView {
public:
    ConfigLineView(const std::vector<ConfigLine>& lines) : split_(&lines) {}
    ConfigLineView(const ConfigLineIndex& index) : index_(&index) {}
    std::size_t size() const { return split_ != nullptr ? split_->size() : index_->size(); }
    bool empty() const { return size() == 0; }
    ConfigLine operator[](std::size_t i) const { return split_ != nullptr ? (*split_)[i] : (*index_)[i]; }

private:
    const std::vector<ConfigLine>* split_ = nullptr;
    const ConfigLineIndex* index_ = nullptr;
};

} // namespace corvid
