#include "saving/SaveShapes.h"

#include <atomic>
#include <thread>
#include <vector>

namespace corvid::testing {
namespace {

using ConfigFileConcurrencyTest = SaveFixture;

// Two threads saving the same file again and again at the same time: each save opens the file
// anew, so the lock keeps them apart as it keeps two programs apart.
TEST_F(ConfigFileConcurrencyTest, TwoSavingThreadsLoseNothing) {
    constexpr int kSaves = 25;
    const std::string path = pathOf("shared.rc");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        makeShape(*this, shape, path);
        std::atomic<int> failed{0};
        std::vector<std::thread> writers;
        for (const char* writer : {"A", "B"}) {
            writers.emplace_back([&, writer] {
                for (int i = 0; i < kSaves; ++i)
                    if (!appendToConfigFile(path, std::string(writer) + std::to_string(i) + "\r\n").ok) ++failed;
            });
        }
        for (std::thread& writer : writers)
            writer.join();
        EXPECT_EQ(failed.load(), 0);
        expectEveryLineOnce(readFile(path).value_or(""), shape, kSaves);
    }
}

// A save that holds the file's lock (here while it waits just before replacing the file): another
// save waits for it, and gives up with a clear message when it keeps the lock too long.
TEST_F(ConfigFileConcurrencyTest, SaveWaitsForAnotherSavesLock) {
    const std::string path = pathOf("locked.rc");
    writeFile(path, "a\n");
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    SaveOptions slow;
    slow.beforeReplacing = [&] {
        holding = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    std::thread first([&] { EXPECT_TRUE(appendToConfigFile(path, "first\r\n", slow).ok); });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    SaveOptions options;
    options.lockWait = std::chrono::milliseconds(100);
    const SaveResult refused = appendToConfigFile(path, "b\r\n", options);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("another program is keeping it locked"), std::string::npos) << refused.error;
    EXPECT_EQ(readFile(path), "a\n");

    options.lockWait = std::chrono::seconds(20);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        release = true;
    });
    const SaveResult saved = appendToConfigFile(path, "b\r\n", options);
    releaser.join();
    first.join();
    EXPECT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(readFile(path), "a\r\nfirst\r\nb\r\n");
}

// Another program that writes the file between the moment it is read and the moment it is
// replaced: once, its line stays and the text goes after it; every time, the save gives up
// without adding anything and says so. A file whose lines all end in CR LF already is appended
// to where it is: the other program's line stays as it wrote it, and the text follows it.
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
                    appendToFile(path, "; other " + std::to_string(writes) + "\n");
                    ++writes;
                }
            };

            const SaveResult result = appendToConfigFile(path, "*Label L1\r\n", options);

            const std::string mine = shape.lines ? "; mine\r\n" : "";
            const bool appended = shape.lines && shape.lines->ends_with("\r\n");
            if (appended) {
                EXPECT_TRUE(result.ok) << result.error;
                EXPECT_EQ(writes, 1);
                EXPECT_EQ(readFile(path), mine + "; other 0\n*Label L1\r\n");
            } else if (always) {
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

} // namespace
} // namespace corvid::testing
