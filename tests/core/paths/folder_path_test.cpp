/*
 * Tests the checking, creating and validating of folder paths in Windows and Posix form without
 * using a real disk. MemoryFolders plays the file system and records what is asked for and made,
 * while ScriptedPrompts plays the user and records the texts shown. The tests go from the form of
 * a path alone, through creating missing levels, to validateFolder, which joins both with the
 * user's answer. Answers, files and refused paths must be set up before the call under test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "paths/FolderPath.h"

namespace corvid {
namespace {

using Entry = FolderFileSystem::Entry;
using Strings = std::vector<std::string>;

// A file system in memory: folders and files by path. A folder can be made only inside an
// existing folder, and never at a path listed in `refused` (a read-only place, a full disk).
class MemoryFolders : public FolderFileSystem {
public:
    // The folders given here are taken as they are, with no check of their parents, and do not
    // count as made. The form is needed later to find the parent of a path.
    MemoryFolders(PathForm form, std::initializer_list<std::string> folders) : form_(form), folders_(folders) {}

    // Paths are compared as exact text, so another case or a trailing separator names a different,
    // missing entry.
    Entry entry(const std::string& path) const override {
        if (folders_.count(path)) return Entry::Folder;
        if (files_.count(path)) return Entry::Other;
        return Entry::Missing;
    }

    // Nothing is returned and nothing is thrown on failure; a caller learns the outcome by asking
    // for the entry again. The request is recorded before any check, so `asked` also holds folders
    // that exist already or cannot be made.
    void createFolder(const std::string& path) override {
        asked.push_back(path);
        if (entry(path) != Entry::Missing || refused.count(path)) return;
        // A parent that is a file or is missing stops the creation, so levels have to be made from
        // the top down. A missing drive root fails here too: parentOf gives "Q:\" for "Q:\"
        // itself, which is not a folder yet.
        if (entry(parentOf(path)) != Entry::Folder) return;
        folders_.insert(path);
        made.push_back(path);
    }

    // Puts the file in without looking at its parent. A path that is also a folder would still be
    // reported as a folder, because entry looks there first.
    void addFile(const std::string& path) { files_.insert(path); }

    Strings asked; // every folder asked for, in order
    Strings made;  // the folders made, in order
    // Paths at which createFolder quietly makes nothing; fill this before the call under test.
    std::set<std::string> refused;

private:
    // Cuts the last level off a path of the form given at construction. It expects a path that
    // starts at a root, and the parent of a root is that root.
    std::string parentOf(const std::string& path) const {
        const char separator = form_ == PathForm::Windows ? '\\' : '/';
        const std::size_t cut = path.find_last_of(separator);
        // The parent of a first level is the root, separator included.
        const std::size_t root = form_ == PathForm::Windows ? 3 : 1;
        // For "C:\Themes" the cut is 2, and 2 + 1 is not above 3, so the root "C:\" is returned
        // with its separator. For "C:\Themes\Drop" the cut is 9 and the result is "C:\Themes".
        // Without the special case the first would give "C:", which is not among the folders.
        return path.substr(0, cut + 1 <= root ? root : cut);
    }

    PathForm form_;
    std::set<std::string> folders_;
    std::set<std::string> files_;
};

// Answers the creation question from a script and keeps every text shown.
class ScriptedPrompts : public FolderPrompts {
public:
    // The question is kept before the answer is looked up, so it can be examined even when no
    // answer was queued. In that case the test is marked as failed and the answer is no; reading
    // the front of an empty queue would be undefined behaviour.
    bool ask(const std::string& text) override {
        questions.push_back(text);
        EXPECT_FALSE(answers.empty()) << "a question with no answer queued: " << text;
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    // A warning never fails a test by itself, so a test that expects none has to check that the
    // list is empty.
    void warn(const std::string& text) override { warnings.push_back(text); }

    // Used from the front, one for each question. Leaving it empty is a check in itself, since any
    // question then fails the test.
    std::deque<bool> answers;
    Strings questions;
    Strings warnings;
};

// --- The form of a path -------------------------------------------------------------------------

struct FormCase {
    const char* name;
    PathForm form;
    std::string path;
    // 0 for a well-formed path, 1 for a refused one.
    int expected;
};

class FolderPathForm : public ::testing::TestWithParam<FormCase> {};

// The second argument is 0, so no folder may be created. The file system is empty, which means
// that a well-formed path gives 0 even though nothing exists there.
TEST_P(FolderPathForm, IsCheckedWithoutTouchingTheDisk) {
    const FormCase& c = GetParam();
    MemoryFolders files(c.form, {});
    EXPECT_EQ(checkFolderPath(c.path, 0, c.form, files), c.expected) << c.path;
    EXPECT_TRUE(files.asked.empty());
}

constexpr PathForm W = PathForm::Windows;
constexpr PathForm P = PathForm::Posix;

// A drive root needs its separator, so "C:" is refused and "C:\" accepted, while a separator at
// the end of a deeper path is refused. Blanks, tabs and full stops are refused at the edge of a
// level, but blanks and full stops are accepted inside one.
INSTANTIATE_TEST_SUITE_P(
    Windows, FolderPathForm,
    ::testing::Values(
        FormCase{"Empty", W, "", 1}, FormCase{"LetterAndColonOnly", W, "C:", 1}, FormCase{"DriveRoot", W, "C:\\", 0},
        FormCase{"LowerCaseDriveRoot", W, "z:\\", 0}, FormCase{"MissingDriveRootIsStillWellFormed", W, "Q:\\", 0},
        FormCase{"OneLevel", W, "C:\\Drop", 0},
        FormCase{"NamesWithBlanksAndDots", W, "C:\\Drop Box\\new.files\\a b", 0},
        FormCase{"DigitForDrive", W, "1:\\Drop", 1}, FormCase{"NoColon", W, "CC\\Drop", 1},
        FormCase{"ForwardSlashAfterColon", W, "C:/Drop", 1},
        FormCase{"ForwardSlashBetweenLevels", W, "C:\\Drop/New", 1}, FormCase{"NoSeparatorAfterColon", W, "C:Drop", 1},
        FormCase{"TrailingSeparator", W, "C:\\Drop\\", 1}, FormCase{"DoubledSeparator", W, "C:\\Drop\\\\New", 1},
        FormCase{"DoubledSeparatorAtRoot", W, "C:\\\\Drop", 1}, FormCase{"LeadingFullStop", W, "C:\\.Drop", 1},
        FormCase{"ParentLevel", W, "C:\\Drop\\..", 1}, FormCase{"TrailingFullStop", W, "C:\\Drop.", 1},
        FormCase{"LeadingBlank", W, "C:\\ Drop", 1}, FormCase{"TrailingBlank", W, "C:\\Drop \\New", 1},
        FormCase{"TrailingTab", W, "C:\\Drop\t", 1}, FormCase{"LeadingTab", W, "C:\\\tDrop", 1},
        FormCase{"PosixPath", W, "/home/drop", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// "/" is the one accepted path here that ends in a separator. A backslash is refused as well,
// although it does not split levels in this form.
INSTANTIATE_TEST_SUITE_P(
    Posix, FolderPathForm,
    ::testing::Values(FormCase{"Empty", P, "", 1}, FormCase{"Root", P, "/", 0}, FormCase{"OneLevel", P, "/a", 0},
                      FormCase{"NamesWithBlanksAndDots", P, "/home/user/Drop Box/new.files", 0},
                      FormCase{"Relative", P, "home/drop", 1}, FormCase{"DriveForm", P, "C:\\Drop", 1},
                      FormCase{"BackslashBetweenLevels", P, "/home\\drop", 1},
                      FormCase{"TrailingSeparator", P, "/home/drop/", 1},
                      FormCase{"DoubledSeparator", P, "/home//drop", 1},
                      FormCase{"DoubledSeparatorAtRoot", P, "//home", 1},
                      FormCase{"LeadingFullStop", P, "/home/.drop", 1}, FormCase{"ParentLevel", P, "/home/..", 1},
                      FormCase{"TrailingFullStop", P, "/home/drop.", 1}, FormCase{"LeadingBlank", P, "/ home", 1},
                      FormCase{"TrailingBlank", P, "/home /drop", 1}, FormCase{"TrailingTab", P, "/home/drop\t", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every forbidden character, inside a level, refuses the path in both forms. The separator of
// each form is left out: there it splits the level (and is tested above).
TEST(FolderPathForm, EachForbiddenCharacterIsRefused) {
    // Nine characters in two forms, less the separator of each form, make 16 refused paths.
    for (char forbidden : std::string("\"*/:<>?\\|")) {
        for (PathForm form : {W, P}) {
            const char separator = form == W ? '\\' : '/';
            if (forbidden == separator) continue;
            const std::string root = form == W ? "C:\\" : "/";
            // For the bar in Windows form this gives "C:\Drop\a|b". The character stands between
            // two letters, so the rules for the edges of a level cannot be the reason for the
            // refusal. The sum starts with a std::string, so each single character is appended as
            // text; adding one to a literal would move a pointer instead.
            const std::string path = root + "Drop" + separator + "a" + forbidden + "b";
            MemoryFolders files(form, {});
            EXPECT_EQ(checkFolderPath(path, 0, form, files), FolderInvalid) << path;
        }
    }
    // The counterpart: punctuation outside the list, and blanks inside the name, are accepted.
    EXPECT_TRUE(isValidFolderName("a-b_c (1) #2 & 'x'"));
}

// This question is looser than the form check: "d:" counts as local here, whereas a letter and
// colon alone are refused as a folder path. Network shares and addresses with a scheme are not
// local.
TEST(FolderPathForm, LocalFolderPaths) {
    EXPECT_TRUE(isLocalFolderPath("C:\\Drop", W));
    EXPECT_TRUE(isLocalFolderPath("d:", W));
    EXPECT_FALSE(isLocalFolderPath("\\\\server\\share", W));
    EXPECT_FALSE(isLocalFolderPath("", W));
    EXPECT_TRUE(isLocalFolderPath("/", P));
    EXPECT_TRUE(isLocalFolderPath("/home", P));
    EXPECT_FALSE(isLocalFolderPath("", P));
    EXPECT_FALSE(isLocalFolderPath("smb://server/share", P));
}

// --- Creating the missing levels ----------------------------------------------------------------

struct CreateCase {
    const char* name;
    PathForm form;
    std::string path;
    // 0 when the folder exists at the end, 1 when the form is refused, 2 when a level could not be
    // made or is a file.
    int expected;
    Strings made; // the folders made, in order; they stay whatever the result
};

class FolderCreation : public ::testing::TestWithParam<CreateCase> {};

// Existing: the root and "Themes" below it; "file" is a file there; folders cannot be made at
// "Themes<sep>Locked" nor at the drive root of Q.
TEST_P(FolderCreation, MakesEveryMissingLevelInOrder) {
    const CreateCase& c = GetParam();
    const bool windows = c.form == W;
    const std::string root = windows ? "C:\\" : "/";
    const std::string themes = root + "Themes";
    const char separator = windows ? '\\' : '/';
    MemoryFolders files(c.form, {root, themes});
    files.addFile(themes + separator + "file");
    // The refused folder lies below "Drop", which is missing at the start. That lets a case make
    // one level, fail at the next and show that the first one stays.
    files.refused.insert(themes + separator + "Drop" + separator + "Locked");

    // With 1 as the second argument, missing levels are created.
    EXPECT_EQ(checkFolderPath(c.path, 1, c.form, files), c.expected) << c.path;
    EXPECT_EQ(files.made, c.made);
}

// The form of the whole path is checked before anything is made: "Drop" in
// "C:\Themes\Drop\bad|name" could be created, but the made list must stay empty. A level that is a
// file gives 2 and not 1, since the form of that path is fine.
INSTANTIATE_TEST_SUITE_P(
    Windows, FolderCreation,
    ::testing::Values(
        CreateCase{"ExistingRoot", W, "C:\\", 0, {}}, CreateCase{"MissingRoot", W, "Q:\\", 2, {}},
        CreateCase{"ExistingFolder", W, "C:\\Themes", 0, {}},
        CreateCase{"TwoMissingLevels", W, "C:\\Themes\\Drop\\New", 0, {"C:\\Themes\\Drop", "C:\\Themes\\Drop\\New"}},
        CreateCase{"FailsPartWayKeepingWhatWasMade", W, "C:\\Themes\\Drop\\Locked\\Inner", 2, {"C:\\Themes\\Drop"}},
        CreateCase{"LevelThatIsAFile", W, "C:\\Themes\\file\\Drop", 2, {}},
        CreateCase{"RefusedFormMakesNothing", W, "C:\\Themes\\Drop\\bad|name", 1, {}},
        CreateCase{"TrailingSeparatorMakesNothing", W, "C:\\Themes\\Drop\\", 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Posix, FolderCreation,
    ::testing::Values(CreateCase{"ExistingRoot", P, "/", 0, {}}, CreateCase{"ExistingFolder", P, "/Themes", 0, {}},
                      CreateCase{"TwoMissingLevels", P, "/Themes/Drop/New", 0, {"/Themes/Drop", "/Themes/Drop/New"}},
                      CreateCase{"FailsPartWayKeepingWhatWasMade", P, "/Themes/Drop/Locked/Inner", 2, {"/Themes/Drop"}},
                      CreateCase{"LevelThatIsAFile", P, "/Themes/file/Drop", 2, {}},
                      CreateCase{"RefusedFormMakesNothing", P, "/Themes/Drop/bad:name", 1, {}},
                      CreateCase{"DoubledSeparatorMakesNothing", P, "/Themes/Drop//New", 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The levels are asked for without first checking which exist: "C:\Themes" is there already and is
// still in the list. The root is not asked for.
TEST(FolderCreation, AsksForEveryLevelFromTheTop) {
    MemoryFolders files(W, {"C:\\", "C:\\Themes"});
    EXPECT_EQ(checkFolderPath("C:\\Themes\\Drop\\New", 1, W, files), FolderOk);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(files.asked, (Strings{"C:\\Themes", "C:\\Themes\\Drop", "C:\\Themes\\Drop\\New"}));
}

// --- Validating with the user's answers ---------------------------------------------------------

TEST(ValidateFolder, MessageTexts) {
    // The path stands on a line of its own, between empty lines, in all three messages. The
    // wording is compared exactly, so a change of spelling in a message has to be made here too.
    EXPECT_EQ(createFolderQuestion("C:\\Drop"),
              "The folder:\n\nC:\\Drop\n\ndoes not exist. Do you want the folder to be created?");
    EXPECT_EQ(invalidFolderMessage("C:/Drop"), "The choosen element:\n\nC:/Drop\n\nis invalid. Please retry.");
    EXPECT_EQ(folderNotCreatedMessage("Q:\\"), "The folder:\n\nQ:\\\n\ncan not be created. Please double check.");
    // The path is put in as it stands, whatever characters it holds.
    EXPECT_EQ(invalidFolderMessage("C:\\100%s"), "The choosen element:\n\nC:\\100%s\n\nis invalid. Please retry.");
}

// Without a question, a warning or a request to create, an existing folder passes unnoticed by the
// user.
TEST(ValidateFolder, ExistingFolderIsAcceptedWithoutAQuestion) {
    // Each pair deduces its second type as a pointer to char, whatever the length of the literal.
    // That gives all elements the same type, which the list in the loop needs.
    for (auto [form, path] : {std::pair{W, "C:\\Themes"}, std::pair{W, "C:\\"}, std::pair{P, "/Themes"}}) {
        MemoryFolders files(form, {form == W ? "C:\\" : "/", form == W ? "C:\\Themes" : "/Themes"});
        ScriptedPrompts prompts;
        EXPECT_EQ(validateFolder(path, form, files, prompts), FolderOk) << path;
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_TRUE(prompts.warnings.empty());
        EXPECT_TRUE(files.asked.empty());
    }
}

// Two levels are missing, but there is one question, and it names the full path. A second question
// would find no answer queued and fail the test.
TEST(ValidateFolder, YesCreatesBothLevels) {
    MemoryFolders files(W, {"C:\\", "C:\\Themes"});
    ScriptedPrompts prompts;
    prompts.answers = {true};
    EXPECT_EQ(validateFolder("C:\\Themes\\Drop\\New", W, files, prompts), FolderOk);
    EXPECT_EQ(prompts.questions, Strings{"The folder:\n\nC:\\Themes\\Drop\\New\n\ndoes not exist. Do you want the "
                                         "folder to be created?"});
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_EQ(files.made, (Strings{"C:\\Themes\\Drop", "C:\\Themes\\Drop\\New"}));
}

// A no gives a result of its own, different from a failed creation, and no folder is asked for at
// all.
TEST(ValidateFolder, NoDeclinesWithoutFurtherMessage) {
    MemoryFolders files(P, {"/", "/Themes"});
    ScriptedPrompts prompts;
    prompts.answers = {false};
    EXPECT_EQ(validateFolder("/Themes/Drop/New", P, files, prompts), FolderDeclined);
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_TRUE(files.asked.empty());
}

// The user agreed, so this failure ends in a warning. "Drop" was made on the way and is not
// removed again.
TEST(ValidateFolder, FailedCreationNamesThePathOnItsOwnLine) {
    MemoryFolders files(W, {"C:\\", "C:\\Themes"});
    files.refused.insert("C:\\Themes\\Drop\\Locked");
    ScriptedPrompts prompts;
    prompts.answers = {true};
    EXPECT_EQ(validateFolder("C:\\Themes\\Drop\\Locked", W, files, prompts), FolderNotCreated);
    EXPECT_EQ(prompts.warnings,
              Strings{"The folder:\n\nC:\\Themes\\Drop\\Locked\n\ncan not be created. Please double check."});
    EXPECT_EQ(files.made, Strings{"C:\\Themes\\Drop"});
}

// The root is well formed, so it is not refused at once: the question comes first, and the
// creation fails after the yes.
TEST(ValidateFolder, MissingDriveRootIsAskedForThenCannotBeCreated) {
    MemoryFolders files(W, {"C:\\"});
    ScriptedPrompts prompts;
    prompts.answers = {true};
    EXPECT_EQ(validateFolder("Q:\\", W, files, prompts), FolderNotCreated);
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.warnings, Strings{"The folder:\n\nQ:\\\n\ncan not be created. Please double check."});
}

// No answer is queued, so a question would fail the test in ScriptedPrompts as well as in the
// check below.
TEST(ValidateFolder, RefusedFormWarnsAndAsksNothing) {
    for (auto [form, path] : {std::pair{W, "C:/Themes"}, std::pair{W, "C:\\Themes\\"}, std::pair{P, "/Themes/.new"},
                              std::pair{P, "Themes"}}) {
        MemoryFolders files(form, {form == W ? "C:\\" : "/"});
        ScriptedPrompts prompts;
        EXPECT_EQ(validateFolder(path, form, files, prompts), FolderInvalid) << path;
        EXPECT_TRUE(prompts.questions.empty());
        // The expected text comes from invalidFolderMessage itself; its wording is pinned in
        // MessageTexts, so here it matters which message is shown and for which path.
        EXPECT_EQ(prompts.warnings, Strings{invalidFolderMessage(path)});
        EXPECT_TRUE(files.asked.empty());
    }
}

// A drop folder that names a file would have files moved into nothing: it is refused as invalid.
TEST(ValidateFolder, ExistingFileIsNoFolder) {
    // The name is well formed, so the refusal comes from what lies at the path: the entry is
    // neither a folder nor missing. Treating it as missing would bring up the question whether to
    // create it.
    MemoryFolders files(W, {"C:\\", "C:\\Themes"});
    files.addFile("C:\\Themes\\notes.txt");
    ScriptedPrompts prompts;
    EXPECT_EQ(validateFolder("C:\\Themes\\notes.txt", W, files, prompts), FolderInvalid);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(prompts.warnings, Strings{"The choosen element:\n\nC:\\Themes\\notes.txt\n\nis invalid. Please retry."});
    EXPECT_TRUE(files.asked.empty());
}

} // namespace
} // namespace corvid
