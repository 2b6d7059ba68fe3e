// Saving into a large file holds a piece of it at a time, never the whole file: the peak memory of
// a process that replaces a block in (or appends to) a 48 MB file grows by a small part of that.

#include "saving/ReplaceEdits.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CORVID_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define CORVID_UNDER_SANITIZER 1
#endif
#endif

namespace corvid::testing {
namespace {

using ConfigFileMemoryTest = SaveFixture;

constexpr std::size_t kFileSize = std::size_t{48} << 20;
// What a save may hold on top of what the process held before: pieces of a megabyte or two and
// the block, with room for the allocator; far below the file's size.
constexpr long kMostGrowthKb = 12 * 1024;

[[maybe_unused]] long peakKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs `save` in a child process and hands back how much its peak memory grew, in kilobytes, or -1
// when the save failed.
[[maybe_unused]] long peakGrowthOf(const std::function<bool()>& save) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const long before = peakKb();
        const long growth = save() ? peakKb() - before : -1;
        (void)!::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(channel[1]);
    long growth = -1;
    if (::read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return growth;
}

TEST_F(ConfigFileMemoryTest, SavingALargeFileHoldsAPieceOfItAtATime) {
#ifdef CORVID_UNDER_SANITIZER
    GTEST_SKIP() << "a sanitizer's shadow memory and quarantine make the peak memory say nothing of the save";
#else
    const std::string path = pathOf("large.rc");
    std::string block = "; Sun\r\n";
    for (int i = 0; i < 2000; ++i)
        block += "*SunHook Window" + std::to_string(i) + "\r\n";
    std::string filler;
    for (int i = 0; filler.size() < kFileSize / 2; ++i)
        filler += "Filler" + std::to_string(i % 1000) + "TextColor \"FF00FF\"\n";
    const std::vector<PartReplacement> parts = {{block, 1, "; Sun, new\r\nSunX 1\r\n"}};

    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        makeFile(*this, way, path, filler + block + filler);
        const long replaced = peakGrowthOf([&] { return replacePartsInConfigFile(path, parts, "*Label X\r\n").ok; });
        const long appended = peakGrowthOf([&] { return appendToConfigFile(path, "*Label Y\r\n").ok; });
        std::printf("peak memory growth, %s: replacing %ld KB, appending %ld KB, in a file of %zu KB\n", way.name,
                    replaced, appended, kFileSize >> 10);
        ASSERT_GE(replaced, 0) << "the replace failed";
        ASSERT_GE(appended, 0) << "the append failed";
        EXPECT_LT(replaced, kMostGrowthKb);
        EXPECT_LT(appended, kMostGrowthKb);
        const std::optional<std::string> now = readFile(path);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->find(block), std::string::npos) << "the block was replaced";
        EXPECT_NE(now->find("; Sun, new\r\nSunX 1\r\n"), std::string::npos);
        EXPECT_EQ(now->substr(now->size() - 20), "*Label X\r\n*Label Y\r\n");
    }
#endif
}

} // namespace
} // namespace corvid::testing
