// Taking a save back: the file gets back exactly the bytes it held before the save, through the
// same lock and change check, and only while it still holds exactly what the save wrote.

#include "saving/Fingerprint.h"
#include "saving/SaveFixture.h"
#include "saving/UndoSave.h"

#include <cctype>
#include <functional>
#include <tuple>

namespace corvid::testing {
namespace {

using UndoSaveTest = SaveFixture;

// How the save reaches the file: a new file in its place, or written where it is (a file with a
// second name).
enum class Way { NewFile, InPlace };

struct UndoCase {
    const char* name;
    std::string before; // the file before the save
    std::vector<PartReplacement> parts;
    std::string appended;
};

const std::string kSun = "; Sun\r\nSunX 1\r\nSunY 2\r\n";

const UndoCase kUndoCases[] = {
    {"text appended to lines ending in CR LF", "; mine\r\nA 1\r\n", {}, "; new\r\nB 2\r\n"},
    {"text appended to lines ending in LF alone, which the save makes CR LF", "; mine\nA 1\nlast", {}, "; new\r\n"},
    {"text appended to an empty file", "", {}, "; new\r\n"},
    {"a block replaced in the middle, shorter",
     "; mine\r\n" + kSun + "; after\n",
     {{kSun, 2, "; Sun\r\nSunX 5\r\n"}},
     ""},
    {"a block replaced, longer, and text added after a last line without line end",
     kSun + "; last",
     {{kSun, 1, kSun + "SunZ 3\r\n"}},
     "*Label New\r\n"},
};

class UndoCases : public SaveFixture, public ::testing::WithParamInterface<std::tuple<UndoCase, Way>> {};

TEST_P(UndoCases, undoGivesBackTheBytesBeforeTheSave) {
    const auto& [c, way] = GetParam();
    const std::string path = pathOf("theme.rc");
    writeFile(path, c.before);
    if (way == Way::InPlace) secondName(path, pathOf("second.rc"));

    SaveUndo undo;
    SaveOptions options;
    options.undo = &undo;
    const SaveResult saved = c.parts.empty() ? appendToConfigFile(path, c.appended, options)
                                             : replacePartsInConfigFile(path, c.parts, c.appended, options);
    ASSERT_TRUE(saved.ok) << saved.error;
    ASSERT_NE(readFile(path), c.before);
    ASSERT_TRUE(undo.available);
    EXPECT_EQ(undo.path, path);

    const SaveResult undone = undoSave(undo);
    ASSERT_TRUE(undone.ok) << undone.error;
    EXPECT_EQ(readFile(path), c.before);
    if (way == Way::InPlace) {
        EXPECT_EQ(identityOf(path), identityOf(pathOf("second.rc")));
    }
    // The file now holds the bytes before the save: the same record no longer fits it.
    const SaveResult again = undoSave(undo);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.declined);
    EXPECT_EQ(readFile(path), c.before);
}

INSTANTIATE_TEST_SUITE_P(Saves, UndoCases,
                         ::testing::Combine(::testing::ValuesIn(kUndoCases),
                                            ::testing::Values(Way::NewFile, Way::InPlace)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (std::get<1>(info.param) == Way::InPlace ? "_in_place" : "_new_file") +
                                    std::to_string(info.index);
                         });

// What a save keeps to take it back: an append keeps no byte of a file whose lines end in CR LF,
// a replace only the block's old lines; the fingerprint stands for the rest.
TEST_F(UndoSaveTest, keepsOnlyTheChangedStretches) {
    const std::string path = pathOf("big.rc");
    std::string big;
    for (int line = 0; line < 20000; ++line)
        big += "; a line of the theme that stays as it is " + std::to_string(line) + "\r\n";
    writeFile(path, big + kSun);
    SaveUndo undo;
    SaveOptions options;
    options.undo = &undo;
    ASSERT_TRUE(appendToConfigFile(path, "; new\r\n", options).ok);
    ASSERT_EQ(undo.parts.size(), 1u);
    EXPECT_EQ(undo.parts[0].before, "");
    EXPECT_EQ(undo.parts[0].offset, big.size() + kSun.size());
    EXPECT_EQ(undo.parts[0].length, 7u);
    EXPECT_LT(undo.bytesHeld(), 1000u);

    ASSERT_TRUE(replacePartsInConfigFile(path, {{kSun, 20001, "; Sun\r\n"}}, "", options).ok);
    ASSERT_EQ(undo.parts.size(), 1u);
    EXPECT_EQ(undo.parts[0].before, kSun);
    EXPECT_EQ(undo.parts[0].offset, big.size());
    EXPECT_LT(undo.bytesHeld(), 1000u);
}

// Several saves are taken back in turn, the last first.
TEST_F(UndoSaveTest, savesAreTakenBackInTurn) {
    const std::string path = pathOf("theme.rc");
    const std::string first = "; mine\n";
    writeFile(path, first);
    std::vector<std::string> states{first};
    std::vector<SaveUndo> undos(3);
    for (std::size_t k = 0; k < undos.size(); ++k) {
        SaveOptions options;
        options.undo = &undos[k];
        ASSERT_TRUE(appendToConfigFile(path, "; save " + std::to_string(k) + "\r\n", options).ok);
        states.push_back(*readFile(path));
    }
    // The oldest cannot be taken back before the ones after it.
    EXPECT_TRUE(undoSave(undos[0]).declined);
    for (std::size_t k = undos.size(); k-- > 0;) {
        const SaveResult undone = undoSave(undos[k]);
        ASSERT_TRUE(undone.ok) << undone.error;
        EXPECT_EQ(readFile(path), states[k]);
    }
}

// Another program changed the file after the save: taking the save back would lose its change, so
// nothing is written and the result says so.
TEST_F(UndoSaveTest, refusedWhenAnotherWriterChangedTheFile) {
    struct Change {
        const char* name;
        std::function<void(const std::string& path)> write;
    };
    const Change changes[] = {
        {"a line added", [](const std::string& path) { appendToFile(path, "; theirs\r\n"); }},
        {"one byte changed, same size",
         [](const std::string& path) {
             std::string bytes = *readFile(path);
             bytes[2] = 'X';
             writeFile(path, bytes);
         }},
        {"removed", [](const std::string& path) { remove(path); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::string path = pathOf("theme.rc");
        writeFile(path, "; mine\r\n");
        SaveUndo undo;
        SaveOptions options;
        options.undo = &undo;
        ASSERT_TRUE(appendToConfigFile(path, "; new\r\n", options).ok);
        change.write(path);
        const std::optional<std::string> theirs = readFile(path);

        const SaveResult undone = undoSave(undo);
        EXPECT_FALSE(undone.ok);
        EXPECT_TRUE(undone.declined);
        EXPECT_EQ(readFile(path), theirs);
        remove(path);
    }
}

// Taking back a save that created the file removes the file again, while it holds exactly what that
// save wrote; a file changed since, or one that another save created, stays as it is.
TEST_F(UndoSaveTest, aCreatedFileIsRemovedAgain) {
    struct Afterwards {
        const char* name;
        std::function<void(const std::string& path)> change; // none: left as the save wrote it
        bool removed;
    };
    const Afterwards cases[] = {
        {"left as the save wrote it", nullptr, true},
        {"a line added by another program", [](const std::string& path) { appendToFile(path, "; theirs\r\n"); }, false},
        {"one byte changed, same size",
         [](const std::string& path) {
             std::string bytes = *readFile(path);
             bytes[0] = 'X';
             writeFile(path, bytes);
         },
         false},
        {"removed and created again with the same bytes by another save",
         [](const std::string& path) {
             remove(path);
             writeFile(path, "*Label New\r\nSunX 1\r\n");
         },
         true},
    };
    for (const Afterwards& afterwards : cases) {
        SCOPED_TRACE(afterwards.name);
        const std::string path = pathOf("new.rc");
        remove(path);
        SaveUndo undo;
        SaveOptions options;
        options.undo = &undo;
        const SaveResult saved = appendToConfigFile(path, "*Label New\nSunX 1\r\n", options);
        ASSERT_TRUE(saved.ok) << saved.error;
        ASSERT_TRUE(undo.available);
        if (afterwards.change) afterwards.change(path);
        const std::optional<std::string> before = readFile(path);

        const SaveResult undone = undoSave(undo);
        if (afterwards.removed) {
            EXPECT_TRUE(undone.ok) << undone.error;
            EXPECT_FALSE(readFile(path)) << "no file, as before the save";
            EXPECT_EQ(namesIn(folder_), std::set<std::string>{});
            // Nothing left to take back.
            const SaveResult again = undoSave(undo);
            EXPECT_FALSE(again.ok);
            EXPECT_TRUE(again.declined);
            EXPECT_FALSE(readFile(path));
        } else {
            EXPECT_FALSE(undone.ok);
            EXPECT_TRUE(undone.declined);
            EXPECT_NE(undone.error.find("\"" + path + "\""), std::string::npos) << undone.error;
            EXPECT_EQ(readFile(path), before);
        }
    }
}

// A save that would have to keep more of the file than it is allowed cannot be taken back; the save
// itself is not hindered.
TEST_F(UndoSaveTest, aSaveBeyondTheLimitCannotBeTakenBack) {
    const std::string path = pathOf("theme.rc");
    const std::string lines = "; a\n; b\n; c\n";
    writeFile(path, lines);
    SaveUndo undo;
    SaveOptions options;
    options.undo = &undo;
    options.undoLimit = 4;
    ASSERT_TRUE(appendToConfigFile(path, "; new\r\n", options).ok);
    EXPECT_EQ(readFile(path), "; a\r\n; b\r\n; c\r\n; new\r\n");
    EXPECT_FALSE(undo.available);
    const SaveResult undone = undoSave(undo);
    EXPECT_FALSE(undone.ok);
    EXPECT_EQ(readFile(path), "; a\r\n; b\r\n; c\r\n; new\r\n");
}

// The fingerprint sees every byte wherever the pieces it is given end.
TEST(FingerprintTest, sameBytesInOtherPiecesSameFingerprint) {
    const std::string bytes = "; a line\r\nLabelX 10\r\n*Label Sun\r\n";
    Fingerprint whole;
    whole.add(bytes);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        Fingerprint pieces;
        pieces.add(std::string_view(bytes).substr(0, cut));
        pieces.add(std::string_view(bytes).substr(cut));
        EXPECT_EQ(pieces.value(), whole.value()) << cut;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 1;
        Fingerprint other;
        other.add(changed);
        EXPECT_NE(other.value(), whole.value()) << at;
    }
    Fingerprint longer;
    longer.add(bytes + std::string(1, '\0'));
    EXPECT_NE(longer.value(), whole.value());
}

} // namespace
} // namespace corvid::testing
