/*
 * Keeps a stack of saves that can be taken back, each with the session's loaded blocks and
 * snapshot from before the save and the loaded blocks from after it. Taking back the newest one
 * restores the file on a worker, then the session if its loaded blocks are still those the save
 * left, and last reads the file again so that the loaded blocks point at where they now stand. The
 * worker handles copies of the session's loaded blocks, and the session takes them over after the
 * worker has ended. A save must be noted after the session has been brought up to date with it.
 */
#include "app/SaveHistory.h"

#include <algorithm>

#include "app/BackgroundWork.h"
#include "app/EditingSession.h"
#include "app/MainConfigDialog.h"
#include "label/LabelSettingsWriter.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "saving/ConfigFile.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

// An estimate for the limit on held bytes: the two strings plus a flat 256 for the rest, so a
// block of 1000 bytes with a path of 20 counts 1276, and no block counts 0.
std::size_t bytesOf(const std::optional<LoadedIntoPages>& loaded) {
    return loaded ? loaded->blockText.size() + loaded->path.size() + 256 : 0;
}

// Two empty sides are equal, one empty side is not. The position counts as well as the text, so
// the same block loaded again from other lines is a different one.
bool sameLoaded(const std::optional<LoadedIntoPages>& a, const std::optional<LoadedIntoPages>& b) {
    if (!a || !b) return !a && !b;
    return a->kind == b->kind && a->path == b->path && a->name == b->name && a->firstLine == b->firstLine &&
           a->blockText == b->blockText;
}

} // namespace

SaveHistory::SaveHistory(QWidget& window, EditingSession& session) : window_(window), session_(session) {}

void SaveHistory::noteSave(SaveUndo undo, LoadedFromFile loadedBefore, std::string snapshotBefore) {
    // Earlier saves of the file no longer match it once a save that is not kept changed it.
    lastKept_ = undo.available;
    if (!undo.available) {
        forgetSavesOf(undo.path);
        emit changed();
        return;
    }
    // session_.loaded is taken here as the state after the save, so the caller must already have
    // updated its blocks; undoLast compares against it.
    Entry entry{std::move(undo), std::move(loadedBefore), session_.loaded, std::move(snapshotBefore)};
    // Measured on the entry, since the parameters have been moved from. The figure is stored so
    // that dropping the entry subtracts exactly what was added.
    entry.bytes = entry.undo.bytesHeld() + entry.snapshotBefore.size() + bytesOf(entry.loadedBefore.label) +
                  bytesOf(entry.loadedBefore.taskbar) + bytesOf(entry.loadedAfter.label) +
                  bytesOf(entry.loadedAfter.taskbar);
    bytes_ += entry.bytes;
    entries_.push_back(std::move(entry));
    // The oldest go first: a 21st save drops the first. A single save above kMostBytes drops even
    // itself, which leaves nothing to undo, and lastSaveKept() then answers false although
    // lastKept_ is true.
    while (!entries_.empty() && (entries_.size() > kMostSaves || bytes_ > kMostBytes)) {
        bytes_ -= entries_.front().bytes;
        entries_.pop_front();
    }
    emit changed();
}

void SaveHistory::forgetSavesOf(const std::string& path) {
    const auto from =
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.undo.path == path; });
    for (auto it = from; it != entries_.end(); ++it)
        bytes_ -= it->bytes;
    entries_.erase(from, entries_.end());
}

// Does nothing unless a loaded block comes from `path`. When the file cannot be read, `ended`
// stays false and the session keeps its blocks as they were.
void SaveHistory::followFile(const std::string& path, BackgroundWork& work) {
    if (!loadedFrom(session_.loaded.label, path) && !loadedFrom(session_.loaded.taskbar, path)) return;
    // The worker follows copies; they take the place of the session's once it has ended.
    LoadedFromFile followed = session_.loaded;
    // Copied before the worker starts, so that it does not reach into the session.
    const std::string mode(session_.modeName());
    bool ended = false;
    work.run([&] {
        const ReadResult read = readConfigFile(path, work.fileOptions());
        if (!read.ok) return;
        followBlocks(followed, read.contents, path, mode);
        ended = true;
    });
    if (ended) session_.loaded = std::move(followed);
}

// Tries two ways for each block: first its exact text, which may merely have moved, then its kind
// and name. Blocks loaded from another path are left alone.
void SaveHistory::followBlocks(LoadedFromFile& followed, const std::string& contents, const std::string& path,
                               const std::string& mode) {
    // Filled only when an exact match fails, and then shared by both rounds of the loop, so the
    // contents are searched for blocks at most once.
    std::optional<std::vector<ConfigBlock>> blocks;
    for (std::optional<LoadedIntoPages>* loaded : {&followed.label, &followed.taskbar}) {
        if (!loadedFrom(*loaded, path)) continue;
        LoadedIntoPages& block = **loaded;
        if (const std::optional<ConfigBlock> at =
                locateConfigBlock(contents, block.kind, block.blockText, block.firstLine)) {
            // The text is unchanged, so only the position is updated; `written` and `keptLines`
            // still belong to it.
            block.firstLine = at->firstLine;
            block.lineCount = at->lineCount;
            continue;
        }
        // The block as the file now holds it: the one of its kind and name nearest to where it stood.
        if (!blocks) blocks = findConfigBlocks(contents);
        const ConfigBlock* nearest = nullptr;
        const auto distance = [&block](const ConfigBlock& b) {
            return b.firstLine > block.firstLine ? b.firstLine - block.firstLine : block.firstLine - b.firstLine;
        };
        for (const ConfigBlock& b : *blocks) {
            if (b.kind == block.kind && b.name == block.name &&
                (nearest == nullptr || distance(b) < distance(*nearest)))
                nearest = &b;
        }
        if (nearest == nullptr) {
            // Gone from the file: the next save adds the settings.
            loaded->reset();
            continue;
        }
        block.blockText = contents.substr(nearest->begin, nearest->end - nearest->begin);
        block.firstLine = nearest->firstLine;
        block.lineCount = nearest->lineCount;
        block.rewritten.clear();
        // Saving compares the pages with the block's own settings, so every setting that differs
        // from the file's lines is written.
        if (block.kind == ConfigBlockKind::Label) {
            // The records come from the block in the file, not from the pages, so `written`
            // describes the file's settings even where the pages show others.
            const LabelReadResult asRead = readLabelBlock(contents, *nearest);
            block.keptLines = asRead.keptLines;
            block.written = buildLabelText(mode, asRead.records);
        } else {
            const TaskbarReadResult asRead = readTaskbarBlock(contents, *nearest);
            block.keptLines = asRead.keptLines;
            block.written = buildTaskbarText(asRead.records);
        }
    }
}

// Works on the newest entry alone, which leaves the stack only after the file has been restored. A
// cancelled run, or a failure other than a declined one, leaves it there, so the undo can be tried
// again.
void SaveHistory::undoLast() {
    if (entries_.empty()) return;
    QWidget& w = window_;
    const Entry& entry = entries_.back();
    const QString file = fromFileName(entry.undo.path);
    BackgroundWork work(&w, QStringLiteral("Taking back the last save into \"%1\"...").arg(file), entry.undo.path);
    SaveResult result;
    // Stopped late, the save may still have been taken back: the result says.
    work.run([&] { result = undoSave(entry.undo, work.fileOptions()); });
    if (result.cancelled) return;
    if (!result.ok) {
        work.closeProgress();
        if (result.declined) {
            dialogs().message(&w,
                              QStringLiteral("The last save into \"%1\" cannot be taken back: the file has been "
                                             "changed since (by another program or by hand), and taking the save "
                                             "back would lose that change. Nothing was changed.")
                                  .arg(file),
                              QStringLiteral("Undo Save"), MessageIcon::Warning);
            // No earlier save of the file matches it either.
            forgetSavesOf(entry.undo.path);
            emit changed();
        } else {
            dialogs().message(&w, fromFileName(result.error), QStringLiteral("Undo Save"), MessageIcon::Critical);
        }
        return;
    }
    // The window as it was before the save, unless another block was loaded since: then the pages
    // show that one and stay with it.
    if (sameLoaded(session_.loaded.label, entry.loadedAfter.label) &&
        sameLoaded(session_.loaded.taskbar, entry.loadedAfter.taskbar)) {
        // This must come before followFile, which works on session_.loaded: the restored blocks
        // carry the line numbers from before the save, and followFile checks them against the
        // file.
        session_.loaded = entry.loadedBefore;
        session_.snapshot = entry.snapshotBefore;
    }
    // Copied because pop_back destroys the entry that `entry` refers to, and the path is still
    // needed after it.
    const std::string path = entry.undo.path;
    bytes_ -= entry.bytes;
    entries_.pop_back();
    // The save noted last is gone. Earlier entries may remain, so canUndo() can still be true
    // while lastSaveKept() is false.
    lastKept_ = false;
    followFile(path, work);
    work.closeProgress();
    emit changed();
    dialogs().message(&w,
                      QStringLiteral("The last save into \"%1\" was taken back: the file holds again what it held "
                                     "before that save. The pages keep their settings.")
                          .arg(file),
                      QStringLiteral("Undo Save"), MessageIcon::Information);
}

} // namespace corvid
