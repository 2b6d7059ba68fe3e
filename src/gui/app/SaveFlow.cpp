#include "app/SaveFlow.h"

#include <QTabBar>
#include <optional>
#include <vector>

#include "app/BackgroundWork.h"
#include "app/CodePageCheck.h"
#include "app/EditingSession.h"
#include "app/MainConfigDialog.h"
#include "app/PageSets.h"
#include "app/SaveHistory.h"
#include "label/LabelMainPage.h"
#include "paths/ConfigPath.h"
#include "reader/ConfigBlocks.h"
#include "reader/ConfigLines.h"
#include "reader/LabelFileReader.h"
#include "reader/LoadedBlocks.h"
#include "reader/TaskbarFileReader.h"
#include "saving/ConfigFile.h"
#include "saving/UndoSave.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/ShownText.h"

namespace corvid {

SaveFlow::SaveFlow(MainConfigDialog& window, EditingSession& session, SaveHistory& history)
    : window_(window), session_(session), history_(history) {}

bool SaveFlow::save(AfterSave after) {
    MainConfigDialog& w = window_;
    EditingSession& s = session_;
    if (const std::optional<std::string> shown = pathWithControlCharacters(s.configPath)) {
        // No file name holds a tab, a line break or a NUL: such a path names another file than the
        // one the user sees, or is cut short at the NUL. Nothing is read or written.
        dialogs().message(&w,
                          QStringLiteral("The path of the configuration file holds a control character, which no "
                                         "file name can hold:\n") +
                              fromFileName(*shown) + QStringLiteral("\nCorrect the path and save again."),
                          QString(), MessageIcon::Warning);
        return false;
    }
    if (!textsFitCodePage(QStringLiteral("Nothing was saved; change the text and save again."))) {
        return false;
    }

    // A label or taskbar loaded from this file is replaced where it stands; the rest is appended.
    std::optional<LoadedIntoPages>& loadedLabel = s.loaded.label;
    std::optional<LoadedIntoPages>& loadedTaskbar = s.loaded.taskbar;
    bool replaceLabel = false;
    bool replaceTaskbar = false;
    std::string labelText;
    std::string labelName;
    std::string taskbarName;
    std::string generated;
    std::vector<BlockReplacement> replacements;
    std::vector<std::string> writtenNow; // the generated text of each replacement
    for (PlannedBlock& block : plannedBlocks()) {
        const bool label = block.kind == ConfigBlockKind::Label;
        if (label) {
            labelText = block.written;
            labelName = block.name;
            replaceLabel = block.replaces != nullptr;
        } else {
            taskbarName = block.name;
            replaceTaskbar = block.replaces != nullptr;
        }
        if (block.replaces != nullptr) {
            replacements.push_back({block.replaces, std::move(block.text)});
            writtenNow.push_back(std::move(block.written));
        } else {
            generated += block.text;
        }
    }
    // The duplicate-name check and the save run on the worker, and wait for another program's lock
    // as one.
    const std::string path = s.configPath;
    BackgroundWork work(&w, QStringLiteral("Saving the settings into \"%1\"...").arg(fromFileName(path)), path);
    const Appended appended{s.savesLabel() && !replaceLabel, labelName, s.savesTaskbar() && !replaceTaskbar,
                            taskbarName};
    if (!confirmSave(appended, work)) {
        return false;
    }

    SaveResult result;
    const LoadedBlock* missing = nullptr;
    // What taking this save back needs, and the session before it.
    SaveUndo undo;
    const LoadedFromFile loadedBefore = s.loaded;
    const std::string snapshotBefore = s.snapshot;
    // Each loaded block where it stands now, as it was read; the file is never held whole.
    std::vector<PartReplacement> parts;
    for (const BlockReplacement& replacement : replacements)
        parts.push_back({replacement.loaded->blockText, replacement.loaded->firstLine, replacement.newText});
    std::size_t missingPart = 0;
    // The worker works on copies alone. Stopped late, the save may still have ended: its result
    // says whether the file holds the settings.
    work.run([&] {
        SaveOptions options = work.fileOptions();
        options.undo = &undo;
        result = parts.empty() ? appendToConfigFile(path, generated, options)
                               : replacePartsInConfigFile(path, parts, generated, options, &missingPart);
    });
    work.closeProgress();
    if (result.declined && !replacements.empty()) missing = replacements[missingPart].loaded;
    // Stopped waiting: the user knows nothing was saved.
    if (result.cancelled) return false;
    if (!result.ok) {
        // The window stays open with every setting, and the snapshot still holds the label text
        // last saved, so leaving afterwards asks about the unsaved changes.
        if (result.declined && missing != nullptr) {
            // Replacing what the file no longer holds as it was read would lose someone's lines.
            const QString called = blockCalled(missing->kind, missing->name);
            dialogs().message(&w,
                              QStringLiteral("Nothing was saved: %1 is no longer in \"%2\" as it was when it was "
                                             "loaded; it was changed or removed since.\nSaving again adds the "
                                             "settings to the end of the file; \"Load...\" reads the file as it "
                                             "is now.")
                                  .arg(called, fromFileName(path)),
                              QString(), MessageIcon::Warning);
            if (loadedLabel && missing == &*loadedLabel) {
                loadedLabel.reset();
            } else {
                loadedTaskbar.reset();
            }
        } else {
            dialogs().message(&w, fromFileName(result.error), QString(), MessageIcon::Critical);
        }
        return false;
    }
    // The label text counts as saved only once it is in the file.
    if (s.savesLabel()) s.snapshot = labelText;
    // A replaced block now stands in the file as written: saving again starts from it.
    for (std::size_t k = 0; k < replacements.size(); ++k) {
        std::optional<LoadedIntoPages>& loaded =
            loadedLabel && replacements[k].loaded == &*loadedLabel ? loadedLabel : loadedTaskbar;
        loaded->blockText = replacements[k].newText;
        loaded->written = writtenNow[k];
        loaded->lineCount = splitConfigLines(loaded->blockText).size();
        loaded->rewritten.clear();
    }
    // "Save And Add More" after a load starts a new label: the next save appends again.
    if (after == AfterSave::StayOpen) {
        loadedLabel.reset();
        loadedTaskbar.reset();
    }
    history_.noteSave(std::move(undo), loadedBefore, snapshotBefore);
    return true;
}

bool SaveFlow::previewText(std::string& text) {
    if (!textsFitCodePage(QStringLiteral("Change the text to see the settings."))) {
        return false;
    }
    text.clear();
    for (const PlannedBlock& block : plannedBlocks())
        text += block.text;
    return true;
}

std::string SaveFlow::loadedBlockText(LoadedIntoPages& loaded, const std::string& written,
                                      const std::function<std::string()>& rewrite) {
    if (std::optional<std::string> edited = loadedBlockAfter(loaded, written)) {
        loaded.rewritten.clear();
        return std::move(*edited);
    }
    // A change that cannot be placed line by line: the block is written whole, and the question
    // before saving names the lines that change beyond the fields.
    std::string text = rewrite();
    loaded.rewritten = rewrittenLines(loaded.blockText, loaded.firstLine, text);
    return text;
}

bool SaveFlow::textsFitCodePage(const QString& whatNext) {
    MainConfigDialog& w = window_;
    std::vector<PageTabControl*> written;
    if (session_.savesLabel()) written.push_back(w.labelTabs());
    if (session_.savesTaskbar()) written.push_back(w.taskbarTabs());
    for (PageTabControl* tabs : written) {
        const std::optional<UnwritableField> found = firstUnwritableField(*tabs);
        if (!found) continue;
        tabs->selectTab(found->tab);
        found->field.control->setFocus(Qt::OtherFocusReason);
        dialogs().message(&w,
                          unwritableFieldText(*found) +
                              QStringLiteral("\nThe modules read the configuration file in this code page, so "
                                             "these characters would reach it changed. %1")
                                  .arg(whatNext),
                          QString(), MessageIcon::Warning);
        return false;
    }
    return true;
}

std::vector<PlannedBlock> SaveFlow::plannedBlocks() {
    EditingSession& s = session_;
    std::vector<PlannedBlock> blocks;
    if (s.savesLabel()) {
        std::optional<LoadedIntoPages>& loaded = s.loaded.label;
        const LabelRecords records = window_.labelPages().readRecords();
        PlannedBlock block{
            ConfigBlockKind::Label, {}, nullptr, corvid::buildLabelText(s.modeName(), records), records.main.labelName};
        if (loadedFrom(loaded, s.configPath)) {
            block.replaces = &*loaded;
            block.text = loadedBlockText(*loaded, block.written,
                                         [&] { return labelBlockText(s.modeName(), records, loaded->keptLines); });
        } else {
            block.text = block.written;
        }
        blocks.push_back(std::move(block));
    }
    if (s.savesTaskbar()) {
        std::optional<LoadedIntoPages>& loaded = s.loaded.taskbar;
        const TaskbarRecords records = window_.taskbarPages().readRecords();
        PlannedBlock block{
            ConfigBlockKind::Taskbar, {}, nullptr, corvid::buildTaskbarText(records), records.main.taskbarName};
        if (loadedFrom(loaded, s.configPath)) {
            block.replaces = &*loaded;
            block.text =
                loadedBlockText(*loaded, block.written, [&] { return taskbarBlockText(records, loaded->keptLines); });
        } else {
            block.text = block.written;
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

bool SaveFlow::confirmSave(const Appended& appended, BackgroundWork& work) {
    MainConfigDialog& w = window_;
    const EditingSession& s = session_;
    // A block with lines that the pages do not give back as they stand.
    for (const std::optional<LoadedIntoPages>* loaded : {&s.loaded.label, &s.loaded.taskbar}) {
        const bool saved = loaded == &s.loaded.label ? s.savesLabel() : s.savesTaskbar();
        if (!saved || !loadedFrom(*loaded, s.configPath) || (*loaded)->rewritten.isEmpty()) continue;
        if (!dialogs().ask(&w,
                           QStringLiteral("Saving %1 also changes lines of it that were written by hand or in "
                                          "another way than this tool writes them:\n%2\n\nSave it anyway?")
                               .arg(blockCalled((*loaded)->kind, (*loaded)->name), (*loaded)->rewritten),
                           QStringLiteral("Really Save?"), MessageIcon::Question)) {
            return false;
        }
    }

    // A name that already stands in the file: the module would read both labels (or taskbars) as
    // one. Asked each time a block of that name would be added, whoever wrote the one there; a
    // loaded label keeping its name asks nothing.
    const bool askLabel = s.savesLabel() && (appended.label || appended.labelName != s.loaded.label->name);
    const bool askTaskbar = appended.taskbar && !appended.taskbarName.empty();
    if (!askLabel && !askTaskbar) return true;
    // Where the names stand, found on the worker; the questions follow here.
    const std::string path = s.configPath;
    ReadResult read;
    std::optional<NameStanding> labelAt;
    std::optional<NameStanding> taskbarAt;
    const bool finished = work.run([&] {
        read = readConfigFile(path, work.fileOptions());
        if (!read.ok) return;
        if (askLabel) labelAt = whereNameStands(read.contents, ConfigBlockKind::Label, appended.labelName);
        if (askTaskbar) taskbarAt = whereNameStands(read.contents, ConfigBlockKind::Taskbar, appended.taskbarName);
        read.contents = std::string();
    });
    if (!finished || read.cancelled) return false;
    // A file that cannot be read holds no name; the save itself reports what is wrong with it.
    if (!read.ok) return true;
    if (labelAt || taskbarAt) work.closeProgress();
    // Named as the list of the file's blocks names them: "lines 3 to 19", or the one line.
    const auto where = [](const NameStanding& at) {
        return at.firstLine == at.lastLine ? QStringLiteral("line %1").arg(at.firstLine)
                                           : QStringLiteral("lines %1 to %2").arg(at.firstLine).arg(at.lastLine);
    };
    if (labelAt) {
        if (!dialogs().ask(&w,
                           QStringLiteral("A label named \"%1\" already stands in %2 of \"%3\".\n"
                                          "Save another label of that name?")
                               .arg(shownLine(appended.labelName), where(*labelAt), fromFileName(path)),
                           QStringLiteral("Label Name In Use"), MessageIcon::Question))
            return false;
    }
    if (taskbarAt) {
        return dialogs().ask(&w,
                             QStringLiteral("A taskbar named \"%1\" already stands in %2 of \"%3\".\n"
                                            "Save another taskbar of that name?")
                                 .arg(shownLine(appended.taskbarName), where(*taskbarAt), fromFileName(path)),
                             QStringLiteral("Taskbar Name In Use"), MessageIcon::Question);
    }
    return true;
}

} // namespace corvid
