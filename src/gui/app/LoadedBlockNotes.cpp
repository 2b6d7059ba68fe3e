#include "app/LoadedBlockNotes.h"

#include "reader/ConfigLines.h"
#include "saving/LineDiff.h"
#include "widgets/ShownText.h"

namespace corvid {

namespace {

// Most lines listed in one message; the rest are counted.
constexpr std::size_t kMostLinesListed = 10;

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
    // The lines view's own comparison, so that the question and the view name the same lines.
    const std::vector<DiffLine> diff = diffLines(before, after);
    bool lineEnds = false;
    QStringList changed;
    std::vector<bool> told(diff.size(), false);
    for (std::size_t k = 0; k < diff.size(); ++k) {
        const DiffLine& line = diff[k];
        if (line.kind == DiffLine::Kind::Same || told[k]) continue;
        if (line.kind == DiffLine::Kind::Removed && line.end == "\n") {
            // A line that comes back as it was but for its line end, in the same stretch of changes:
            // said once for all such lines.
            std::size_t back = k + 1;
            while (back < diff.size() && diff[back].kind != DiffLine::Kind::Same &&
                   (told[back] || diff[back].kind != DiffLine::Kind::Added || diff[back].text != line.text ||
                    diff[back].end != "\r\n"))
                ++back;
            if (back < diff.size() && diff[back].kind == DiffLine::Kind::Added) {
                told[back] = true;
                lineEnds = true;
                continue;
            }
        }
        const QString shown = line.text.empty() ? QStringLiteral("(an empty line)") : shownLine(line.text);
        if (line.kind == DiffLine::Kind::Removed) {
            changed << QStringLiteral("line %1 is written differently or left out: %2")
                           .arg(firstLine + line.line)
                           .arg(shown);
        } else {
            changed << QStringLiteral("added: %1").arg(shown);
        }
    }
    QStringList out;
    if (lineEnds) out << QStringLiteral("lines that end in LF alone are saved with CR LF");
    addListed(out, changed);
    return out.join(u'\n');
}

} // namespace corvid
