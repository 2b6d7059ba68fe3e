#include "widgets/EditBehaviours.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <memory>

namespace corvid {

namespace {

// Typed text of a capitals box becomes capitals as it is typed.
class UppercaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// A digits box refuses typed characters other than digits. Like the platform's digits style it
// checks keys, not the whole text, so a box that holds other characters put in by the program
// can still be edited.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shortcuts such as Ctrl+A or Ctrl+V are not typed characters.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return QObject::eventFilter(watched, event);
            const QString text = key->text();
            for (QChar c : text)
                if (c.isPrint() && (c < u'0' || c > u'9')) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A one-line box never holds a line break: line breaks in pasted text or in text put in by the
// program become single spaces, as the box shows them, so that what the box shows is what is
// written (one value, one configuration line). A NUL, which would end the line for the modules
// that read it, is dropped. In a capitals box every letter also becomes a capital, typed or put in
// by the program. The cursor stays where it was. A box that holds a file name (the property
// "corvidExactText" set) keeps its text exactly: changed, it would name another file.
QString oneLineText(QString text, bool uppercase) {
    text.remove(QChar(u'\0'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return uppercase ? text.toUpper() : text;
}

// Pasting or dropping data that carries no text does nothing. (The platform's empty clipboard or
// selection hands over data without any format, which the stock multi-line box does not expect.)
class MultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && source->hasText();
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr || !source->hasText()) return;
        // A NUL would end the line for the modules that read it.
        const QString text = source->text().remove(QChar(u'\0'));
        if (text.isEmpty()) return;
        textCursor().insertText(text);
        ensureCursorVisible();
    }
};

// A multi-line box without the want-return style leaves Enter alone: it starts no new line and,
// inside a page, does nothing at all. Ctrl+Enter starts a new line there.
class IgnoreReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Ctrl+Enter still starts a new line, as in the platform's multi-line boxes.
                auto* edit = qobject_cast<QPlainTextEdit*>(watched);
                if (edit && key->modifiers() == Qt::ControlModifier && !edit->isReadOnly())
                    edit->textCursor().insertText(QStringLiteral("\n"));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void acceptCapitals(QLineEdit* edit) {
    edit->setValidator(new UppercaseValidator(edit));
}

void acceptDigitsOnly(QLineEdit* edit) {
    edit->installEventFilter(new DigitsOnly(edit));
}

void keepOneLine(QLineEdit* edit, bool uppercase) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, uppercase](const QString& text) {
        if (edit->property("corvidExactText").toBool()) return;
        const QString kept = oneLineText(text, uppercase);
        if (kept == text) return;
        const int cursor = edit->cursorPosition();
        // A capital can be longer than its letter; never cut the text to the typing limit here.
        if (kept.size() > edit->maxLength()) edit->setMaxLength(int(kept.size()));
        edit->setText(kept);
        edit->setCursorPosition(std::min(cursor, int(kept.size())));
    });
}

QPlainTextEdit* newMultiLineEdit(QWidget* parent) {
    return new MultiLineEdit(parent);
}

// A multi-line box has no built-in length limit: what the user types or pastes beyond the
// limit is cut off again. Text put in by the program (the property "corvidProgramText" set)
// is never cut, so nothing of a record is lost.
void keepLimit(QPlainTextEdit* edit, int limit) {
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [edit, limit](int position, int, int added) {
                         if (edit->property("corvidProgramText").toBool() || added <= 0) return;
                         const int length = int(edit->toPlainText().size());
                         const int excess = length - limit;
                         if (excess <= 0) return;
                         const int cut = std::min(excess, added);
                         QTextCursor cursor(edit->document());
                         cursor.setPosition(position + added - cut);
                         cursor.setPosition(position + added, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
}

void ignoreReturn(QPlainTextEdit* edit) {
    edit->installEventFilter(new IgnoreReturn(edit));
}

// Plain texts case-insensitively, like the platform's sorted lists.
bool sortsBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// A sorted list box keeps every entry the program adds at its sorted place.
void keepSorted(QListWidget* list) {
    auto busy = std::make_shared<bool>(false);
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list, busy](const QModelIndex&, int first, int last) {
                         if (*busy) return;
                         *busy = true;
                         QList<QListWidgetItem*> added;
                         for (int row = last; row >= first; --row)
                             added.prepend(list->takeItem(row));
                         for (QListWidgetItem* item : added) {
                             int place = 0;
                             while (place < list->count() && !sortsBefore(item->text(), list->item(place)->text()))
                                 ++place;
                             list->insertItem(place, item);
                         }
                         *busy = false;
                     });
}

QStringList templateItems(const ControlSpec& row) {
    QStringList items;
    for (const char* item : row.items)
        items << QString::fromLocal8Bit(item);
    if (row.styles & style::Sorted) std::stable_sort(items.begin(), items.end(), sortsBefore);
    return items;
}

} // namespace corvid
