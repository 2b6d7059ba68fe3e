/*
 * Runs folder validation against the real disk, using the path rules of the platform the tests run
 * on. Each fixture test works below its own temporary folder, which starts with one regular file
 * in it. The prompts object agrees to everything and records what it was asked and told, so result
 * code, dialogue and disk state can be checked together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "paths/LocalFolders.h"

namespace corvid {
namespace {

namespace fs = std::filesystem;

// Says Yes to every question and keeps the warnings.
class YesPrompts : public FolderPrompts {
public:
    bool ask(const std::string&) override {
        ++questions;
        return true;
    }
    void warn(const std::string& text) override { warnings.push_back(text); }

    int questions = 0;
    std::vector<std::string> warnings;
};

// A fresh folder of its own under the system's temporary folder, removed afterwards.
class LocalFolderTree : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        root_ = fs::temp_directory_path() / ("corvid-folders-" + std::to_string(random()));
        // create_directory returns false for a folder that already exists, so a name clash fails
        // here.
        ASSERT_TRUE(fs::create_directory(root_));
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the test body runs.
        std::ofstream(root_ / "notes.txt") << "not a folder";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Lets tests write "/" everywhere: make_preferred turns it into a backslash on Windows and
    // changes nothing on POSIX.
    std::string path(const std::string& below) const { return (root_ / fs::path(below)).make_preferred().string(); }

    fs::path root_;
};

TEST_F(LocalFolderTree, CreatesTwoMissingLevels) {
    YesPrompts prompts;
    const std::string target = path("Drop/New");
    EXPECT_EQ(validateFolder(target, nativePathForm(), localFolders(), prompts), FolderOk);
    // One question covers both missing levels, Drop and New.
    EXPECT_EQ(prompts.questions, 1);
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_TRUE(fs::is_directory(root_ / "Drop" / "New"));

    // Now it exists: accepted without a question.
    EXPECT_EQ(validateFolder(target, nativePathForm(), localFolders(), prompts), FolderOk);
    EXPECT_EQ(prompts.questions, 1);
}

TEST_F(LocalFolderTree, FileIsNoFolder) {
    YesPrompts prompts;
    EXPECT_EQ(localFolders().entry(path("notes.txt")), FolderFileSystem::Entry::Other);
    EXPECT_EQ(validateFolder(path("notes.txt"), nativePathForm(), localFolders(), prompts), FolderInvalid);
    EXPECT_EQ(prompts.questions, 0);
    EXPECT_EQ(prompts.warnings.size(), 1u);
}

TEST_F(LocalFolderTree, LevelBelowAFileCannotBeCreated) {
    YesPrompts prompts;
    EXPECT_EQ(validateFolder(path("notes.txt/Drop"), nativePathForm(), localFolders(), prompts), FolderNotCreated);
    // The question comes first; creation fails only after the yes, because notes.txt is a file.
    EXPECT_EQ(prompts.questions, 1);
    EXPECT_EQ(prompts.warnings, std::vector<std::string>{folderNotCreatedMessage(path("notes.txt/Drop"))});
    EXPECT_TRUE(fs::is_regular_file(root_ / "notes.txt"));
}

TEST_F(LocalFolderTree, RefusedPathCreatesNothing) {
    YesPrompts prompts;
    EXPECT_EQ(validateFolder(path("Drop/bad|name"), nativePathForm(), localFolders(), prompts), FolderInvalid);
    // Drop alone would be a valid name, so its absence shows that the whole path is checked before
    // any level is created.
    EXPECT_FALSE(fs::exists(root_ / "Drop"));
}

TEST(LocalFolders, RootOfThisPlatform) {
    const std::string root = fs::temp_directory_path().root_path().make_preferred().string();
    EXPECT_EQ(localFolders().entry(root), FolderFileSystem::Entry::Folder);
    EXPECT_EQ(checkFolderPath(root, 1, nativePathForm(), localFolders()), FolderOk);
}

} // namespace
} // namespace corvid
