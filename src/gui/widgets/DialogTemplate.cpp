/*
 * Turns a table of control rows, measured in dialog units, into live child widgets of a dialog,
 * and finds those widgets again by control number. The dialog font is set first, because the unit
 * conversion, the caption fitting and the combo heights are all measured from it. One pass over
 * the rows creates, names and places each widget, collecting captions, frames and unnamed boxes on
 * the way. Work that needs every widget in place follows that pass: naming boxes after nearby
 * captions, stacking the frames, fixing the size and indexing. Lookups ask that index first and
 * fall back to the object names.
 */
#include "widgets/DialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/AccessibleNames.h"
#include "widgets/ControlFactories.h"
#include "widgets/ControlIndex.h"
#include "widgets/EditBehaviours.h"
#include "widgets/FontMeasures.h"
#include "widgets/PageTabControl.h"

namespace corvid {

DialogUnits::DialogUnits(const QFont& font) {
    const FontMeasures& measures = measuresFor(font);
    baseWidth_ = measures.baseWidth;
    baseHeight_ = measures.baseHeight;
}

int DialogUnits::toPixelsX(int x) const {
    // Multiplies before dividing so that the fraction is lost only once: with a base width of 6, x
    // = 7 gives 42 / 4 = 10 pixels, while dividing first would give 6.
    return x * baseWidth_ / 4;
}

int DialogUnits::toPixelsY(int y) const {
    return y * baseHeight_ / 8;
}

QFont dialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
#ifdef Q_OS_WIN
    // The windows were laid out in dialog units of "MS Sans Serif" 8, whose captions fill their
    // controls closely: on Windows they take that face (its TrueType successor first, as the
    // system's own dialogs do), the system's font only where neither is installed.
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"), font.family()});
#endif
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void buildDialog(QWidget* dialog, const DialogTemplate& dialogTemplate) {
    dialog->setFont(dialogFont());
    // Read back from the dialog, so that units and measures come from the font the widget really
    // resolved, which its children inherit.
    const QFont font = dialog->font();
    FontMeasures& measures = measuresFor(font);
    const DialogUnits units(font);
    QButtonGroup* radioGroup = nullptr;
    QList<QWidget*> frames;
    QList<PlacedCaption> captions;
    QList<QWidget*> uncaptioned;

    // Row order matters: it decides which radio buttons share a group, and Qt's default tab order
    // follows the order of creation.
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
            // Lowered only after the loop, when the controls it must lie behind exist. Each
            // lowered frame goes to the very bottom, so a later frame ends up behind an earlier
            // one.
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
            // The first radio button opens a group even without the style. Other kinds of rows in
            // between do not end a group: radio rows flagged start, none, start, none make two
            // groups of two.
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
            // The entries arrive already sorted, before keepSorted() connects its handler, which
            // then only has to place entries added later.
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

        // A static text stays unnamed even when its row has a number, so the searches by object
        // name cannot find it.
        if (row.id != -1 && row.kind != ControlKind::Static) widget->setObjectName(QString::number(row.id));

        const int x = units.toPixelsX(row.x);
        const int y = units.toPixelsY(row.y);
        if (row.kind == ControlKind::Static && row.width == 0) {
            // Sized to its caption, as adjustSize() would size it.
            widget->resize(staticTextSize(static_cast<QLabel*>(widget), measuresForControl(widget, measures, font)));
            widget->move(x, y);
        } else {
            // A combo ignores the height in its row and takes the one measured from its font;
            // other controls convert theirs.
            const int height =
                fixedHeight ? comboHeight(static_cast<QComboBox*>(widget), measuresForControl(widget, measures, font))
                            : units.toPixelsY(row.height);
            widget->setGeometry(
                QRect(QPoint(x, y), captionSize(widget, row, units.toPixelsX(row.width), height, measures, font)));
        }
        if (row.styles & style::Disabled) widget->setEnabled(false);
        // An explicit hide() keeps the control hidden when the dialog itself is shown.
        if (row.styles & style::Hidden) widget->hide();

        if (row.accessibleName) widget->setAccessibleName(captionText(QString::fromLocal8Bit(row.accessibleName)));
        switch (row.kind) {
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
            // Uses the geometry just set, in the dialog's coordinates, so it can be compared
            // directly with that of the boxes.
            if (!text.isEmpty()) captions << PlacedCaption{row.kind, widget->geometry(), captionText(text)};
            break;
        case ControlKind::Edit:
        case ControlKind::ComboList:
        case ControlKind::ComboEdit:
        case ControlKind::ListBox:
            // Only noted here, since the caption that belongs to a box may come in a later row.
            if (!row.accessibleName) uncaptioned << widget;
            break;
        default:
            break;
        }
    }
    // Eight vertical units are exactly one base height, so the distance handed over grows with the
    // font.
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
    // The class name includes its namespace, so an unnamed folder picker gives
    // "corvid::FolderPickerDialog".
    return QString::fromLatin1(dialog->metaObject()->className());
}

QWidget* findDialogControl(const QWidget* dialog, int id) {
    if (QWidget* indexed = indexedControl(dialog, id)) return indexed;
    const QString name = QString::number(id);
    // Direct children go first, so a dialog's own control wins over one with the same number on a
    // page inside it.
    if (QWidget* own = dialog->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return own;
    // Nearest first, level by level: a control the dialog holds in a frame of its own (a window
    // that scrolls on a small screen) comes before a control of the same number on a page.
    QList<const QObject*> level{dialog};
    while (!level.isEmpty()) {
        QList<const QObject*> next;
        for (const QObject* parent : level) {
            for (QObject* child : parent->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                // Children that are not widgets, such as button groups and layouts, are neither
                // matched nor searched.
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
