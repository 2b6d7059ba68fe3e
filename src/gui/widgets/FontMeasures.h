#pragma once

#include <QHash>
#include <QSize>
#include <QString>

class QAbstractButton;
class QComboBox;
class QFont;
class QLabel;
class QWidget;

namespace corvid {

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
FontMeasures& measuresFor(const QFont& font);

// The measures for a control of the dialog, or nullptr where they do not apply: a control whose
// font or style differs from the ones measured measures itself. The control is polished first,
// as its size hint would polish it, since polishing may change its font.
FontMeasures* measuresForControl(QWidget* widget, FontMeasures& measures, const QFont& font);

// The size a static text asks for with its caption on one line, kept per caption.
QSize staticTextSize(QLabel* label, FontMeasures* measures);

// The width a check box or radio button asks for, kept per kind and caption.
int buttonWidth(QAbstractButton* button, FontMeasures* measures);

// A drop-down box's own height, kept per kind.
int comboHeight(QComboBox* combo, FontMeasures* measures);

} // namespace corvid
