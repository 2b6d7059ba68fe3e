// Every block the writers produce from valid values, in every mode, with a user's hand formatting
// around and inside it, checks without a warning: colours of six hexadecimal digits, digits in the
// fields that take digits only, entries of the fixed drop lists, any text elsewhere.

#include <gtest/gtest.h>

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

// A random taskbar, or a random label written in `mode`, whose fields all keep their rules.
std::string validBlockText(RecordGenerator& g, bool taskbar, std::string_view mode) {
    if (taskbar) {
        TaskbarRecords r = g.taskbarRecords();
        keepRules<TaskbarMainSettings>(g, r.main, taskbarrows::kRules);
        keepRules<TaskbarEventSettings>(g, r.events, taskbareventrows::kRules);
        return buildTaskbarText(r);
    }
    LabelRecords r = g.labelRecords();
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
            // Not the label's shortcut configuration line: the shortcut list below it takes any line.
            if (layout.lines[j].role == blockscan::Role::Key && layout.lines[j].section > 0 &&
                !(found.front().kind == ConfigBlockKind::Label &&
                  layout.lines[j].section == blockscan::labelpart::Shortcut))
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
        const ThemeCheck check = checkThemeFile(edited, "/t", nullptr);
        if (check.blocks.size() != 1) continue; // the fault took the block's own X or Y line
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
