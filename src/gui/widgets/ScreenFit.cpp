#include "widgets/ScreenFit.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace corvid {

namespace {

// The least room between two controls of the bottom row, and around the row, in pixels.
constexpr int kLeastGap = 6;

// Controls of the bottom row that stand one above the other (a button under a button, the two
// check boxes): they move together. Places are relative to the row's top.
struct Column {
    QList<QWidget*> controls;
    QList<QPoint> places;
    QRect box;
};

// The bottom row's controls in columns, left to right: a control that overlaps a column sideways
// joins it.
QList<Column> columnsOf(const QList<QWidget*>& bottomRow, int rowTop) {
    QList<QWidget*> byLeft = bottomRow;
    std::stable_sort(byLeft.begin(), byLeft.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QList<Column> columns;
    for (QWidget* control : byLeft) {
        const QRect place = control->geometry().translated(0, -rowTop);
        if (columns.isEmpty() || place.left() > columns.last().box.right()) columns.append(Column{});
        Column& column = columns.last();
        column.controls << control;
        column.places << place.topLeft();
        column.box = column.box.isNull() ? place : column.box.united(place);
    }
    return columns;
}

// Lays the columns out anew within `width`: on one line with the room between them shared out
// evenly where they fit, otherwise on as many lines as they need, each filled from the left. Each
// control keeps its size and its height within its column. Returns the height the row needs.
int reflow(const QList<Column>& columns, int width, int rowHeight) {
    int total = 0;
    for (const Column& column : columns)
        total += column.box.width();
    const auto count = int(columns.size());
    if (total + (count + 1) * kLeastGap <= width) {
        // One line: each column keeps its height in the row, the room between them is shared.
        const int gap = (width - total) / (count + 1);
        int x = gap;
        for (const Column& column : columns) {
            for (qsizetype k = 0; k < column.controls.size(); ++k)
                column.controls[k]->move(x + column.places[k].x() - column.box.left(), column.places[k].y());
            x += column.box.width() + gap;
        }
        return rowHeight;
    }
    // Several lines, one under the other, each as tall as its tallest column.
    int top = kLeastGap;
    int x = kLeastGap;
    int lineHeight = 0;
    for (const Column& column : columns) {
        if (x > kLeastGap && x + column.box.width() + kLeastGap > width) {
            top += lineHeight + kLeastGap;
            x = kLeastGap;
            lineHeight = 0;
        }
        for (qsizetype k = 0; k < column.controls.size(); ++k)
            column.controls[k]->move(x + column.places[k].x() - column.box.left(),
                                     top + column.places[k].y() - column.box.top());
        x += column.box.width() + kLeastGap;
        lineHeight = std::max(lineHeight, column.box.height());
    }
    return top + lineHeight + kLeastGap;
}

} // namespace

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
    int rowRight = 0;
    for (QWidget* control : bottomRow) {
        rowTop = std::min(rowTop, control->y());
        rowRight = std::max(rowRight, control->geometry().right() + 1);
    }
    rowTop -= 4;
    const QList<Column> columns = columnsOf(bottomRow, rowTop);
    const int leftMargin = columns.isEmpty() ? 0 : columns.first().box.left();

    auto* pane = new QScrollArea(&window);
    pane->setObjectName(QStringLiteral("windowScroller"));
    pane->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setFixedSize(full.width(), rowTop);
    auto* strip = new QWidget(&window);
    strip->setObjectName(QStringLiteral("bottomRow"));
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == pane || widget == strip || widget->isWindow()) continue;
        // A new parent hides a widget; each keeps the place and the visibility it had.
        const bool hidden = widget->isHidden();
        const QPoint place = widget->pos();
        const bool inRow = bottomRow.contains(widget);
        widget->setParent(inRow ? strip : content);
        widget->move(inRow ? place - QPoint(0, rowTop) : place);
        widget->setHidden(hidden);
    }
    // The bottom row keeps its own layout where it fits the narrower window with its margins;
    // otherwise its controls move closer together, or onto more lines, so that every one of them
    // is in sight and can be clicked without scrolling.
    int rowHeight = full.height() - rowTop;
    if (rowRight + leftMargin > fitted.width()) rowHeight = reflow(columns, fitted.width(), rowHeight);

    pane->setWidget(content);
    pane->setGeometry(0, 0, fitted.width(), std::max(0, fitted.height() - rowHeight));
    strip->setGeometry(0, fitted.height() - rowHeight, fitted.width(), rowHeight);
    pane->show();
    strip->show();
    window.setFixedSize(fitted);
    return true;
}

QRect placeBeside(const QRect& screen, const QRect& window, int width, int leastWidth, int leastHeight,
                  const QRect& coverable) {
    const int rightRoom = screen.right() - window.right();
    const int leftRoom = window.left() - screen.left();
    const bool right = rightRoom >= width || (leftRoom < width && rightRoom >= leftRoom);
    const int room = right ? rightRoom : leftRoom;
    if (room >= std::min(width, leastWidth)) {
        const int besideWidth = std::min(width, room);
        const int height = std::min(window.height(), screen.height());
        const int top = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - height);
        return QRect(right ? window.right() + 1 : window.left() - besideWidth, top, besideWidth, height);
    }
    const int coverWidth = std::min({leastWidth, width, screen.width()});
    QRect band = coverable.intersected(screen);
    if (band.height() < leastHeight) band.setTop(std::max(screen.top(), band.bottom() + 1 - leastHeight));
    return QRect(right ? screen.right() + 1 - coverWidth : screen.left(), band.top(), coverWidth, band.height());
}

} // namespace corvid
