#include "check/ThemeCheck.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <unordered_map>

#include "label/LabelSettingsWriter.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

namespace {

using blockscan::Role;
using blockscan::ScannedLine;
namespace lp = blockscan::labelpart;
namespace tp = blockscan::taskbarpart;

// ---- What the check knows of each row --------------------------------------------------------

struct RowFacts {
    std::string_view key;  // as the row writes it, trailing blank included
    std::string_view word; // the key without its trailing blank
    bool oneValue = false; // a regular line of one value
    bool bare = false;     // the value stands as it is, blanks around it being spacing
    ValueRule rule;
    bool colour = false;
    bool namesFile = false;
};

struct SectionFacts {
    int section = -1;
    bool named = true;     // the lines carry the label or taskbar name before the key
    bool perState = false; // a taskbar line may carry a state's name between the name and the key
    std::vector<RowFacts> rows;
};

// A colour field: its box takes six capitals at most, the hexadecimal digits of a colour.
bool isColourRule(const ValueRule& rule) {
    return rule.capitals && rule.mostCharacters == 6;
}

std::string_view keyWord(std::string_view key) {
    return key.ends_with(' ') ? key.substr(0, key.size() - 1) : key;
}

template <typename Record>
SectionFacts describe(int section, std::span<const SectionRow<Record>> rows,
                      std::span<const FieldRule<Record>> rules = {},
                      std::initializer_list<std::string Record::*> files = {}) {
    SectionFacts facts;
    facts.section = section;
    for (const SectionRow<Record>& row : rows) {
        RowFacts f;
        f.key = row.key;
        f.word = keyWord(row.key);
        f.oneValue = row.write == nullptr && row.text != nullptr &&
                     (row.form == LineForm::Quoted || row.form == LineForm::Bare || row.form == LineForm::Bracketed);
        f.bare = row.form == LineForm::Bare;
        if (f.oneValue) {
            f.rule = ruleOf(rules, row.text);
            f.colour = isColourRule(f.rule);
            f.namesFile = std::find(files.begin(), files.end(), row.text) != files.end();
        }
        facts.rows.push_back(f);
    }
    return facts;
}

struct KindFacts {
    std::vector<SectionFacts> sections;
    // The key words a line may carry without the name before them (the label's desktop lines).
    std::vector<std::string_view> unnamedWords;
    const SectionFacts* section(int number) const {
        for (const SectionFacts& s : sections)
            if (s.section == number) return &s;
        return nullptr;
    }
};

const KindFacts& labelFacts() {
    static const KindFacts facts = [] {
        using M = LabelMainSettings;
        using D = DesktopSettings;
        KindFacts k;
        k.sections.push_back(
            describe<M>(lp::Main, mainrows::kRows, {}, {&M::image, &M::hoverImage, &M::pressedImage, &M::cursor}));
        k.sections.push_back(describe<LabelTextSettings>(lp::Text, textrows::kRows, textrows::kRules));
        k.sections.push_back(describe<LabelEventSettings>(lp::Events, eventrows::kRows, eventrows::kRules));
        k.sections.push_back(
            describe<LabelAnimationSettings>(lp::Animation, animationrows::kStripRows, animationrows::kRules));
        k.sections.push_back(
            describe<LabelAnimationSettings>(lp::AnimationTail, animationrows::kTailRows, animationrows::kRules));
        SectionFacts desktop =
            describe<D>(lp::Desktop, desktoprows::kRows, desktoprows::kRules, {&D::configFile, &D::cursor});
        desktop.named = false;
        for (const RowFacts& row : desktop.rows)
            k.unnamedWords.push_back(row.word);
        k.unnamedWords.push_back(keyWord(kShortcutConfigFileKey));
        k.sections.push_back(std::move(desktop));
        return k;
    }();
    return facts;
}

const KindFacts& taskbarFacts() {
    static const KindFacts facts = [] {
        using TM = TaskbarMainSettings;
        KindFacts k;
        k.sections.push_back(describe<TM>(tp::MainPart, taskbarrows::kRows, taskbarrows::kRules, {&TM::image}));
        k.sections.push_back(
            describe<ButtonImageSet>(tp::ImagePart, buttonimagerows::kRows, {}, {&ButtonImageSet::image}));
        k.sections.push_back(describe<IconSet>(tp::IconPart, iconrows::kRows));
        k.sections.push_back(describe<FontSet>(tp::FontPart, fontrows::kRows));
        k.sections.push_back(
            describe<TaskbarEventSettings>(tp::EventPart, taskbareventrows::kRows, taskbareventrows::kRules));
        for (SectionFacts& s : k.sections)
            s.perState = s.section != tp::MainPart && s.section != tp::EventPart;
        return k;
    }();
    return facts;
}

// ---- Words ------------------------------------------------------------------------------------

// Whether `a` becomes `b` by one letter edit: two neighbouring letters swapped, one left out, one
// added or one changed.
bool oneEditApart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() == b.size()) {
        if (i == a.size()) return false; // the same word
        if (a.substr(i + 1) == b.substr(i + 1)) return true;
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    }
    return a.substr(i) == b.substr(i + 1);
}

// The word a line's key part starts with: up to a blank, a quote or a bracket.
std::string_view leadingWord(std::string_view rest) {
    const std::size_t end = rest.find_first_of(" \t\"[");
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}

bool isDigits(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isColour(std::string_view value) {
    return value.size() == 6 && std::all_of(value.begin(), value.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `entry` begins with `value`, letter case aside, as a drop list matches what is typed.
bool beginsWith(std::string_view entry, std::string_view value) {
    if (value.size() > entry.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (lower(entry[i]) != lower(value[i])) return false;
    return true;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// ---- Files ------------------------------------------------------------------------------------

// The file `value` names, as a path from `folder`; empty when it is not to be checked: a name with a
// "$variable$" other than "$themedir$", or a word of the module's own such as ".none".
std::string fileToLookFor(std::string_view value, std::string_view folder) {
    value = blockscan::trimRight(blockscan::trimLeft(value));
    if (value.empty()) return {};
    std::string path;
    constexpr std::string_view kThemeDir = "$themedir$";
    bool fromFolder = false;
    if (value.size() >= kThemeDir.size() &&
        std::equal(kThemeDir.begin(), kThemeDir.end(), value.begin(), [](char a, char b) { return a == lower(b); })) {
        value.remove_prefix(kThemeDir.size());
        fromFolder = true;
    }
    if (value.find('$') != std::string_view::npos) return {};
    if (!fromFolder && value.front() == '.' && value.find_first_of("/\\") == std::string_view::npos) return {};
    path.assign(value);
    std::replace(path.begin(), path.end(), '\\', '/');
    const bool absolute = path.front() == '/' || (path.size() >= 2 && path[1] == ':');
    if (fromFolder || !absolute) {
        while (!path.empty() && path.front() == '/')
            path.erase(0, 1);
        std::string base(folder);
        if (!base.empty() && base.back() != '/') base += '/';
        path = base + path;
    }
    return path;
}

// ---- One block --------------------------------------------------------------------------------

class BlockCheck {
public:
    BlockCheck(const std::vector<ConfigLine>& lines, const blockscan::FoundBlock& found, std::size_t index,
               std::string_view folder, const FileLookup* files, std::vector<CheckFinding>& out)
        : lines_(lines), layout_(found.layout), kind_(found.kind), index_(index), folder_(folder), files_(files),
          out_(out), facts_(found.kind == ConfigBlockKind::Label ? labelFacts() : taskbarFacts()) {
        prefix_ = kind_ == ConfigBlockKind::Taskbar && layout_.name.empty() ? std::string(kUnnamedTaskbarPrefix)
                                                                            : layout_.name;
    }

    void run() {
        for (std::size_t j = 0; j < layout_.lines.size(); ++j) {
            const ScannedLine& line = layout_.lines[j];
            const std::size_t lineNumber = layout_.begin + j + 1;
            if (line.role == Role::Key)
                checkKeyLine(line, lineNumber);
            else if (line.role == Role::Kept)
                checkKeptLine(lines_[layout_.begin + j].text, lineNumber);
        }
    }

private:
    void add(std::size_t line, FindingSeverity severity, std::string text, int section = -1, std::string_view key = {},
             int state = -1) {
        out_.push_back({line, severity, std::move(text), index_, section, std::string(key), state});
    }

    // The key as a line of `section` carries it.
    std::string carriedKey(const SectionFacts* section, std::string_view word, int state) const {
        std::string key = section == nullptr || section->named ? prefix_ : std::string();
        if (state >= 0) key += stateKeyText(kTaskbarStates[static_cast<std::size_t>(state)]);
        key += word;
        return key;
    }

    void checkKeyLine(const ScannedLine& line, std::size_t lineNumber) {
        if (kind_ == ConfigBlockKind::Label && line.section == lp::Shortcut) {
            carriedSeen_.try_emplace(std::string(keyWord(kShortcutConfigFileKey)), lineNumber);
            checkFile(line.value, lineNumber, line.section, kShortcutConfigFileKey, -1);
            return;
        }
        const SectionFacts* section = facts_.section(line.section);
        if (section == nullptr || line.entry < 0 || std::size_t(line.entry) >= section->rows.size()) return;
        const RowFacts& row = section->rows[static_cast<std::size_t>(line.entry)];
        const std::string key = carriedKey(section, row.word, line.state);
        carriedSeen_.try_emplace(key, lineNumber);

        // The same setting twice: the ordinal tells the row and its place; the state tells a line for
        // all buttons from one for the first state.
        const long long identity = static_cast<long long>(line.ordinal) * 8 + (line.state + 1);
        const auto [first, fresh] = seen_.try_emplace(identity, lineNumber);
        if (!fresh) {
            add(lineNumber, FindingSeverity::Warning,
                quoted(key) + " is already set on line " + std::to_string(first->second), line.section, row.key,
                line.state);
        }
        if (!row.oneValue) return;
        const std::string_view value = row.bare ? blockscan::trimRight(blockscan::trimLeft(line.value)) : line.value;
        checkValue(row, key, value, lineNumber, line.section, line.state);
        if (row.namesFile) checkFile(value, lineNumber, line.section, row.key, line.state);
    }

    void checkValue(const RowFacts& row, const std::string& key, std::string_view value, std::size_t lineNumber,
                    int section, int state) {
        const ValueRule& rule = row.rule;
        std::string problem;
        if (rule.fixedEntries && !rule.entries.empty()) {
            const bool begins = std::any_of(rule.entries.begin(), rule.entries.end(),
                                            [value](std::string_view entry) { return beginsWith(entry, value); });
            if (!begins) {
                problem = " takes one of ";
                for (std::size_t k = 0; k < rule.entries.size(); ++k)
                    problem += (k > 0 ? ", " : "") + quoted(rule.entries[k]);
            }
        } else if (row.colour) {
            // A colour's box also takes digits only in some sections; six hexadecimal digits are
            // what the module reads, so that is what is asked of it.
            if (!isColour(value)) problem = " takes a colour of six hexadecimal digits";
        } else if (rule.digitsOnly && !isDigits(value)) {
            problem = " takes digits only";
        }
        if (problem.empty()) return;
        add(lineNumber, FindingSeverity::Warning, quoted(key) + problem + ", not " + quoted(value), section, row.key,
            state);
    }

    void checkFile(std::string_view value, std::size_t lineNumber, int section, std::string_view rowKey, int state) {
        if (files_ == nullptr) return;
        const std::string path = fileToLookFor(value, folder_);
        if (path.empty() || files_->exists(path)) return;
        add(lineNumber, FindingSeverity::Note,
            "file not found: " + quoted(blockscan::trimRight(blockscan::trimLeft(value))), section, rowKey, state);
    }

    // A key word that `word` (what follows the name, or the line's first word) is or nearly is.
    struct Match {
        bool exact = false;
        const SectionFacts* section = nullptr;
        std::string_view rowKey;
        std::string_view word;
        int state = -1;
    };

    void matchNamed(std::string_view rest, Match& best) const {
        const std::string_view word = leadingWord(rest);
        for (const SectionFacts& section : facts_.sections) {
            if (!section.named) continue;
            for (const RowFacts& row : section.rows) {
                consider(word, row.word, &section, row.key, -1, best);
                if (!section.perState) continue;
                for (std::size_t s = 0; s < kTaskbarStates.size(); ++s) {
                    const std::string_view state = stateKeyText(kTaskbarStates[s]);
                    if (word.size() + 1 < state.size() || word.substr(0, std::min(word.size(), state.size())) != state)
                        continue;
                    consider(word.substr(state.size()), row.word, &section, row.key, static_cast<int>(s), best);
                }
            }
        }
    }

    static void consider(std::string_view word, std::string_view key, const SectionFacts* section,
                         std::string_view rowKey, int state, Match& best) {
        if (best.exact) return;
        if (word == key) {
            best = {true, section, rowKey, key, state};
        } else if (best.word.empty() && oneEditApart(word, key)) {
            best = {false, section, rowKey, key, state};
        }
    }

    void checkKeptLine(std::string_view text, std::size_t lineNumber) {
        if (isFormattingLine(text)) return;
        const std::string_view trimmed = blockscan::trimLeft(text);
        if (trimmed.front() == '*') return; // a module's declaration or hook line
        Match best;
        if (!prefix_.empty()) {
            if (text.starts_with(prefix_)) matchNamed(text.substr(prefix_.size()), best);
            const std::string_view trimmedPrefix = blockscan::trimLeft(prefix_);
            if (!best.exact && trimmed.starts_with(trimmedPrefix))
                matchNamed(trimmed.substr(trimmedPrefix.size()), best);
        } else {
            matchNamed(trimmed, best);
        }
        const std::string_view first = leadingWord(trimmed);
        for (std::string_view word : facts_.unnamedWords) {
            if (best.exact) break;
            if (first == word) {
                best = {true, facts_.section(lp::Desktop), {}, word, -1};
            } else if (best.word.empty() && oneEditApart(first, word)) {
                best = {false, facts_.section(lp::Desktop), {}, word, -1};
                const SectionFacts* desktop = facts_.section(lp::Desktop);
                for (const RowFacts& row : desktop->rows)
                    if (row.word == word) best.rowKey = row.key;
                if (best.rowKey.empty()) {
                    best.rowKey = kShortcutConfigFileKey;
                    best.section = nullptr;
                }
            }
        }
        if (best.exact) {
            // A line the reader does not take, of a key already set in the block: written twice.
            const bool unnamed = best.section == nullptr || !best.section->named;
            const std::string key = unnamed ? std::string(best.word) : carriedKey(best.section, best.word, best.state);
            if (const auto first = carriedSeen_.find(key); first != carriedSeen_.end()) {
                add(lineNumber, FindingSeverity::Warning,
                    quoted(key) + " is already set on line " + std::to_string(first->second),
                    best.section != nullptr ? best.section->section : lp::Shortcut, best.rowKey, best.state);
            }
            return;
        }
        if (!best.word.empty()) {
            const bool unnamed = best.section == nullptr || !best.section->named;
            const std::string key =
                (unnamed ? std::string() : carriedKey(best.section, {}, best.state)) + std::string(best.word);
            add(lineNumber, FindingSeverity::Warning, "did you mean " + quoted(key) + "?",
                best.section != nullptr ? best.section->section : lp::Shortcut, best.rowKey, best.state);
            return;
        }
        add(lineNumber, FindingSeverity::Note, "this line holds no setting");
    }

    const std::vector<ConfigLine>& lines_;
    const blockscan::Layout& layout_;
    ConfigBlockKind kind_;
    std::size_t index_;
    std::string_view folder_;
    const FileLookup* files_;
    std::vector<CheckFinding>& out_;
    const KindFacts& facts_;
    std::string prefix_;
    std::unordered_map<long long, std::size_t> seen_;
    // The first line of each key, as the lines carry it.
    std::unordered_map<std::string, std::size_t> carriedSeen_;
};

} // namespace

bool ThemeCheck::hasWarning() const {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& f) { return f.severity == FindingSeverity::Warning; });
}

bool ThemeCheck::blockHasWarning(std::size_t index) const {
    return std::any_of(findings.begin(), findings.end(), [index](const CheckFinding& f) {
        return f.block == index && f.severity == FindingSeverity::Warning;
    });
}

ThemeCheck checkThemeFile(std::string_view contents, std::string_view themeFolder, const FileLookup* files) {
    ThemeCheck check;
    const std::vector<ConfigLine> lines = splitConfigLines(contents);
    const std::vector<blockscan::FoundBlock> found = blockscan::scanBlocks(lines);
    check.blocks.reserve(found.size());
    // The first block of each kind and name.
    std::map<std::pair<ConfigBlockKind, std::string_view>, std::size_t> named;
    for (std::size_t b = 0; b < found.size(); ++b) {
        check.blocks.push_back(blockscan::configBlockOf(found[b], lines));
        const ConfigBlock& block = check.blocks.back();
        BlockCheck(lines, found[b], b, themeFolder, files, check.findings).run();
        const auto [first, fresh] = named.try_emplace({block.kind, found[b].layout.name}, b);
        if (fresh) continue;
        const std::size_t firstLine = check.blocks[first->second].nameLine;
        std::string text;
        if (block.kind == ConfigBlockKind::Label)
            text = "a label named " + quoted(block.name) + " is already defined on line ";
        else if (block.name.empty())
            text = "a taskbar without a name is already defined on line ";
        else
            text = "a taskbar named " + quoted(block.name) + " is already defined on line ";
        check.findings.push_back(
            {block.nameLine, FindingSeverity::Warning, text + std::to_string(firstLine), b, -1, {}, -1});
    }
    std::stable_sort(check.findings.begin(), check.findings.end(), [](const CheckFinding& a, const CheckFinding& b) {
        if (a.line != b.line) return a.line < b.line;
        return a.severity < b.severity;
    });
    return check;
}

std::string findingLine(std::string_view file, const CheckFinding& finding) {
    std::string out(file);
    out += ':';
    out += std::to_string(finding.line);
    out += finding.severity == FindingSeverity::Warning ? ": warning: " : ": note: ";
    out += finding.text;
    return out;
}

} // namespace corvid
