#include "widgets/ControlFactories.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "widgets/EditBehaviours.h"
#include "widgets/FontMeasures.h"

namespace corvid {

QWidget* makeEdit(QWidget* dialog, const ControlSpec& row) {
    const bool centred = row.styles & style::Centered;
    const bool right = row.styles & style::RightAlign;
    if (row.styles & style::Multiline) {
        QPlainTextEdit* edit = newMultiLineEdit(dialog);
        edit->setTabChangesFocus(true);
        edit->setReadOnly(row.styles & style::ReadOnly);
        edit->setLineWrapMode((row.styles & style::HScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy((row.styles & style::HScroll) ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((row.styles & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        if (!(row.styles & style::WantReturn)) ignoreReturn(edit);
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
    if (row.styles & style::Digits) acceptDigitsOnly(edit);
    if (row.styles & style::Uppercase) acceptCapitals(edit);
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

} // namespace corvid
