#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "widgets/DialogTemplate.h"

namespace corvid {

// A caption of the template: a static text, a frame or a push button, where it stands.
struct PlacedCaption {
    ControlKind kind;
    QRect place;
    QString text;
};

// The caption the eye pairs with a box at `box`, which screen readers announce as its name; empty
// when none fits. `lineHeight` is the height of one line of text.
QString pairedCaption(const QRect& box, const QList<PlacedCaption>& captions, int lineHeight);

// A caption as a name: its line breaks made spaces, trimmed.
QString captionText(QString text);

} // namespace corvid
