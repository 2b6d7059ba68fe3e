#pragma once

// The ways a replace reaches the disk, and an edit that replaces one text by another.

#include "app/SaveFixture.h"

#include <vector>

namespace corvid::testing {

// The ways a replace reaches the disk: a new file that takes the old one's place, or the file
// written in place (a second name keeps a new file from being the same file).
struct Way {
    const char* name;
    bool secondName;
};
inline const Way kWays[] = {{"replacing the file", false}, {"writing in place", true}};

inline void makeFile(SaveFixture& t, const Way& way, const std::string& path, std::string_view contents) {
    t.remove(path);
    t.remove(t.pathOf("second.rc"));
    t.writeFile(path, contents);
    if (way.secondName) t.secondName(path, t.pathOf("second.rc"));
}

// An edit that replaces the first `from` by `to`, and refuses a text without it.
inline ContentsEdit replacing(std::string from, std::string to, std::vector<std::string>* seen = nullptr) {
    return [from, to, seen](const std::string& current) -> std::optional<std::string> {
        if (seen) seen->push_back(current);
        const auto at = current.find(from);
        if (at == std::string::npos) return std::nullopt;
        std::string edited = current;
        edited.replace(at, from.size(), to);
        return edited;
    };
}

} // namespace corvid::testing
