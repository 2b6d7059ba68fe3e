#pragma once

// The shapes a file to save can start out in, for the tests of saves that run at the same time.

#include "saving/SaveFixture.h"

#include <map>
#include <sstream>

namespace corvid::testing {

// How the file to save starts out: each shape takes another path through the save.
struct Shape {
    const char* name;
    std::optional<std::string> lines; // nothing: the file does not exist yet
    bool secondName;                  // a second name makes the save write the file in place
};

inline const Shape kShapes[] = {
    {"a file that is replaced", "; mine\n", false},
    {"a file written in place", "; mine\n", true},
    {"a file written in place, CR LF already", "; mine\r\n", true},
    {"a file that does not exist yet", std::nullopt, false},
};

inline void makeShape(SaveFixture& t, const Shape& shape, const std::string& path) {
    t.remove(path);
    t.remove(t.pathOf("second.rc"));
    if (shape.lines) t.writeFile(path, *shape.lines);
    if (shape.secondName) t.secondName(path, t.pathOf("second.rc"));
}

// Every line of each writer, once and in its order, after the file's own first line.
inline void expectEveryLineOnce(const std::string& contents, const Shape& shape, int saves) {
    std::istringstream lines(contents);
    std::map<char, int> next{{'A', 0}, {'B', 0}};
    std::string line;
    if (shape.lines) {
        std::getline(lines, line);
        EXPECT_EQ(line, "; mine\r");
    }
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty()) << contents;
        EXPECT_EQ(line, line.substr(0, 1) + std::to_string(next[line[0]]++) + "\r");
    }
    EXPECT_EQ(next['A'], saves);
    EXPECT_EQ(next['B'], saves);
}

} // namespace corvid::testing
