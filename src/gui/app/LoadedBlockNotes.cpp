#include "app/LoadedBlockNotes.h"

#include <map>

#include "reader/ConfigLines.h"
#include "widgets/ShownText.h"

namespace corvid {

namespace {

// Most lines listed in one message; the rest are counted.
constexpr std::size_t kMostLinesListed = 10;

// The lines of `text` without their line ends; a last line without one counts too.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const ConfigLine& line : splitConfigLines(text))
        lines.push_back(line.text);
    return lines;
}

bool hasLoneLineFeed(std::string_view text) {
    for (const ConfigLine& line : splitConfigLines(text))
        if (line.end == "\n") return true;
    return false;
}

// Appends listed lines, at most kMostLinesListed of them, and counts the rest.
void addListed(QStringList& out, const QStringList& listed) {
    for (qsizetype k = 0; k < listed.size() && std::size_t(k) < kMostLinesListed; ++k)
        out << listed[k];
    if (std::size_t(listed.size()) > kMostLinesListed)
        out << QStringLiteral("... and %1 more").arg(listed.size() - qsizetype(kMostLinesListed));
}

} // namespace

QString blockCalled(ConfigBlockKind kind, const std::string& name) {
    if (kind == ConfigBlockKind::Label) return QStringLiteral("the label \"%1\"").arg(shownLine(name));
    if (name.empty()) return QStringLiteral("the taskbar without a name");
    return QStringLiteral("the taskbar \"%1\"").arg(shownLine(name));
}

QString blockEntry(const ConfigBlock& block) {
    QString called = blockCalled(block.kind, block.name).mid(4); // without "the "
    called[0] = called[0].toUpper();
    return QStringLiteral("%1, lines %2 to %3")
        .arg(called)
        .arg(block.firstLine)
        .arg(block.firstLine + block.lineCount - 1);
}

QString keptLinesText(const std::vector<KeptLine>& keptLines) {
    QStringList listed;
    for (const KeptLine& kept : keptLines)
        listed << QStringLiteral("line %1: %2").arg(kept.lineNumber).arg(shownLine(kept.text));
    QStringList out;
    addListed(out, listed);
    return out.join(u'\n');
}

QString rewrittenLines(std::string_view before, std::size_t firstLine, std::string_view after) {
    if (before == after) return {};
    QStringList out;
    if (hasLoneLineFeed(before)) out << QStringLiteral("lines that end in LF alone are saved with CR LF");
    const std::vector<std::string_view> old = linesOf(before);
    const std::vector<std::string_view> written = linesOf(after);
    std::map<std::string_view, int> left;
    for (std::string_view line : written)
        ++left[line];
    QStringList changed;
    for (std::size_t k = 0; k < old.size(); ++k) {
        if (left[old[k]] > 0) {
            --left[old[k]];
            continue;
        }
        changed << QStringLiteral("line %1 is written differently or left out: %2")
                       .arg(firstLine + k)
                       .arg(old[k].empty() ? QStringLiteral("(an empty line)") : shownLine(old[k]));
    }
    std::map<std::string_view, int> had;
    for (std::string_view line : old)
        ++had[line];
    for (std::string_view line : written) {
        if (had[line] > 0) {
            --had[line];
            continue;
        }
        changed << QStringLiteral("added: %1").arg(line.empty() ? QStringLiteral("(an empty line)") : shownLine(line));
    }
    addListed(out, changed);
    if (out.isEmpty()) out << QStringLiteral("its lines are written in another order");
    return out.join(u'\n');
}

} // namespace corvid
