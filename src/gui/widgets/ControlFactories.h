#pragma once

#include <QSize>

#include "widgets/DialogTemplate.h"

class QFont;
class QWidget;

namespace corvid {

struct FontMeasures;

// A one-line or multi-line edit box for a template row, with the row's styles and limit.
QWidget* makeEdit(QWidget* dialog, const ControlSpec& row);

// A drop-down list or box for a template row, with its entries and none chosen; as many entries
// show when it drops down as the row's height holds.
QWidget* makeCombo(QWidget* dialog, const ControlSpec& row, const DialogUnits& units, FontMeasures& measures,
                   const QFont& font);

// The size of a control of `width` by `height` pixels: a caption that needs more room than the
// template gives gets it rather than being cut off.
QSize captionSize(QWidget* widget, const ControlSpec& row, int width, int height, FontMeasures& dialogMeasures,
                  const QFont& font);

// A thin one-pixel frame around the whole dialog of `size`, behind every control.
void addThinBorder(QWidget* dialog, QSize size);

} // namespace corvid
