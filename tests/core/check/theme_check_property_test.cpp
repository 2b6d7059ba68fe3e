// Every block the writers produce from valid values, in every mode, with a user's hand formatting
// around and inside it, checks without a warning: colours of six hexadecimal digits, digits in the
// fields that take digits only, entries of the fixed drop lists, any text elsewhere.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ModuleMode.h"
#include "check/ThemeCheck.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"
#include "reader/RecordGenerator.h"

namespace {

using namespace corvid;
using corvid::testing::RecordGenerator;

// Gives each field that has a rule a value the rule lets the box hold.
template <typename Record>
void keepRules(RecordGenerator& g, Record& record, std::span<const FieldRule<Record>> rules) {
    static constexpr std::string_view hex = "0123456789ABCDEFabcdef";
    for (const FieldRule<Record>& each : rules) {
        const ValueRule& rule = each.rule;
        std::string& value = record.*each.field;
        const std::size_t most = rule.mostCharacters > 0 ? std::size_t(rule.mostCharacters) : 4;
        if (rule.fixedEntries) {
            value = std::string(rule.entries[g.pick(rule.entries.size())]);
        } else if (rule.capitals && rule.mostCharacters == 6) {
            value.clear();
            for (int k = 0; k < 6; ++k)
                value += hex[g.pick(rule.digitsOnly ? 10 : hex.size())];
        } else if (rule.digitsOnly) {
            value.clear();
            const std::size_t length = g.pick(most + 1);
            for (std::size_t k = 0; k < length; ++k)
                value += static_cast<char>('0' + g.pick(10));
        }
    }
}

// A random taskbar, or a random label written in `mode`, whose fields all keep their rules; named
// `name` when one is given.
std::string validBlockText(RecordGenerator& g, bool taskbar, std::string_view mode, const char* name = nullptr) {
    if (taskbar) {
        TaskbarRecords r = g.taskbarRecords();
        if (name != nullptr) r.main.taskbarName = name;
        keepRules<TaskbarMainSettings>(g, r.main, taskbarrows::kRules);
        keepRules<TaskbarEventSettings>(g, r.events, taskbareventrows::kRules);
        for (std::size_t state = 0; state < kTaskbarStates.size(); ++state) {
            keepRules<ButtonImageSet>(g, r.images.sets[state], buttonimagerows::kRules);
            keepRules<FontSet>(g, r.fonts.sets[state], fontrows::kRules);
            keepRules<IconSet>(g, r.icons.sets[state], iconrows::kRules);
        }
        return buildTaskbarText(r);
    }
    LabelRecords r = g.labelRecords();
    if (name != nullptr) r.main.labelName = name;
    keepRules<LabelMainSettings>(g, r.main, mainrows::kRules);
    keepRules<LabelTextSettings>(g, r.text, textrows::kRules);
    keepRules<LabelEventSettings>(g, r.events, eventrows::kRules);
    keepRules<LabelAnimationSettings>(g, r.animation, animationrows::kRules);
    keepRules<DesktopSettings>(g, r.desktop, desktoprows::kRules);
    return buildLabelText(mode, r);
}

// The user's formatting: comments, empty lines (never four in a row), blanks before the lines and
// after them, LF line ends here and there.
std::string handFormatted(RecordGenerator& g, std::string_view text) {
    std::string out;
    for (const ConfigLine& line : splitConfigLines(text)) {
        const bool setting = !line.text.empty() && line.text.front() != ';';
        if (g.chance(10)) out += g.chance(50) ? "; a note of mine\r\n" : "\r\n";
        std::string body(line.text);
        if (setting && g.chance(15)) body.insert(0, g.chance(50) ? "  " : "\t");
        if (setting && g.chance(15) && (body.ends_with('"') || body.ends_with(']'))) body += " \t";
        out += body;
        out += line.end.empty() ? std::string() : g.chance(10) ? std::string("\n") : std::string(line.end);
    }
    return out;
}

TEST(ThemeCheckProperty, WrittenBlocksFromValidValuesGetNoWarning) {
    constexpr std::string_view modes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural, kModeMural, kModeStrand};
    std::size_t checkedBlocks = 0;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        RecordGenerator g(seed);
        const std::string text = validBlockText(g, seed % 3 == 0, modes[seed % std::size(modes)]);
        const std::string file =
            "; theme\r\n*Script x\r\n" + (g.chance(50) ? handFormatted(g, text) : text) + "; end\r\n";
        const ThemeCheck check = checkThemeFile(file, "/t", nullptr);
        checkedBlocks += check.blocks.size();
        std::string warnings;
        for (const CheckFinding& f : check.findings)
            if (f.severity == FindingSeverity::Warning) warnings += findingLine("t.rc", f) + "\n";
        EXPECT_EQ(warnings, "") << "seed " << seed << ":\n" << file;
        if (!warnings.empty()) break;
    }
    EXPECT_GT(checkedBlocks, 500u); // the blocks were found, so their lines were looked at
}

// The pages' own defaults are valid values too: fresh records in every mode, named or not.
TEST(ThemeCheckProperty, FreshRecordsGetNoWarning) {
    constexpr std::string_view modes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural, kModeMural, kModeStrand};
    for (std::string_view mode : modes) {
        for (int desktop : {0, 1}) {
            LabelRecords label;
            label.main.labelName = "Clock";
            label.desktop.setDesktop = desktop;
            const std::string file = buildLabelText(mode, label) + buildTaskbarText(TaskbarRecords{});
            const ThemeCheck check = checkThemeFile(file, "/t", nullptr);
            EXPECT_EQ(check.blocks.size(), 2u) << mode;
            for (const CheckFinding& f : check.findings)
                ADD_FAILURE() << mode << " desktop " << desktop << ": " << findingLine("t.rc", f);
        }
    }
}

} // namespace

namespace {

using namespace corvid;
using corvid::testing::RecordGenerator;

// One fault planted in a random written block among the user's formatting: two neighbouring letters
// of a key swapped, or a setting's line written again below it. The check names that line with a
// warning, and no other line.
TEST(ThemeCheckProperty, APlantedFaultIsFoundOnItsLineAlone) {
    std::size_t planted = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RecordGenerator g(seed);
        const std::string text = validBlockText(g, seed % 3 == 0, seed % 2 == 0 ? kModeQuill : kModeQuillLightMural);
        const std::string file = "; theme\r\n" + handFormatted(g, text);
        const std::vector<ConfigLine> lines = splitConfigLines(file);
        const std::vector<blockscan::FoundBlock> found = blockscan::scanBlocks(lines);
        if (found.size() != 1) continue;
        const blockscan::Layout& layout = found.front().layout;
        std::vector<std::size_t> keyLines;
        for (std::size_t j = 0; j < layout.lines.size(); ++j)
            // Not the label's hook lines, whose key stands before the name, nor its shortcut
            // configuration line: the shortcut list below it takes any line.
            if (layout.lines[j].role == blockscan::Role::Key &&
                !(found.front().kind == ConfigBlockKind::Label &&
                  (layout.lines[j].section == blockscan::labelpart::Hooks ||
                   layout.lines[j].section == blockscan::labelpart::Shortcut)))
                keyLines.push_back(layout.begin + j);
        if (keyLines.empty()) continue;
        const std::size_t at = keyLines[g.pick(keyLines.size())];
        const ConfigLine& line = lines[at];
        // The key's place in the line: after the name, before the value.
        const blockscan::ScannedLine& scanned = layout.lines[at - layout.begin];
        std::string faulty(line.text);
        std::size_t faultLine = at + 1;
        const bool duplicate = g.chance(40);
        if (duplicate) {
            faulty = std::string(line.text) + "\r\n" + std::string(line.text);
            faultLine = at + 2;
        } else {
            const std::size_t valueAt = scanned.value.empty()
                                            ? line.text.size()
                                            : static_cast<std::size_t>(scanned.value.data() - line.text.data());
            // Two neighbouring different letters just before the value part, within the key.
            std::size_t k = std::min(valueAt, faulty.size());
            while (k > 0 && !std::isalpha(static_cast<unsigned char>(faulty[k - 1])))
                --k;
            if (k < 2 || !std::isalpha(static_cast<unsigned char>(faulty[k - 2])) || faulty[k - 1] == faulty[k - 2])
                continue;
            std::swap(faulty[k - 1], faulty[k - 2]);
        }
        const std::string edited = file.substr(0, line.offset) + faulty + file.substr(line.offset + line.text.size());
        // A fault on the label's X or Y line leaves the reader no label; the check still names it.
        const ThemeCheck check = checkThemeFile(edited, "/t", nullptr);
        std::vector<std::size_t> warned;
        for (const CheckFinding& f : check.findings)
            if (f.severity == FindingSeverity::Warning) warned.push_back(f.line);
        // A swap may give another key of the section, which is no fault.
        if (!duplicate && warned.empty()) continue;
        ++planted;
        EXPECT_EQ(warned, std::vector<std::size_t>{faultLine})
            << "seed " << seed << (duplicate ? " (duplicate)" : " (swap)") << ":\n"
            << edited;
        if (warned != std::vector<std::size_t>{faultLine}) break;
    }
    EXPECT_GT(planted, 200u);
}

} // namespace

namespace {

using namespace corvid;
using corvid::testing::RecordGenerator;

// The rule of the value a scanned key line carries, where its section states rules for its fields.
template <typename Record>
ValueRule ruleOfRow(std::span<const SectionRow<Record>> rows, std::span<const FieldRule<Record>> rules, int entry) {
    const SectionRow<Record>& row = rows[std::size_t(entry)];
    if (row.write != nullptr || (row.form != LineForm::Quoted && row.form != LineForm::Bare)) return {};
    return ruleOf(rules, row.text);
}

ValueRule ruleOfLine(ConfigBlockKind kind, const blockscan::ScannedLine& line) {
    namespace lp = blockscan::labelpart;
    namespace tp = blockscan::taskbarpart;
    if (kind == ConfigBlockKind::Label) {
        switch (line.section) {
        case lp::Main:
            return ruleOfRow<LabelMainSettings>(mainrows::kRows, mainrows::kRules, line.entry);
        case lp::Text:
            return ruleOfRow<LabelTextSettings>(textrows::kRows, textrows::kRules, line.entry);
        case lp::Events:
            return ruleOfRow<LabelEventSettings>(eventrows::kRows, eventrows::kRules, line.entry);
        case lp::Animation:
            return ruleOfRow<LabelAnimationSettings>(animationrows::kStripRows, animationrows::kRules, line.entry);
        case lp::AnimationTail:
            return ruleOfRow<LabelAnimationSettings>(animationrows::kTailRows, animationrows::kRules, line.entry);
        case lp::Desktop:
            return ruleOfRow<DesktopSettings>(desktoprows::kRows, desktoprows::kRules, line.entry);
        default:
            return {};
        }
    }
    switch (line.section) {
    case tp::MainPart:
        return ruleOfRow<TaskbarMainSettings>(taskbarrows::kRows, taskbarrows::kRules, line.entry);
    case tp::ImagePart:
        return ruleOfRow<ButtonImageSet>(buttonimagerows::kRows, buttonimagerows::kRules, line.entry);
    case tp::IconPart:
        return ruleOfRow<IconSet>(iconrows::kRows, iconrows::kRules, line.entry);
    case tp::FontPart:
        return ruleOfRow<FontSet>(fontrows::kRows, fontrows::kRules, line.entry);
    case tp::EventPart:
        return ruleOfRow<TaskbarEventSettings>(taskbareventrows::kRows, taskbareventrows::kRules, line.entry);
    default:
        return {};
    }
}

// The lines of `text` with the user's formatting: comments and empty lines before settings, blanks
// and tabs before and after them. `placed[i]` is where line i went, counted from 0.
std::string handFormattedLines(RecordGenerator& g, const std::vector<std::string>& lines,
                               std::vector<std::size_t>& placed) {
    std::string out;
    std::size_t count = 0;
    for (std::string body : lines) {
        const bool setting = !body.empty() && body.front() != ';';
        if (setting && g.chance(8)) {
            out += g.chance(50) ? "; a note of mine\r\n" : "\r\n";
            ++count;
        }
        if (setting && g.chance(15)) body.insert(0, g.chance(50) ? "  " : "\t");
        if (setting && g.chance(20)) body += g.chance(50) ? " \t" : "  ";
        out += body + "\r\n";
        placed.push_back(count++);
    }
    return out;
}

enum class Plant { LetterEdit, BadValue, Twice, Nothing };

// Themes as authors write them: two labels and a taskbar of plain names, in random modes, with one
// fault or none among the user's formatting: one letter of a line's key, name included, swapped
// with the next, left out, added or changed (also on the X or Y line without which the reader sees
// no label, the "*Strand", "*Label" and hook lines and the fixed switch lines); a value its field
// cannot hold; a setting's line again below it. The check warns of that line and of no other.
TEST(ThemeCheckProperty, AnAuthorsThemeGetsAWarningOnItsFaultyLineAlone) {
    static constexpr const char* names[] = {"Clock", "Dock", "Menu2", "Tray", "MyBar", "Weather"};
    constexpr std::string_view modes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural, kModeMural};
    std::size_t planted = 0;
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
        RecordGenerator g(seed);
        const std::size_t first = g.pick(std::size(names));
        const char* second = names[(first + 1 + g.pick(std::size(names) - 1)) % std::size(names)];
        const std::string taskbarName = g.chance(30) ? std::string() : std::string(names[g.pick(6)]) + "Bar";
        const std::string text = "; theme\r\n*Script x\r\n" + validBlockText(g, false, modes[g.pick(4)], names[first]) +
                                 validBlockText(g, true, {}, taskbarName.c_str()) +
                                 validBlockText(g, false, modes[g.pick(4)], second) + "; end\r\n";
        const std::vector<ConfigLine> written = splitConfigLines(text);
        std::vector<std::string> lines;
        for (const ConfigLine& line : written)
            lines.emplace_back(line.text);

        const Plant plant = static_cast<Plant>(g.pick(4));
        struct Candidate {
            std::size_t line;
            ValueRule rule;
            std::size_t valueAt;
            std::size_t valueSize;
        };
        std::vector<Candidate> candidates;
        for (const blockscan::FoundBlock& block : blockscan::scanBlocks(written)) {
            for (std::size_t j = 0; j < block.layout.lines.size(); ++j) {
                const blockscan::ScannedLine& scanned = block.layout.lines[j];
                const std::size_t at = block.layout.begin + j;
                const std::string_view line = written[at].text;
                if (isFormattingLine(line) || scanned.role == blockscan::Role::List) continue;
                const bool hookLine = block.kind == ConfigBlockKind::Label && scanned.section == 0;
                if (plant == Plant::BadValue) {
                    const ValueRule rule = ruleOfLine(block.kind, scanned);
                    if (scanned.role != blockscan::Role::Key || hookLine ||
                        !(rule.digitsOnly || rule.fixedEntries || rule.capitals))
                        continue;
                    candidates.push_back(
                        {at, rule, std::size_t(scanned.value.data() - line.data()), scanned.value.size()});
                } else if (plant != Plant::Twice || (scanned.role == blockscan::Role::Key && !hookLine)) {
                    candidates.push_back({at, {}, 0, 0});
                }
            }
        }
        ASSERT_FALSE(candidates.empty());
        const Candidate chosen = candidates[g.pick(candidates.size())];
        std::string& line = lines[chosen.line];
        std::optional<std::size_t> faulty = chosen.line;
        if (plant == Plant::LetterEdit) {
            // Within the key as the line carries it: up to its value, or the whole declaration.
            std::size_t end = line.find_first_of(" \t\"[");
            if (line.starts_with("*Label ") || line.starts_with("*Strand ") || end == std::string::npos)
                end = line.size();
            const std::size_t p = g.pick(end);
            const char letter = "abcdefghijklmnopqrstuvwxyz"[g.pick(26)];
            switch (g.pick(4)) {
            case 0:
                if (p + 1 >= end || line[p] == line[p + 1]) continue;
                std::swap(line[p], line[p + 1]);
                break;
            case 1:
                line.erase(p, 1);
                break;
            case 2:
                line.insert(p, 1, letter);
                break;
            default:
                if (line[p] == letter) continue;
                line[p] = letter;
            }
        } else if (plant == Plant::BadValue) {
            std::string bad = chosen.rule.fixedEntries          ? "qq"
                              : chosen.rule.mostCharacters == 6 ? (g.chance(50) ? "FFF" : "12345G")
                                                                : (g.chance(50) ? "1a" : "x");
            line.replace(chosen.valueAt, chosen.valueSize, bad);
        } else if (plant == Plant::Twice) {
            lines.insert(lines.begin() + std::ptrdiff_t(chosen.line) + 1, "  " + line + " ");
            faulty = chosen.line + 1;
        } else {
            faulty.reset();
        }
        std::vector<std::size_t> placed;
        const std::string file = handFormattedLines(g, lines, placed);
        std::vector<std::size_t> warned;
        for (const CheckFinding& f : checkThemeFile(file, "/t", nullptr).findings)
            if (f.severity == FindingSeverity::Warning) warned.push_back(f.line);
        std::vector<std::size_t> expected;
        if (faulty) expected.push_back(placed[*faulty] + 1);
        ++planted;
        EXPECT_EQ(warned, expected) << "seed " << seed << " plant " << int(plant) << ":\n" << file;
        if (warned != expected) break;
    }
    EXPECT_GT(planted, 1000u);
}

} // namespace
