// Property tests: random records written, read back and written again give the same bytes, and
// blocks strung together in a file are found where they were written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleMode.h"
#include "RecordGenerator.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "reader/WindowSteps.h"

namespace {

using namespace corvid;
using corvid::testing::readFirstLabel;
using corvid::testing::readFirstTaskbar;
using corvid::testing::RecordGenerator;
using corvid::testing::savedBack;

// The number of random cases; CORVID_ROUNDTRIP_CASES raises (or lowers) it.
std::size_t caseCount(std::size_t usual) {
    if (const char* value = std::getenv("CORVID_ROUNDTRIP_CASES")) {
        const long long n = std::atoll(value);
        if (n > 0) return static_cast<std::size_t>(n);
    }
    return usual;
}

// The text with its control and 8-bit bytes spelled out, for failure messages.
std::string visible(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (c < 0x20 || c >= 0x80)
            out += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + std::string(1, "0123456789ABCDEF"[c & 15]);
        else
            out += static_cast<char>(c);
    }
    return out;
}

TEST(RoundTripProperty, RandomLabelsWriteTheSameBytesInEveryMode) {
    RecordGenerator generator(0x17C0FFEE);
    const std::size_t cases = caseCount(10000);
    for (std::size_t i = 0; i < cases; ++i) {
        const LabelRecords records = generator.labelRecords();
        const std::string_view mode = kModuleModes[i % kModuleModes.size()].name;
        const std::string text = buildLabelText(mode, records);

        const std::optional<LabelReadResult> read = readFirstLabel(text);
        ASSERT_TRUE(read) << "case " << i << ", mode " << mode << ":\n" << visible(text);
        const std::string again = buildLabelText(mode, read->records);
        ASSERT_TRUE(again == text) << "case " << i << ", mode " << mode << ":\n"
                                   << visible(text) << "written again:\n"
                                   << visible(again);
        // The mode the reader names writes the same bytes too, and nothing is left over.
        ASSERT_TRUE(read->mode == mode || buildLabelText(read->mode, read->records) == text)
            << "case " << i << ", written in " << mode << ", read as " << read->mode << ":\n"
            << visible(text);
        ASSERT_TRUE(read->exact) << "case " << i;
        ASSERT_TRUE(read->keptLines.empty()) << "case " << i << ": " << visible(read->keptLines.front().text);
    }
}

TEST(RoundTripProperty, RandomTaskbarsWriteTheSameBytes) {
    RecordGenerator generator(0x7A5CBA12);
    const std::size_t cases = caseCount(10000);
    for (std::size_t i = 0; i < cases; ++i) {
        const TaskbarRecords records = generator.taskbarRecords();
        const std::string text = buildTaskbarText(records);

        const std::optional<TaskbarReadResult> read = readFirstTaskbar(text);
        ASSERT_TRUE(read) << "case " << i << ":\n" << visible(text);
        const std::string again = buildTaskbarText(read->records);
        ASSERT_TRUE(again == text) << "case " << i << ":\n" << visible(text) << "written again:\n" << visible(again);
        ASSERT_TRUE(read->exact) << "case " << i;
        ASSERT_TRUE(read->keptLines.empty()) << "case " << i << ": " << visible(read->keptLines.front().text);
    }
}

// A few lines of the user's own before the tool's first block.
std::string handWrittenLines(RecordGenerator& generator) {
    static constexpr std::string_view lines[] = {"; My theme",        "ClockX 10",      "*Label Clock",     "",
                                                 "LSBoxFile \"a b\"", "*Shortcut Test", "Mural .none .none"};
    std::string out;
    const std::size_t count = generator.pick(5);
    for (std::size_t i = 0; i < count; ++i) {
        out += lines[generator.pick(std::size(lines))];
        out += "\r\n";
    }
    return out;
}

struct WrittenBlock {
    ConfigBlockKind kind;
    std::string text;
    std::string_view mode;
    std::string name;
};

WrittenBlock randomBlock(RecordGenerator& generator) {
    if (generator.chance(35)) {
        const TaskbarRecords records = generator.taskbarRecords();
        return {ConfigBlockKind::Taskbar, buildTaskbarText(records), {}, records.main.taskbarName};
    }
    const LabelRecords records = generator.labelRecords();
    const std::string_view mode = kModuleModes[generator.pick(kModuleModes.size())].name;
    return {ConfigBlockKind::Label, buildLabelText(mode, records), mode, records.main.labelName};
}

TEST(RoundTripProperty, BlocksAppendedToAFileAreFoundAndReplacedInPlace) {
    RecordGenerator generator(0xB10C5);
    const std::size_t files = caseCount(10000) / 5;
    // The files one after the other, saved together every few dozen files, each of their blocks
    // replaced by another one in one save as the window saves loaded blocks: every other byte
    // stays.
    constexpr std::size_t kFilesPerSave = 50;
    std::string saved;
    std::string expected;
    std::vector<PartReplacement> replacements;
    std::size_t linesBefore = 0; // in `saved`, before the file at hand
    for (std::size_t f = 0; f < files; ++f) {
        // The user's own lines, then blocks appended one after the other as the saves append them.
        std::string contents = handWrittenLines(generator);
        std::vector<WrittenBlock> written;
        std::vector<std::size_t> offsets;
        const std::size_t count = 1 + generator.pick(4);
        for (std::size_t k = 0; k < count; ++k) {
            written.push_back(randomBlock(generator));
            offsets.push_back(contents.size());
            contents += written.back().text;
        }

        const std::vector<ConfigBlock> blocks = findConfigBlocks(contents);
        ASSERT_EQ(blocks.size(), written.size()) << "file " << f << ":\n" << visible(contents);
        std::size_t copied = 0; // the bytes of `contents` that `expected` went past
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            const ConfigBlock& block = blocks[k];
            ASSERT_EQ(block.kind, written[k].kind) << "file " << f << ", block " << k;
            ASSERT_EQ(block.begin, offsets[k]) << "file " << f << ", block " << k << ":\n" << visible(contents);
            ASSERT_EQ(block.end, offsets[k] + written[k].text.size()) << "file " << f << ", block " << k;
            ASSERT_EQ(block.name, written[k].name) << "file " << f << ", block " << k;

            // Read back and written again: the same bytes.
            const WrittenBlock replacement = randomBlock(generator);
            expected += contents.substr(copied, offsets[k] - copied);
            expected += replacement.text;
            copied = offsets[k] + written[k].text.size();
            replacements.push_back({written[k].text, linesBefore + block.firstLine, replacement.text});
            if (block.kind == ConfigBlockKind::Label) {
                const LabelReadResult read = readLabelBlock(contents, block);
                ASSERT_TRUE(labelBlockText(read.mode, read.records, read.keptLines) == written[k].text)
                    << "file " << f << ", block " << k << ":\n"
                    << visible(written[k].text);
            } else {
                const TaskbarReadResult read = readTaskbarBlock(contents, block);
                ASSERT_TRUE(taskbarBlockText(read.records, read.keptLines) == written[k].text)
                    << "file " << f << ", block " << k << ":\n"
                    << visible(written[k].text);
            }
        }
        expected += contents.substr(copied);
        saved += contents;
        linesBefore += static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n'));
        if ((f + 1) % kFilesPerSave == 0 || f + 1 == files) {
            ASSERT_TRUE(savedBack(saved, replacements) == expected) << "files up to " << f;
            saved.clear();
            expected.clear();
            replacements.clear();
            linesBefore = 0;
        }
    }
}

} // namespace
