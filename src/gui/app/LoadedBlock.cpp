/*
 * Turns blocks of the configuration file into wording for the user and puts changed blocks back
 * into the file's contents. The naming and listing functions build message text: names and lines
 * pass through fromLocalText, and long listings are cut by one shared helper. labelModeFor
 * compares the text a label gives in different modes to pick one whose pages can show it.
 * replaceLoadedBlocks works on a copy of the contents and hands back the new text or nothing, so
 * writing the file is left to the caller. No state is kept between calls.
 */
#include "app/LoadedBlock.h"

#include <algorithm>
#include <map>

#include "ModuleMode.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

// Most lines listed in one message; the rest are counted.
constexpr std::size_t kMostLinesListed = 10;

// The lines of `text` without their line ends; a last line without one counts too.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into `text`, which has to outlive them. Empty text gives no lines, and a
    // closing line feed adds no empty line after it.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        // A CR is dropped only as part of a CR LF: a last line without a line feed keeps its CR.
        // The test of `end > start` keeps an empty line from looking at the character before it.
        if (end > start && text[end - 1] == '\r' && end < text.size()) --end;
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

bool hasLoneLineFeed(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r') return true;
    return false;
}

// Appends listed lines, at most kMostLinesListed of them, and counts the rest.
void addListed(QStringList& out, const QStringList& listed) {
    // With 12 lines listed, 10 are appended and then "... and 2 more". Lines already in `out` do
    // not count towards the limit.
    for (qsizetype k = 0; k < listed.size() && std::size_t(k) < kMostLinesListed; ++k)
        out << listed[k];
    if (std::size_t(listed.size()) > kMostLinesListed)
        out << QStringLiteral("... and %1 more").arg(listed.size() - qsizetype(kMostLinesListed));
}

} // namespace

QString blockCalled(ConfigBlockKind kind, const std::string& name) {
    if (kind == ConfigBlockKind::Label) return QStringLiteral("the label \"%1\"").arg(fromLocalText(name));
    if (name.empty()) return QStringLiteral("the taskbar without a name");
    return QStringLiteral("the taskbar \"%1\"").arg(fromLocalText(name));
}

QString blockEntry(const ConfigBlock& block) {
    // Relies on every form blockCalled returns beginning with the four characters "the "; a change
    // of that wording has to be made here too.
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
        listed << QStringLiteral("line %1: %2").arg(kept.lineNumber).arg(fromLocalText(kept.text));
    QStringList out;
    addListed(out, listed);
    return out.join(u'\n');
}

QString rewrittenLines(std::string_view before, std::size_t firstLine, std::string_view after) {
    if (before == after) return {};
    QStringList out;
    // linesOf strips both kinds of line end, so the comparison below cannot see this difference
    // and it is told separately.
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
                       .arg(old[k].empty() ? QStringLiteral("(an empty line)") : fromLocalText(old[k]));
    }
    // The same pairing the other way round, with fresh counts because the first pass used up the
    // others.
    std::map<std::string_view, int> had;
    for (std::string_view line : old)
        ++had[line];
    for (std::string_view line : written) {
        if (had[line] > 0) {
            --had[line];
            continue;
        }
        changed
            << QStringLiteral("added: %1").arg(line.empty() ? QStringLiteral("(an empty line)") : fromLocalText(line));
    }
    addListed(out, changed);
    // Reached when every line found its pair and no lone line feed was seen; differing bytes thus
    // never give an empty text.
    if (out.isEmpty()) out << QStringLiteral("its lines are written in another order");
    return out.join(u'\n');
}

std::string_view labelModeFor(const LabelReadResult& read) {
    const ModuleModeRow* readMode = findModuleMode(read.mode);
    // A mode missing from the table is handed back as it was read, like one that shows the label
    // tabs.
    if (readMode == nullptr || readMode->showsLabelTabs) return read.mode;
    // The yardstick for the candidates: records and kept lines stay the same, so only the mode can
    // make the text differ.
    const std::string asRead = labelBlockText(read.mode, read.records, read.keptLines);
    for (const ModuleModeRow& row : kModuleModes) {
        // The window switches the desktop on in the Mural modes: they fit only a label that has it on.
        if (!row.showsLabelTabs || (row.setDesktop == 1 && read.records.desktop.setDesktop != 1)) continue;
        if (labelBlockText(row.name, read.records, read.keptLines) == asRead) return row.name;
    }
    return kStartMode.name;
}

std::optional<std::string> replaceLoadedBlocks(const std::string& current,
                                               const std::vector<BlockReplacement>& replacements,
                                               std::string_view appended, const LoadedBlock** missing) {
    // `text` points at the caller's replacement instead of copying it, which holds because
    // `replacements` outlives the call.
    struct Found {
        ConfigBlock block;
        const std::string* text;
    };
    std::vector<Found> found;
    for (const BlockReplacement& replacement : replacements) {
        const LoadedBlock& loaded = *replacement.loaded;
        const std::optional<ConfigBlock> block =
            locateConfigBlock(current, loaded.kind, loaded.blockText, loaded.firstLine);
        // All blocks are located before any is replaced, so one that is not found means no change
        // at all. `missing` may be null; it is set only here, to the first block not found, and
        // points at the caller's own record.
        if (!block) {
            if (missing) *missing = &loaded;
            return std::nullopt;
        }
        found.push_back({*block, &replacement.newText});
    }
    // From the end of the file backwards, so that the places of the blocks before stay as found.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.block.begin > b.block.begin; });
    std::string contents = current;
    for (const Found& each : found)
        contents = replaceConfigBlock(contents, each.block, *each.text);
    if (!appended.empty()) {
        // Contents that stop in the middle of a line get a line end first, or the appended text
        // would run on from that line.
        if (!contents.empty() && contents.back() != '\n') contents += "\r\n";
        contents += appended;
    }
    return contents;
}

} // namespace corvid
