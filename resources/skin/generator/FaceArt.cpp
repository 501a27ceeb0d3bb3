/*
 * Paints a head-and-shoulders avatar from four attribute bits and forms the matching file name
 * from the same bits. The picture is laid out in 100 x 100 units which the painter scales to the
 * requested size, so the coordinates do not depend on it. Shapes are painted from back to front
 * and cover parts of the earlier ones, which makes their order part of the picture.
 */
#include "FaceArt.h"

#include <QPainter>
#include <QPainterPath>

namespace FaceArt {

QString fileName(int bits)
{
    // The digits run from bit 3 down to bit 0, so 13 (male, glasses, hat) gives "1101.png"; higher
    // bits are ignored.
    return QStringLiteral("%1%2%3%4.png").arg((bits >> 3) & 1).arg((bits >> 2) & 1).arg((bits >> 1) & 1).arg(bits & 1);
}

QImage avatar(int bits, int size)
{
    const bool male = bits & 8, glasses = bits & 4, smiling = bits & 2, hat = bits & 1;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);

    // Background disc, cool for men and warm for women.
    p.setPen(Qt::NoPen);
    p.setBrush(male ? QColor(70, 110, 160) : QColor(170, 100, 120));
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);

    const QColor skin(236, 200, 170), hair = male ? QColor(60, 45, 35) : QColor(110, 70, 40);
    // Long hair falls behind the shoulders.
    if (!male) {
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(26, 24, 48, 58), 20, 20);
    }
    // Shoulders.
    p.setBrush(male ? QColor(40, 60, 90) : QColor(120, 50, 80));
    QPainterPath body;
    body.moveTo(14, 98);
    body.cubicTo(16, 74, 34, 70, 50, 70);
    body.cubicTo(66, 70, 84, 74, 86, 98);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(skin);
    // The neck spans 60 to 74 and so closes the gap between the chin at 66 and the top of the
    // shoulders at 70.
    p.drawRect(QRectF(44, 60, 12, 14));
    // Head.
    p.drawEllipse(QRectF(31, 22, 38, 44));
    // Hair on top (under a hat only the fringe shows).
    p.setBrush(hair);
    QPainterPath top;
    top.moveTo(30, 42);
    top.cubicTo(28, 20, 72, 20, 70, 42);
    top.cubicTo(62, 32, 40, 32, 30, 42);
    p.drawPath(top);
    if (hat) {
        p.setBrush(QColor(210, 60, 50));
        QPainterPath crown;
        crown.moveTo(30, 34);
        crown.cubicTo(30, 12, 70, 12, 70, 34);
        crown.closeSubpath();
        p.drawPath(crown);
        p.drawRoundedRect(QRectF(24, 31, 52, 6), 3, 3);
    }
    // Eyes, glasses, mouth.
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(43, 46), 2.2, 2.2);
    p.drawEllipse(QPointF(57, 46), 2.2, 2.2);
    // Without this the lenses would be filled and hide the eyes.
    p.setBrush(Qt::NoBrush);
    if (glasses) {
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.drawEllipse(QPointF(43, 46), 6, 5);
        p.drawEllipse(QPointF(57, 46), 6, 5);
        p.drawLine(QPointF(49, 46), QPointF(51, 46));
    }
    p.setPen(QPen(QColor(150, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340 runs
    // through the bottom of the ellipse, which makes a smile.
    if (smiling)
        p.drawArc(QRectF(42, 48, 16, 10), 200 * 16, 140 * 16);
    else
        p.drawLine(QPointF(44, 56), QPointF(56, 56));
    return img;
}

} // namespace FaceArt
