#include "app/SettingKeys.h"

#include <QAbstractButton>
#include <map>
#include <set>
#include <string_view>

#include "widgets/DialogTemplate.h"
#include "widgets/PageRows.h"
#include "widgets/SettingsPage.h"

namespace corvid {

namespace {

// A value that no writer holds by itself: it names the field that holds it, so that each line of
// the text tells which fields stand in it.
constexpr char kMarkStart = '\x01';
constexpr char kMarkEnd = '\x02';

std::string marker(std::size_t field) {
    return kMarkStart + std::to_string(field) + kMarkEnd;
}

bool isTextKind(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Choice || kind == FieldKind::MultiLine;
}

// One line of a written text, taken apart: the field whose marker stands before its key (the
// label's or taskbar's name), the key, and the fields whose markers stand in its value part.
struct ParsedLine {
    long prefix = -1;
    std::string key;
    std::vector<std::size_t> values;
    bool wholeMarker = false; // the line is one field's text as it stands
};

// The field of the marker at `at`, and where the marker ends; -1 when none starts there.
long markerAt(std::string_view line, std::size_t at, std::size_t& end) {
    if (at >= line.size() || line[at] != kMarkStart) return -1;
    const std::size_t close = line.find(kMarkEnd, at + 1);
    if (close == std::string_view::npos) return -1;
    end = close + 1;
    return std::stol(std::string(line.substr(at + 1, close - at - 1)));
}

ParsedLine parseLine(std::string_view line) {
    ParsedLine parsed;
    std::size_t end = 0;
    if (const long whole = markerAt(line, 0, end); whole >= 0 && end == line.size()) {
        parsed.wholeMarker = true;
        parsed.values.push_back(std::size_t(whole));
        return parsed;
    }
    const bool star = !line.empty() && line[0] == '*';
    std::size_t at = star ? 1 : 0;
    if (const long prefix = markerAt(line, at, end); prefix >= 0) {
        parsed.prefix = prefix;
        at = end;
    }
    const std::size_t keyEnd = std::min(line.find_first_of(std::string_view(" \"[\x01", 4), at), line.size());
    parsed.key = (star ? "*" : "") + std::string(line.substr(at, keyEnd - at));
    if (parsed.key == "*") parsed.key.clear();
    for (std::size_t from = keyEnd; (from = line.find(kMarkStart, from)) != std::string_view::npos;) {
        const long field = markerAt(line, from, end);
        if (field < 0) break;
        parsed.values.push_back(std::size_t(field));
        from = end;
    }
    return parsed;
}

// The lines of a written text that can carry a key: no headings, comments or empty lines.
std::vector<std::string> keyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != ';') lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void addOnce(QStringList& list, const QString& item) {
    if (!item.isEmpty() && !list.contains(item)) list << item;
}

QString captionOf(QWidget* control) {
    QString caption = control->accessibleName();
    if (caption.isEmpty())
        if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text().remove(u'&');
    return caption.simplified();
}

// One bound field of a set, with the value it held before the fields were moved.
struct Field {
    SettingsPage* page;
    int tab;
    DataExchange::Binding binding;
    std::size_t owner; // the first binding of the same field, which carries the marker
    std::string savedText;
    int savedFlag = 0;
};

std::string& textOf(const Field& field) {
    return *static_cast<std::string*>(field.binding.field);
}
int& flagOf(const Field& field) {
    return *static_cast<int*>(field.binding.field);
}

void findInSet(const KeyedPageSet& set, std::vector<SettingKey>& out) {
    std::vector<Field> fields;
    std::map<void*, std::size_t> firstOf;
    for (std::size_t p = 0; p < set.pages.size(); ++p) {
        DataExchange dx(set.pages[p], DataExchange::Direction::Walk);
        set.pages[p]->exchange(dx);
        for (const DataExchange::Binding& binding : dx.bindings()) {
            Field field{set.pages[p], set.tabIndexes[p], binding, fields.size(), {}, 0};
            if (auto [at, added] = firstOf.emplace(binding.field, fields.size()); !added) field.owner = at->second;
            if (isTextKind(binding.kind))
                field.savedText = textOf(field);
            else
                field.savedFlag = flagOf(field);
            fields.push_back(std::move(field));
        }
    }

    std::vector<SettingKey> keys(fields.size());
    std::vector<std::size_t> flags;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!isTextKind(fields[i].binding.kind) && fields[i].owner == i) flags.push_back(i);

    // Every text field holds its marker; the flags hold their start values, all 1 or all 0, and
    // each of them is then turned over in turn.
    enum class Base { Start, AllOn, AllOff };
    const auto write = [&](Base base, long turned, long alsoTurned) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].owner != i) continue;
            if (isTextKind(fields[i].binding.kind))
                textOf(fields[i]) = marker(i);
            else
                flagOf(fields[i]) = base == Base::Start ? fields[i].savedFlag : base == Base::AllOn ? 1 : 0;
        }
        for (long flag : {turned, alsoTurned})
            if (flag >= 0) flagOf(fields[std::size_t(flag)]) = flagOf(fields[std::size_t(flag)]) == 1 ? 0 : 1;
        return keyLines(set.writeText());
    };
    const auto noteValues = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const ParsedLine parsed = parseLine(line);
            if (parsed.prefix >= 0 && std::size_t(parsed.prefix) < keys.size())
                keys[std::size_t(parsed.prefix)].prefix = true;
            for (std::size_t field : parsed.values) {
                if (field >= keys.size()) continue;
                if (parsed.wholeMarker) keys[field].listLines = true;
                addOnce(keys[field].keys, QString::fromStdString(parsed.key));
            }
        }
    };
    const auto listCaption = [&](std::size_t field) {
        QWidget* control = findDialogControl(fields[field].page, fields[field].binding.id);
        return control != nullptr ? captionOf(control) : QString();
    };
    // The lines that turning `flag` over changes, from `before` to `after`.
    const auto noteFlag = [&](std::size_t flag, const std::vector<std::string>& before,
                              const std::vector<std::string>& after) {
        const std::multiset<std::string> beforeSet(before.begin(), before.end());
        const std::multiset<std::string> afterSet(after.begin(), after.end());
        std::vector<std::string> changed;
        std::set_symmetric_difference(beforeSet.begin(), beforeSet.end(), afterSet.begin(), afterSet.end(),
                                      std::back_inserter(changed));
        for (const std::string& line : changed) {
            const ParsedLine parsed = parseLine(line);
            if (parsed.wholeMarker) {
                addOnce(keys[flag].switched, "the lines of \"" + listCaption(parsed.values.front()) + "\"");
            } else if (parsed.values.empty()) {
                addOnce(keys[flag].keys, QString::fromStdString(parsed.key));
                std::string shown = line;
                if (parsed.prefix >= 0) {
                    const std::string mark = marker(std::size_t(parsed.prefix));
                    shown.replace(shown.find(mark), mark.size(), set.defaultPrefix.toStdString());
                }
                addOnce(keys[flag].flagLines, QString::fromStdString(shown));
            } else {
                addOnce(keys[flag].switched, QString::fromStdString(parsed.key));
            }
        }
    };
    const auto decided = [&](std::size_t field) {
        return !keys[field].keys.isEmpty() || !keys[field].switched.isEmpty() || keys[field].prefix ||
               keys[field].listLines;
    };
    for (Base base : {Base::Start, Base::AllOn, Base::AllOff}) {
        const std::vector<std::string> before = write(base, -1, -1);
        noteValues(before);
        for (std::size_t flag : flags) {
            const std::vector<std::string> after = write(base, long(flag), -1);
            noteValues(after);
            noteFlag(flag, before, after);
        }
    }
    // Flags behind two switches: each one still undecided is turned over once more with each of
    // the switches found so far turned over first.
    std::vector<std::size_t> switches;
    for (std::size_t flag : flags)
        if (!keys[flag].switched.isEmpty()) switches.push_back(flag);
    for (Base base : {Base::Start, Base::AllOn}) {
        for (std::size_t flag : flags) {
            if (decided(flag)) continue;
            for (std::size_t other : switches) {
                if (other == flag) continue;
                const std::vector<std::string> before = write(base, long(other), -1);
                const std::vector<std::string> after = write(base, long(other), long(flag));
                noteValues(after);
                noteFlag(flag, before, after);
            }
        }
    }

    // A switch that lets a whole section be written also turns the key-only lines of other flags
    // on and off: a key that another flag owns alone is one the switch only lets through.
    for (std::size_t flag : flags) {
        if (keys[flag].keys.size() < 2) continue;
        QStringList own;
        for (const QString& key : keys[flag].keys) {
            bool ownedElsewhere = false;
            for (std::size_t other : flags)
                ownedElsewhere = ownedElsewhere || (other != flag && keys[other].keys == QStringList{key});
            if (ownedElsewhere)
                addOnce(keys[flag].switched, key);
            else
                own << key;
        }
        if (own.size() != keys[flag].keys.size()) {
            QStringList lines;
            for (const QString& line : keys[flag].flagLines)
                for (const QString& key : own)
                    if (line.contains(key)) addOnce(lines, line);
            keys[flag].keys = own;
            keys[flag].flagLines = lines;
        }
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (field.owner == i) {
            if (isTextKind(field.binding.kind))
                textOf(field) = field.savedText;
            else
                flagOf(field) = field.savedFlag;
        }
        SettingKey key = keys[field.owner];
        key.page = field.page;
        key.tabs = set.tabs;
        key.tab = field.tab;
        key.id = field.binding.id;
        key.kind = field.binding.kind;
        key.namePrefix = set.defaultPrefix;
        key.control = findDialogControl(field.page, field.binding.id);
        key.caption = key.control != nullptr ? captionOf(key.control) : QString();
        key.note = attachedNote(key.control);
        if (const auto fresh = set.freshValues.find(field.binding.field); fresh != set.freshValues.end())
            key.defaultValue = fresh->second;
        // A flag's own line is not among the lines it switches.
        for (const QString& own : key.keys)
            key.switched.removeAll(own);
        out.push_back(std::move(key));
    }
}

} // namespace

void noteFreshValues(KeyedPageSet& set) {
    for (SettingsPage* page : set.pages) {
        DataExchange dx(page, DataExchange::Direction::Walk);
        page->exchange(dx);
        for (const DataExchange::Binding& binding : dx.bindings())
            set.freshValues.emplace(binding.field,
                                    isTextKind(binding.kind)
                                        ? QString::fromStdString(*static_cast<std::string*>(binding.field))
                                        : QString::number(*static_cast<int*>(binding.field)));
    }
}

std::vector<SettingKey> findSettingKeys(const std::vector<KeyedPageSet>& sets) {
    std::vector<SettingKey> keys;
    for (const KeyedPageSet& set : sets)
        findInSet(set, keys);
    return keys;
}

} // namespace corvid
