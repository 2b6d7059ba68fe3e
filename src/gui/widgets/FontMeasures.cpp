#include "widgets/FontMeasures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace corvid {

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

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

} // namespace corvid
