#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "widgets/DialogService.h"

namespace corvid::test {

// A DialogService that answers from a script instead of showing dialogs. Every dialog needs an
// answer queued beforehand, of its own kind; a dialog without one, a dialog of another kind than
// the next answer, and answers left unused are faults that fail the running test (at verify()
// or, at the latest, when the service is destroyed).
class ScriptedDialogService : public DialogService {
public:
    enum class Kind { Color, Font, File, Message, Question, Folder, List, Progress };

    // One dialog as it was shown.
    struct Shown {
        Kind kind;
        QString text;  // message or question text; the filter for a file chooser; a folder picker's instruction
        QString title; // as passed: empty means the application's name; a folder picker's caption
        MessageIcon icon = MessageIcon::None;
        bool mustExist = false; // file chooser only
        QStringList items = {}; // list chooser only: its entries
        QString button = {};    // message box only: the caption of its second button, if it has one
        bool defaultNo = false; // question only: No is the button Enter presses
    };

    ScriptedDialogService() = default;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;
    ~ScriptedDialogService() override;

    void queueColor(const QColor& color);
    void queueFont(const FontChoice& font);
    void queueFile(const QString& path);
    void queueCancel();         // the next chooser (colour, font, file, folder or list) is cancelled
    void queueAnswer(bool yes); // the next question is answered Yes (true) or No
    // The next question is answered with Enter: its default button.
    void queueEnter();
    void queueMessage(); // the next message box is acknowledged with OK
    // The next message box is closed with its second button (a message without one counts as OK).
    void queueMessageButton();
    // The next folder picker accepts `path`; queueCancel() cancels it instead.
    void queueFolder(const QString& path);
    // The next list chooser takes the entry `index`; queueCancel() cancels it instead.
    void queueChoice(int index);
    // The next progress message lets the wait go on `goOn` times (always, when negative), then is
    // cancelled; `onAsked`, if given, is called with the number of each time it is asked (from 1),
    // to play what happens meanwhile.
    void queueProgress(int goOn, std::function<void(int)> onAsked = {});

    const QList<Shown>& shown() const { return shown_; }
    // Faults so far, unused answers included.
    QStringList problems() const;
    // Returns the faults and forgets them (unused answers are dropped): for tests of faults.
    QStringList takeProblems();
    // Fails the running test once for every fault not yet reported; true when there is none.
    bool verify();

    std::optional<QColor> chooseColor(QWidget* parent) override;
    std::optional<FontChoice> chooseFont(QWidget* parent) override;
    std::optional<QString> chooseFile(QWidget* parent, const QString& filter, bool mustExist) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& caption, const QString& instruction,
                                        const QString& initialFolder) override;
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool messageOffering(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                         const QString& button) override;
    bool ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool askDefaultNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& text,
                                      const QStringList& items) override;
    std::unique_ptr<ProgressMessage> progress(QWidget* parent, const QString& text, const QString& title) override;

private:
    struct Answer {
        explicit Answer(Kind k) : kind(k) {}
        Kind kind;
        bool cancel = false;
        QColor color;
        FontChoice font;
        QString path;
        bool yes = false;
        bool enter = false; // a question: answered with its default button
        int index = -1;
        std::function<void(int)> onAsked;
    };

    bool question(const QString& text, const QString& title, MessageIcon icon, bool defaultNo);
    // Takes the next answer for a dialog of `kind`; nothing (and a fault) when none fits.
    std::optional<Answer> take(Kind kind);

    std::deque<Answer> answers_;
    QList<Shown> shown_;
    QStringList faults_;
    qsizetype reported_ = 0;
    bool unusedReported_ = false;
};

// Installs a dialog service for the lifetime of this object, then puts the previous one back.
class DialogServiceInstaller {
public:
    explicit DialogServiceInstaller(DialogService& service);
    DialogServiceInstaller(const DialogServiceInstaller&) = delete;
    DialogServiceInstaller& operator=(const DialogServiceInstaller&) = delete;
    ~DialogServiceInstaller();

private:
    DialogService* previous_;
};

QString kindName(ScriptedDialogService::Kind kind);

} // namespace corvid::test
