/*
 * Drives the main window for tests, with dialogs scripted, modal windows recorded, and settings
 * and files kept in a temporary folder. The window is built last and destroyed first, so that the
 * service and the folder are there throughout its life. The session's methods act on the window's
 * controls, so after finish() they need freshWindow() first. The free functions at the end load
 * fixture texts, and compare and alter texts line by line.
 */
#include "support/WindowSession.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <vector>

#include "label/LabelMainPage.h"
#include "reader/LoadedBlocks.h"
#include "support/PageControls.h"
#include "widgets/LocalText.h"

// The block texts live in a resource file of this static library; it has to be registered by name
// before use.
static void registerFixtures() {
    Q_INIT_RESOURCE(fixtures);
}

namespace corvid::test {

// Nothing is run: the caller gets Accepted at once and goes on as after OK. The text of the box,
// if there is one, comes first; label texts follow, each with a line end.
int TestWindow::runModal(QDialog& dialog) {
    Shown shown{dialog.objectName(), dialog.windowTitle(), {}};
    if (auto* box = dialog.findChild<QPlainTextEdit*>(QStringLiteral("1120"))) {
        shown.text = box->toPlainText();
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        shown.text += label->text() + '\n';
    }
    modal.append(shown);
    return QDialog::Accepted;
}

WindowSession::WindowSession() {
    QVERIFY(dir.isValid());
    // The program's own settings (the recent files) go to a file in the temporary folder, never
    // to the user's settings: on Windows those are in the registry, which no path redirects.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Both settings are static and meant for QSettings objects made later, so they come before the
    // window is built.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    freshWindow();
}

WindowSession::~WindowSession() {
    window.reset();
}

void WindowSession::freshWindow() {
    // The old window goes before the new one is built, so there are never two at once. Its record
    // of modal dialogs goes with it, while the service's list of shown dialogs carries on.
    window.reset();
    window = std::make_unique<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

bool WindowSession::finish() {
    window.reset();
    return service.verify();
}

QString WindowSession::themeFile() {
    const QString file = path(QStringLiteral("theme.rc"));
    writeFile(file, "; my theme\n");
    return file;
}

SettingsPage& WindowSession::page(const QString& name) const {
    auto* found = window->findChild<SettingsPage*>(name);
    if (!found) qFatal("the window has no page %s", qPrintable(name));
    return *found;
}

void WindowSession::click(int id) {
    // The namespace has to be named, since the member click() hides the free function.
    test::click(*window, id);
}

void WindowSession::selectMode(const QString& mode) {
    auto* combo = find<QComboBox>(*window, MainConfigDialog::ModuleMode);
    // findText() gives -1 for an unknown mode, which clears the selection, so the comparison below
    // fails instead of passing on the old entry.
    combo->setCurrentIndex(combo->findText(mode));
    QCOMPARE(combo->currentText(), mode);
}

PageTabControl& WindowSession::showTaskbarPages() {
    choose(*window, MainConfigDialog::ModuleMode, QStringLiteral("Strand"));
    // QVERIFY returns without a value, so it cannot stand in a function that returns a reference.
    if (!window->taskbarTabs()->isVisible()) QTest::qFail("the taskbar pages are not shown", __FILE__, __LINE__);
    return *window->taskbarTabs();
}

void WindowSession::saveAndAddMore(const QString& file, Texts texts) {
    typeInto(*window, MainConfigDialog::ConfigPath, file);
    // A click toggles, so a box is clicked only when it differs from what `texts` asks. For
    // Texts::Label the label box must end up checked and the taskbar box clear.
    if (checked(*window, MainConfigDialog::SaveLabel) != (texts != Texts::Taskbar)) click(MainConfigDialog::SaveLabel);
    if (checked(*window, MainConfigDialog::SaveTaskbar) != (texts != Texts::Label))
        click(MainConfigDialog::SaveTaskbar);
    // A label or named taskbar whose name already stands in the file is added after its
    // question, answered Yes.
    const std::string contents = QFile::exists(file) ? fileBytes(file) : std::string();
    // The answers have to be queued before the click that opens the dialogs. A question predicted
    // wrongly shows up as a fault of the script.
    if (texts != Texts::Taskbar &&
        whereNameStands(contents, ConfigBlockKind::Label,
                        toLocalText(textOf(page(QStringLiteral("LabelMainPage")), test::LabelMainControls::LabelName))))
        service.queueAnswer(true);
    const std::string taskbarName =
        toLocalText(textOf(page(QStringLiteral("TaskbarMainPage")), test::TaskMainControls::TaskbarName));
    if (texts != Texts::Label && !taskbarName.empty() &&
        whereNameStands(contents, ConfigBlockKind::Taskbar, taskbarName))
        service.queueAnswer(true);
    service.queueMessage();
    click(MainConfigDialog::SaveAndAddMore);
}

void WindowSession::typePath(const QString& file) {
    QTest::keyClicks(find(*window, MainConfigDialog::ConfigPath), file);
}

int WindowSession::askedQuestions() const {
    int count = 0;
    for (const auto& shown : service.shown())
        count += shown.kind == ScriptedDialogService::Kind::Question ? 1 : 0;
    return count;
}

namespace {

// The lines of `text` as shown in a diff: each with its line end, CR as "\r".
std::vector<std::string> diffLines(const std::string& text) {
    // An empty text gives no lines, and a closing line end adds no empty one. A last line without
    // LF is marked, so a missing line end shows as a difference.
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            line += "\\r";
        } else if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line + " (no line end)");
    return lines;
}

} // namespace

QString lineDiff(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> a = diffLines(actual);
    const std::vector<std::string> e = diffLines(expected);
    // The longest common subsequence of lines, from the ends backwards.
    std::vector<std::vector<int>> common(e.size() + 1, std::vector<int>(a.size() + 1, 0));
    // common[i][j] is the number of lines that the rests from e[i] and a[j] share in order. The
    // extra row and column of zeros stand for an empty rest, so the ends need no case of their
    // own.
    for (std::size_t i = e.size(); i-- > 0;)
        for (std::size_t j = a.size(); j-- > 0;)
            common[i][j] = e[i] == a[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    QStringList out;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < e.size() || j < a.size()) {
        if (i < e.size() && j < a.size() && e[i] == a[j]) {
            ++i;
            ++j;
        } else if (j < a.size() && (i == e.size() || common[i][j + 1] >= common[i + 1][j])) {
            out << QStringLiteral("+ actual line %1: %2").arg(j + 1).arg(QString::fromStdString(a[j]));
            ++j;
        } else {
            out << QStringLiteral("- expected line %1: %2").arg(i + 1).arg(QString::fromStdString(e[i]));
            ++i;
        }
    }
    return out.join(u'\n');
}

std::string fixture(const char* name) {
    registerFixtures();
    QFile file(QStringLiteral(":/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", name);
    return file.readAll().toStdString();
}

std::string withLine(std::string text, const std::string& from, const std::string& to) {
    // A whole line: after a line end or at the start, and followed by CR LF.
    const std::string line = "\n" + from + "\r\n";
    // With a line end put in front, the first line is found like the others, and a position in
    // `lines` is the line's start in `text`. In "A\r\nB\r\n" the line B is found at 3, where B
    // stands.
    const std::string lines = "\n" + text;
    const std::size_t at = lines.find(line);
    // The second search starts one character further on, not past the match, since two equal
    // neighbouring lines share a line end.
    if (at == std::string::npos || lines.find(line, at + 1) != std::string::npos)
        qFatal("the line %s does not stand once in the text", from.c_str());
    text.replace(at, from.size(), to);
    return text;
}

} // namespace corvid::test
