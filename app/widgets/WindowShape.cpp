/*
 * Turns a size and a radius into an outline, paints it into a one-bit bitmap and sets that as a
 * widget's mask; a resized widget needs a new call, since the mask keeps its size.
 */
#include "WindowShape.h"

#include <QPainter>
#include <QWidget>

namespace WindowShape {

QPainterPath roundedPath(const QSize &size, int r)
{
    const qreal w = size.width(), h = size.height(), d = 2.0 * r;
    QPainterPath path;
    path.moveTo(r, 0);
    // Angles run counter-clockwise from three o'clock, so this arc goes from (r, 0) to (0, r).
    path.arcTo(0, 0, d, d, 90, 90);
    path.lineTo(0, h - r);
    path.arcTo(0, h - d, d, d, 180, 90);
    path.lineTo(w - r, h);
    path.arcTo(w - d, h - d, d, d, 270, 90);
    path.lineTo(w, r);
    path.arcTo(w - d, 0, d, d, 0, 90);
    path.closeSubpath();
    return path;
}

QBitmap roundedMask(const QSize &size, int r)
{
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::color1);
    p.setBrush(Qt::color1);
    p.drawPath(roundedPath(size, r));
    return mask;
}

void applyRoundedMask(QWidget *widget, int r)
{
    if (widget->size().isEmpty())
        return;
    widget->setMask(roundedMask(widget->size(), r));
}

} // namespace WindowShape
