#pragma once

#include <QObject>
#include <QWidget>
#include <cstddef>
#include <deque>
#include <string>

#include "app/LoadedBlockNotes.h"
#include "saving/UndoSave.h"

namespace corvid {

class BackgroundWork;
struct EditingSession;

// The saves of this session that can be taken back, the last on top. Each keeps only what taking
// it back needs (the stretches it changed, their old bytes and a fingerprint of the file it left)
// and the session's loaded blocks and snapshot from before it. It keeps at most kMostSaves saves and
// kMostBytes bytes in all; beyond that the oldest are forgotten.
class SaveHistory : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMostSaves = 20;
    static constexpr std::size_t kMostBytes = std::size_t{32} << 20;

    // `window` shows the messages; `session` is the window's, which a save taken back puts back.
    SaveHistory(QWidget& window, EditingSession& session);

    // A save has written the file; `undo` says what taking it back needs.
    void noteSave(SaveUndo undo, LoadedFromFile loadedBefore, std::string snapshotBefore);
    bool canUndo() const { return !entries_.empty(); }
    // Whether the save noted last can be taken back now: the report of that save offers it.
    bool lastSaveKept() const { return lastKept_ && canUndo(); }

    // "Undo Save": the last save is taken back, the file getting the bytes it held before it, on a
    // worker while the window keeps answering; refused, with a message, when the file was changed
    // since.
    void undoLast();

signals:
    // A save was noted or taken back, or forgotten.
    void changed();

private:
    struct Entry {
        SaveUndo undo;
        LoadedFromFile loadedBefore;
        LoadedFromFile loadedAfter;
        std::string snapshotBefore;
        std::size_t bytes = 0;
    };

    void forgetSavesOf(const std::string& path);
    // After a save into `path` was taken back: each block loaded from it is the block as the file
    // now holds it, so that the next save replaces it where it stands; one that is gone is no
    // longer loaded. The file is read on `work`'s worker.
    void followFile(const std::string& path, BackgroundWork& work);
    // On the worker: `followed` made to follow `contents`, the file at `path` as it is now.
    static void followBlocks(LoadedFromFile& followed, const std::string& contents, const std::string& path,
                             const std::string& mode);

    QWidget& window_;
    EditingSession& session_;
    std::deque<Entry> entries_;
    std::size_t bytes_ = 0;
    bool lastKept_ = false;
};

} // namespace corvid
