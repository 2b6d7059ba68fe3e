#include "app/SaveFlow.h"

#include <QTabBar>
#include <optional>
#include <vector>

#include "app/CodePageCheck.h"
#include "app/ConfigFile.h"
#include "app/ConfigPath.h"
#include "app/LockWait.h"
#include "app/MainConfigDialog.h"
#include "app/PageSets.h"
#include "app/SaveHistory.h"
#include "app/UndoSave.h"
#include "label/LabelMainPage.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/ShownText.h"

namespace corvid {

SaveFlow::SaveFlow(MainConfigDialog& window) : window_(window) {}

bool SaveFlow::save(AfterSave after) {
    MainConfigDialog& w = window_;
    if (const std::optional<std::string> shown = pathWithControlCharacters(w.configPath_)) {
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
    std::optional<LoadedIntoPages>& loadedLabel = w.loaded_.label;
    std::optional<LoadedIntoPages>& loadedTaskbar = w.loaded_.taskbar;
    const bool replaceLabel = w.saveLabel_ == 1 && loadedFrom(loadedLabel, w.configPath_);
    const bool replaceTaskbar = w.saveTaskbar_ == 1 && loadedFrom(loadedTaskbar, w.configPath_);
    std::string labelText;
    std::string labelName;
    std::string generated;
    std::vector<BlockReplacement> replacements;
    if (w.saveLabel_ == 1) {
        const LabelRecords records = w.labelPages_->readRecords();
        labelText = corvid::buildLabelText(w.moduleMode_, records);
        labelName = records.main.labelName;
        if (replaceLabel) {
            replacements.push_back({&*loadedLabel, labelBlockText(w.moduleMode_, records, loadedLabel->keptLines)});
        } else {
            generated += labelText;
        }
    }
    if (w.saveTaskbar_ == 1) {
        const TaskbarRecords records = w.taskbarPages_->readRecords();
        if (replaceTaskbar) {
            replacements.push_back({&*loadedTaskbar, taskbarBlockText(records, loadedTaskbar->keptLines)});
        } else {
            generated += corvid::buildTaskbarText(records);
        }
    }
    // The duplicate-name check and the save wait for another program's lock as one.
    LockWait wait(&w, w.configPath_);
    if (!confirmSave(labelName, w.saveLabel_ == 1 && !replaceLabel, wait)) {
        return false;
    }

    SaveResult result;
    const LoadedBlock* missing = nullptr;
    // What taking this save back needs, and the window's state before it.
    SaveUndo undo;
    const LoadedFromFile loadedBefore = w.loaded_;
    const std::string snapshotBefore = w.settingsSnapshot_;
    if (replacements.empty()) {
        SaveOptions options = wait.options();
        options.undo = &undo;
        result = appendToConfigFile(w.configPath_, generated, options);
    } else {
        // Each loaded block where it stands now, as it was read; the file is never held whole.
        std::vector<PartReplacement> parts;
        for (const BlockReplacement& replacement : replacements)
            parts.push_back({replacement.loaded->blockText, replacement.loaded->firstLine, replacement.newText});
        std::size_t missingPart = 0;
        SaveOptions options = wait.options();
        options.undo = &undo;
        result = replacePartsInConfigFile(w.configPath_, parts, generated, options, &missingPart);
        if (result.declined) missing = replacements[missingPart].loaded;
    }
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
                                  .arg(called, fromFileName(w.configPath_)),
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
    if (w.saveLabel_ == 1) {
        w.settingsSnapshot_ = labelText;
        if (!replaceLabel) appendedLabels_.insert({w.configPath_, labelName});
    }
    // "Save And Add More" after a load starts a new label: the next save appends again.
    if (after == AfterSave::StayOpen) {
        loadedLabel.reset();
        loadedTaskbar.reset();
    }
    w.saveHistory_->noteSave(std::move(undo), loadedBefore, snapshotBefore);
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

bool SaveFlow::textsFitCodePage(const QString& whatNext) {
    MainConfigDialog& w = window_;
    std::vector<PageTabControl*> written;
    if (w.saveLabel_ == 1) written.push_back(w.labelTabs_);
    if (w.saveTaskbar_ == 1) written.push_back(w.taskbarTabs_);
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
    MainConfigDialog& w = window_;
    std::vector<PlannedBlock> blocks;
    if (w.saveLabel_ == 1) {
        const bool replaced = loadedFrom(w.loaded_.label, w.configPath_);
        blocks.push_back({ConfigBlockKind::Label,
                          replaced
                              ? labelBlockText(w.moduleMode_, w.labelPages_->readRecords(), w.loaded_.label->keptLines)
                              : w.buildLabelText(Snapshot::Leave),
                          replaced ? &*w.loaded_.label : nullptr});
    }
    if (w.saveTaskbar_ == 1) {
        const bool replaced = loadedFrom(w.loaded_.taskbar, w.configPath_);
        blocks.push_back({ConfigBlockKind::Taskbar,
                          replaced ? taskbarBlockText(w.taskbarPages_->readRecords(), w.loaded_.taskbar->keptLines)
                                   : w.buildTaskbarText(),
                          replaced ? &*w.loaded_.taskbar : nullptr});
    }
    return blocks;
}

bool SaveFlow::confirmSave(const std::string& labelName, bool appendsLabel, LockWait& wait) {
    MainConfigDialog& w = window_;
    // A block with lines that the pages do not give back as they stand.
    for (const std::optional<LoadedIntoPages>* loaded : {&w.loaded_.label, &w.loaded_.taskbar}) {
        const int saved = loaded == &w.loaded_.label ? w.saveLabel_ : w.saveTaskbar_;
        if (saved != 1 || !loadedFrom(*loaded, w.configPath_) || (*loaded)->rewritten.isEmpty()) continue;
        if (!dialogs().ask(&w,
                           QStringLiteral("Saving %1 also changes lines of it that were written by hand or in "
                                          "another way than this tool writes them:\n%2\n\nSave it anyway?")
                               .arg(blockCalled((*loaded)->kind, (*loaded)->name), (*loaded)->rewritten),
                           QStringLiteral("Really Save?"), MessageIcon::Question)) {
            return false;
        }
    }

    // A label name that already stands in the file: the module would read both labels as one.
    // A label this window appended itself, and a loaded label keeping its name, ask nothing.
    if (w.saveLabel_ != 1) return true;
    if (appendsLabel ? appendedLabels_.count({w.configPath_, labelName}) != 0 : labelName == w.loaded_.label->name) {
        return true;
    }
    const ReadResult read = readConfigFile(w.configPath_, wait.options());
    if (read.cancelled) return false;
    // A file that cannot be read holds no name; the save itself reports what is wrong with it.
    if (!read.ok) return true;
    const std::optional<std::size_t> line = findLabelNameLine(read.contents, labelName);
    if (!line) return true;
    return dialogs().ask(&w,
                         QStringLiteral("A label named \"%1\" already stands in line %2 of \"%3\".\n"
                                        "Save another label of that name?")
                             .arg(shownLine(labelName))
                             .arg(*line)
                             .arg(fromFileName(w.configPath_)),
                         QStringLiteral("Label Name In Use"), MessageIcon::Question);
}

} // namespace corvid
