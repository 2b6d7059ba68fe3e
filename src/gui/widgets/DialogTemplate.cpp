#include "widgets/DialogTemplate.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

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
// written (one value, one configuration line). In a capitals box every letter also becomes a
// capital, typed or put in by the program. The cursor stays where it was.
QString oneLineText(QString text, bool uppercase) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return uppercase ? text.toUpper() : text;
}

void keepOneLine(QLineEdit* edit, bool uppercase) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, uppercase](const QString& text) {
        const QString kept = oneLineText(text, uppercase);
        if (kept == text) return;
        const int cursor = edit->cursorPosition();
        // A capital can be longer than its letter; never cut the text to the typing limit here.
        if (kept.size() > edit->maxLength()) edit->setMaxLength(int(kept.size()));
        edit->setText(kept);
        edit->setCursorPosition(std::min(cursor, int(kept.size())));
    });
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
        const QString text = source->text();
        if (text.isEmpty()) return;
        textCursor().insertText(text);
        ensureCursorVisible();
    }
};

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

// A multi-line box without the want-return style leaves Enter alone: it starts no new line and,
// inside a page, does nothing at all.
class IgnoreReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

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

QWidget* makeEdit(QWidget* dialog, const ControlSpec& row) {
    const bool centred = row.styles & style::Centered;
    const bool right = row.styles & style::RightAlign;
    if (row.styles & style::Multiline) {
        auto* edit = new MultiLineEdit(dialog);
        edit->setTabChangesFocus(true);
        edit->setReadOnly(row.styles & style::ReadOnly);
        edit->setLineWrapMode((row.styles & style::HScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy((row.styles & style::HScroll) ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((row.styles & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        if (!(row.styles & style::WantReturn)) edit->installEventFilter(new IgnoreReturn(edit));
        if (centred || right) {
            QTextOption option = edit->document()->defaultTextOption();
            option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignRight);
            edit->document()->setDefaultTextOption(option);
        }
        if (row.limit > 0) keepLimit(edit, row.limit);
        edit->setPlainText(QString::fromLocal8Bit(row.text));
        return edit;
    }
    auto* edit = new QLineEdit(dialog);
    edit->setReadOnly(row.styles & style::ReadOnly);
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    else if (right)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (row.limit > 0) {
        edit->setMaxLength(row.limit);
        edit->setProperty("corvidLimit", row.limit);
    }
    if (row.styles & style::Digits) edit->installEventFilter(new DigitsOnly(edit));
    if (row.styles & style::Uppercase) edit->setValidator(new UppercaseValidator(edit));
    keepOneLine(edit, row.styles & style::Uppercase);
    edit->setText(QString::fromLocal8Bit(row.text));
    return edit;
}

QWidget* makeCombo(QWidget* dialog, const ControlSpec& row, const DialogUnits& units) {
    auto* combo = new QComboBox(dialog);
    combo->setEditable(row.kind == ControlKind::ComboEdit);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The edit part keeps exactly what is typed: no entry is completed into it while typing.
    if (combo->isEditable()) combo->setCompleter(nullptr);
    combo->addItems(templateItems(row));
    combo->setCurrentIndex(-1);
    // The template's height is that of the box with its list dropped down.
    const int boxHeight = combo->sizeHint().height();
    const int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, (units.toPixelsY(row.height) - boxHeight) / itemHeight));
    return combo;
}

// This font's letters are not all as wide as the average the dialog units come from, so a
// caption can need more room than its template gives; it gets that room rather than being cut
// off. A one-line caption grows to the right; a caption that wraps over several lines keeps its
// width and grows downwards.
QSize captionSize(QWidget* widget, const ControlSpec& row, int width, int height) {
    const bool captioned =
        row.kind == ControlKind::Static || row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton;
    if (!captioned) return {width, height};
    auto* label = qobject_cast<QLabel*>(widget);
    if (height >= 2 * widget->fontMetrics().height()) {
        if (label) return {width, std::max(height, label->heightForWidth(width))};
        return {width, height};
    }
    if (label) label->setWordWrap(false);
    return {std::max(width, widget->sizeHint().width()), height};
}

// A thin border: a plain one-pixel line around the dialog, drawn inside its size so that the
// page keeps its size in dialog units. It lies behind every control and lets clicks through.
void addThinBorder(QWidget* dialog, QSize size) {
    auto* border = new QFrame(dialog);
    border->setObjectName(QStringLiteral("thinBorder"));
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setFocusPolicy(Qt::NoFocus);
    border->setGeometry(QRect(QPoint(0, 0), size));
    border->lower();
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // Average letter width, rounded to the nearest pixel.
    baseWidth_ = (metrics.horizontalAdvance(QString::fromLatin1(kLetters)) + 26) / 52;
    baseHeight_ = metrics.height();
}

int DialogUnits::toPixelsX(int x) const {
    return x * baseWidth_ / 4;
}

int DialogUnits::toPixelsY(int y) const {
    return y * baseHeight_ / 8;
}

QFont dialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void buildDialog(QWidget* dialog, const DialogTemplate& dialogTemplate) {
    dialog->setFont(dialogFont());
    const DialogUnits units(dialog->font());
    QButtonGroup* radioGroup = nullptr;
    QList<QWidget*> frames;

    for (const ControlSpec& row : dialogTemplate.controls) {
        const QString text = QString::fromLocal8Bit(row.text);
        QWidget* widget = nullptr;
        bool fixedHeight = false;
        switch (row.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(text, dialog);
            label->setTextFormat(Qt::PlainText); // captions are never markup
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(row.width > 0);
            widget = label;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(text, dialog);
            frames << widget;
            break;
        case ControlKind::Edit:
            widget = makeEdit(dialog, row);
            break;
        case ControlKind::PushButton:
            widget = new QPushButton(text, dialog);
            break;
        case ControlKind::CheckBox:
            widget = new QCheckBox(text, dialog);
            break;
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(text, dialog);
            radio->setAutoExclusive(false);
            if (!radioGroup || (row.styles & style::GroupStart)) {
                radioGroup = new QButtonGroup(dialog);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(radio);
            widget = radio;
            break;
        }
        case ControlKind::ComboList:
        case ControlKind::ComboEdit:
            widget = makeCombo(dialog, row, units);
            fixedHeight = true;
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(dialog);
            list->addItems(templateItems(row));
            if (row.styles & style::Sorted) keepSorted(list);
            list->setVerticalScrollBarPolicy((row.styles & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
            list->setHorizontalScrollBarPolicy((row.styles & style::HScroll) ? Qt::ScrollBarAsNeeded
                                                                             : Qt::ScrollBarAlwaysOff);
            widget = list;
            break;
        }
        case ControlKind::TabControl:
            widget = new PageTabControl(dialog);
            break;
        }

        if (row.id != -1 && row.kind != ControlKind::Static) widget->setObjectName(QString::number(row.id));

        const int x = units.toPixelsX(row.x);
        const int y = units.toPixelsY(row.y);
        if (row.kind == ControlKind::Static && row.width == 0) {
            widget->adjustSize();
            widget->move(x, y);
        } else {
            const int height = fixedHeight ? widget->sizeHint().height() : units.toPixelsY(row.height);
            widget->setGeometry(QRect(QPoint(x, y), captionSize(widget, row, units.toPixelsX(row.width), height)));
        }
        if (row.styles & style::Disabled) widget->setEnabled(false);
        if (row.styles & style::Hidden) widget->hide();
    }

    // Frames lie behind the controls they surround, so they never take their clicks.
    for (QWidget* frame : frames)
        frame->lower();
    const QSize size(units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));
    dialog->setFixedSize(size);
    if (dialogTemplate.thinBorder) addThinBorder(dialog, size);
}

QString dialogName(const QWidget* dialog) {
    if (!dialog->objectName().isEmpty()) return dialog->objectName();
    return QString::fromLatin1(dialog->metaObject()->className());
}

QWidget* findDialogControl(const QWidget* dialog, int id) {
    const QString name = QString::number(id);
    if (QWidget* own = dialog->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return own;
    return dialog->findChild<QWidget*>(name);
}

} // namespace corvid
