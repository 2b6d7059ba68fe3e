#include "saving_posix/PosixSave.h"

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace corvid::testing {
namespace {

using ConfigFileFaultsTest = SaveFixture;

// Everything under `folder`, described by type, permission bits and contents, to show that a
// refused save changed nothing and left nothing behind.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) continue;
        std::string description = std::to_string(info.st_mode) + " ";
        if (S_ISREG(info.st_mode)) {
            std::ifstream in(path, std::ios::binary);
            const std::string contents(std::istreambuf_iterator<char>(in), {});
            description +=
                std::to_string(contents.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(contents));
        } else if (S_ISLNK(info.st_mode)) {
            description += std::filesystem::read_symlink(entry.path()).string();
        }
        entries[path.substr(folder.size())] = description;
    }
    return entries;
}

bool runsAsRoot() {
    return ::geteuid() == 0;
}

// A child that may write files of at most 64 KiB, as on a nearly full disk. The child leaves the
// signal that such a write raises as it is: the save itself must keep it from ending the program.
bool limitFileSize() {
    const rlimit limit{64 * 1024, 64 * 1024};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Lines of `count` bytes in all, each ending in `lineEnd`.
std::string linesOf(std::size_t count, const std::string& lineEnd) {
    std::string text;
    for (int i = 0; text.size() < count; ++i)
        text += "Label" + std::to_string(i) + "X 1" + lineEnd;
    return text;
}

// The file's own words for a failure: never the system's text alone.
void expectPlainWords(const std::string& error) {
    for (const char* raw : {"Unknown error", "Operation not permitted", "Device or resource busy", "Permission denied",
                            "No such file", "File too large", "Read-only file system", "No space left"})
        EXPECT_EQ(error.find(raw), std::string::npos) << error;
}

TEST_F(ConfigFileFaultsTest, RefusedSavesChangeNothingAndNameTheFile) {
    const std::string lines = "; mine\r\nLabelX 1\n";
    const std::string bigText(200 * 1024, 'x');
    struct Case {
        const char* name;
        std::function<void(ConfigFileFaultsTest&)> setUp;
        const char* relativePath;
        std::function<bool()> inChild; // empty: run the save in this process
        const char* reason;
        std::string text = "*Label L1\r\n";
    };
    const auto file = [&](const char* name, mode_t mode) {
        return [&lines, name, mode](ConfigFileFaultsTest& t) {
            t.writeFile(t.pathOf(name), lines);
            ::chmod(t.pathOf(name).c_str(), mode);
        };
    };
    const auto folderWith = [&](mode_t folderMode, const char* fileName, mode_t fileMode) {
        return [&lines, folderMode, fileName, fileMode](ConfigFileFaultsTest& t) {
            ::mkdir(t.pathOf("sub").c_str(), 0777);
            if (fileName != nullptr) {
                t.writeFile(t.pathOf(fileName), lines);
                ::chmod(t.pathOf(fileName).c_str(), fileMode);
            }
            ::chmod(t.pathOf("sub").c_str(), folderMode);
        };
    };
    const auto nothing = [](ConfigFileFaultsTest&) {};
    const std::string tooLongName(256, 'n');

    const Case cases[] = {
        {"a folder", folderWith(0777, nullptr, 0), "sub", {}, "is a folder"},
        {"a folder, named with a slash", folderWith(0777, nullptr, 0), "sub/", {}, "is a folder"},
        {"a missing folder", nothing, "nope/new.rc", {}, "does not exist"},
        {"a path through a file", file("file.rc", 0644), "file.rc/new.rc", {}, "is a file, not a folder"},
        {"a file named with a slash", file("file.rc", 0644), "file.rc/", {}, "is a file, not a folder"},
        {"a pipe",
         [](ConfigFileFaultsTest& t) { ::mkfifo(t.pathOf("pipe.rc").c_str(), 0666); },
         "pipe.rc",
         {},
         "not an ordinary file"},
        {"a link to a pipe",
         [](ConfigFileFaultsTest& t) {
             ::mkfifo(t.pathOf("pipe.rc").c_str(), 0666);
             ::symlink("pipe.rc", t.pathOf("link.rc").c_str());
         },
         "link.rc",
         {},
         "not an ordinary file"},
        {"links in a loop",
         [](ConfigFileFaultsTest& t) {
             ::symlink("b.rc", t.pathOf("a.rc").c_str());
             ::symlink("a.rc", t.pathOf("b.rc").c_str());
         },
         "a.rc",
         {},
         "symbolic links"},
        {"a file the user may not read", file("locked.rc", 0200), "locked.rc", dropPrivileges, "permission to read"},
        {"a read-only file in a writable folder", file("locked.rc", 0444), "locked.rc", dropPrivileges,
         "permission to change"},
        {"a new file in a read-only folder", folderWith(0555, nullptr, 0), "sub/new.rc", dropPrivileges,
         "permission to create files"},
        {"a folder the user may not enter", folderWith(0666, "sub/in.rc", 0666), "sub/in.rc", dropPrivileges,
         "no permission to open a folder"},
        {"a full disk", file("full.rc", 0644), "full.rc", limitFileSize, "too large", bigText},
        {"a full disk, new file", nothing, "new.rc", limitFileSize, "too large", bigText},
        {"a full disk while the existing lines are copied",
         [&bigText](ConfigFileFaultsTest& t) { t.writeFile(t.pathOf("full.rc"), bigText + "\n"); }, "full.rc",
         limitFileSize, "too large"},
        // A file with a second name is written in place, behind a safety copy in the cache folder.
        {"a full disk while a file with two names is rewritten in place",
         [](ConfigFileFaultsTest& t) {
             t.writeFile(t.pathOf("shared.rc"), linesOf(40 * 1024, "\n"));
             ::link(t.pathOf("shared.rc").c_str(), t.pathOf("second.rc").c_str());
         },
         "shared.rc", limitFileSize, "too large", std::string(30 * 1024, 'x')},
        {"a full disk while lines are added in place",
         [](ConfigFileFaultsTest& t) {
             t.writeFile(t.pathOf("shared.rc"), linesOf(60 * 1024, "\r\n"));
             ::link(t.pathOf("shared.rc").c_str(), t.pathOf("second.rc").c_str());
         },
         "shared.rc", limitFileSize, "too large", std::string(10 * 1024, 'x')},
        {"a full disk while the safety copy is made",
         [](ConfigFileFaultsTest& t) {
             t.writeFile(t.pathOf("shared.rc"), linesOf(100 * 1024, "\n"));
             ::link(t.pathOf("shared.rc").c_str(), t.pathOf("second.rc").c_str());
         },
         "shared.rc", limitFileSize, "too large"},
        // Copies put back into the user's files are never kept where another user could change them.
        {"a cache folder that others may write to",
         [&lines](ConfigFileFaultsTest& t) {
             t.writeFile(t.pathOf("shared.rc"), lines);
             ::link(t.pathOf("shared.rc").c_str(), t.pathOf("second.rc").c_str());
             ::mkdir(t.pathOf("cache").c_str(), 0777);
             ::mkdir(t.pathOf("cache/QuillCFG").c_str(), 0777);
             ::chmod(t.pathOf("cache/QuillCFG").c_str(), 0777);
         },
         "shared.rc", [this] { return ::setenv("XDG_CACHE_HOME", pathOf("cache").c_str(), 1) == 0; },
         "is not yours alone"},
        // Nor where another user could put another folder in its place: its own is private, the
        // one above it open to all.
        {"a cache folder below a folder that others may write to",
         [&lines](ConfigFileFaultsTest& t) {
             t.writeFile(t.pathOf("shared.rc"), lines);
             ::link(t.pathOf("shared.rc").c_str(), t.pathOf("second.rc").c_str());
             ::mkdir(t.pathOf("open").c_str(), 0777);
             ::chmod(t.pathOf("open").c_str(), 0777);
             ::mkdir(t.pathOf("open/cache").c_str(), 0700);
         },
         "shared.rc", [this] { return ::setenv("XDG_CACHE_HOME", pathOf("open/cache").c_str(), 1) == 0; },
         "is not yours alone"},
        {"a name too long for the file system", nothing, tooLongName.c_str(), {}, "too long"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        ::mkdir(folder_.c_str(), 0777);
        ::chmod(folder_.c_str(), 0777);
        c.setUp(*this);
        const auto before = snapshot(folder_);
        const std::string path = pathOf(c.relativePath);

        const SaveResult result = c.inChild ? saveInChild(path, c.text, c.inChild) : appendToConfigFile(path, c.text);

        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        expectPlainWords(result.error);
        EXPECT_EQ(snapshot(folder_), before);
        // Restore rights taken away for the case, so the next case can clear the folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (std::filesystem::is_directory(std::filesystem::symlink_status(entry.path())))
                ::chmod(entry.path().c_str(), 0777);
    }
}

TEST_F(ConfigFileFaultsTest, DeviceIsNeverReplaced) {
    if (!runsAsRoot()) GTEST_SKIP() << "making a device node needs root";
    // A device of its own, like /dev/null, inside the test folder.
    const std::string device = pathOf("null.rc");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::symlink("null.rc", pathOf("link.rc").c_str()), 0);
    const auto before = snapshot(folder_);

    for (const char* name : {"null.rc", "link.rc"}) {
        SCOPED_TRACE(name);
        const SaveResult result = appendToConfigFile(pathOf(name), "*Label L1\r\n");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("not an ordinary file"), std::string::npos) << result.error;
        EXPECT_EQ(snapshot(folder_), before);
    }
}

TEST_F(ConfigFileFaultsTest, EmptyPathIsRefused) {
    const SaveResult result = appendToConfigFile("", "*Label L1\r\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no file name"), std::string::npos) << result.error;
}

// A save that never ended leaves a copy of the lines it was overwriting, and the next save of the
// file, or the next start of the program, puts it back before anything else.
TEST_F(ConfigFileFaultsTest, InterruptedSaveInPlaceIsPutBack) {
    const std::string path = pathOf("shared.rc");
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "at the next start" : "by the next save");
        std::filesystem::remove(path);
        std::filesystem::remove(pathOf("second.rc"));
        writeFile(path, "a\nb\n");
        ASSERT_EQ(::link(path.c_str(), pathOf("second.rc").c_str()), 0);
        // Killed just before the file is written; then the first bytes are made new, as a save
        // stopped halfway through would leave them.
        const pid_t child = ::fork();
        if (child == 0) {
            SaveOptions options;
            options.beforeReplacing = [] { ::raise(SIGKILL); };
            appendToConfigFile(path, "x\r\n", options);
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(safetyCopies().size(), 1u);
        {
            std::fstream half(path, std::ios::binary | std::ios::in | std::ios::out);
            half.write("a\r\nb", 4);
        }
        ASSERT_EQ(readFile(path), "a\r\nb");

        if (atStart) {
            const std::vector<LeftCopy> report = restoreInterruptedSaves();
            ASSERT_EQ(statesOf(report), std::vector<LeftCopyState>{LeftCopyState::PutBack});
            EXPECT_EQ(report[0].file, path);
            EXPECT_NE(report[0].message().find("have been put back"), std::string::npos) << report[0].message();
            EXPECT_EQ(readFile(path), "a\nb\n");
        } else {
            const SaveResult result = appendToConfigFile(path, "y\r\n");
            EXPECT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), "a\r\nb\r\ny\r\n");
        }
        EXPECT_EQ(readFile(pathOf("second.rc")), readFile(path));
        EXPECT_EQ(safetyCopies(), std::set<std::string>{});
    }
}

// A save killed at any moment leaves the file with exactly its old or exactly its new contents,
// on either path: replacing the file, or writing it in place (a file with a second name) once the
// next save, or the restore on its own, has put back the safety copy of an unfinished one.
TEST_F(ConfigFileFaultsTest, KilledSaveLeavesOldOrNewContents) {
    struct Case {
        const char* name;
        bool secondName;
        const char* lineEnd;
        std::string text;
    };
    const Case cases[] = {
        {"replacing the file", false, "\n", "*Label Killed\r\nKilledX 5\r\n"},
        {"rewriting in place", true, "\n", "*Label Killed\r\nKilledX 5\r\n"},
        {"adding lines in place", true, "\r\n", linesOf(2 << 20, "\r\n")},
    };
    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string oldContents;
        std::string newContents;
        for (int i = 0; i < 200000; ++i) {
            const std::string line = "Label" + std::to_string(i) + "X 12";
            oldContents += line + c.lineEnd;
            newContents += line + "\r\n";
        }
        newContents += c.text;
        const std::string path = pathOf("big.rc");
        // The file keeps its identity from round to round, as a file saved again and again does.
        const auto freshFile = [&] {
            for (const std::string& name : namesIn(folder_))
                if (name != "big.rc" && name != "second.rc") std::filesystem::remove(pathOf(name));
            writeFile(path, oldContents);
            if (c.secondName && !std::filesystem::exists(pathOf("second.rc")))
                ::link(path.c_str(), pathOf("second.rc").c_str());
        };

        freshFile();
        const auto start = std::chrono::steady_clock::now();
        const SaveResult result = saveInChild(path, c.text, [] { return true; });
        const auto fullSave =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_EQ(readFile(path), newContents);

        std::uniform_int_distribution<long long> moment(0, fullSave.count() * 5 / 4);
        int sawOld = 0;
        int sawNew = 0;
        for (int round = 0; round < 8; ++round) {
            freshFile();
            const pid_t child = ::fork();
            if (child == 0) {
                appendToConfigFile(path, c.text);
                ::_exit(0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);

            // Put back by the file's next save (one that changes nothing), or by the program's next start.
            if (round % 2 == 0) {
                const SaveResult restored = replacePartsInConfigFile(path, {}, "");
                ASSERT_TRUE(restored.ok) << restored.error;
            } else {
                for (const LeftCopy& report : restoreInterruptedSaves())
                    ASSERT_EQ(report.state, LeftCopyState::PutBack) << report.message();
            }
            const auto after = readFile(path);
            ASSERT_TRUE(after == oldContents || after == newContents) << "round " << round;
            (after == oldContents ? sawOld : sawNew) += 1;
            if (c.secondName) {
                EXPECT_EQ(readFile(pathOf("second.rc")), after);
            }
        }
        RecordProperty(std::string(c.name) + " old", sawOld);
        RecordProperty(std::string(c.name) + " new", sawNew);
    }
}

} // namespace
} // namespace corvid::testing
