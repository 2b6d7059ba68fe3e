#pragma once

// The ways a replace reaches the disk.

#include "saving/SaveFixture.h"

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

} // namespace corvid::testing
