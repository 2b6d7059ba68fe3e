// Temporary files left beside a file, made the way a save makes them: one whose save ended without
// removing it goes at the next save; one that a save at work holds stays.

#include "saving/Leftovers.h"

namespace corvid::testing {
namespace {

using ConfigFileLeftoversTest = SaveFixture;

TEST_F(ConfigFileLeftoversTest, LeftTemporaryGoesAndHeldOneStays) {
    const std::string path = pathOf("sun.rc");
    writeFile(path, "SunX 1\r\n");
    const std::string left = leaveTemporary(folder_, cache_);
    ASSERT_EQ(notesIn(cache_).size(), 1u);
    SaveTemporary held;
    ASSERT_FALSE(held.create(folder_, 0600));
    ASSERT_TRUE(readFile(left));

    const SaveResult result = appendToConfigFile(path, "SunY 2\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(path), "SunX 1\r\nSunY 2\r\n");
    EXPECT_FALSE(readFile(left)) << "the leftover is removed";
    EXPECT_TRUE(readFile(held.name())) << "the held file stays";
    removeLeftoverTemporaryFiles();
    EXPECT_TRUE(readFile(held.name())) << "the held file stays at start-up too";
    EXPECT_EQ(notesIn(cache_).size(), 1u) << "only the held file's note stays";
    held.drop();
}

} // namespace
} // namespace corvid::testing
