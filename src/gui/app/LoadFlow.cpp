/*
 * Brings a label or a taskbar from the configuration file into the pages, chosen from a list of
 * blocks or by way of a finding of the file check. Both ways start in readPathFile(), which
 * settles the path and reads the file in background work; the text stays with the caller, since a
 * block is cut out of it by offsets. loadLabel() and loadTaskbar() read the block, fill the pages
 * and only then record in session_.loaded the block as it stood and the text the pages generate
 * for it. The "Show/Save" boxes and the report to the user follow last.
 */
#include "app/LoadFlow.h"

#include <QFileInfo>
#include <optional>
#include <string_view>
#include <vector>

#include "ModuleMode.h"
#include "app/BackgroundWork.h"
#include "app/EditingSession.h"
#include "app/LoadedBlockNotes.h"
#include "app/MainConfigDialog.h"
#include "app/PageSets.h"
#include "app/SettingHelp.h"
#include "app/SettingKeys.h"
#include "check/CheckCommand.h"
#include "reader/BlockScan.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "saving/ConfigFile.h"
#include "taskbar/TaskbarState.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/SettingsPage.h"

namespace corvid {

LoadFlow::LoadFlow(MainConfigDialog& window, EditingSession& session) : window_(window), session_(session) {}

void LoadFlow::run() {
    MainConfigDialog& w = window_;
    // A large file takes a while to read and look through: the window keeps answering meanwhile.
    std::string contents;
    std::vector<ConfigBlock> blocks;
    QStringList entries;
    const bool read = readPathFile(QStringLiteral("Reading \"%1\" and looking for its labels and taskbars..."),
                                   contents, [&](const std::string& text, BackgroundWork& work) {
                                       // A search that was stopped gives nothing and leaves
                                       // `blocks` empty. That is not taken for a file without
                                       // blocks, as readPathFile() then returns false.
                                       if (std::optional<std::vector<ConfigBlock>> found =
                                               findConfigBlocks(text, [&work] { return work.keepGoing(); }))
                                           blocks = std::move(*found);
                                       if (!work.keepGoing()) return;
                                       // The blocks the modules would misread in part are marked, so that the user
                                       // looks into them.
                                       const ThemeCheck checked = checkThemeFile(text, {}, nullptr);
                                       entries.reserve(qsizetype(blocks.size()));
                                       // Entry b belongs to block b and none is passed over, so
                                       // that the row chosen later can serve as the index into
                                       // `blocks`.
                                       for (std::size_t b = 0; b < blocks.size(); ++b) {
                                           entries << blockEntry(blocks[b]);
                                           if (b < checked.blocks.size() && checked.blockHasWarning(b))
                                               entries.back() += QStringLiteral("  - has warnings (Check File...)");
                                       }
                                   });
    if (!read) return;
    if (blocks.empty()) {
        dialogs().message(
            &w,
            QStringLiteral("The configuration file \"%1\" holds no label or taskbar written by this tool.")
                .arg(fromFileName(session_.configPath)),
            QString(), MessageIcon::Information);
        return;
    }
    const QString fileName = QFileInfo(fromFileName(session_.configPath)).fileName();
    const std::optional<int> chosen = dialogs().chooseFromList(
        &w, QStringLiteral("Load Label Or Taskbar"),
        QStringLiteral("Labels and taskbars in \"%1\". The one you choose fills its pages; saving then replaces it "
                       "where it stands in the file.")
            .arg(fileName),
        entries);
    if (!chosen) {
        return;
    }
    const ConfigBlock& block = blocks[std::size_t(*chosen)];
    if (block.kind == ConfigBlockKind::Label) {
        loadLabel(contents, block);
    } else {
        loadTaskbar(contents, block);
    }
}

// Settles the path, reads its file and runs `alsoDo`, if one is given, on the text within the same
// background work. Returns false, with `contents` left as it was, when no path is chosen, the work
// is stopped or the file cannot be read; only the last of these brings a message.
bool LoadFlow::readPathFile(const QString& doing, std::string& contents,
                            const std::function<void(const std::string& contents, BackgroundWork& work)>& alsoDo) {
    MainConfigDialog& w = window_;
    w.readControls();
    if (session_.configPath.empty()) {
        if (std::optional<QString> chosen = dialogs().chooseFile(&w, QString::fromLatin1(kConfigFilter), true)) {
            session_.configPath = toFileName(*chosen);
        }
        w.showSession();
        if (session_.configPath.empty()) return false;
    }
    const std::string path = session_.configPath;
    BackgroundWork work(&w, doing.arg(fromFileName(path)), path);
    ReadResult read;
    const bool finished = work.run([&] {
        read = readConfigFile(path, work.fileOptions());
        if (read.ok && alsoDo) alsoDo(read.contents, work);
    });
    // The work can be stopped before it ends, within the read, or in alsoDo after a good read,
    // which only keepGoing() tells. Results may be partial then, so none are handed on.
    if (!finished || read.cancelled || !work.keepGoing()) return false;
    if (!read.ok) {
        dialogs().message(&w, fromFileName(read.error), QString(), MessageIcon::Critical);
        return false;
    }
    // Offsets that alsoDo took from the text stay right in the moved string; pointers into it
    // might not.
    contents = std::move(read.contents);
    return true;
}

namespace {

// "1 warning", "2 warnings".
QString counted(std::size_t count, const char* what) {
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(what), count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

// Checks the file and lists the findings; the one chosen loads its block and leads to its field.
// Reading and checking are two background works because the check needs the folder of the path,
// and readPathFile() may only just have asked the user for that path.
void LoadFlow::check() {
    MainConfigDialog& w = window_;
    std::string contents;
    ThemeCheck checked;
    std::string path;
    const bool read = readPathFile(QStringLiteral("Checking \"%1\"..."), contents, {});
    if (!read) return;
    path = session_.configPath;
    {
        BackgroundWork work(&w, QStringLiteral("Checking \"%1\"...").arg(fromFileName(path)), path);
        if (!work.run([&] { checked = checkThemeFile(contents, themeFolderOf(path), &filesOnDisk()); })) return;
    }
    const QString fileName = QFileInfo(fromFileName(path)).fileName();
    if (checked.findings.empty()) {
        dialogs().message(
            &w,
            checked.blocks.empty()
                ? QStringLiteral("\"%1\" holds no label or taskbar written by this tool.").arg(fileName)
                : QStringLiteral("The labels and taskbars in \"%1\" check without a warning or a note.").arg(fileName),
            QStringLiteral("Check File"), MessageIcon::Information);
        return;
    }
    // The warnings first, each kind in line order.
    std::vector<const CheckFinding*> shown;
    // One pass for each severity keeps the findings' own order within it. `shown` points into
    // checked.findings, which therefore must not change from here on.
    for (const FindingSeverity severity : {FindingSeverity::Warning, FindingSeverity::Note})
        for (const CheckFinding& finding : checked.findings)
            if (finding.severity == severity) shown.push_back(&finding);
    QStringList entries;
    for (const CheckFinding* finding : shown) {
        const ConfigBlock& block = checked.blockOf(*finding);
        // The first four characters of the phrase are dropped and the letter then in front is made
        // a capital, so the phrase has to be longer than four characters.
        QString called = blockCalled(block.kind, block.name).mid(4);
        called[0] = called[0].toUpper();
        entries << QStringLiteral("Line %1, %2: %3: %4")
                       .arg(finding->line)
                       .arg(called,
                            finding->severity == FindingSeverity::Warning ? QStringLiteral("warning")
                                                                          : QStringLiteral("note"),
                            fromLocalText(finding->text));
    }
    std::size_t warnings = 0;
    for (const CheckFinding& finding : checked.findings)
        if (finding.severity == FindingSeverity::Warning) ++warnings;
    const std::optional<int> chosen = dialogs().chooseFromList(
        &w, QStringLiteral("Check File"),
        QStringLiteral("%1 and %2 in \"%3\". A warning is a line the modules would misread. The one you choose "
                       "loads its label or taskbar into the pages with the cursor on its field.")
            .arg(counted(warnings, "warning"), counted(checked.findings.size() - warnings, "note"), fileName),
        entries);
    if (!chosen) return;
    // The row counts in `shown`, not in checked.findings: with a note found first and a warning
    // second, row 0 is the warning.
    const CheckFinding& finding = *shown[std::size_t(*chosen)];
    const ConfigBlock& block = checked.blockOf(finding);
    if (!checked.isListed(finding)) {
        // A label whose X or Y line is off is no label to Load until the line is put right.
        QString called = blockCalled(block.kind, block.name);
        called[0] = called[0].toUpper();
        dialogs().message(&w,
                          QStringLiteral("%1 cannot be loaded while line %2 is as it is: %3\nPut the line right in "
                                         "\"%4\", then load the label.")
                              .arg(called)
                              .arg(finding.line)
                              .arg(fromLocalText(finding.text), fileName),
                          QStringLiteral("Check File"), MessageIcon::Information);
        return;
    }
    // `contents` is still the text that was checked, so the block's offsets fit it even if the
    // file on disk has changed meanwhile.
    const bool loaded =
        block.kind == ConfigBlockKind::Label ? loadLabel(contents, block) : loadTaskbar(contents, block);
    // After a load that was declined or stopped the pages hold other settings, and the finding
    // does not speak of those.
    if (loaded) goToField(finding, block.kind);
}

// Looks through the settings' keys for the first that belongs to the finding's kind of block,
// carries its key and stands on a page that can be used now. A finding without a key, or with one
// no such page carries, leaves the loaded pages as they are.
void LoadFlow::goToField(const CheckFinding& finding, ConfigBlockKind kind) {
    MainConfigDialog& w = window_;
    QString key = fromLocalText(finding.key).trimmed();
    if (key.isEmpty()) return;
    // A per-state line's field is the one of its state's set, whose keys carry the state's name.
    if (kind == ConfigBlockKind::Taskbar && finding.state >= 0 && std::size_t(finding.state) < kTaskbarStates.size())
        key = fromLocalText(stateKeyText(kTaskbarStates[std::size_t(finding.state)])) + key;
    const bool desktop = kind == ConfigBlockKind::Label && finding.section == blockscan::labelpart::Desktop;
    const SettingKey* best = nullptr;
    for (const SettingKey& each : w.settingHelp().keys()) {
        // Two answers are compared here: whether the tabs are the label's and whether the block is
        // a label. Tabs other than the label's so count as the taskbar's.
        if ((each.tabs == w.labelTabs()) != (kind == ConfigBlockKind::Label)) continue;
        bool carries = false;
        for (const QString& written : each.keys)
            if (written.trimmed() == key) carries = true;
        if (!carries || !each.tabs->isVisible() || !each.tabs->isTabUsable(each.tab)) continue;
        // A label's desktop lines and its own lines share some keys: the page tells them apart.
        const bool desktopPage = each.page != nullptr && each.page->objectName().contains(QStringLiteral("Desktop"));
        if (kind == ConfigBlockKind::Label && desktopPage != desktop) continue;
        best = &each;
        break;
    }
    if (best == nullptr) return;
    // The tab comes first: a control on a tab not shown is not visible, and the test before
    // setFocus() would pass it over. A disabled control is marked but gets no focus.
    best->tabs->selectTab(best->tab);
    if (best->page != nullptr) best->page->revealControl(best->id);
    markBriefly(best->control);
    if (best->control->isEnabled() && best->control->isVisible()) best->control->setFocus(Qt::ShortcutFocusReason);
}

// Returns false, with the pages as they were, when the user keeps the present settings or the
// reading is stopped; both are settled before selectModuleMode() touches anything. The question
// compares generated text, so a field changed and then changed back does not bring it up.
bool LoadFlow::loadLabel(const std::string& contents, const ConfigBlock& block) {
    MainConfigDialog& w = window_;
    // The label pages are about to be replaced: settings not saved yet would be lost.
    if (w.buildLabelText(Snapshot::Leave) != session_.snapshot &&
        !dialogs().ask(&w,
                       QStringLiteral("The label settings have changed since they were last saved or loaded.\n"
                                      "Replace them with %1 from the file?")
                           .arg(blockCalled(block.kind, block.name)),
                       QStringLiteral("Load Label"), MessageIcon::Question)) {
        return false;
    }
    LabelReadResult read;
    if (!readInBackground(block, [&] { read = readLabelBlock(contents, block); })) return false;
    const std::string_view mode = labelModeFor(read);
    // The mode first: a change of mode sets the Desktop page's "Set Desktop", which the record then
    // overrides; the mode's limits stand afterwards.
    LabelPageSet& pages = w.labelPages();
    w.selectModuleMode(*findModuleMode(mode), [&] {
        const DataExchange::TextsAsTheyStand asRead;
        pages.showRecords(read.records);
    });

    // What the pages generate unchanged: saving writes only the lines that differ from it.
    const std::string blockText = contents.substr(block.begin, block.end - block.begin);
    // Generated from the records read back out of the pages, not from read.records: whatever a
    // control alters when it is filled is then part of this text and is not taken for the user's
    // change at the next save. It needs the new mode's name, so it stands after
    // selectModuleMode().
    const std::string written = buildLabelText(session_.modeName(), pages.readRecords());
    session_.loaded.label = LoadedIntoPages{{ConfigBlockKind::Label, session_.configPath, block.name, blockText,
                                             block.firstLine, block.lineCount, read.keptLines, written},
                                            QString()};
    // Called for the snapshot; the text it returns is not needed. From here on the loaded label
    // counts as unchanged, so loading another one straight away asks nothing.
    w.buildLabelText(Snapshot::Take);
    tickSaveBoxesFor(ConfigBlockKind::Label);

    QStringList notes;
    if (read.mode != mode) {
        notes << QStringLiteral("It was written in the mode \"%1\", which shows the taskbar pages; it is shown in the "
                                "mode \"%2\".")
                     .arg(fromLocalText(read.mode), fromLocalText(mode));
    }
    reportLoaded(block, *session_.loaded.label, notes, QStringLiteral("Load Label"));
    return true;
}

// Goes the way of loadLabel(), but the mode is fixed to kModeStrand, whereas a label's mode
// depends on what was read. Stopping the reading returns false before the mode or the pages
// change.
bool LoadFlow::loadTaskbar(const std::string& contents, const ConfigBlock& block) {
    MainConfigDialog& w = window_;
    TaskbarReadResult read;
    if (!readInBackground(block, [&] { read = readTaskbarBlock(contents, block); })) return false;
    w.selectModuleMode(*findModuleMode(kModeStrand), [&] {
        const DataExchange::TextsAsTheyStand asRead;
        w.taskbarPages().showRecords(read.records);
    });

    const std::string blockText = contents.substr(block.begin, block.end - block.begin);
    const std::string written = buildTaskbarText(w.taskbarPages().readRecords());
    session_.loaded.taskbar = LoadedIntoPages{{ConfigBlockKind::Taskbar, session_.configPath, block.name, blockText,
                                               block.firstLine, block.lineCount, read.keptLines, written},
                                              QString()};
    tickSaveBoxesFor(ConfigBlockKind::Taskbar);

    reportLoaded(block, *session_.loaded.taskbar, {}, QStringLiteral("Load Taskbar"));
    return true;
}

// `read` fills locals of the caller by reference, and the caller looks at them only after run()
// has returned. On false it has to leave at once, as the result may be incomplete.
bool LoadFlow::readInBackground(const ConfigBlock& block, const std::function<void()>& read) {
    BackgroundWork work(&window_,
                        QStringLiteral("Reading %1 from \"%2\"...")
                            .arg(blockCalled(block.kind, block.name), fromFileName(session_.configPath)),
                        session_.configPath);
    return work.run(read);
}

void LoadFlow::reportLoaded(const ConfigBlock& block, const LoadedIntoPages& loaded, QStringList notes,
                            const QString& title) {
    MainConfigDialog& w = window_;
    // Said after loading only when there is something to say: lines no page holds, and lines that
    // saving would write differently.
    // Comments and empty lines are the user's formatting, kept as they stand without a word.
    std::vector<KeptLine> noSetting;
    for (const KeptLine& line : loaded.keptLines)
        if (!isFormattingLine(line.text)) noSetting.push_back(line);
    if (!noSetting.empty()) {
        notes << QStringLiteral("These lines inside it hold no setting of the pages. They stay where they stand "
                                "when it is saved:\n") +
                     keptLinesText(noSetting);
    }
    if (!loaded.rewritten.isEmpty()) {
        notes << QStringLiteral("Saving it writes these lines differently, even if nothing is changed:\n") +
                     loaded.rewritten;
    }
    if (notes.isEmpty()) return;
    notes.prepend(QStringLiteral("Loaded %1 from lines %2 to %3 of \"%4\".")
                      .arg(blockCalled(block.kind, block.name))
                      .arg(block.firstLine)
                      .arg(block.firstLine + block.lineCount - 1)
                      .arg(fromFileName(session_.configPath)));
    dialogs().message(&w, notes.join(QStringLiteral("\n\n")), title, MessageIcon::Information);
}

// Ticks the box of the block just loaded and clears the other one, unless that one's block was
// loaded from this file too. Left ticked, it would have the next save add the other pages'
// settings to the file as a new block. A label loaded with no taskbar from this file gives
// saveLabel 1 and saveTaskbar 0.
void LoadFlow::tickSaveBoxesFor(ConfigBlockKind kind) {
    EditingSession& s = session_;
    if (kind == ConfigBlockKind::Label) {
        s.saveLabel = 1;
        if (!loadedFrom(s.loaded.taskbar, s.configPath)) s.saveTaskbar = 0;
    } else {
        s.saveTaskbar = 1;
        if (!loadedFrom(s.loaded.label, s.configPath)) s.saveLabel = 0;
    }
    // The boxes have to follow at once: the next readControls() takes their state into the session
    // and would undo what was set here.
    window_.showSession();
}

} // namespace corvid
