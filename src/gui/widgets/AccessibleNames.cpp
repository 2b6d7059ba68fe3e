#include "widgets/AccessibleNames.h"

namespace corvid {

// Screen readers announce a box by the caption the eye pairs with it: a static text close beside it
// on the same line (the nearest, left or right), else one just above, else a push button on the
// same line (an image box beside its "Image" button), else a static text the box covers, else a
// static text further along the same line, else the frame around it. A static text far along the
// line belongs to the controls beside it ("Overblend Style" past the "Pressed Image" button).
QString pairedCaption(const QRect& box, const QList<PlacedCaption>& captions, int lineHeight) {
    const auto sameLine = [&box](const QRect& place) {
        const int middle = place.center().y();
        return middle >= box.top() - 2 && middle <= box.bottom() + 2;
    };
    const auto gapBeside = [&box](const QRect& place) {
        if (place.right() <= box.left() + 2) return box.left() - place.right();
        if (place.left() >= box.right() - 2) return place.left() - box.right();
        return -1;
    };
    // Beside, for a static text: no further off than a few letters.
    const int closeGap = 2 * lineHeight;
    const PlacedCaption* best = nullptr;
    int bestGap = 0;
    for (ControlKind kind : {ControlKind::Static, ControlKind::PushButton}) {
        for (const PlacedCaption& caption : captions) {
            if (caption.kind != kind || !sameLine(caption.place)) continue;
            const int gap = gapBeside(caption.place);
            if (gap < 0 || (kind == ControlKind::Static && gap > closeGap) || (best && gap >= bestGap)) continue;
            best = &caption;
            bestGap = gap;
        }
        if (best) return best->text;
        if (kind == ControlKind::Static) {
            for (const PlacedCaption& caption : captions) {
                const int above = box.top() - caption.place.bottom();
                const bool overlaps = caption.place.left() < box.right() && caption.place.right() > box.left();
                if (caption.kind != kind || above < -2 || above > 3 * lineHeight || !overlaps) continue;
                if (best && above >= bestGap) continue;
                best = &caption;
                bestGap = above;
            }
            if (best) return best->text;
        }
    }
    for (const PlacedCaption& caption : captions)
        if (caption.kind == ControlKind::Static && box.contains(caption.place)) return caption.text;
    for (const PlacedCaption& caption : captions) {
        if (caption.kind != ControlKind::Static || !sameLine(caption.place)) continue;
        const int gap = gapBeside(caption.place);
        if (gap < 0 || (best && gap >= bestGap)) continue;
        best = &caption;
        bestGap = gap;
    }
    if (best) return best->text;
    for (const PlacedCaption& caption : captions)
        if (caption.kind == ControlKind::GroupBox && caption.place.contains(box)) return caption.text;
    return {};
}

QString captionText(QString text) {
    text.replace(u'\n', u' ');
    return text.trimmed();
}

} // namespace corvid
