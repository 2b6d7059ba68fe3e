#pragma once

#include <QString>

#include "saving/PlatformFile.h"
#include "widgets/LocalText.h"

namespace corvid::test {

// Another program's lock on a file, as a save takes it, until it is let go or this ends. The lock
// belongs to its own opening of the file, so the window's save, which opens the file anew, finds
// it taken as it would find another program's (on Windows and elsewhere alike).
class HeldLock {
public:
    explicit HeldLock(const QString& path) {
        held_ = !file_.openExisting(toFileName(path), false) && !file_.tryLock();
        if (!held_) file_.close();
    }
    bool held() const { return held_; }
    void release() {
        file_.close();
        held_ = false;
    }

private:
    platform::File file_;
    bool held_ = false;
};

} // namespace corvid::test
