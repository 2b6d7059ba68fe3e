#pragma once

#include <QList>
#include <QSize>

class QWidget;

namespace corvid {

// Makes a window laid out in dialog units fit a screen area of `available` pixels. On a small
// screen or at a large scale the window can be taller or wider than the screen's free area; then
// everything above `bottomRow` (controls of the window, bottom to top the lowest) scrolls inside
// the window in a frame named "windowScroller", the bottom row stays at the window's lower edge in
// sight (moving sideways with the scrolled part), and the window becomes no larger than the area,
// less room for the frame the window manager adds. Each control keeps its place and visibility.
// False, with nothing changed, when the window fits as it is.
bool fitWindowInto(QWidget& window, const QSize& available, const QList<QWidget*>& bottomRow);

} // namespace corvid
