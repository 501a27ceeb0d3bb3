/*
 * Draws the fish-eye tool bar's pictures by name as thin line art. The list of names and the chain
 * of comparisons in the drawing method hold the same strings, so a name added to one needs its
 * counterpart in the other. The painter is scaled once, after which positions and pen widths are
 * in grid units whatever the output size. A selected picture differs by its colour and by a
 * translucent plate beneath the lines.
 */
#include "FishEyeArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Each picture is drawn in a 20 x 20 design grid.
void drawTiles(QPainter &p, const QList<QRectF> &tiles)
{
    for (const QRectF &t : tiles)
        p.drawRect(t);
}
} // namespace

QStringList FishEyeArt::names()
{
    return {QStringLiteral("Tool"),         QStringLiteral("Ceiling"),   QStringLiteral("Wall"),
            QStringLiteral("Ball"),         QStringLiteral("Ball_Hat"),  QStringLiteral("Ball_Bowl"),
            QStringLiteral("Cylinder"),     QStringLiteral("Cylinders"), QStringLiteral("Rectangle"),
            QStringLiteral("Rectangle_2R"), QStringLiteral("Grid_4R"),   QStringLiteral("Grid_1O_5R"),
            QStringLiteral("Grid_1L_2R"),   QStringLiteral("Grid_3R")};
}

// Names are compared exactly, case included. A name without a branch is no error: the picture
// stays transparent, apart from the plate when selected is set.
QImage FishEyeArt::image(const QString &name, int size, bool selected, const QColor &normal, const QColor &highlight)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 20.0, size / 20.0);
    const QColor c = selected ? highlight : normal;
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(highlight.red(), highlight.green(), highlight.blue(), 60));
        p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
    }
    // The width counts in grid units too: 1.4 pixels at size 20, 2.8 at size 40.
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    const QRectF ball(4, 4, 12, 12);
    if (name == QLatin1String("Tool")) {
        p.drawEllipse(ball);
        p.drawEllipse(QRectF(7.5, 7.5, 5, 5));
        p.drawLine(QPointF(10, 4), QPointF(10, 7.5));
        p.drawLine(QPointF(10, 12.5), QPointF(10, 16));
    } else if (name == QLatin1String("Ceiling")) {
        p.drawLine(QPointF(3, 4), QPointF(17, 4));
        // The lower half of an ellipse centred at y = 5: its flat side hangs just under the
        // ceiling line, and its lowest point, y = 11, is where the stem begins.
        p.drawChord(QRectF(5, -1, 10, 12), 180 * 16, 180 * 16);
        p.drawLine(QPointF(10, 11), QPointF(10, 16));
    } else if (name == QLatin1String("Wall")) {
        p.drawLine(QPointF(4, 3), QPointF(4, 17));
        // The same dome turned sideways: 180 degrees from -90 give the right half, flat at x = 5
        // and reaching x = 11.
        p.drawChord(QRectF(-1, 5, 12, 10), -90 * 16, 180 * 16);
        p.drawLine(QPointF(11, 10), QPointF(16, 10));
    } else if (name == QLatin1String("Ball")) {
        p.drawEllipse(ball);
    } else if (name == QLatin1String("Ball_Hat")) {
        // The ellipse is centred at y = 13, so the flat side of its upper half lies on the brim
        // drawn next.
        p.drawChord(QRectF(3, 5, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(2, 13), QPointF(18, 13));
    } else if (name == QLatin1String("Ball_Bowl")) {
        p.drawChord(QRectF(3, -1, 14, 16), 180 * 16, 180 * 16);
        p.drawLine(QPointF(2, 7), QPointF(18, 7));
    } else if (name == QLatin1String("Cylinder")) {
        drawTiles(p, {QRectF(2, 6, 16, 8)});
    } else if (name == QLatin1String("Cylinders")) {
        drawTiles(p, {QRectF(2, 3, 16, 6), QRectF(2, 11, 16, 6)});
    } else if (name == QLatin1String("Rectangle")) {
        drawTiles(p, {QRectF(3, 4, 14, 12)});
    } else if (name == QLatin1String("Rectangle_2R")) {
        drawTiles(p, {QRectF(2, 5, 7.5, 10), QRectF(10.5, 5, 7.5, 10)});
    } else if (name == QLatin1String("Grid_4R")) {
        drawTiles(p, {QRectF(3, 3, 6.5, 6.5), QRectF(10.5, 3, 6.5, 6.5), QRectF(3, 10.5, 6.5, 6.5),
                      QRectF(10.5, 10.5, 6.5, 6.5)});
    } else if (name == QLatin1String("Grid_1O_5R")) {
        p.drawEllipse(QRectF(2, 4, 5, 5));
        // Tiles repeat every 5.5 units with a gap of 0.5; the circle takes the top left place.
        drawTiles(p, {QRectF(7.5, 4, 5, 5), QRectF(13, 4, 5, 5), QRectF(2, 11, 5, 5), QRectF(7.5, 11, 5, 5),
                      QRectF(13, 11, 5, 5)});
    } else if (name == QLatin1String("Grid_1L_2R")) {
        drawTiles(p, {QRectF(2, 3, 16, 6.5), QRectF(2, 10.5, 7.5, 6.5), QRectF(10.5, 10.5, 7.5, 6.5)});
    } else if (name == QLatin1String("Grid_3R")) {
        drawTiles(p, {QRectF(2, 3, 10, 14), QRectF(13, 3, 5, 6.5), QRectF(13, 10.5, 5, 6.5)});
    }
    return img;
}
