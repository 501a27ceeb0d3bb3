/*
 * Draws one resize handle and places it inside its parent screen. The index fixes both the
 * position and the cursor shape. A handle does not follow its parent by itself: updatePos has to
 * run again after each change of the parent's size.
 */
#include "EResizeFocus.h"

#include <QBrush>
#include <QCursor>

EResizeFocus::EResizeFocus(double size, int index, QGraphicsItem *parent)
    : QGraphicsRectItem(0, 0, size, size, parent)
    , m_index(index)
    , m_size(size)
{
    setBrush(QBrush(Qt::black));
    setAcceptHoverEvents(true);
    hide();
}

EResizeFocus::EResizeFocus(int index, QGraphicsItem *parent)
    : EResizeFocus(6, index, parent)
{
}

EResizeFocus::~EResizeFocus() = default;

// Keeps a gap of s + 1 to the edges. For w = 100, h = 60, s = 6, left is 7 and right is 87, where
// the handle ends at 93, again 7 from the edge; midX is 46.
QPointF EResizeFocus::placeFor(int index, double w, double h, double s)
{
    const double left = s + 1, right = w - 2 * s - 1, top = s + 1, bottom = h - 2 * s - 1;
    const double midX = w / 2 - s / 2 - 1, midY = h / 2 - s / 2 - 1;
    switch (index) {
    case 0:
        return {midX, top};
    case 1:
        return {right, top};
    case 2:
        return {right, midY};
    case 3:
        return {right, bottom};
    case 4:
        return {midX, bottom};
    case 5:
        return {left, bottom};
    case 6:
        return {left, midY};
    default:
        return {left, top};
    }
}

// Opposite handles share a cursor; the default covers the top left and bottom right corners.
Qt::CursorShape EResizeFocus::cursorFor(int index)
{
    switch (index) {
    case 0:
    case 4:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeHorCursor;
    case 1:
    case 5:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

void EResizeFocus::updatePos()
{
    if (QGraphicsItem *p = parentItem()) {
        const QRectF r = p->boundingRect();
        setPos(placeFor(m_index, r.width(), r.height(), m_size));
    }
}

void EResizeFocus::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(cursorFor(m_index));
    QGraphicsRectItem::hoverEnterEvent(event);
}
