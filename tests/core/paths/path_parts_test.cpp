/*
 * Checks how paths are split and joined, using tables of plain strings. The path form is passed in
 * with each case, so Windows and POSIX rules are both exercised on whichever platform runs the
 * tests. The last test ties the two directions together by joining a name to a folder and then
 * taking the folder back out.
 */
#include <gtest/gtest.h>

#include <string>

#include "paths/PathParts.h"

namespace corvid {
namespace {

struct FolderCase {
    PathForm form;
    std::string path;
    std::string folder;
};

TEST(PathParts, FolderOfAFile) {
    // The separator before the file name is dropped, except where it belongs to a root:
    // "C:\Themes\x.rc" gives "C:\Themes", but "C:\x.rc" keeps "C:\", and a server share keeps its
    // last separator too. A path with no folder part gives ".", while "C:x.rc" gives "C:", since
    // it is relative to that drive's current folder.
    const FolderCase cases[] = {
        {PathForm::Posix, "/home/ann/themes/x.rc", "/home/ann/themes"},
        {PathForm::Posix, "/x.rc", "/"},
        {PathForm::Posix, "x.rc", "."},
        {PathForm::Posix, "themes/x.rc", "themes"},
        {PathForm::Posix, "themes//x.rc", "themes"},
        {PathForm::Posix, "//x.rc", "/"},
        {PathForm::Posix, "sub/", "sub"},
        // A backslash is an ordinary character of a POSIX name.
        {PathForm::Posix, "C:\\Themes\\x.rc", "."},
        {PathForm::Windows, "C:\\Themes\\x.rc", "C:\\Themes"},
        {PathForm::Windows, "C:/Themes/x.rc", "C:/Themes"},
        {PathForm::Windows, "C:\\Themes/Dark\\x.rc", "C:\\Themes/Dark"},
        {PathForm::Windows, "C:\\x.rc", "C:\\"},
        {PathForm::Windows, "C:/x.rc", "C:/"},
        {PathForm::Windows, "C:x.rc", "C:"},
        {PathForm::Windows, "c:Themes\\x.rc", "c:Themes"},
        {PathForm::Windows, "\\x.rc", "\\"},
        {PathForm::Windows, "x.rc", "."},
        {PathForm::Windows, "Themes\\x.rc", "Themes"},
        {PathForm::Windows, "Themes\\\\x.rc", "Themes"},
        {PathForm::Windows, "\\\\server\\share\\x.rc", "\\\\server\\share\\"},
        {PathForm::Windows, "\\\\server\\share\\Themes\\x.rc", "\\\\server\\share\\Themes"},
        {PathForm::Windows, "//server/share/x.rc", "//server/share/"},
    };
    for (const FolderCase& c : cases) {
        EXPECT_EQ(folderOf(c.path, c.form), c.folder)
            << c.path << (c.form == PathForm::Windows ? " (Windows)" : " (POSIX)");
    }
}

TEST(PathParts, EndsInSeparator) {
    EXPECT_TRUE(endsInSeparator("sub/", PathForm::Posix));
    EXPECT_FALSE(endsInSeparator("sub\\", PathForm::Posix));
    EXPECT_FALSE(endsInSeparator("sub", PathForm::Posix));
    EXPECT_FALSE(endsInSeparator("", PathForm::Posix));
    EXPECT_TRUE(endsInSeparator("sub/", PathForm::Windows));
    EXPECT_TRUE(endsInSeparator("C:\\sub\\", PathForm::Windows));
    // A bare drive does not count as ending in a separator, although joinPath adds none after it.
    EXPECT_FALSE(endsInSeparator("C:", PathForm::Windows));
    EXPECT_FALSE(endsInSeparator("C:\\sub", PathForm::Windows));
}

// A name joined to a folder, and the folder found again from the joined path.
TEST(PathParts, JoinedNameIsInTheFolder) {
    // folderAgain is separate from folder because the round trip may normalize: "C:/Users/ann/"
    // comes back without its last slash, and an empty folder comes back as ".".
    struct Case {
        PathForm form;
        std::string folder;
        std::string joined;
        std::string folderAgain;
    };
    // A separator is added only where one is needed. After "C:" or an empty folder it would change
    // the meaning, turning a relative path into one that starts at the root.
    const Case cases[] = {
        {PathForm::Posix, "/home/ann", "/home/ann/x.rc", "/home/ann"},
        {PathForm::Posix, "/", "/x.rc", "/"},
        {PathForm::Posix, ".", "./x.rc", "."},
        {PathForm::Posix, "", "x.rc", "."},
        {PathForm::Windows, "C:\\Users\\ann", "C:\\Users\\ann\\x.rc", "C:\\Users\\ann"},
        {PathForm::Windows, "C:/Users/ann/", "C:/Users/ann/x.rc", "C:/Users/ann"},
        {PathForm::Windows, "C:\\", "C:\\x.rc", "C:\\"},
        {PathForm::Windows, "C:", "C:x.rc", "C:"},
        {PathForm::Windows, "\\\\server\\share\\", "\\\\server\\share\\x.rc", "\\\\server\\share\\"},
        {PathForm::Windows, ".", ".\\x.rc", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinPath(c.folder, "x.rc", c.form), c.joined) << c.folder;
        // Takes the expected text rather than joinPath's result, so a failure in one function does
        // not affect the check of the other.
        EXPECT_EQ(folderOf(c.joined, c.form), c.folderAgain) << c.joined;
    }
}

} // namespace
} // namespace corvid
