// Saving on Windows: the read-only attribute, a file another program holds open without sharing
// it, names in UTF-8 that no 8-bit code page can hold, and bytes a text-mode file would change.

#include "saving/SaveFixture.h"

#include <string>

namespace corvid::testing {
namespace {

using namespace std::string_literals;
using ConfigFileWindowsTest = SaveFixture;

// A refused save names the file in plain words, leaves its bytes and leaves nothing beside it.
void expectRefused(const SaveFixture& t, const SaveResult& result, const std::string& path, const char* reason,
                   const std::string& bytes) {
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("\"" + path + "\""), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    // Never the system's own text: it would read "Access denied" or give a code.
    EXPECT_EQ(result.error.find("code"), std::string::npos) << result.error;
    EXPECT_EQ(t.readFile(path), bytes);
    EXPECT_EQ(t.namesIn(t.folder_), std::set<std::string>{fs::path(nativePath(path)).filename().string()});
}

TEST_F(ConfigFileWindowsTest, ReadOnlyFileIsRefusedInPlainWords) {
    const std::string path = pathOf("theme.rc");
    writeFile(path, "; mine\n");
    ASSERT_TRUE(::SetFileAttributesW(nativePath(path).c_str(), FILE_ATTRIBUTE_READONLY));

    const SaveResult result = appendToConfigFile(path, "*Label L1\r\n");

    expectRefused(*this, result, path, "you have no permission to change it", "; mine\n");
    EXPECT_NE(::GetFileAttributesW(nativePath(path).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ::SetFileAttributesW(nativePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another program that opened the file and shares it with no one: neither a save nor a replace
// gets in, and the message says who holds it.
TEST_F(ConfigFileWindowsTest, FileHeldOpenWithoutSharingIsRefusedInPlainWords) {
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "replaced");
        const std::string path = pathOf("held.rc");
        remove(pathOf("other.rc"));
        writeFile(path, "; mine\n");
        if (secondName) this->secondName(path, pathOf("other.rc"));
        const HANDLE held = ::CreateFileW(nativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);

        SaveOptions options;
        options.lockWait = std::chrono::milliseconds(100);
        const SaveResult appended = appendToConfigFile(path, "*Label L1\r\n", options);
        const SaveResult replaced = replacePartsInConfigFile(path, {{"; mine\n", 1, "new\r\n"}}, "", options);
        ::CloseHandle(held);

        EXPECT_FALSE(appended.ok);
        EXPECT_FALSE(replaced.ok);
        EXPECT_NE(appended.error.find("another program is keeping it locked"), std::string::npos) << appended.error;
        EXPECT_NE(replaced.error.find("another program is keeping it locked"), std::string::npos) << replaced.error;
        EXPECT_EQ(readFile(path), "; mine\n");
        std::set<std::string> names{"held.rc"};
        if (secondName) names.insert("other.rc");
        EXPECT_EQ(namesIn(folder_), names);

        // Once the other program lets go, the save goes through.
        const SaveResult later = appendToConfigFile(path, "*Label L1\r\n");
        EXPECT_TRUE(later.ok) << later.error;
        EXPECT_EQ(readFile(path), "; mine\r\n*Label L1\r\n");
    }
}

// Another program that holds the file open for reading and writing but does not let it be
// replaced (no delete sharing): the save writes the file where it is.
TEST_F(ConfigFileWindowsTest, FileHeldOpenWithoutDeleteSharingIsWrittenInPlace) {
    const std::string path = pathOf("held.rc");
    writeFile(path, "; mine\n");
    const std::string identity = identityOf(path);
    const HANDLE held = ::CreateFileW(nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const SaveResult result = appendToConfigFile(path, "*Label L1\r\n");
    ::CloseHandle(held);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(path), "; mine\r\n*Label L1\r\n");
    EXPECT_EQ(identityOf(path), identity);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"held.rc"});
}

// "café-Ω.rc" in UTF-8: é is in the Western code pages, Ω only in the Greek one, so no 8-bit code
// page can name the file. The file of exactly that wide name is the one saved, new or existing.
TEST_F(ConfigFileWindowsTest, NameOutsideEveryCodePageIsSavedUnderThatName) {
    const std::string utf8 = "caf\xc3\xa9-\xce\xa9.rc";
    const std::wstring wide = L"caf\u00e9-\u03a9.rc";
    const fs::path file = nativePath(folder_) / wide;
    const std::string path = pathOf(utf8);

    ASSERT_TRUE(appendToConfigFile(path, "*Label L1\r\n").ok);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(nativePath(folder_)), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::directory_iterator(nativePath(folder_))->path().filename().wstring(), wide);

    const SaveResult again = appendToConfigFile(path, "*Label L2\r\n");
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(readFile(pathText(file)), "*Label L1\r\n*Label L2\r\n");
    const ReadResult read = readConfigFile(path);
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.contents, "*Label L1\r\n*Label L2\r\n");

    // A name that is no UTF-8 text is refused, not saved under another name.
    const SaveResult broken = appendToConfigFile(folder_ + "\\caf\xe9.rc", "x\r\n");
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("not valid UTF-8"), std::string::npos) << broken.error;
    EXPECT_EQ(std::distance(fs::directory_iterator(nativePath(folder_)), fs::directory_iterator()), 1);
}

// Every byte a file opened as text would change, kept as it is: CR LF, a lone CR, Ctrl+Z (the end
// of a text file to the C runtime) before more lines, control bytes, bytes above 127.
TEST_F(ConfigFileWindowsTest, BinaryBytesAreKeptByteForByte) {
    const std::string old = "a\r\n\x1a\r\nb\rc\x1a\x1a\x01\xff\r\n"s;
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "replaced");
        const std::string path = pathOf("binary.rc");
        remove(pathOf("other.rc"));
        writeFile(path, old);
        if (secondName) this->secondName(path, pathOf("other.rc"));

        ASSERT_TRUE(appendToConfigFile(path, "*Label \x1a\r\n").ok);
        EXPECT_EQ(readFile(path), old + "*Label \x1a\r\n");
        const ReadResult read = readConfigFile(path);
        EXPECT_EQ(read.contents, old + "*Label \x1a\r\n");

        ASSERT_TRUE(replacePartsInConfigFile(path, {{"*Label \x1a\r\n", 6, "*Label \x1a\r\n\x1a"}}, "").ok);
        EXPECT_EQ(readFile(path), old + "*Label \x1a\r\n\x1a");
    }
}

// The attributes a user gives a file (hidden, system) stay with it, whether the save replaces it
// by a new file or writes it in place (a file with a second name); the archive attribute says
// that the file changed since its last backup.
TEST_F(ConfigFileWindowsTest, SavedFileKeepsItsAttributes) {
    constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    for (const DWORD marks : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_HIDDEN},
                              DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
        for (const bool secondName : {false, true}) {
            SCOPED_TRACE(std::to_string(marks) + (secondName ? ", written in place" : ", replaced"));
            const std::string path = pathOf("marked.rc");
            remove(pathOf("other.rc"));
            ::SetFileAttributesW(nativePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            writeFile(path, "; mine\n");
            if (secondName) this->secondName(path, pathOf("other.rc"));
            ASSERT_TRUE(::SetFileAttributesW(nativePath(path).c_str(), marks));

            const SaveResult result = appendToConfigFile(path, "*Label L1\r\n");

            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(readFile(path), "; mine\r\n*Label L1\r\n");
            EXPECT_EQ(::GetFileAttributesW(nativePath(path).c_str()) & kMarks,
                      (marks & ~DWORD{FILE_ATTRIBUTE_NORMAL}) | FILE_ATTRIBUTE_ARCHIVE);
            std::set<std::string> names{"marked.rc"};
            if (secondName) names.insert("other.rc");
            EXPECT_EQ(namesIn(folder_), names);
            ::SetFileAttributesW(nativePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

} // namespace
} // namespace corvid::testing
