#include "widgets/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "widgets/DialogTemplate.h"
#include "widgets/LocalText.h"
#include "widgets/SettingsPage.h"

namespace corvid {

namespace {

// `text` with each `from` written as `to`, in one pass over it: a replace in place moves the rest
// of the text at each line, which takes seconds for a list of a million lines.
QString replacedAll(const QString& text, QStringView from, QStringView to) {
    QString out;
    out.reserve(text.size() + (to.size() > from.size() ? text.count(from) * (to.size() - from.size()) : 0));
    qsizetype begin = 0;
    for (qsizetype at = text.indexOf(from); at >= 0; begin = at + from.size(), at = text.indexOf(from, begin)) {
        out += QStringView(text).mid(begin, at - begin);
        out += to;
    }
    out += QStringView(text).mid(begin);
    return out;
}

// The line ends of a box (LF) as the records write them (CR LF), and back.
QString withCrLf(const QString& text) {
    return replacedAll(text, u"\n", u"\r\n");
}
QString withLf(const QString& text) {
    return replacedAll(text, u"\r\n", u"\n");
}

// A control showing characters the local code page cannot hold keeps them while its record holds
// what they became, so that they are never changed behind the user's back: the save finds them and
// names the field (see fieldOutsideCodePage).
bool keepsUnfitText(const QString& shown, const std::string& field) {
    return !fitsCodePage(shown) && toLocalText(shown) == field;
}

// Putting a text into a box resets the box: the cursor goes to the text's start (multi-line) or
// end (one-line), the selection and the undo history are cleared, the box is unmodified and
// scrolled to its start. A box that already shows the text in just that state is left as it is,
// which is the same (and raises no signal: its text does not change) without measuring the text
// again; pages show their records several times over while they open. A box with the focus is
// always set, since setting also resets the input method; so is a read-only one-line box, whose
// undo history it does not tell.
bool showsAlready(const QLineEdit* edit, const QString& value) {
    return !edit->hasFocus() && !edit->isReadOnly() && !edit->isModified() && !edit->isUndoAvailable() &&
           !edit->isRedoAvailable() && !edit->hasSelectedText() && edit->cursorPosition() == value.size() &&
           edit->text() == value;
}

bool showsAlready(const QPlainTextEdit* edit, const QString& value) {
    const QTextDocument* document = edit->document();
    const QTextCursor cursor = edit->textCursor();
    return !edit->hasFocus() && !document->isModified() && !document->isUndoAvailable() &&
           !document->isRedoAvailable() && cursor.position() == 0 && !cursor.hasSelection() &&
           edit->verticalScrollBar()->value() == 0 && edit->horizontalScrollBar()->value() == 0 &&
           edit->toPlainText() == value;
}

// Puts a record's text into a one-line edit. The edit's typing limit never cuts a value that
// comes from the record: a longer value widens the limit so that nothing is lost.
void setEditText(QLineEdit* edit, const QString& value) {
    const QVariant limit = edit->property("corvidLimit");
    if (limit.isValid()) edit->setMaxLength(std::max(limit.toInt(), int(value.size())));
    if (showsAlready(edit, value)) return;
    edit->setText(value);
}

} // namespace

DataExchange::DataExchange(QWidget* dialog, Direction direction) : dialog_(dialog), direction_(direction) {}

template <typename W> W* DataExchange::control(int id) const {
    W* typed = qobject_cast<W*>(findDialogControl(dialog_, id));
    // A binding that names a missing control or one of another kind is a fault of the page; it
    // stops the program in every build, so that no test can pass over it.
    if (!typed) {
        qFatal("Control %d of %s is %s", id, qPrintable(dialogName(dialog_)),
               findDialogControl(dialog_, id) ? "of another kind than its field" : "missing");
    }
    return typed;
}

void DataExchange::text(int id, std::string& field) {
    bindings_.push_back({id, FieldKind::Text, &field});
    if (direction_ == Direction::Walk) return;
    auto* edit = control<QLineEdit>(id);
    if (direction_ == Direction::ToRecord)
        field = toLocalText(edit->text());
    else if (!keepsUnfitText(edit->text(), field))
        setEditText(edit, fromLocalText(field));
}

void DataExchange::fileName(int id, std::string& field) {
    bindings_.push_back({id, FieldKind::Text, &field});
    if (direction_ == Direction::Walk) return;
    auto* edit = control<QLineEdit>(id);
    // The box holds the name exactly as chosen or typed: a line break or a NUL in it is never
    // changed into another name (saving refuses such a name and says why).
    edit->setProperty("corvidExactText", true);
    if (direction_ == Direction::ToRecord)
        field = toFileName(edit->text());
    else
        setEditText(edit, fromFileName(field));
}

void DataExchange::flag(int id, int& field) {
    bindings_.push_back({id, FieldKind::Flag, &field});
    if (direction_ == Direction::Walk) return;
    auto* box = control<QCheckBox>(id);
    if (direction_ == Direction::ToRecord)
        field = box->isChecked() ? 1 : 0;
    else
        box->setChecked(field == 1);
}

void DataExchange::choice(int id, std::string& field) {
    bindings_.push_back({id, FieldKind::Choice, &field});
    if (direction_ == Direction::Walk) return;
    auto* combo = control<QComboBox>(id);
    if (direction_ == Direction::ToRecord) {
        field = toLocalText(combo->currentText());
        return;
    }
    if (combo->isEditable() && keepsUnfitText(combo->currentText(), field)) return;
    const QString value = fromLocalText(field);
    int index = -1;
    if (combo->isEditable() && active_ > 0) {
        // The text as it stands: an entry is selected only when it is that text.
        index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    } else if (!value.isEmpty()) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(value, Qt::CaseInsensitive)) {
                index = i;
                break;
            }
        }
    }
    // Like the platform's combo box, a selection made by the program raises no selection-change
    // notification; only the user's choice does.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
    if (index == -1 && combo->isEditable()) combo->setEditText(value);
}

void DataExchange::multiLine(int id, std::string& field) {
    bindings_.push_back({id, FieldKind::MultiLine, &field});
    if (direction_ == Direction::Walk) return;
    auto* edit = control<QPlainTextEdit>(id);
    if (direction_ == Direction::ToRecord) {
        field = toLocalText(withCrLf(edit->toPlainText()));
        return;
    }
    if (keepsUnfitText(withCrLf(edit->toPlainText()), field)) return;
    QString text = withLf(fromLocalText(field));
    // A NUL would end the line for the modules that read it.
    text.remove(QChar(u'\0'));
    if (showsAlready(edit, text)) return;
    edit->setProperty("corvidProgramText", true);
    edit->setPlainText(text);
    edit->setProperty("corvidProgramText", false);
}

void DataExchange::radio(int firstId, int& field) {
    bindings_.push_back({firstId, FieldKind::Radio, &field});
    if (direction_ == Direction::Walk) return;
    auto* first = control<QRadioButton>(firstId);
    QButtonGroup* group = first->group();
    const QList<QAbstractButton*> buttons = group ? group->buttons() : QList<QAbstractButton*>{first};
    const qsizetype start = buttons.indexOf(first);
    if (direction_ == Direction::ToRecord) {
        field = -1;
        for (qsizetype i = start; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) {
                field = int(i - start);
                break;
            }
        }
        return;
    }
    const bool exclusive = group && group->exclusive();
    if (exclusive) group->setExclusive(false);
    for (qsizetype i = start; i < buttons.size(); ++i)
        buttons[i]->setChecked(field >= 0 && i - start == field);
    if (exclusive) group->setExclusive(true);
}

std::optional<FieldOutsideCodePage> fieldOutsideCodePage(QWidget* dialog) {
    auto* page = qobject_cast<SettingsPage*>(dialog);
    if (page == nullptr) return std::nullopt;
    DataExchange walk(dialog, DataExchange::Direction::Walk);
    page->exchange(walk);
    for (const DataExchange::Binding& binding : walk.bindings()) {
        QWidget* control = findDialogControl(dialog, binding.id);
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            shown = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            shown = combo->currentText();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
            shown = box->toPlainText();
        // A control that is not in use writes nothing.
        if (shown.isEmpty() || !control->isEnabled()) continue;
        if (const QString outside = charactersOutsideCodePage(shown); !outside.isEmpty())
            return FieldOutsideCodePage{binding.id, control, outside};
    }
    return std::nullopt;
}

} // namespace corvid
