#pragma once

// A dialog service for the programs that drive the window: no chooser picks anything, messages are
// taken as read, questions are answered Yes, lists give their first entry, and waits go on without
// a progress message.
#include <memory>
#include <optional>

#include "widgets/DialogService.h"

namespace corvid::bench {

class QuietDialogs : public DialogService {
public:
    std::optional<QColor> chooseColor(QWidget*) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(QWidget*) override { return std::nullopt; }
    std::optional<QString> chooseFile(QWidget*, const QString&, bool) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void message(QWidget*, const QString&, const QString&, MessageIcon) override {}
    bool ask(QWidget*, const QString&, const QString&, MessageIcon) override { return true; }
    std::optional<int> chooseFromList(QWidget*, const QString&, const QString&, const QStringList&) override {
        return 0;
    }
    std::unique_ptr<ProgressMessage> progress(QWidget*, const QString&, const QString&) override { return nullptr; }
};

} // namespace corvid::bench
