#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace corvid {

// Makes a window laid out in dialog units fit a screen area of `available` pixels. On a small
// screen or at a large scale the window can be taller or wider than the screen's free area; then
// everything above `bottomRow` (controls of the window, bottom to top the lowest) scrolls inside
// the window in a frame named "windowScroller", the bottom row stays at the window's lower edge in
// sight, in a strip named "bottomRow", and the window becomes no larger than the area, less room
// for the frame the window manager adds. Where the narrower window has no room for the bottom row
// as laid out, its controls move closer together or onto more lines (those that stand one above
// the other staying so), so that each of them is in sight and can be clicked without scrolling.
// Every other control keeps its place; all keep their size and visibility. False, with nothing
// changed, when the window fits as it is.
bool fitWindowInto(QWidget& window, const QSize& available, const QList<QWidget*>& bottomRow);

// Where a window that goes with `window` (both as frames, in screen coordinates) opens on
// `screen`: beside it, `width` wide, to the right where the screen has room, else to the left;
// where neither side has that room, on the roomier side as wide as it is, when that is at least
// `leastWidth`. Otherwise it cannot help covering part of the window: then it is `leastWidth` wide
// against the screen's edge on the roomier side and spans only `coverable`, the window's rows that
// hold none of its own controls (the pages), so that the mode combo, the tab row and the bottom row
// stay in sight; where those rows are lower than `leastHeight` (a large scale on a small screen),
// it is that tall, up from their foot, so that at least the bottom row stays in sight. Beside the
// window it is as tall as the window, moved up or down into the screen.
QRect placeBeside(const QRect& screen, const QRect& window, int width, int leastWidth, int leastHeight,
                  const QRect& coverable);

} // namespace corvid
