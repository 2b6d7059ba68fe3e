#include "app/SaveFixture.h"

#include <fcntl.h>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <vector>

namespace corvid::testing {
namespace {

using ConfigFileConcurrencyTest = SaveFixture;

// How the file to save starts out: each shape takes another path through the save.
struct Shape {
    const char* name;
    std::optional<std::string> lines; // nothing: the file does not exist yet
    bool secondName;                  // a second name makes the save write the file in place
};

const Shape kShapes[] = {
    {"a file that is replaced", "; mine\n", false},
    {"a file written in place", "; mine\n", true},
    {"a file written in place, CR LF already", "; mine\r\n", true},
    {"a file that does not exist yet", std::nullopt, false},
};

void makeShape(SaveFixture& t, const Shape& shape, const std::string& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(t.pathOf("second.rc"));
    if (shape.lines) t.writeFile(path, *shape.lines);
    if (shape.secondName) ::link(path.c_str(), t.pathOf("second.rc").c_str());
}

// Two programs saving the same file again and again at the same time: every line of each arrives
// exactly once, in the order each of them saved it.
TEST_F(ConfigFileConcurrencyTest, TwoSavingProcessesLoseNothing) {
    constexpr int kSaves = 40;
    const std::string path = pathOf("shared.rc");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        makeShape(*this, shape, path);

        std::vector<pid_t> children;
        for (const char* writer : {"A", "B"}) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failed = 0;
                for (int i = 0; i < kSaves; ++i)
                    failed += appendToConfigFile(path, std::string(writer) + std::to_string(i) + "\r\n").ok ? 0 : 1;
                ::_exit(failed);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or the child died";
        }

        const std::string contents = readFile(path).value_or("");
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
        EXPECT_EQ(next['A'], kSaves);
        EXPECT_EQ(next['B'], kSaves);
    }
}

// Another program that writes the file between the moment it is read and the moment it is
// replaced: once, its line stays and the text goes after it; every time, the save gives up
// without adding anything and says so.
TEST_F(ConfigFileConcurrencyTest, AnotherWriterMeanwhileIsNeverOverwritten) {
    const std::string path = pathOf("shared.rc");
    for (const Shape& shape : kShapes) {
        for (const bool always : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (always ? ", changed every time" : ", changed once"));
            makeShape(*this, shape, path);
            int writes = 0;
            SaveOptions options;
            options.beforeReplacing = [&] {
                if (always || writes == 0) {
                    std::ofstream(path, std::ios::binary | std::ios::app) << "; other " << writes << "\n";
                    ++writes;
                }
            };

            const SaveResult result = appendToConfigFile(path, "*Label L1\r\n", options);

            const std::string mine = shape.lines ? "; mine\r\n" : "";
            if (always) {
                EXPECT_FALSE(result.ok);
                EXPECT_NE(result.error.find("another program kept changing it"), std::string::npos) << result.error;
                EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
                std::string expected = shape.lines.value_or("");
                for (int i = 0; i < writes; ++i)
                    expected += "; other " + std::to_string(i) + "\n";
                EXPECT_EQ(readFile(path), expected);
            } else {
                EXPECT_TRUE(result.ok) << result.error;
                EXPECT_EQ(readFile(path), mine + "; other 0\r\n*Label L1\r\n");
            }
            std::set<std::string> names{"shared.rc"};
            if (shape.secondName) names.insert("second.rc");
            EXPECT_EQ(namesIn(folder_), names);
        }
    }
}

// A program that holds the file's lock: the save waits for it, and gives up with a clear message
// when it keeps the lock too long.
TEST_F(ConfigFileConcurrencyTest, SaveWaitsForAnotherProgramsLock) {
    const std::string path = pathOf("locked.rc");
    writeFile(path, "a\n");
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::flock(handle, LOCK_EX), 0);

    SaveOptions options;
    options.lockWait = std::chrono::milliseconds(100);
    const SaveResult refused = appendToConfigFile(path, "b\r\n", options);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("another program is keeping it locked"), std::string::npos) << refused.error;
    EXPECT_EQ(readFile(path), "a\n");

    options.lockWait = std::chrono::seconds(20);
    std::thread release([handle] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::close(handle);
    });
    const SaveResult saved = appendToConfigFile(path, "b\r\n", options);
    release.join();
    EXPECT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(readFile(path), "a\r\nb\r\n");
}

} // namespace
} // namespace corvid::testing
