#include "check/ThemeCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <map>
#include <optional>
#include <unordered_map>

#include "label/LabelSettingsWriter.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

namespace {

using blockscan::Role;
using blockscan::ScannedLine;
using blockscan::trimLeft;
using blockscan::trimRight;
namespace lp = blockscan::labelpart;
namespace tp = blockscan::taskbarpart;

std::string_view trimmed(std::string_view text) {
    return trimRight(trimLeft(text));
}

// ---- What the check knows of each row --------------------------------------------------------

struct RowFacts {
    std::string_view key;  // as the row writes it, trailing blank included
    std::string_view word; // the key without its trailing blank
    bool oneValue = false; // a regular line of one value
    bool bare = false;     // the value stands as it is, blanks around it being spacing
    ValueRule rule;
    bool namesFile = false;
    // A regular line of several bare values: the rule of each, in the order they are written.
    std::vector<ValueRule> parts;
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
            f.namesFile = std::find(files.begin(), files.end(), row.text) != files.end();
        }
        if (row.write == nullptr && row.form == LineForm::BareValues) {
            for (std::string Record::*field : valueFields(row))
                if (field != nullptr) f.parts.push_back(ruleOf(rules, field));
        }
        facts.rows.push_back(f);
    }
    return facts;
}

// A key a line may carry without the name before it: the label's desktop lines and the fixed lines
// of its hooks and shortcut sections.
struct UnnamedWord {
    std::string_view word;
    int section;
    std::string_view rowKey; // the key as its row writes it
};

struct KindFacts {
    std::vector<SectionFacts> sections;
    std::vector<UnnamedWord> unnamedWords;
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
        k.sections.push_back(describe<M>(lp::Main, mainrows::kRows, mainrows::kRules,
                                         {&M::image, &M::hoverImage, &M::pressedImage, &M::cursor}));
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
            k.unnamedWords.push_back({row.word, lp::Desktop, row.key});
        k.unnamedWords.push_back({keyWord(kShortcutConfigFileKey), lp::Shortcut, kShortcutConfigFileKey});
        k.unnamedWords.push_back({kUseShortcut2Line, lp::Shortcut, kUseShortcut2Line});
        k.unnamedWords.push_back({kUseTextEditLine, lp::Hooks, kUseTextEditLine});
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
        // A state's set keeps its fields' rules in every state: a colour is six hexadecimal digits
        // whichever state's box held it, though only the Normal box stops at six.
        k.sections.push_back(describe<ButtonImageSet>(tp::ImagePart, buttonimagerows::kRows, buttonimagerows::kRules,
                                                      {&ButtonImageSet::image}));
        k.sections.push_back(describe<IconSet>(tp::IconPart, iconrows::kRows, iconrows::kRules));
        k.sections.push_back(describe<FontSet>(tp::FontPart, fontrows::kRows, fontrows::kRules));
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

// The word a line starts with, from `from` on: up to a blank, a quote or a bracket.
std::string_view wordFrom(std::string_view text, std::size_t from) {
    if (from >= text.size()) from = 0;
    const std::size_t end = text.find_first_of(" \t\"[", from);
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// The key a line carries with the name before it, as far as `name` tells: a name with a blank inside
// is taken whole, even misspelled.
std::string_view carriedWord(std::string_view line, std::string_view name) {
    const std::size_t blank = name.find_last_of(" \t");
    return wordFrom(line, blank == std::string_view::npos ? 0 : blank + 1);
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

std::string didYouMean(std::string_view meant) {
    return "did you mean " + quoted(meant) + "?";
}

// What is wrong with `value` for a field of `rule`, said after the key; empty when nothing is.
std::string problemOf(const ValueRule& rule, std::string_view value) {
    if (rule.fixedEntries && !rule.entries.empty()) {
        const bool begins = std::any_of(rule.entries.begin(), rule.entries.end(),
                                        [value](std::string_view entry) { return beginsWith(entry, value); });
        if (begins) return {};
        std::string problem = " takes one of ";
        for (std::size_t k = 0; k < rule.entries.size(); ++k)
            problem += (k > 0 ? ", " : "") + quoted(rule.entries[k]);
        return problem;
    }
    // A colour's box also takes digits only in some sections; six hexadecimal digits are what the
    // module reads, so that is what is asked of it.
    if (isColourRule(rule)) return isColour(value) ? std::string() : " takes a colour of six hexadecimal digits";
    if (rule.digitsOnly && !isDigits(value)) return " takes digits only";
    return {};
}

// The values of a line of several bare values: the words between its blanks.
std::vector<std::string_view> bareWords(std::string_view value) {
    std::vector<std::string_view> words;
    value = trimmed(value);
    while (!value.empty()) {
        std::size_t end = 0;
        while (end < value.size() && !blockscan::isBlank(value[end]))
            ++end;
        words.push_back(value.substr(0, end));
        value = trimLeft(value.substr(end));
    }
    return words;
}

// ---- Files ------------------------------------------------------------------------------------

// The file `value` names, as a path from `folder`; empty when it is not to be checked: a name with a
// "$variable$" other than "$themedir$", or a word of the module's own such as ".none".
std::string fileToLookFor(std::string_view value, std::string_view folder) {
    value = trimmed(value);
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

// ---- The module's own lines of a label --------------------------------------------------------

// A line among a label's hooks: the "*Label" line that makes the label and the hook lines, "*", the
// name and "ModuleHook". What the line meant when one letter edit is off (the "*" included), or
// nothing.
std::optional<std::string> meantStarLine(std::string_view text, std::string_view name) {
    const std::string_view line = trimmed(text);
    if (isFormattingLine(line)) return std::nullopt;
    const std::string_view declaration = keyWord(kLabelDeclarationKey);
    const std::string_view first = wordFrom(line, 0);
    const std::string_view rest = trimmed(line.substr(first.size()));
    const bool declared = first == declaration && rest == name;
    const std::string meant = std::string(kLabelDeclarationKey) + std::string(name);
    if (!declared && ((oneEditApart(first, declaration) && rest == name) ||
                      (first == declaration && oneEditApart(rest, name)) || oneEditApart(line, meant)))
        return meant;
    const std::string hookKey = "*" + std::string(name) + std::string(keyWord(kModuleHookKey));
    const std::string_view hook = carriedWord(line, "*" + std::string(name));
    if (!declared && oneEditApart(hook, hookKey)) return hookKey;
    return std::nullopt;
}

} // namespace

namespace {

// ---- One block --------------------------------------------------------------------------------

// The lines of one label or taskbar, as the reader laid them out, checked one by one. `lines` are
// the lines the layout counts in; the first of them is line `base` of the file (counted from 0).
class BlockCheck {
public:
    BlockCheck(ConfigLineView lines, std::size_t base, ConfigBlockKind kind, const blockscan::Layout& layout,
               std::size_t index, std::string_view folder, const FileLookup* files, std::vector<CheckFinding>& out)
        : lines_(lines), base_(base), layout_(layout), kind_(kind), index_(index), folder_(folder), files_(files),
          out_(out), facts_(kind == ConfigBlockKind::Label ? labelFacts() : taskbarFacts()) {
        // The name as the module reads it: blanks around it are the user's spacing.
        name_ = kind_ == ConfigBlockKind::Taskbar && trimmed(layout_.name).empty() ? std::string(kUnnamedTaskbarPrefix)
                                                                                   : std::string(trimmed(layout_.name));
    }

    void run() {
        for (std::size_t j = 0; j < layout_.lines.size(); ++j) {
            const ScannedLine& line = layout_.lines[j];
            const std::size_t lineNumber = base_ + layout_.begin + j + 1;
            const std::string_view text = lines_[layout_.begin + j].text;
            if (line.role == Role::Key)
                checkKeyLine(line, lineNumber);
            else if (line.role == Role::Kept)
                checkKeptLine(text, lineNumber);
            else if (line.role == Role::List && kind_ == ConfigBlockKind::Label)
                checkListLine(line.section, text, lineNumber);
            else if (line.role == Role::Structure && kind_ == ConfigBlockKind::Label && line.section == lp::Shortcut)
                carriedSeen_.try_emplace(std::string(trimmed(text)), lineNumber); // "QuillUseShortcut2"
        }
    }

    // A line after the block's end, before whatever comes next, that carries the block's name: the
    // module reads its settings wherever they stand in the file, so a key of the block written again
    // there is set twice, and a key one letter off is one the module never reads. Lines of the
    // block's name that are neither say nothing: they may be another module's.
    void checkLineAfter(std::string_view text, std::size_t lineNumber) {
        if (isFormattingLine(text)) return;
        const std::string_view line = trimLeft(text);
        if (name_.empty() || line.size() <= name_.size() || line.compare(0, name_.size(), name_) != 0) return;
        const Match best = match(line);
        if (!best.found || best.facts == nullptr) return;
        const std::string key = carriedKey(best);
        if (!best.exact) {
            add(lineNumber, FindingSeverity::Warning, didYouMean(key), best.section, best.rowKey, best.state);
            return;
        }
        if (const auto [first, fresh] = carriedSeen_.try_emplace(key, lineNumber); !fresh) {
            add(lineNumber, FindingSeverity::Warning,
                quoted(key) + " is already set on line " + std::to_string(first->second), best.section, best.rowKey,
                best.state);
            return;
        }
        checkLooseValue(best, line, key, lineNumber);
    }

private:
    void add(std::size_t line, FindingSeverity severity, std::string text, int section = -1, std::string_view key = {},
             int state = -1) {
        out_.push_back({line, severity, std::move(text), index_, section, std::string(key), state});
    }

    // The key as a line of `section` carries it.
    std::string carriedKey(const SectionFacts* section, std::string_view word, int state) const {
        std::string key = section == nullptr || section->named ? name_ : std::string();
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
        if (!row.parts.empty()) {
            checkValues(row, key, line.value, lineNumber, line.section, line.state);
            return;
        }
        if (!row.oneValue) return;
        const std::string_view value = row.bare ? trimmed(line.value) : line.value;
        if (const std::string problem = problemOf(row.rule, value); !problem.empty())
            add(lineNumber, FindingSeverity::Warning, quoted(key) + problem + ", not " + quoted(value), line.section,
                row.key, line.state);
        if (row.namesFile) checkFile(value, lineNumber, line.section, row.key, line.state);
    }

    // A line of several bare values: each value against the rule of its field, in the order they
    // are written. An empty field writes no word, so fewer words than fields are the first fields.
    void checkValues(const RowFacts& row, const std::string& key, std::string_view value, std::size_t lineNumber,
                     int section, int state) {
        const std::vector<std::string_view> words = bareWords(value);
        if (words.size() > row.parts.size()) return;
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (const std::string problem = problemOf(row.parts[k], words[k]); !problem.empty()) {
                add(lineNumber, FindingSeverity::Warning, quoted(key) + problem + ", not " + quoted(words[k]), section,
                    row.key, state);
                return;
            }
        }
    }

    void checkFile(std::string_view value, std::size_t lineNumber, int section, std::string_view rowKey, int state) {
        if (files_ == nullptr) return;
        const std::string path = fileToLookFor(value, folder_);
        if (path.empty() || files_->exists(path)) return;
        add(lineNumber, FindingSeverity::Note, "file not found: " + quoted(trimmed(value)), section, rowKey, state);
    }

    // The key a line's first word is or nearly is, with the name and state before it.
    struct Match {
        bool exact = false;
        bool found = false;
        int section = -1;
        const SectionFacts* facts = nullptr; // a key of a named section; none for an unnamed word
        std::string_view rowKey;
        std::string_view word;
        int state = -1;
    };

    void consider(std::string_view word, const std::string& key, Match candidate, Match& best) const {
        if (best.exact) return;
        if (word == key) {
            candidate.exact = candidate.found = true;
            best = candidate;
        } else if (!best.found && oneEditApart(word, key)) {
            candidate.found = true;
            best = candidate;
        }
    }

    // `line`, without the blanks before it, against the keys of the block's kind: those of
    // `onlySection` when it is not -1.
    Match match(std::string_view line, int onlySection = -1) {
        Match best;
        const std::string_view named = carriedWord(line, name_);
        for (const SectionFacts& section : facts_.sections) {
            if (!section.named || (onlySection >= 0 && section.section != onlySection)) continue;
            for (const RowFacts& row : section.rows) {
                scratch_.assign(name_).append(row.word);
                consider(named, scratch_, {false, false, section.section, &section, row.key, row.word, -1}, best);
                if (!section.perState) continue;
                for (std::size_t s = 0; s < kTaskbarStates.size(); ++s) {
                    scratch_.assign(name_).append(stateKeyText(kTaskbarStates[s])).append(row.word);
                    consider(named, scratch_,
                             {false, false, section.section, &section, row.key, row.word, static_cast<int>(s)}, best);
                }
            }
        }
        const std::string_view unnamed = wordFrom(line, 0);
        for (const UnnamedWord& each : facts_.unnamedWords) {
            if (onlySection >= 0 && each.section != onlySection) continue;
            scratch_.assign(each.word);
            consider(unnamed, scratch_, {false, false, each.section, nullptr, each.rowKey, each.word, -1}, best);
        }
        return best;
    }

    std::string carriedKey(const Match& m) const {
        return m.facts == nullptr ? std::string(m.word) : carriedKey(m.facts, m.word, m.state);
    }

    // A line the reader does not take, of a key of the block's that is set nowhere else in it: the
    // module reads it all the same, so its value must be one its field can hold.
    void checkLooseValue(const Match& best, std::string_view line, const std::string& key, std::size_t lineNumber) {
        if (best.facts == nullptr) return;
        const auto row = std::find_if(best.facts->rows.begin(), best.facts->rows.end(),
                                      [&](const RowFacts& r) { return r.key == best.rowKey; });
        if (row == best.facts->rows.end()) return;
        std::string_view value = trimLeft(line.substr(carriedWord(line, name_).size()));
        if (!row->bare && value.size() >= 2 && value.front() == '"') {
            const std::size_t close = value.find('"', 1);
            if (close == std::string_view::npos) return;
            value = value.substr(1, close - 1);
        } else {
            value = trimmed(value);
        }
        if (!row->parts.empty()) {
            checkValues(*row, key, value, lineNumber, best.section, best.state);
            return;
        }
        if (!row->oneValue) return;
        if (const std::string problem = problemOf(row->rule, value); !problem.empty())
            add(lineNumber, FindingSeverity::Warning, quoted(key) + problem + ", not " + quoted(value), best.section,
                best.rowKey, best.state);
    }

    void checkKeptLine(std::string_view text, std::size_t lineNumber) {
        if (isFormattingLine(text)) return;
        const std::string_view line = trimLeft(text);
        if (line.front() == '*') {
            // A module's declaration or hook line.
            if (kind_ == ConfigBlockKind::Label) checkStarLine(text, lineNumber);
            // The taskbar's "*Strand" line again: the module makes the taskbar twice.
            const std::string declaration = std::string(kTaskbarNameKey) + name_;
            if (kind_ == ConfigBlockKind::Taskbar && !trimmed(layout_.name).empty() && trimmed(line) == declaration)
                add(lineNumber, FindingSeverity::Warning,
                    quoted(declaration) + " is already set on line " + std::to_string(base_ + layout_.nameLine + 1),
                    tp::MainPart);
            return;
        }
        const Match best = match(line);
        if (best.exact) {
            // A line the reader does not take, of a key already set in the block: written twice.
            const std::string key = carriedKey(best);
            if (const auto [first, fresh] = carriedSeen_.try_emplace(key, lineNumber); !fresh) {
                add(lineNumber, FindingSeverity::Warning,
                    quoted(key) + " is already set on line " + std::to_string(first->second), best.section, best.rowKey,
                    best.state);
            } else {
                checkLooseValue(best, line, key, lineNumber);
            }
            return;
        }
        if (best.found) {
            add(lineNumber, FindingSeverity::Warning, didYouMean(carriedKey(best)), best.section, best.rowKey,
                best.state);
            return;
        }
        add(lineNumber, FindingSeverity::Note, "this line holds no setting");
    }

    // A line of a list the writer writes as it stands: the hooked labels, the click regions, the
    // shortcuts. Whatever the user typed into the list's box is the list's own; a line of the
    // label's nearly right stands among them when its key is off: the loop count or the frame delay
    // after the regions, the shortcut section's fixed lines before its list.
    void checkListLine(int section, std::string_view text, std::size_t lineNumber) {
        if (isFormattingLine(text)) return;
        if (section == lp::Hooks) {
            checkStarLine(text, lineNumber);
            return;
        }
        const std::string_view line = trimLeft(text);
        if (line.front() == '*' || (section != lp::Regions && section != lp::Shortcut)) return;
        const Match best = match(line, section == lp::Regions ? lp::AnimationTail : lp::Shortcut);
        if (best.exact && section == lp::Shortcut) {
            // The section's fixed lines again, below them; the list also takes them when the reader
            // does not (spaced by hand).
            const std::string key = carriedKey(best);
            if (const auto [first, fresh] = carriedSeen_.try_emplace(key, lineNumber); !fresh)
                add(lineNumber, FindingSeverity::Warning,
                    quoted(key) + " is already set on line " + std::to_string(first->second), best.section, best.rowKey,
                    best.state);
        } else if (best.found && !best.exact) {
            add(lineNumber, FindingSeverity::Warning, didYouMean(carriedKey(best)), best.section, best.rowKey,
                best.state);
        }
    }

    void checkStarLine(std::string_view text, std::size_t lineNumber) {
        if (const std::optional<std::string> meant = meantStarLine(text, name_))
            add(lineNumber, FindingSeverity::Warning, didYouMean(*meant), lp::Hooks);
    }

    ConfigLineView lines_;
    std::size_t base_;
    const blockscan::Layout& layout_;
    ConfigBlockKind kind_;
    std::size_t index_;
    std::string_view folder_;
    const FileLookup* files_;
    std::vector<CheckFinding>& out_;
    const KindFacts& facts_;
    std::string name_;
    std::string scratch_;
    std::unordered_map<long long, std::size_t> seen_;
    // The first line of each key, as the lines carry it.
    std::unordered_map<std::string, std::size_t> carriedSeen_;
};

// ---- Blocks the reader reads otherwise than the module ----------------------------------------

// Where a label or taskbar of the file starts, as the reader finds them: by the heading of its first
// section, a label with its hooks above it.
struct Anchor {
    ConfigBlockKind kind;
    std::size_t start;
    std::size_t heading;
};

std::vector<Anchor> anchorsOf(ConfigLineView lines) {
    std::vector<Anchor> anchors;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        if (text.size() < 40 || text[0] != ';') continue;
        if (blockscan::isLabelAnchor(text))
            anchors.push_back({ConfigBlockKind::Label, blockscan::labelStart(lines, i), i});
        else if (blockscan::isTaskbarAnchor(text))
            anchors.push_back({ConfigBlockKind::Taskbar, i, i});
    }
    return anchors;
}

// A line put right, and what the check says of it.
struct Mend {
    std::size_t line = 0; // in the file, counted from 0
    std::string text;     // the line as it was meant
    std::string meant;    // the key as it was meant, for the warning; empty for spacing only
    int section = -1;
    std::string_view rowKey;
};

// The lines [from, to) of a file with some of them put right: a block read again in them is read as
// the module reads it.
class MendedLines {
public:
    MendedLines(ConfigLineView lines, std::size_t from, std::size_t to, const std::vector<Mend>& mends) {
        local_.reserve(to - from);
        for (std::size_t i = from; i < to; ++i)
            local_.push_back(lines[i]);
        for (const Mend& mend : mends)
            local_[mend.line - from].text = mend.text;
    }
    ConfigLineView view() const { return local_; }

private:
    std::vector<ConfigLine> local_;
};

// The prefix that most of `keys` follow in the lines [from, to), with a bit for each key it is
// found before: the name that a block's lines carry. `quotedValue` keys take a quoted value,
// the others a bare one.
std::pair<std::string_view, unsigned> commonPrefix(ConfigLineView lines, std::size_t from, std::size_t to,
                                                   std::span<const std::string_view> keys, bool quotedValue) {
    std::vector<std::pair<std::string_view, unsigned>> names;
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view text = trimLeft(lines[i].text);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            for (std::size_t at = text.find(keys[k]); at != std::string_view::npos; at = text.find(keys[k], at + 1)) {
                std::string_view value;
                if (quotedValue && !blockscan::matchKey(text.substr(at), keys[k], LineForm::Quoted, value)) continue;
                const std::string_view name = trimRight(text.substr(0, at));
                auto known =
                    std::find_if(names.begin(), names.end(), [name](const auto& n) { return n.first == name; });
                if (known == names.end()) known = names.insert(names.end(), {name, 0u});
                known->second |= 1u << k;
                break;
            }
        }
    }
    std::pair<std::string_view, unsigned> best{{}, 0u};
    for (const auto& each : names) {
        const int count = std::popcount(each.second);
        const int bestCount = std::popcount(best.second);
        if (count > bestCount || (count == bestCount && each.first.size() > best.first.size())) best = each;
    }
    return best;
}

// A label whose X or Y line carries a misspelled key: the reader finds no label at its heading,
// the module makes one. The name its other always-written lines carry (X, Y, Width, Height), and
// the lines nearly the missing ones, put right.
std::vector<Mend> mendLabelPosition(ConfigLineView lines, std::size_t heading, std::size_t bound) {
    using M = LabelMainSettings;
    const auto key = [](std::string M::*field) {
        return mainrows::kRows[static_cast<std::size_t>(rowOf<M>(mainrows::kRows, field))].key;
    };
    const std::array<std::string_view, 4> keys = {key(&M::x), key(&M::y), key(&M::width), key(&M::height)};
    const std::size_t end = blockscan::mainSectionEnd(lines, heading, bound);
    const auto [name, found] = commonPrefix(lines, heading + 1, end, keys, true);
    std::vector<Mend> mends;
    if (std::popcount(found) < 2) return mends;
    // A line of another main key with this name, such as the X line, is not the Y line misspelled.
    const auto isMainKey = [name](std::string_view word) {
        return word.starts_with(name) &&
               std::any_of(std::begin(mainrows::kRows), std::end(mainrows::kRows),
                           [&](const SectionRow<M>& row) { return keyWord(row.key) == word.substr(name.size()); });
    };
    for (std::size_t k = 0; k < 2; ++k) {
        if ((found & (1u << k)) != 0) continue;
        const std::string meant = std::string(name) + std::string(keyWord(keys[k]));
        for (std::size_t i = heading + 1; i < end; ++i) {
            const std::string_view text = lines[i].text;
            const std::string_view line = trimLeft(text);
            const std::string_view word = carriedWord(line, name);
            if (isFormattingLine(text) || !oneEditApart(word, meant) || isMainKey(word)) continue;
            const std::string put = std::string(keyWord(keys[k])) + std::string(line.substr(word.size()));
            std::string_view value;
            if (!blockscan::matchKey(put, keys[k], LineForm::Quoted, value)) continue;
            mends.push_back({i, std::string(text.substr(0, text.size() - line.size())) + std::string(name) + put, meant,
                             lp::Main, keys[k]});
            break;
        }
    }
    return mends;
}

// A taskbar whose "*Strand" line does not give the name its lines carry: the line misspelled, or its
// name with blanks after it. The line put right, when the lines carry one name and the line is one
// letter edit away from "*Strand" with it, or is it with blanks.
std::optional<Mend> mendTaskbarName(ConfigLineView lines, const blockscan::Layout& layout, std::size_t bound) {
    using TM = TaskbarMainSettings;
    // The lines the writer always writes, whose key follows the name directly.
    const auto key = [](std::string TM::*field) {
        return taskbarrows::kRows[static_cast<std::size_t>(rowOf<TM>(taskbarrows::kRows, field))].key;
    };
    const std::array<std::string_view, 5> keys = {key(&TM::x), key(&TM::y), key(&TM::image), key(&TM::height),
                                                  key(&TM::width)};
    std::size_t taken = 0;
    for (const ScannedLine& line : layout.lines) {
        if (line.role != Role::Key || line.section != tp::MainPart) continue;
        const std::string_view rowKey = taskbarrows::kRows[static_cast<std::size_t>(line.entry)].key;
        if (std::find(keys.begin(), keys.end(), rowKey) != keys.end()) ++taken;
    }
    if (taken >= 3) return std::nullopt;

    const std::size_t heading = layout.begin;
    std::size_t end = heading + 1;
    while (end < bound && !blockscan::isTaskbarHeading(lines[end].text))
        ++end;
    const auto [name, found] = commonPrefix(lines, heading + 1, end, keys, false);
    if (std::popcount(found) < 3 || name.empty()) return std::nullopt;
    std::size_t at = trimmed(layout.name).empty() ? heading + 1 : layout.nameLine;
    while (at < end && isFormattingLine(lines[at].text))
        ++at;
    if (at >= end) return std::nullopt;
    const std::string_view line = trimmed(lines[at].text);
    const std::string_view declaration = keyWord(kTaskbarNameKey);
    const std::string_view first = wordFrom(line, 0);
    const std::string_view rest = trimmed(line.substr(first.size()));
    const std::string meant = std::string(kTaskbarNameKey) + std::string(name);
    const bool keyRight = first == declaration;
    const bool nameRight = rest == name;
    const bool spacedOnly = keyRight && nameRight;
    const bool oneEditOff = (keyRight && oneEditApart(rest, name)) || (nameRight && oneEditApart(first, declaration)) ||
                            oneEditApart(line, meant);
    if (!spacedOnly && !oneEditOff) return std::nullopt;
    return Mend{at, meant, spacedOnly ? std::string() : meant, tp::MainPart, {}};
}

// The hooks above a label that the reader does not take for the label's own (a line of them is off):
// a misspelled "*Label" or hook line among them, or a misspelled "QuillUseTextEdit" line above them.
void checkHooksAbove(ConfigLineView lines, std::size_t floor, std::size_t heading, std::string_view name,
                     std::size_t index, std::vector<CheckFinding>& out) {
    constexpr std::size_t kMostLinesLookedAt = 256;
    std::size_t hook = heading;
    for (std::size_t j = heading; j-- > floor && heading - j <= kMostLinesLookedAt;) {
        const std::string_view text = lines[j].text;
        if (text == kModulesHookHeading) {
            hook = j;
            break;
        }
        if (blockscan::isLabelHeading(text) || blockscan::isTaskbarHeading(text)) return;
    }
    if (hook == heading) return;
    const std::string label(trimmed(name));
    for (std::size_t j = hook + 1; j < heading; ++j) {
        if (const std::optional<std::string> meant = meantStarLine(lines[j].text, label))
            out.push_back({j + 1, FindingSeverity::Warning, didYouMean(*meant), index, lp::Hooks, {}, -1});
    }
    // The line above the hooks' empty line.
    std::size_t above = hook;
    for (std::size_t steps = 0; steps < 4 && above > floor; ++steps) {
        --above;
        if (!isFormattingLine(lines[above].text)) break;
    }
    const std::string_view text = trimmed(lines[above].text);
    if (above < hook && !isFormattingLine(text) && oneEditApart(text, kUseTextEditLine))
        out.push_back({above + 1, FindingSeverity::Warning, didYouMean(kUseTextEditLine), index, lp::Hooks,
                       std::string(kUseTextEditLine), -1});
}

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

const ConfigBlock& ThemeCheck::blockOf(const CheckFinding& finding) const {
    return finding.block < blocks.size() ? blocks[finding.block] : unlisted[finding.block - blocks.size()];
}

namespace {

// A block checked, by its name as the module reads it.
struct NamedBlock {
    ConfigBlockKind kind;
    std::string name;
    std::size_t nameLine; // counted from 1
    std::size_t index;
};

// The layout of a block read in lines that start at line `from` of the file, counted in the file.
blockscan::Layout inFile(blockscan::Layout layout, std::size_t from) {
    layout.begin += from;
    layout.end += from;
    layout.nameLine += from;
    return layout;
}

// The first line of a block that carries its name: a taskbar without a "*Strand" line has its name
// on its first setting.
std::size_t nameLineOf(const blockscan::Layout& layout, ConfigBlockKind kind, std::size_t from) {
    if (kind == ConfigBlockKind::Taskbar && trimmed(layout.name).empty()) {
        for (std::size_t j = 0; j < layout.lines.size(); ++j)
            if (layout.lines[j].role == Role::Key) return from + layout.begin + j + 1;
    }
    return from + layout.nameLine + 1;
}

void warnOfMends(const std::vector<Mend>& mends, std::size_t index, std::vector<CheckFinding>& out) {
    for (const Mend& mend : mends)
        if (!mend.meant.empty())
            out.push_back({mend.line + 1, FindingSeverity::Warning, didYouMean(mend.meant), index, mend.section,
                           std::string(mend.rowKey), -1});
}

} // namespace

ThemeCheck checkThemeFile(std::string_view contents, std::string_view themeFolder, const FileLookup* files) {
    ThemeCheck check;
    const std::vector<ConfigLine> lines = splitConfigLines(contents);
    const std::vector<blockscan::FoundBlock> found = blockscan::scanBlocks(lines);
    check.blocks.reserve(found.size());
    for (const blockscan::FoundBlock& block : found)
        check.blocks.push_back(blockscan::configBlockOf(block, lines));

    std::vector<NamedBlock> named;
    const std::vector<Anchor> anchors = anchorsOf(lines);
    std::size_t b = 0;
    std::size_t floor = 0; // the end of the block before
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        const Anchor& anchor = anchors[k];
        const std::size_t bound = k + 1 < anchors.size() ? anchors[k + 1].start : lines.size();
        const bool listed = b < found.size() && found[b].kind == anchor.kind && found[b].layout.begin == anchor.start;
        std::vector<Mend> mends;
        if (listed && anchor.kind == ConfigBlockKind::Taskbar) {
            if (std::optional<Mend> mend = mendTaskbarName(lines, found[b].layout, bound))
                mends.push_back(std::move(*mend));
        } else if (!listed && anchor.kind == ConfigBlockKind::Label) {
            mends = mendLabelPosition(lines, anchor.heading, bound);
            if (mends.empty()) continue;
        } else if (!listed) {
            continue;
        }

        std::size_t index = b;
        if (mends.empty()) {
            const blockscan::Layout& layout = found[b].layout;
            BlockCheck block(lines, 0, anchor.kind, layout, index, themeFolder, files, check.findings);
            block.run();
            for (std::size_t j = layout.end; j < bound; ++j)
                block.checkLineAfter(lines[j].text, j + 1);
            named.push_back(
                {anchor.kind, std::string(trimmed(layout.name)), nameLineOf(layout, anchor.kind, 0), index});
        } else {
            // The block read again with its lines put right, as the module reads it.
            const MendedLines mended(lines, anchor.start, bound, mends);
            std::optional<blockscan::Layout> layout =
                anchor.kind == ConfigBlockKind::Label
                    ? blockscan::scanLabel(mended.view(), 0, anchor.heading - anchor.start, bound - anchor.start)
                    : blockscan::scanTaskbar(mended.view(), 0, bound - anchor.start);
            if (!layout) {
                if (listed) ++b;
                continue;
            }
            if (!listed) {
                index = check.blocks.size() + check.unlisted.size();
                check.unlisted.push_back(blockscan::configBlockOf({anchor.kind, inFile(*layout, anchor.start)}, lines));
            }
            warnOfMends(mends, index, check.findings);
            BlockCheck(mended.view(), anchor.start, anchor.kind, *layout, index, themeFolder, files, check.findings)
                .run();
            named.push_back({anchor.kind, std::string(trimmed(layout->name)),
                             nameLineOf(*layout, anchor.kind, anchor.start), index});
        }
        const std::size_t end = listed ? found[b].layout.end : bound;
        if (anchor.kind == ConfigBlockKind::Label && anchor.start == anchor.heading)
            checkHooksAbove(lines, floor, anchor.heading, named.back().name, index, check.findings);
        floor = end;
        if (listed) ++b;
    }

    // The first block of each kind and name.
    std::map<std::pair<ConfigBlockKind, std::string_view>, std::size_t> first;
    for (const NamedBlock& block : named) {
        const auto [earlier, fresh] = first.try_emplace({block.kind, block.name}, block.nameLine);
        if (fresh) continue;
        std::string text;
        if (block.kind == ConfigBlockKind::Label)
            text = "a label named " + quoted(block.name) + " is already defined on line ";
        else if (block.name.empty())
            text = "a taskbar without a name is already defined on line ";
        else
            text = "a taskbar named " + quoted(block.name) + " is already defined on line ";
        check.findings.push_back({block.nameLine,
                                  FindingSeverity::Warning,
                                  text + std::to_string(earlier->second),
                                  block.index,
                                  -1,
                                  {},
                                  -1});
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
