#include "ProgramImages.h"

#include <QLinearGradient>
#include <QPainter>

#include "SkinArt.h"

namespace {
const QColor kInk(70, 74, 80);
const QColor kRed(220, 60, 50);

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage speaker(bool on)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(7, 8), QPointF(11, 4), QPointF(11, 16), QPointF(7, 12), QPointF(3, 12)}));
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.drawArc(QRectF(9, 6, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 3, 9, 14), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(kRed, 1.6));
        p.drawLine(QPointF(13, 7), QPointF(18, 13));
        p.drawLine(QPointF(18, 7), QPointF(13, 13));
    }
    return img;
}

QImage recordDot(bool on)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(on ? kRed : kInk, 1.6));
    p.setBrush(on ? kRed : Qt::transparent);
    p.drawEllipse(QRectF(5, 5, 10, 10));
    return img;
}

// A count button's background: a raised (or pressed) face with the split picture of n windows.
QImage countButton(int n, bool pressed)
{
    QImage img = canvas(41, 25);
    QPainter p(&img);
    QLinearGradient face(0, 0, 0, 25);
    face.setColorAt(0, pressed ? QColor(196, 206, 218) : QColor(249, 249, 249));
    face.setColorAt(1, pressed ? QColor(170, 184, 200) : QColor(221, 218, 217));
    p.fillRect(img.rect(), face);
    p.drawImage(QPoint(11, 3), SkinArt::splitImage(n, 19, pressed ? QColor(30, 90, 160) : kInk));
    return img;
}
} // namespace

QList<QPair<QString, QImage>> ProgramImages::all()
{
    QList<QPair<QString, QImage>> images;
    images.append({QStringLiteral("stop.png"), SkinArt::glyphImage(Glyph::Stop, 20, 20, kInk, 0.15)});
    images.append({QStringLiteral("snapshot.png"), SkinArt::glyphImage(Glyph::Camera, 20, 20, kInk, 0.1)});
    images.append({QStringLiteral("record.png"), recordDot(true)});
    images.append({QStringLiteral("unrecord.png"), recordDot(false)});
    images.append({QStringLiteral("audio.png"), speaker(true)});
    images.append({QStringLiteral("unaudio.png"), speaker(false)});
    const int counts[] = {1, 4, 6, 8, 9, 16};
    for (int i = 0; i < 6; ++i) {
        images.append({QStringLiteral("button%1 normal.png").arg(i + 1), countButton(counts[i], false)});
        images.append({QStringLiteral("button%1 press.png").arg(i + 1), countButton(counts[i], true)});
    }
    return images;
}
