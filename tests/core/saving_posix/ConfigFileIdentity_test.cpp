#include "saving_posix/PosixSave.h"

#include <cstdint>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace corvid::testing {
namespace {

using namespace std::string_literals;

const std::string kLines = "; shared theme\nLabelX 1\n";
const std::string kText = "*Label L1\r\nL1X 5\r\n";
const std::string kSaved = "; shared theme\r\nLabelX 1\r\n" + kText;

// What makes a file the same file besides its lines: owner, group, permissions, number of names and
// extended attributes (access control lists included), as one text for readable differences.
std::string marksOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "missing";
    char mode[16];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    std::string marks = "owner " + std::to_string(info.st_uid) + ", group " + std::to_string(info.st_gid) + ", mode " +
                        mode + ", names " + std::to_string(info.st_nlink);
    std::vector<char> names(65536);
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    std::map<std::string, std::string> attributes;
    for (ssize_t start = 0; start < size;) {
        const std::string name(names.data() + start);
        std::vector<char> value(65536);
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = length < 0 ? "?" : std::string(value.data(), static_cast<std::size_t>(length));
        start += static_cast<ssize_t>(name.size()) + 1;
    }
    for (const auto& [name, value] : attributes)
        marks += ", " + name + "=" + std::to_string(std::hash<std::string>{}(value));
    return marks;
}

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// An access control list as the system stores it: a version, then entries of tag, rights and user.
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    std::string bytes;
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(2, 4);
    for (const auto& [tag, rights, id] : entries) {
        add(tag, 2);
        add(rights, 2);
        add(id, 4);
    }
    return bytes;
}

constexpr std::uint32_t kAnyone = 0xffffffff;
// Owner rw, user 1234 rw, group r, mask rw, others r.
const std::string kAccessList =
    accessList({{0x01, 6, kAnyone}, {0x02, 6, 1234}, {0x04, 4, kAnyone}, {0x10, 6, kAnyone}, {0x20, 4, kAnyone}});

bool setAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

bool runsAsRoot() {
    return ::geteuid() == 0;
}

// Whether the test folder's file system keeps extended attributes of users and access lists.
bool attributesWork(const std::string& folder) {
    const std::string probe = folder + "/probe";
    { std::ofstream{probe}; }
    const bool works =
        setAttribute(probe, "user.probe", "1") && setAttribute(probe, "system.posix_acl_access", kAccessList);
    std::filesystem::remove(probe);
    return works;
}

struct IdentityCase {
    const char* name;
    // Makes the file to save and what goes with it, in the test folder.
    std::function<void(SaveFixture&)> setUp;
    const char* file;
    // Run the save as an ordinary user (a member of kSharedGroup) rather than as this process.
    bool unprivileged;
    // Whether the save must keep the very same file (its other names see the new lines).
    bool sameFile;
    bool needsRoot;
    bool needsAttributes;
};

void fileWith(SaveFixture& t, const std::string& path, uid_t owner, gid_t group, mode_t mode) {
    t.writeFile(path, kLines);
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

std::vector<IdentityCase> identityCases() {
    return {
        {"FileWithASecondName",
         [](SaveFixture& t) {
             t.writeFile(t.pathOf("keep.rc"), kLines);
             ::link(t.pathOf("keep.rc").c_str(), t.pathOf("second.rc").c_str());
         },
         "keep.rc", false, true, false, false},
        {"GroupWritableFileOfAnotherUserSavedByAGroupMember",
         [](SaveFixture& t) { fileWith(t, t.pathOf("keep.rc"), kOtherUser, kSharedGroup, 0664); }, "keep.rc", true,
         true, true, false},
        // In a folder where only a file's owner may rename it, like the system's folder for temporary files.
        {"GroupWritableFileOfAnotherUserInAStickyFolder",
         [](SaveFixture& t) {
             ::mkdir(t.pathOf("sticky").c_str(), 0777);
             ::chmod(t.pathOf("sticky").c_str(), 01777);
             fileWith(t, t.pathOf("sticky/keep.rc"), kOtherUser, kSharedGroup, 0664);
         },
         "sticky/keep.rc", true, true, true, false},
        {"OwnFileInAGroupThatIsNotTheUsersOwn",
         [](SaveFixture& t) { fileWith(t, t.pathOf("keep.rc"), kNobody, kSharedGroup, 0640); }, "keep.rc", true, false,
         true, false},
        {"FileOfAnotherUserSavedByRoot",
         [](SaveFixture& t) { fileWith(t, t.pathOf("keep.rc"), kOtherUser, kSharedGroup, 0604); }, "keep.rc", false,
         false, true, false},
        {"WritableFileInAFolderTheUserMayNotWrite",
         [](SaveFixture& t) {
             ::mkdir(t.pathOf("locked").c_str(), 0777);
             fileWith(t, t.pathOf("locked/keep.rc"), 0, 0, 0666);
             ::chmod(t.pathOf("locked").c_str(), 0555);
         },
         "locked/keep.rc", true, true, true, false},
        {"UserAttributes",
         [](SaveFixture& t) {
             t.writeFile(t.pathOf("keep.rc"), kLines);
             setAttribute(t.pathOf("keep.rc"), "user.origin", "theme pack 2");
             setAttribute(t.pathOf("keep.rc"), "user.empty", "");
         },
         "keep.rc", false, false, false, true},
        {"UserAttributesOnTheUsersOwnFile",
         [](SaveFixture& t) {
             fileWith(t, t.pathOf("keep.rc"), kNobody, kNobody, 0644);
             setAttribute(t.pathOf("keep.rc"), "user.origin", "theme pack 2");
         },
         "keep.rc", true, false, true, true},
        {"AccessList",
         [](SaveFixture& t) {
             t.writeFile(t.pathOf("keep.rc"), kLines);
             setAttribute(t.pathOf("keep.rc"), "system.posix_acl_access", kAccessList);
         },
         "keep.rc", false, false, false, true},
        // A new file in this folder gets the folder's default list; the saved file must not.
        {"NoAccessListInAFolderWithADefaultOne",
         [](SaveFixture& t) {
             ::mkdir(t.pathOf("listed").c_str(), 0777);
             t.writeFile(t.pathOf("listed/keep.rc"), kLines);
             setAttribute(t.pathOf("listed"), "system.posix_acl_default", kAccessList);
         },
         "listed/keep.rc", false, false, false, true},
    };
}

void PrintTo(const IdentityCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigFileIdentityTest : public SaveFixture, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(ConfigFileIdentityTest, SavedFileKeepsWhatMakesItTheSameFile) {
    const IdentityCase& c = GetParam();
    if (c.needsRoot && !runsAsRoot()) GTEST_SKIP() << "giving files to other users needs root";
    if (c.needsAttributes && !attributesWork(folder_))
        GTEST_SKIP() << "the file system of " << folder_ << " keeps no user attributes or access lists";
    c.setUp(*this);
    const std::string path = pathOf(c.file);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const std::string marks = marksOf(path);
    const ino_t inode = inodeOf(path);
    const auto names = namesIn(folder);

    const SaveResult result =
        c.unprivileged ? saveInChild(path, kText, dropPrivileges) : appendToConfigFile(path, kText);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(path), kSaved);
    EXPECT_EQ(marksOf(path), marks);
    EXPECT_EQ(namesIn(folder), names);
    if (c.sameFile) {
        EXPECT_EQ(inodeOf(path), inode);
    }
    // Every other name of the file shows the new lines too.
    for (const std::string& name : names) {
        if (inodeOf(folder + "/" + name) == inodeOf(path)) {
            EXPECT_EQ(readFile(folder + "/" + name), kSaved) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigFileIdentityTest, ::testing::ValuesIn(identityCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using ConfigFileMountTest = SaveFixture;

// A file mounted over another name cannot be replaced by a new file; it is written in place.
TEST_F(ConfigFileMountTest, MountedFileIsWrittenWhereItIsMounted) {
    if (!runsAsRoot()) GTEST_SKIP() << "mounting a file needs root";
    writeFile(pathOf("real.rc"), kLines);
    writeFile(pathOf("mounted.rc"), "placeholder\n");

    // The mount exists only in the child's own view of the mounts and ends with it.
    const SaveResult result = saveInChild(pathOf("mounted.rc"), kText, [this] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(pathOf("real.rc").c_str(), pathOf("mounted.rc").c_str(), nullptr, MS_BIND, nullptr) == 0;
    });
    if (result.error == "preparing the child failed")
        GTEST_SKIP() << "this system does not let the tests mount a file in a mount namespace of their own";

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(pathOf("real.rc")), kSaved);
    EXPECT_EQ(readFile(pathOf("mounted.rc")), "placeholder\n");
    EXPECT_EQ(namesIn(folder_), (std::set<std::string>{"mounted.rc", "real.rc"}));
}

// A file on a mount that can only be read is refused in plain words and left as it was.
TEST_F(ConfigFileMountTest, ReadOnlyMountIsRefusedInPlainWords) {
    if (!runsAsRoot()) GTEST_SKIP() << "mounting a folder needs root";
    writeFile(pathOf("keep.rc"), kLines);

    const SaveResult result = saveInChild(pathOf("keep.rc"), kText, [this] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    });
    if (result.error == "preparing the child failed")
        GTEST_SKIP() << "this system does not let the tests mount a folder in a mount namespace of their own";

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Could not save the configuration file \"" + pathOf("keep.rc") +
                                "\": it is on a disk, share or mount that can only be read, not written.");
    EXPECT_EQ(readFile(pathOf("keep.rc")), kLines);
}

} // namespace
} // namespace corvid::testing
