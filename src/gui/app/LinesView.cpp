/*
 * Shows, as a coloured line diff, what a save would write at this moment. Signals of the window's
 * controls end in schedule(), which starts a zero-length timer for refresh(); that reads the
 * controls into the session, counts the file anew if its count is out of date, turns the planned
 * blocks into rows and passes them to display(). A changed path or file comes by a slower timer to
 * fileChanged(), which drops the count before refreshing. What was learned of the file stays in
 * file_, so a keystroke in a settings field does not read the file again.
 */
#include "app/LinesView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/CodePageCheck.h"
#include "app/EditingSession.h"
#include "app/LoadedBlockNotes.h"
#include "app/MainConfigDialog.h"
#include "app/SaveFlow.h"
#include "saving/LineDiff.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/ScreenFit.h"

namespace corvid {

namespace {

// After the path box last changed, the file is counted after this long: typing a path reads nothing.
constexpr int kPathPause = 300;
// The view's width beside the window, in pixels, and the least it is given where the screen has
// less room beside the window.
constexpr int kViewWidth = 560;
constexpr int kLeastViewWidth = 400;
// The least height it is given over the window's pages, frame included.
constexpr int kLeastViewHeight = 160;

QString kindWord(ConfigBlockKind kind) {
    return kind == ConfigBlockKind::Label ? QStringLiteral("label") : QStringLiteral("taskbar");
}

// `end` is the line's own terminator. Only a bare LF gets the remark; a line ending in CR LF, or a
// last line with no ending, is shown without one.
QString lineText(std::string_view text, std::string_view end) {
    QString shown = fromLocalText(text);
    if (end == "\n") shown += QStringLiteral("   (ends in LF alone)");
    return shown;
}

} // namespace

LinesView::LinesView(MainConfigDialog& window, EditingSession& session, SaveFlow& saves)
    : QDialog(&window), window_(window), session_(session), saves_(saves) {
    setObjectName(QStringLiteral("LinesView"));
    setWindowTitle(QStringLiteral("Lines View"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // The window's pages have to be built by now: findChildren() returns only widgets that exist
    // at the call, so a control added later would not be followed.
    watchControls();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("lines"));
    lines_->setAccessibleName(QStringLiteral("Lines a save writes"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(lines_);

    // With an interval of 0 the timer fires once the waiting events are handled, so a load that
    // changes fifty fields causes one refresh and not fifty.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, &LinesView::refresh);
    pathTimer_.setSingleShot(true);
    pathTimer_.setInterval(kPathPause);
    connect(&pathTimer_, &QTimer::timeout, this, &LinesView::fileChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &pathTimer_, qOverload<>(&QTimer::start));
}

void LinesView::watchControls() {
    // Every control of the window and its pages that a save reads, the path box, the mode combo
    // and the two "Show/Save" boxes included.
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        // The view is a child of the window, so findChildren() returns it too; following its own
        // widgets would let one refresh ask for the next.
        if (control == this || isAncestorOf(control)) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // An editable combo's own line edit: the combo tells.
            if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
            connect(edit, &QLineEdit::textChanged, this, &LinesView::schedule);
            if (control->objectName() == QString::number(MainConfigDialog::ConfigPath))
                connect(edit, &QLineEdit::textChanged, &pathTimer_, qOverload<>(&QTimer::start));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
            connect(box, &QPlainTextEdit::textChanged, this, &LinesView::schedule);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->isCheckable()) connect(button, &QAbstractButton::toggled, this, &LinesView::schedule);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            connect(combo, &QComboBox::currentIndexChanged, this, &LinesView::schedule);
            connect(combo, &QComboBox::editTextChanged, this, &LinesView::schedule);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            connect(spin, &QSpinBox::valueChanged, this, &LinesView::schedule);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
            if (QAbstractItemModel* model = list->model()) {
                connect(model, &QAbstractItemModel::rowsInserted, this, &LinesView::schedule);
                connect(model, &QAbstractItemModel::rowsRemoved, this, &LinesView::schedule);
                connect(model, &QAbstractItemModel::dataChanged, this, &LinesView::schedule);
                connect(model, &QAbstractItemModel::modelReset, this, &LinesView::schedule);
            }
        }
    }
}

void LinesView::schedule() {
    // A hidden view refreshes when it is shown again.
    if (isVisible() && !refreshTimer_.isActive()) refreshTimer_.start();
}

void LinesView::showBeside() {
    // Placed once; afterwards it opens where the user left it, at the size they gave it.
    if (!placed_ && !isVisible()) {
        placed_ = true;
        const QRect frame = window_.frameGeometry();
        const QScreen* screen = window_.screen();
        // The view's frame is taken to be as thick as the window's.
        const QMargins edges(window_.geometry().left() - frame.left(), window_.geometry().top() - frame.top(),
                             frame.right() - window_.geometry().right(), frame.bottom() - window_.geometry().bottom());
        const QRect place = screen == nullptr ? QRect(frame.right() + 1, frame.top(), kViewWidth, frame.height())
                                              : placeBeside(screen->availableGeometry(), frame, kViewWidth,
                                                            kLeastViewWidth, kLeastViewHeight, window_.pageArea());
        // `place` is meant for the outer frame while setGeometry() takes the inside, so the edges
        // come off: 560 wide with 8 at each side leaves 544.
        setGeometry(place.marginsRemoved(edges));
    }
    show();
    raise();
    activateWindow();
    lines_->setFocus(Qt::OtherFocusReason);
}

void LinesView::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Escape or the close box: the keys go back to the window, where they were before.
    if (window_.isVisible() && !event->spontaneous()) window_.activateWindow();
}

// Qt counts the widget as visible before it sends this event, so fileChanged() refreshes here at
// once. Whatever changed in the file while the view was hidden is caught this way.
void LinesView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fileChanged();
}

// Stopping the timer keeps a pause still running from counting the same file again. A hidden view
// only loses its count, and showEvent() makes up for it.
void LinesView::fileChanged() {
    pathTimer_.stop();
    file_.counted = false;
    if (isVisible()) refresh();
}

// Reads the file at the session's path once and fills file_: the number of lines, why it could not
// be read or is refused, and which loaded blocks no longer stand in it. Without a path or a file
// it ends early with zero lines.
void LinesView::countFileLines() {
    file_ = CountedFile{};
    // Set before anything can fail, so that a file which cannot be read is not tried again at each
    // refresh.
    file_.counted = true;
    file_.path = session_.configPath;
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (file_.path.empty()) return;
    QFile file(fromFileName(file_.path));
    if (!file.exists()) return;
    // Watched anew each time: a program that saves by replacing the file ends the watch.
    watcher_.addPath(file.fileName());
    // Set before opening, so that a file which exists but cannot be opened is not announced as a
    // new one.
    file_.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        file_.problem = file.errorString();
        return;
    }
    // The loaded blocks of this file, which a save replaces only where they still stand as read.
    std::vector<const LoadedIntoPages*> loaded;
    std::size_t longest = 0;
    // An empty block text is passed over because find() would match it anywhere, and because
    // `longest` must be at least 1 where the tail is cut.
    for (const std::optional<LoadedIntoPages>* block : {&session_.loaded.label, &session_.loaded.taskbar}) {
        if (!loadedFrom(*block, file_.path) || (*block)->blockText.empty()) continue;
        loaded.push_back(&**block);
        longest = std::max(longest, (*block)->blockText.size());
    }
    std::vector<bool> standing(loaded.size(), false);
    // The bytes read last, as long as the longest block less one, and the byte before them.
    std::string tail;
    // Starting as a line end lets a block at the very start of the file count as standing at the
    // start of a line.
    char beforeTail = '\n';
    // In pieces: the file is never held whole.
    QByteArray piece(1 << 20, Qt::Uninitialized);
    char last = '\n';
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0) {
            file_.problem = file.errorString();
            return;
        }
        if (got == 0) break;
        file_.lines += std::size_t(std::count(piece.constData(), piece.constData() + got, '\n'));
        if (std::find(piece.constData(), piece.constData() + got, '\0') != piece.constData() + got)
            file_.refused = QStringLiteral("it holds NUL bytes, which no configuration file holds, so saving into it "
                                           "is refused");
        last = piece[got - 1];
        if (loaded.empty()) continue;
        tail.append(piece.constData(), std::size_t(got));
        // A match counts only at the start of a line. For "ab\n" in "xab\nab\n" the match at 1
        // follows "x" and is passed over; the one at 4 follows a line end and is taken.
        for (std::size_t k = 0; k < loaded.size(); ++k) {
            const std::string& text = loaded[k]->blockText;
            for (std::size_t at = tail.find(text); !standing[k] && at != std::string::npos;
                 at = tail.find(text, at + 1))
                standing[k] = (at == 0 ? beforeTail : tail[at - 1]) == '\n';
        }
        // A block can lie across two pieces, so the last longest - 1 bytes are carried over,
        // enough for the start of a block whose end is still to come. With longest 5 and 12 bytes
        // in hand, cut is 8: bytes 8 to 11 stay and byte 7 becomes beforeTail.
        if (tail.size() >= longest) {
            const std::size_t cut = tail.size() - (longest - 1);
            beforeTail = tail[cut - 1];
            tail.erase(0, cut);
        }
    }
    // "a\nb" holds one LF but two lines, so an unfinished last line is added. An empty file stays
    // at 0, as `last` starts as a line end.
    if (last != '\n') ++file_.lines;
    for (std::size_t k = 0; k < loaded.size(); ++k)
        if (!standing[k]) file_.changedBlocks.push_back(loaded[k]->kind);
}

// The order of the tests matters: a file that could not be read may show 0 lines, so `problem` is
// asked before the file is called empty, and a refusal goes before the places in an existing file.
QString LinesView::whereNewLinesGo() const {
    const QString name = QFileInfo(fromFileName(file_.path)).fileName();
    if (file_.path.empty()) return QStringLiteral("new lines; no configuration file is chosen yet");
    if (!file_.refused.isEmpty()) return QStringLiteral("not written into \"%1\": %2").arg(name, file_.refused);
    if (!file_.exists) return QStringLiteral("new lines, the first of the new file \"%1\"").arg(name);
    if (!file_.problem.isEmpty())
        return QStringLiteral("added at the end of \"%1\" (its lines could not be counted: %2)")
            .arg(name, file_.problem);
    if (file_.lines == 0) return QStringLiteral("the first lines of \"%1\", which is empty").arg(name);
    return QStringLiteral("added after line %1 of \"%2\", its last line").arg(file_.lines).arg(name);
}

void LinesView::refresh() {
    refreshTimer_.stop();
    // This comes first, since the path compared below is the session's, which this call fills from
    // the path box.
    window_.readControls();
    // A path put in by a command (a chooser, a load) is counted at once; a typed one after a pause.
    if (!file_.counted || (session_.configPath != file_.path && !pathTimer_.isActive())) countFileLines();

    QList<Row> rows;
    const std::vector<PlannedBlock> blocks = saves_.plannedBlocks();
    if (blocks.empty()) {
        rows << Row{RowKind::Heading, QStringLiteral("Nothing is written: \"Show/Save Label\" and \"Show/Save "
                                                     "Taskbar\" are both cleared.")};
    }
    for (const PlannedBlock& block : blocks) {
        PageTabControl& tabs = block.kind == ConfigBlockKind::Label ? *window_.labelTabs() : *window_.taskbarTabs();
        if (const std::optional<UnwritableField> bad = firstUnwritableField(tabs)) {
            rows << Row{RowKind::Heading,
                        QStringLiteral("=== The %1 is not shown: %2. Saving is refused until it is changed. ===")
                            .arg(kindWord(block.kind), unwritableFieldText(*bad))};
            continue;
        }
        if (block.replaces == nullptr) {
            rows << Row{RowKind::Heading,
                        QStringLiteral("=== The %1: %2 ===").arg(kindWord(block.kind), whereNewLinesGo())};
            for (const DiffLine& line : diffLines({}, block.text))
                rows << Row{RowKind::Added, QStringLiteral("+        ") + lineText(line.text, line.end)};
            continue;
        }
        const LoadedIntoPages& loaded = *block.replaces;
        const std::vector<DiffLine> diff = diffLines(loaded.blockText, block.text);
        const bool same = loaded.blockText == block.text;
        // What file_ holds is true of one path only, so a block loaded from another file is not
        // judged by it.
        const bool here = loaded.path == file_.path;
        const bool changedSince = here && std::find(file_.changedBlocks.begin(), file_.changedBlocks.end(),
                                                    loaded.kind) != file_.changedBlocks.end();
        QString outcome = same ? QStringLiteral("nothing changes") : QStringLiteral("replaced where it stands");
        // A refusal concerns the whole file and so goes before a changed block. Either one
        // outweighs `same`, because nothing is written then.
        if (here && !file_.refused.isEmpty()) {
            outcome = QStringLiteral("not written: ") + file_.refused;
        } else if (changedSince) {
            outcome = QStringLiteral("not written: the file no longer holds it as it was loaded (it was changed "
                                     "since), so saving writes nothing; \"Load...\" reads it as it is now");
        }
        rows << Row{RowKind::Heading, QStringLiteral("=== %1, lines %2 to %3 of \"%4\": %5 ===")
                                          .arg(blockCalled(loaded.kind, loaded.name))
                                          .arg(loaded.firstLine)
                                          .arg(loaded.firstLine + loaded.lineCount - 1)
                                          .arg(QFileInfo(fromFileName(loaded.path)).fileName(), outcome)};
        for (const DiffLine& line : diff) {
            const QString number = line.kind == DiffLine::Kind::Added
                                       ? QString(7, u' ')
                                       : QStringLiteral("%1").arg(loaded.firstLine + line.line, 7);
            const RowKind kind = line.kind == DiffLine::Kind::Same      ? RowKind::Same
                                 : line.kind == DiffLine::Kind::Removed ? RowKind::Removed
                                                                        : RowKind::Added;
            const QChar sign = kind == RowKind::Same ? u' ' : kind == RowKind::Removed ? u'-' : u'+';
            rows << Row{kind, sign + number + u' ' + lineText(line.text, line.end)};
        }
    }
    display(rows);
}

void LinesView::display(const QList<Row>& rows) {
    QStringList all;
    all.reserve(rows.size());
    for (const Row& row : rows)
        all << row.text;
    QString text = all.join(u'\n');
    // Leaving unchanged text alone keeps the user's selection. The colours need no second look, as
    // a row's sign changes along with its kind.
    if (text == shown_) return;
    shown_ = std::move(text);

    // Kept where the user scrolled to.
    const int scrolled = lines_->verticalScrollBar() != nullptr ? lines_->verticalScrollBar()->value() : 0;
    lines_->setPlainText(shown_);
    // Rows and text blocks are walked side by side, as setPlainText() makes one block of each
    // line. This relies on no row's text containing a line break.
    QTextBlock line = lines_->document()->firstBlock();
    QTextCursor cursor(lines_->document());
    cursor.beginEditBlock();
    for (const Row& row : rows) {
        if (!line.isValid()) break;
        QTextBlockFormat format;
        QTextCharFormat chars;
        switch (row.kind) {
        case RowKind::Heading:
            format.setBackground(QColor(0xE8, 0xE8, 0xF0));
            chars.setFontWeight(QFont::Bold);
            break;
        case RowKind::Removed:
            format.setBackground(QColor(0xFF, 0xDD, 0xDD));
            break;
        case RowKind::Added:
            format.setBackground(QColor(0xDD, 0xF5, 0xDD));
            break;
        case RowKind::Same:
            break;
        }
        if (row.kind != RowKind::Same) {
            cursor.setPosition(line.position());
            cursor.setBlockFormat(format);
            if (row.kind == RowKind::Heading) {
                // The selection has to cover the heading's text, as bold is a format of characters
                // while the background belongs to the whole block.
                cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(chars);
            }
        }
        line = line.next();
    }
    cursor.endEditBlock();
    // setPlainText() went back to the top. A value beyond the end of a shorter text is limited by
    // the scroll bar to its range.
    if (lines_->verticalScrollBar() != nullptr) lines_->verticalScrollBar()->setValue(scrolled);
}

} // namespace corvid
