#pragma once

#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/LinesView.h"
#include "app/MainConfigDialog.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "widgets/PageTabControl.h"
#include "widgets/SettingsPage.h"

namespace corvid::test {

// The main window with its modal dialogs (the preview, the About box) caught instead of run: each
// is recorded as it would have been shown, then counts as closed with OK.
class TestWindow : public MainConfigDialog {
public:
    struct Shown {
        QString number; // the dialog's number
        QString caption;
        QString text; // the preview's box, or the About box's texts one per line
    };
    QList<Shown> modal;

protected:
    int runModal(QDialog& dialog) override;
};

// A test's session with the main window: a scripted dialog service installed, a temporary folder,
// and the window, shown. Faults of the script (a dialog without an answer, answers left over) fail
// the running test at finish(), or at the latest when the session ends.
class WindowSession {
public:
    using Control = MainConfigDialog::Control;

    WindowSession();
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // A new window in place of the one before, shown, with nothing queued.
    void freshWindow();
    // Closes the window and checks the script: false, with the test failed, on a fault.
    bool finish();

    // A file in the temporary folder.
    QString path(const QString& name) const { return dir.filePath(name); }
    // The file "theme.rc" of the temporary folder, holding one line of the user's that ends in LF
    // alone ("; my theme"): the file a save test saves into.
    QString themeFile();

    // A control of the window itself, or of one of its pages; nullptr when there is none.
    template <typename W = QWidget> W* control(int id) const {
        return qobject_cast<W*>(findDialogControl(window.get(), id));
    }
    // A page of the window, by its class.
    template <typename Page> Page& page() const {
        const QString className = QLatin1String(Page::staticMetaObject.className());
        return static_cast<Page&>(page(className.mid(className.lastIndexOf(u':') + 1)));
    }
    // A page of the window, by its class name.
    SettingsPage& page(const QString& name) const;

    // A click on a control of the window, as test::click() does.
    void click(int id);
    // Picks a mode in the mode combo's list, as a click on its entry does.
    void selectMode(const QString& mode);
    // Chooses "Strand" in the mode combo with the keyboard: the taskbar tab set, shown.
    PageTabControl& showTaskbarPages();
    // Which texts a save writes: what the two "Show/Save" boxes are set to.
    enum class Texts { Label, Taskbar, Both };
    // Types `file` into the path box in place of what it holds, sets the "Show/Save" boxes to
    // `texts` with clicks, presses "Save And Add More" and acknowledges its report; the question
    // about a name that already stands in the file is answered Yes.
    void saveAndAddMore(const QString& file, Texts texts);
    // Types into the path box after what it holds.
    void typePath(const QString& file);
    // The window is no longer shown: it ended.
    bool closed() const { return !window->isVisible(); }
    // The lines view beside the window, once it was opened.
    LinesView* linesView() const { return window->findChild<LinesView*>(QStringLiteral("LinesView")); }
    // How many questions the script answered so far.
    int askedQuestions() const;
    // The dialog shown last.
    const ScriptedDialogService::Shown& lastShown() const { return service.shown().last(); }

    ScriptedDialogService service;
    DialogServiceInstaller installed{service};
    QTemporaryDir dir;
    std::unique_ptr<TestWindow> window;
};

// Fails the running test with a line diff when the bytes differ: each line that only `expected`
// holds, and each that only `actual` holds, with its line number; CR shown as "\r".
QString lineDiff(const std::string& actual, const std::string& expected);
#define COMPARE_BYTES(actual, expected)                                                                                \
    do {                                                                                                               \
        const std::string compareActual_ = (actual);                                                                   \
        const std::string compareExpected_ = (expected);                                                               \
        if (compareActual_ != compareExpected_)                                                                        \
            QFAIL(qPrintable(QStringLiteral("%1 differs from %2:\n").arg(#actual, #expected) +                         \
                             ::corvid::test::lineDiff(compareActual_, compareExpected_)));                             \
    } while (false)

// The text of a fixture file of tests/gui/fixtures, byte for byte.
std::string fixture(const char* name);
// `text` with the line `from` (without its line end) replaced by `to`, which must stand in it once.
std::string withLine(std::string text, const std::string& from, const std::string& to);

} // namespace corvid::test
