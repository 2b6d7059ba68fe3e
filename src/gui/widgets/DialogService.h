#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace corvid {

// A font as the font chooser hands it back.
struct FontChoice {
    QString family;
    QColor color;
    int weight = 400;          // 400 regular, 700 bold, as the chooser reports it
    int pointSizeTenths = 100; // size in tenths of a point
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

enum class MessageIcon { None, Information, Warning, Question, Critical };

// A message shown while the program waits on its own thread for something outside it, with a
// Cancel button. The waiting code asks it between short steps whether to go on; it goes when it is
// destroyed.
class ProgressMessage {
public:
    virtual ~ProgressMessage() = default;
    // Lets the message show and answer (its Cancel button); false once the user cancelled.
    virtual bool keepGoing() = 0;
};

// Every modal dialog of the program goes through this service: choosers, message boxes and
// questions. The Qt implementation shows the real dialogs; tests install a scripted one.
class DialogService {
public:
    virtual ~DialogService() = default;

    // Colour chooser with no preset colour; nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent) = 0;
    // Font chooser listing the screen fonts, with the effects section; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(QWidget* parent) = 0;
    // Open-file chooser; `filter` is in the "Desc (*.a)|*.a|Desc (*.b)|*.b||" form, the first
    // pair preselected. Returns the full path of the chosen file; nothing when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* parent, const QString& filter, bool mustExist) = 0;
    // Folder picker titled `caption`, with `instruction` above the folder tree, starting at
    // `initialFolder` (empty: the current folder), owned by `owner` (null: the application's
    // window). It checks the path and offers to create a missing folder before it accepts.
    // Returns the accepted path; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& caption, const QString& instruction,
                                                const QString& initialFolder) = 0;
    // Message box with one OK button. An empty title means the application's name.
    virtual void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) = 0;
    // Message box with OK and, when `button` is not empty, a second button of that caption that
    // offers a next step ("Undo Save"); true when the user chose that button. Services without
    // such a box show the plain message.
    virtual bool messageOffering(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                 const QString& button) {
        (void)button;
        message(parent, text, title, icon);
        return false;
    }
    // Question with Yes and No; true for Yes. An empty title means the application's name.
    virtual bool ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) = 0;
    // The same question with No as its default button, the one Enter presses: for a Yes that
    // throws the user's work away, so that only Yes chosen on purpose says Yes. Services without
    // buttons to choose from ask as ask() does.
    virtual bool askDefaultNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
        return ask(parent, text, title, icon);
    }
    // A list of `items` under `text`, titled `title`, to choose one entry from, with a filter box
    // that narrows it to the entries holding what is typed; the first starts chosen. Returns the
    // chosen entry's index among `items`; nothing when cancelled.
    virtual std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& text,
                                              const QStringList& items) = 0;
    // A progress message with `text`, titled `title` (empty: the application's name), over `parent`
    // while a wait runs; it appears only if the wait lasts beyond a moment, and keeps the window
    // from taking input meanwhile.
    virtual std::unique_ptr<ProgressMessage> progress(QWidget* parent, const QString& text, const QString& title) = 0;
};

// The service in use (the Qt one unless a test installed another).
DialogService& dialogs();
// Installs `service` (not owned); nullptr goes back to the Qt service.
void setDialogService(DialogService* service);

// Turns a filter of the "Desc (*.a)|*.a|Desc (*.b)|*.b||" form into Qt's "Desc (*.a);;Desc (*.b)".
QString qtFileFilter(const QString& filter);

} // namespace corvid
