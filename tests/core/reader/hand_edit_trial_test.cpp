// A trial of hand edits: random labels in every mode and random taskbars, each written into a file
// and then edited as a person edits it in a text editor, with no setting changed: a comment or an
// empty line between two settings, two neighbouring settings swapped, more blanks or a tab between
// a key and its quoted value, blanks after the closing quote, blanks before a key, LF or mixed line
// ends. Each edited block must still be listed where it stands, read with every setting as it was
// written, and a change of one setting must change that setting's line alone, in place.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleMode.h"
#include "RecordGenerator.h"
#include "reader/BlockEdit.h"
#include "reader/BlockScan.h"
#include "reader/ConfigBlocks.h"
#include "reader/ConfigLines.h"
#include "reader/LabelFileReader.h"
#include "reader/LoadedBlocks.h"
#include "reader/TaskbarFileReader.h"

namespace {

using namespace corvid;
using corvid::testing::RecordGenerator;

enum class Edit { Comment, EmptyLine, Swap, SpacedValue, BlanksAfterQuote, BlanksBeforeKey, LfEnds, MixedEnds };

struct EditKind {
    Edit edit;
    const char* name;
};
constexpr EditKind kEdits[] = {
    {Edit::Comment, "a comment between two settings"},
    {Edit::EmptyLine, "an empty line between two settings"},
    {Edit::Swap, "two neighbouring settings swapped"},
    {Edit::SpacedValue, "blanks or a tab between key and quoted value"},
    {Edit::BlanksAfterQuote, "blanks after the closing quote"},
    {Edit::BlanksBeforeKey, "blanks before a key"},
    {Edit::LfEnds, "LF line ends"},
    {Edit::MixedEnds, "mixed line ends"},
};

// A line of the edited block: its text, its line end, and the index of the writer's line it came
// from (-1 for a line the user added).
struct Line {
    std::string text;
    std::string end;
    int origin = -1;
};

std::string joinLines(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& line : lines)
        out += line.text + line.end;
    return out;
}

// One setting of a record the trial may change: the key of its line and how to change it.
template <typename Records> struct Setter {
    std::string_view key;
    std::function<void(Records&, const Records&)> change; // (records to change, records as written)
};

// A setter for every line of one value in `rows`, reached from the whole records by `part`.
template <typename Records, typename Record>
void addSetters(std::vector<Setter<Records>>& out, std::span<const SectionRow<Record>> rows,
                Record& (*part)(Records&)) {
    for (const SectionRow<Record>& row : rows) {
        if (row.text == nullptr || row.write != nullptr || row.more[0] != nullptr) continue;
        if (row.form != LineForm::Quoted && row.form != LineForm::Bare) continue;
        std::string Record::*field = row.text;
        out.push_back({row.key, [part, field](Records& records, const Records& written) {
                           Records asWritten = written;
                           part(records).*field = part(asWritten).*field + "7";
                       }});
    }
}

std::vector<Setter<LabelRecords>> labelSetters() {
    std::vector<Setter<LabelRecords>> out;
    addSetters<LabelRecords, LabelMainSettings>(
        out, mainrows::kRows, [](LabelRecords & r) -> auto& { return r.main; });
    addSetters<LabelRecords, LabelTextSettings>(
        out, textrows::kRows, [](LabelRecords & r) -> auto& { return r.text; });
    addSetters<LabelRecords, LabelEventSettings>(
        out, eventrows::kRows, [](LabelRecords & r) -> auto& { return r.events; });
    addSetters<LabelRecords, LabelAnimationSettings>(
        out, animationrows::kStripRows, [](LabelRecords & r) -> auto& { return r.animation; });
    addSetters<LabelRecords, LabelAnimationSettings>(
        out, animationrows::kTailRows, [](LabelRecords & r) -> auto& { return r.animation; });
    addSetters<LabelRecords, DesktopSettings>(
        out, desktoprows::kRows, [](LabelRecords & r) -> auto& { return r.desktop; });
    return out;
}

std::vector<Setter<TaskbarRecords>> taskbarSetters() {
    std::vector<Setter<TaskbarRecords>> out;
    addSetters<TaskbarRecords, TaskbarMainSettings>(
        out, taskbarrows::kRows, [](TaskbarRecords & r) -> auto& { return r.main; });
    addSetters<TaskbarRecords, TaskbarEventSettings>(
        out, taskbareventrows::kRows, [](TaskbarRecords & r) -> auto& { return r.events; });
    // The set for all buttons, or the normal state's set.
    addSetters<TaskbarRecords, ButtonImageSet>(
        out, buttonimagerows::kRows, [](TaskbarRecords & r) -> auto& { return r.images.sets[0]; });
    addSetters<TaskbarRecords, IconSet>(
        out, iconrows::kRows, [](TaskbarRecords & r) -> auto& { return r.icons.sets[0]; });
    addSetters<TaskbarRecords, FontSet>(
        out, fontrows::kRows, [](TaskbarRecords & r) -> auto& { return r.fonts.sets[0]; });
    return out;
}

// The writer's lines of one block and what the reader makes of them.
struct Written {
    ConfigBlockKind kind;
    std::string_view mode; // a label's
    LabelRecords label;
    TaskbarRecords taskbar;
    std::string text;
    std::string name;
};

std::string build(const Written& w, std::string_view mode, const LabelRecords& label, const TaskbarRecords& taskbar) {
    return w.kind == ConfigBlockKind::Label ? buildLabelText(mode, label) : buildTaskbarText(taskbar);
}

// The single line in which `after` differs from `before`, with its text in `after`.
std::optional<std::pair<std::size_t, std::string>> singleChangedLine(std::string_view before, std::string_view after) {
    const std::vector<ConfigLine> a = splitConfigLines(before);
    const std::vector<ConfigLine> b = splitConfigLines(after);
    if (a.size() != b.size()) return std::nullopt;
    std::optional<std::pair<std::size_t, std::string>> changed;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].text == b[k].text) continue;
        if (changed) return std::nullopt;
        changed = std::make_pair(k, std::string(b[k].text));
    }
    return changed;
}

// `text` with the CR of every CR LF left out.
std::string withoutCr(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

struct Tally {
    std::size_t trials = 0;
    std::size_t listed = 0;
    std::size_t read = 0;
    std::size_t edits = 0;
    std::size_t editedRight = 0;
    std::vector<std::string> examples; // a few failures, for the message
};

constexpr std::string_view kBefore = "; my theme\r\n*Script before\r\n";
constexpr std::string_view kAfter = "*Script after\r\n";

class Trial {
public:
    explicit Trial(std::uint64_t seed) : generator_(seed) {}

    void run(const EditKind& kind, Tally& tally) {
        Written w = randomBlock();
        const std::vector<ConfigLine> writerLines = splitConfigLines(w.text);
        const std::vector<blockscan::FoundBlock> found = blockscan::scanBlocks(writerLines);
        if (found.empty()) return;
        const blockscan::Layout& layout = found.front().layout;

        std::vector<Line> lines;
        for (std::size_t k = 0; k < writerLines.size(); ++k)
            lines.push_back({std::string(writerLines[k].text), std::string(writerLines[k].end), static_cast<int>(k)});
        // The key lines the edits work on; a label's hook lines form a list of their own.
        std::vector<std::size_t> keys;
        for (std::size_t j = 0; j < layout.lines.size(); ++j) {
            const blockscan::ScannedLine& line = layout.lines[j];
            if (line.role == blockscan::Role::Key && (w.kind == ConfigBlockKind::Taskbar || line.section > 0))
                keys.push_back(layout.begin + j);
        }
        const auto sameSection = [&](std::size_t a, std::size_t b) {
            return layout.lines[a - layout.begin].section == layout.lines[b - layout.begin].section;
        };
        const auto isQuoted = [&](std::size_t i) {
            const LineForm form = layout.lines[i - layout.begin].form;
            return form == LineForm::Quoted || form == LineForm::QuotedValues || form == LineForm::Bracketed;
        };
        std::vector<std::size_t> pairs; // key lines followed by a key line of their section
        std::vector<std::size_t> quoted;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k + 1 < keys.size() && keys[k + 1] == keys[k] + 1 && sameSection(keys[k], keys[k + 1]))
                pairs.push_back(keys[k]);
            if (isQuoted(keys[k])) quoted.push_back(keys[k]);
        }

        int editedOrigin = -1;
        switch (kind.edit) {
        case Edit::Comment:
        case Edit::EmptyLine: {
            if (pairs.empty()) return;
            const std::size_t at = pairs[generator_.pick(pairs.size())];
            static constexpr std::string_view comments[] = {"; my note", "   ; indented note", ";", "\t;x"};
            const std::string text = kind.edit == Edit::Comment ? std::string(comments[generator_.pick(4)]) : "";
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, Line{text, "\r\n", -1});
            break;
        }
        case Edit::Swap: {
            if (pairs.empty()) return;
            const std::size_t at = pairs[generator_.pick(pairs.size())];
            if (lines[at].text == lines[at + 1].text) return;
            std::swap(lines[at], lines[at + 1]);
            editedOrigin = static_cast<int>(at + generator_.pick(2));
            break;
        }
        case Edit::SpacedValue:
        case Edit::BlanksAfterQuote: {
            if (quoted.empty()) return;
            const std::size_t at = quoted[generator_.pick(quoted.size())];
            const blockscan::ScannedLine& line = layout.lines[at - layout.begin];
            std::string& text = lines[at].text;
            static constexpr std::string_view runs[] = {"  ", "\t", " \t ", "    ", "\t\t"};
            const std::string_view run = runs[generator_.pick(std::size(runs))];
            if (kind.edit == Edit::BlanksAfterQuote) {
                text += run;
            } else {
                // The one blank before the value's opening quote or bracket.
                std::size_t open = static_cast<std::size_t>(line.value.data() - writerLines[at].text.data());
                if (line.form != LineForm::QuotedValues) --open;
                if (open == 0 || text[open - 1] != ' ') return;
                text.replace(open - 1, 1, run);
            }
            editedOrigin = static_cast<int>(at);
            break;
        }
        case Edit::BlanksBeforeKey: {
            if (keys.empty()) return;
            const std::size_t at = keys[generator_.pick(keys.size())];
            static constexpr std::string_view runs[] = {" ", "\t", "   ", " \t"};
            lines[at].text.insert(0, runs[generator_.pick(std::size(runs))]);
            editedOrigin = static_cast<int>(at);
            break;
        }
        case Edit::LfEnds:
        case Edit::MixedEnds:
            for (Line& line : lines)
                if (kind.edit == Edit::LfEnds || generator_.chance(50)) line.end = "\n";
            editedOrigin = keys.empty() ? -1 : static_cast<int>(keys[generator_.pick(keys.size())]);
            break;
        }

        ++tally.trials;
        const std::string block = joinLines(lines);
        const std::string file = std::string(kBefore) + block + std::string(kAfter);
        const auto fail = [&](const char* what) {
            if (tally.examples.size() < 3)
                tally.examples.push_back(std::string(kind.name) + ": " + what + (w.mode.empty() ? "" : " (mode ") +
                                         std::string(w.mode) + (w.mode.empty() ? "" : ")") + ":\n" + block);
        };

        // Listed, where it stands.
        std::optional<ConfigBlock> listed;
        for (const ConfigBlock& b : findConfigBlocks(file))
            if (b.kind == w.kind && b.begin == kBefore.size()) listed = b;
        if (!listed || listed->end != kBefore.size() + block.size() || listed->name != w.name) {
            fail("not listed");
            return;
        }
        ++tally.listed;

        // Every setting read as written; no line but the user's formatting left unread.
        LabelRecords label;
        TaskbarRecords taskbar;
        std::vector<KeptLine> kept;
        std::string_view mode = w.mode;
        if (w.kind == ConfigBlockKind::Label) {
            const LabelReadResult read = readLabelBlock(file, *listed);
            label = read.records;
            kept = read.keptLines;
            mode = labelModeFor(read);
        } else {
            const TaskbarReadResult read = readTaskbarBlock(file, *listed);
            taskbar = read.records;
            kept = read.keptLines;
        }
        bool keptOnlyFormatting = true;
        for (const KeptLine& line : kept)
            if (!isFormattingLine(line.text)) keptOnlyFormatting = false;
        // A list field holds its lines as they stand, LF ends and all.
        if (withoutCr(build(w, w.mode, label, taskbar)) == withoutCr(w.text) && keptOnlyFormatting)
            ++tally.read;
        else
            fail("not read as written");

        // One setting changed: its line alone changes, in the writer's form, in place.
        const std::optional<Change> change = pickChange(w, lines, editedOrigin);
        if (!change) return;
        ++tally.edits;
        LabelRecords changedLabel = label;
        TaskbarRecords changedTaskbar = taskbar;
        if (w.kind == ConfigBlockKind::Label)
            labelSetters_[change->setter].change(changedLabel, w.label);
        else
            taskbarSetters_[change->setter].change(changedTaskbar, w.taskbar);
        const std::optional<std::string> saved = editLoadedBlock(w.kind, block, build(w, mode, label, taskbar),
                                                                 build(w, mode, changedLabel, changedTaskbar));
        std::vector<Line> expected = lines;
        for (Line& line : expected)
            if (line.origin == static_cast<int>(change->line)) line.text = change->text;
        if (saved && *saved == joinLines(expected))
            ++tally.editedRight;
        else
            fail("one-setting edit changed other lines");
    }

private:
    struct Change {
        std::size_t setter;
        std::size_t line; // the writer's line it changes
        std::string text; // that line's new text
    };

    Written randomBlock() {
        Written w;
        if (generator_.chance(35)) {
            w.kind = ConfigBlockKind::Taskbar;
            w.taskbar = generator_.taskbarRecords();
            w.text = buildTaskbarText(w.taskbar);
            w.name = w.taskbar.main.taskbarName;
        } else {
            w.kind = ConfigBlockKind::Label;
            w.label = generator_.labelRecords();
            w.mode = kModuleModes[generator_.pick(kModuleModes.size())].name;
            w.text = buildLabelText(w.mode, w.label);
            w.name = w.label.main.labelName;
        }
        return w;
    }

    std::optional<Change> tryChange(const Written& w, std::size_t setter) {
        LabelRecords label = w.label;
        TaskbarRecords taskbar = w.taskbar;
        if (w.kind == ConfigBlockKind::Label)
            labelSetters_[setter].change(label, w.label);
        else
            taskbarSetters_[setter].change(taskbar, w.taskbar);
        const auto changed = singleChangedLine(w.text, build(w, w.mode, label, taskbar));
        if (!changed) return std::nullopt;
        return Change{setter, changed->first, changed->second};
    }

    // A change of one setting that changes one line: the edited line's own setting where it has
    // one, else a random one.
    std::optional<Change> pickChange(const Written& w, const std::vector<Line>& lines, int editedOrigin) {
        const std::size_t count = w.kind == ConfigBlockKind::Label ? labelSetters_.size() : taskbarSetters_.size();
        if (editedOrigin >= 0) {
            std::string_view text;
            for (const Line& line : lines)
                if (line.origin == editedOrigin) text = line.text;
            for (std::size_t s = 0; s < count; ++s) {
                const std::string_view key =
                    w.kind == ConfigBlockKind::Label ? labelSetters_[s].key : taskbarSetters_[s].key;
                if (text.find(key) == std::string_view::npos) continue;
                if (std::optional<Change> c = tryChange(w, s); c && c->line == static_cast<std::size_t>(editedOrigin))
                    return c;
            }
        }
        for (int tries = 0; tries < 30; ++tries) {
            if (std::optional<Change> c = tryChange(w, generator_.pick(count))) return c;
        }
        return std::nullopt;
    }

    RecordGenerator generator_;
    std::vector<Setter<LabelRecords>> labelSetters_ = labelSetters();
    std::vector<Setter<TaskbarRecords>> taskbarSetters_ = taskbarSetters();
};

TEST(HandEditTrial, EveryHandEditedBlockIsListedReadAndEditedLineByLine) {
    Trial trial(0x4A4D3D17);
    constexpr std::size_t kTrialsPerKind = 1000;
    std::size_t all = 0;
    std::array<std::size_t, 3> allPassed{};
    for (const EditKind& kind : kEdits) {
        Tally tally;
        for (std::size_t i = 0; i < kTrialsPerKind; ++i)
            trial.run(kind, tally);
        std::printf("%-46s trials %4zu  listed %4zu  read %4zu  one-setting edits %4zu of %4zu\n", kind.name,
                    tally.trials, tally.listed, tally.read, tally.editedRight, tally.edits);
        all += tally.trials;
        allPassed[0] += tally.listed;
        allPassed[1] += tally.read;
        allPassed[2] += tally.editedRight;
        EXPECT_GT(tally.trials, kTrialsPerKind / 2) << kind.name;
        EXPECT_EQ(tally.listed, tally.trials) << kind.name;
        EXPECT_EQ(tally.read, tally.trials) << kind.name;
        EXPECT_EQ(tally.editedRight, tally.edits) << kind.name;
        for (const std::string& example : tally.examples)
            ADD_FAILURE() << example;
    }
    std::printf("all kinds: trials %zu, listed %zu, read %zu, one-setting edits right %zu\n", all, allPassed[0],
                allPassed[1], allPassed[2]);
}

} // namespace
