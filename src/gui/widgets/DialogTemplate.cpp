#include "widgets/DialogTemplate.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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

// What building a dialog measures with one font, measured once per font for the whole program:
// the dialog-unit base, and the sizes that the controls themselves would compute for captions
// and drop-down boxes. Text measuring (shaping) is the costliest part of building a page, and
// the same captions come back again and again (every per-state page repeats its set four times).
struct FontMeasures {
    int baseWidth = 0;
    int baseHeight = 0;
    QHash<QString, QSize> staticTexts; // an unwrapped static text's own size for its caption
    // Taken from the controls themselves, so they hold for one style only.
    QString style;
    QHash<QString, int> buttonWidths; // a check box's or radio button's width for its caption, by kind
    int comboHeights[2] = {0, 0};     // a drop-down list's and a drop-down box's height; 0 = not yet
};

// The measures of `font`. Fonts that only differ in the screen resolution they were resolved for
// measure differently, so the key holds the resulting line height besides the font's own key.
FontMeasures& measuresFor(const QFont& font) {
    static QHash<QString, FontMeasures> cache;
    const QFontMetricsF exact(font);
    const QString key = font.key() + u'@' + QString::number(exact.height(), 'g', 17);
    auto found = cache.find(key);
    if (found != cache.end()) return *found;
    FontMeasures measures;
    const QFontMetrics metrics(font);
    // Average letter width, rounded to the nearest pixel.
    measures.baseWidth = (metrics.horizontalAdvance(QString::fromLatin1(kLetters)) + 26) / 52;
    measures.baseHeight = metrics.height();
    return *cache.insert(key, measures);
}

// The measures for a control of the dialog, or nullptr where they do not apply: a control whose
// font or style differs from the ones measured measures itself. The control is polished first,
// as its size hint would polish it, since polishing may change its font.
FontMeasures* measuresForControl(QWidget* widget, FontMeasures& measures, const QFont& font) {
    widget->ensurePolished();
    if (widget->font() != font) return nullptr;
    const QString style = widget->style()->name();
    if (style != measures.style) {
        measures.style = style;
        measures.buttonWidths.clear();
        measures.comboHeights[0] = measures.comboHeights[1] = 0;
    }
    return &measures;
}

// The size a static text asks for with its caption on one line: exactly what its size hint
// gives for plain left-to-right text without margins or indent (one text layout, where the size
// hint makes three), kept per caption.
QSize staticTextSize(QLabel* label, FontMeasures* measures) {
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText && !text.isRightToLeft() && label->margin() == 0 &&
                       label->indent() == -1 && label->frameWidth() == 0 && label->contentsMargins().isNull() &&
                       label->minimumSize().isNull() && !label->wordWrap() &&
                       !(label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    if (!plain || !measures) return label->sizeHint();
    auto found = measures->staticTexts.constFind(text);
    if (found != measures->staticTexts.cend()) return *found;
    const QSize size = label->fontMetrics()
                           .boundingRect(QRect(0, 0, -1, 2000), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text)
                           .size();
    measures->staticTexts.insert(text, size);
    return size;
}

// The width a check box or radio button asks for, kept per kind and caption.
int buttonWidth(QAbstractButton* button, FontMeasures* measures) {
    if (!measures || !button->icon().isNull()) return button->sizeHint().width();
    const QString key = QString::fromLatin1(button->metaObject()->className()) + u'|' + button->text();
    auto found = measures->buttonWidths.constFind(key);
    if (found != measures->buttonWidths.cend()) return *found;
    const int width = button->sizeHint().width();
    measures->buttonWidths.insert(key, width);
    return width;
}

// A drop-down box's own height, kept per kind: it depends on the font and the style, not on the
// entries' texts (no entry of a template has an icon).
int comboHeight(QComboBox* combo, FontMeasures* measures) {
    if (!measures) return combo->sizeHint().height();
    int& height = measures->comboHeights[combo->isEditable() ? 1 : 0];
    if (height == 0) height = combo->sizeHint().height();
    return height;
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
    // A new box is empty already.
    if (*row.text != '\0') edit->setText(QString::fromLocal8Bit(row.text));
    return edit;
}

QWidget* makeCombo(QWidget* dialog, const ControlSpec& row, const DialogUnits& units, FontMeasures& measures,
                   const QFont& font) {
    auto* combo = new QComboBox(dialog);
    combo->setEditable(row.kind == ControlKind::ComboEdit);
    // Its edit part is a one-line box like any other.
    if (combo->isEditable()) keepOneLine(combo->lineEdit(), false);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The edit part keeps exactly what is typed: no entry is completed into it while typing.
    if (combo->isEditable()) combo->setCompleter(nullptr);
    combo->addItems(templateItems(row));
    combo->setCurrentIndex(-1);
    // The template's height is that of the box with its list dropped down.
    const int boxHeight = comboHeight(combo, measuresForControl(combo, measures, font));
    const int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, (units.toPixelsY(row.height) - boxHeight) / itemHeight));
    return combo;
}

// This font's letters are not all as wide as the average the dialog units come from, so a
// caption can need more room than its template gives; it gets that room rather than being cut
// off. A one-line caption grows to the right; a caption that wraps over several lines keeps its
// width and grows downwards.
QSize captionSize(QWidget* widget, const ControlSpec& row, int width, int height, FontMeasures& dialogMeasures,
                  const QFont& font) {
    const bool captioned =
        row.kind == ControlKind::Static || row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton;
    if (!captioned) return {width, height};
    auto* label = qobject_cast<QLabel*>(widget);
    if (height >= 2 * widget->fontMetrics().height()) {
        if (label) return {width, std::max(height, label->heightForWidth(width))};
        return {width, height};
    }
    if (label) label->setWordWrap(false);
    FontMeasures* measures = measuresForControl(widget, dialogMeasures, font);
    if (label) return {std::max(width, staticTextSize(label, measures).width()), height};
    return {std::max(width, buttonWidth(static_cast<QAbstractButton*>(widget), measures)), height};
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

// A caption of the template: a static text, a frame or a push button, where it stands.
struct Caption {
    ControlKind kind;
    QRect place;
    QString text;
};

// Screen readers announce a box by the caption the eye pairs with it: a static text on the same
// line (the nearest, left or right), else one just above, else a push button on the same line
// (an image box beside its "Image" button), else a static text the box covers, else the frame
// around it.
QString pairedCaption(const QRect& box, const QList<Caption>& captions, int lineHeight) {
    const auto sameLine = [&box](const QRect& place) {
        const int middle = place.center().y();
        return middle >= box.top() - 2 && middle <= box.bottom() + 2;
    };
    const auto gapBeside = [&box](const QRect& place) {
        if (place.right() <= box.left() + 2) return box.left() - place.right();
        if (place.left() >= box.right() - 2) return place.left() - box.right();
        return -1;
    };
    const Caption* best = nullptr;
    int bestGap = 0;
    for (ControlKind kind : {ControlKind::Static, ControlKind::PushButton}) {
        for (const Caption& caption : captions) {
            if (caption.kind != kind || !sameLine(caption.place)) continue;
            const int gap = gapBeside(caption.place);
            if (gap < 0 || (best && gap >= bestGap)) continue;
            best = &caption;
            bestGap = gap;
        }
        if (best) return best->text;
        if (kind == ControlKind::Static) {
            for (const Caption& caption : captions) {
                const int above = box.top() - caption.place.bottom();
                const bool overlaps = caption.place.left() < box.right() && caption.place.right() > box.left();
                if (caption.kind != kind || above < -2 || above > 3 * lineHeight || !overlaps) continue;
                if (best && above >= bestGap) continue;
                best = &caption;
                bestGap = above;
            }
            if (best) return best->text;
        }
    }
    for (const Caption& caption : captions)
        if (caption.kind == ControlKind::Static && box.contains(caption.place)) return caption.text;
    for (const Caption& caption : captions)
        if (caption.kind == ControlKind::GroupBox && caption.place.contains(box)) return caption.text;
    return {};
}

QString captionText(QString text) {
    text.replace(u'\n', u' ');
    return text.trimmed();
}

// The numbered controls of each dialog built here, by number, so that looking a control up does
// not walk the dialog's children (pages look their controls up for every field they show or
// read). An entry only answers while its control is still a child of the dialog under the same
// name; otherwise, and for numbers it does not hold, the children are searched as before.
struct IndexedControl {
    QPointer<QWidget> widget;
    QString name;
};
using ControlIndex = QHash<int, IndexedControl>;

QHash<const QWidget*, ControlIndex>& controlIndexes() {
    static QHash<const QWidget*, ControlIndex> indexes;
    return indexes;
}

// Indexes the dialog's numbered children. A number that two children share is left out, so that
// the search decides between them as it always has.
void indexControls(QWidget* dialog) {
    ControlIndex index;
    QList<int> shared;
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        const QString name = widget->objectName();
        bool numbered = false;
        const int id = name.toInt(&numbered);
        if (!numbered || name != QString::number(id)) continue;
        if (index.contains(id))
            shared << id;
        else
            index.insert(id, {widget, name});
    }
    for (int id : shared)
        index.remove(id);
    QHash<const QWidget*, ControlIndex>& indexes = controlIndexes();
    if (!indexes.contains(dialog))
        QObject::connect(dialog, &QObject::destroyed, [dialog] { controlIndexes().remove(dialog); });
    indexes.insert(dialog, index);
}

QWidget* indexedControl(const QWidget* dialog, int id) {
    const QHash<const QWidget*, ControlIndex>& indexes = controlIndexes();
    const auto index = indexes.constFind(dialog);
    if (index == indexes.cend()) return nullptr;
    const auto entry = index->constFind(id);
    if (entry == index->cend()) return nullptr;
    QWidget* widget = entry->widget.data();
    if (!widget || widget->parent() != dialog || widget->objectName() != entry->name) return nullptr;
    return widget;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const FontMeasures& measures = measuresFor(font);
    baseWidth_ = measures.baseWidth;
    baseHeight_ = measures.baseHeight;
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
    const QFont font = dialog->font();
    FontMeasures& measures = measuresFor(font);
    const DialogUnits units(font);
    QButtonGroup* radioGroup = nullptr;
    QList<QWidget*> frames;
    QList<Caption> captions;
    QList<QWidget*> uncaptioned;

    for (const ControlSpec& row : dialogTemplate.controls) {
        const QString text = QString::fromLocal8Bit(row.text);
        QWidget* widget = nullptr;
        bool fixedHeight = false;
        switch (row.kind) {
        case ControlKind::Static: {
            // The caption goes in once it is known to be plain: a text put in before would be
            // laid out a second time when the format changes.
            auto* label = new QLabel(dialog);
            label->setTextFormat(Qt::PlainText); // captions are never markup
            label->setText(text);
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
            widget = makeCombo(dialog, row, units, measures, font);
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
            // Sized to its caption, as adjustSize() would size it.
            widget->resize(staticTextSize(static_cast<QLabel*>(widget), measuresForControl(widget, measures, font)));
            widget->move(x, y);
        } else {
            const int height =
                fixedHeight ? comboHeight(static_cast<QComboBox*>(widget), measuresForControl(widget, measures, font))
                            : units.toPixelsY(row.height);
            widget->setGeometry(
                QRect(QPoint(x, y), captionSize(widget, row, units.toPixelsX(row.width), height, measures, font)));
        }
        if (row.styles & style::Disabled) widget->setEnabled(false);
        if (row.styles & style::Hidden) widget->hide();

        if (row.accessibleName) widget->setAccessibleName(QString::fromLocal8Bit(row.accessibleName));
        switch (row.kind) {
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
            if (!text.isEmpty()) captions << Caption{row.kind, widget->geometry(), captionText(text)};
            break;
        case ControlKind::Edit:
        case ControlKind::ComboList:
        case ControlKind::ComboEdit:
        case ControlKind::ListBox:
            if (!row.accessibleName) uncaptioned << widget;
            break;
        default:
            break;
        }
    }
    for (QWidget* box : uncaptioned)
        box->setAccessibleName(pairedCaption(box->geometry(), captions, units.toPixelsY(8)));

    // Frames lie behind the controls they surround, so they never take their clicks.
    for (QWidget* frame : frames)
        frame->lower();
    const QSize size(units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));
    dialog->setFixedSize(size);
    if (dialogTemplate.thinBorder) addThinBorder(dialog, size);
    indexControls(dialog);
}

QString dialogName(const QWidget* dialog) {
    if (!dialog->objectName().isEmpty()) return dialog->objectName();
    return QString::fromLatin1(dialog->metaObject()->className());
}

QWidget* findDialogControl(const QWidget* dialog, int id) {
    if (QWidget* indexed = indexedControl(dialog, id)) return indexed;
    const QString name = QString::number(id);
    if (QWidget* own = dialog->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return own;
    // Nearest first, level by level: a control the dialog holds in a frame of its own (a window
    // that scrolls on a small screen) comes before a control of the same number on a page.
    QList<const QObject*> level{dialog};
    while (!level.isEmpty()) {
        QList<const QObject*> next;
        for (const QObject* parent : level) {
            for (QObject* child : parent->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget) continue;
                if (widget->objectName() == name) return widget;
                next << widget;
            }
        }
        level = next;
    }
    return nullptr;
}

} // namespace corvid
