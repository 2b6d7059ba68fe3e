// Temporary files left beside a file, made the way a save makes them: one whose save ended without
// removing it goes at the next save; one that a save at work holds stays.

#include "app/LeftoverFiles.h"
#include "app/SaveFixture.h"

namespace corvid::testing {
namespace {

using ConfigFileLeftoversTest = SaveFixture;

TEST_F(ConfigFileLeftoversTest, LeftTemporaryGoesAndHeldOneStays) {
    const std::string path = pathOf("sun.rc");
    writeFile(path, "SunX 1\r\n");
    std::string left;
    {
        platform::File file;
        ASSERT_FALSE(platform::createTemporaryFile(folder_, 0600, file, left));
        ASSERT_FALSE(file.write("half a save", 11));
    }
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
    held.drop();
}

} // namespace
} // namespace corvid::testing
