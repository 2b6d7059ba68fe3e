#include "widgets/ScreenFit.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace corvid {

bool fitWindowInto(QWidget& window, const QSize& available, const QList<QWidget*>& bottomRow) {
    const QSize frame(16, 40);
    const QSize full = window.size();
    QSize fitted = full.boundedTo(available - frame);
    if (fitted == full) return false;
    if (fitted.height() < full.height()) {
        // Room for the vertical scroll bar, where the screen has it, so that no sideways scrolling
        // is needed for it alone.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        fitted.setWidth(std::min(full.width() + bar, available.width() - frame.width()));
    }

    int rowTop = full.height();
    for (QWidget* control : bottomRow)
        rowTop = std::min(rowTop, control->y());
    rowTop -= 4;
    const int rowHeight = full.height() - rowTop;

    auto* pane = new QScrollArea(&window);
    pane->setObjectName(QStringLiteral("windowScroller"));
    pane->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setFixedSize(full.width(), rowTop);
    auto* strip = new QWidget(&window);
    auto* row = new QWidget(strip);
    row->setFixedSize(full.width(), rowHeight);
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == pane || widget == strip || widget->isWindow()) continue;
        // A new parent hides a widget; each keeps the place and the visibility it had.
        const bool hidden = widget->isHidden();
        const QPoint place = widget->pos();
        const bool inRow = bottomRow.contains(widget);
        widget->setParent(inRow ? row : content);
        widget->move(inRow ? place - QPoint(0, rowTop) : place);
        widget->setHidden(hidden);
    }
    pane->setWidget(content);
    pane->setGeometry(0, 0, fitted.width(), fitted.height() - rowHeight);
    strip->setGeometry(0, fitted.height() - rowHeight, fitted.width(), rowHeight);
    QObject::connect(pane->horizontalScrollBar(), &QScrollBar::valueChanged, row,
                     [row](int value) { row->move(-value, 0); });
    pane->show();
    strip->show();
    window.setFixedSize(fitted);
    return true;
}

} // namespace corvid
