/*
 * Builds the main program's and the map's fixed pictures as lists of file name and image. Small
 * painters make what needs its own drawing, while plain pictograms and the split pictures come
 * from SkinArt. Where a picture exists for two backgrounds, the same painter is called with a
 * different ink, so that a change of shape reaches both sets. The painters return complete images
 * and share nothing but the colour constants, which leaves the order of the calls free.
 */
#include "ProgramImages.h"

#include <QLinearGradient>
#include <QPainter>

#include "SkinArt.h"

namespace {
const QColor kInk(70, 74, 80);
// The ink of the video cells' buttons: their strip lies on the video's dark ground in every skin.
const QColor kCellInk(225, 228, 232);
const QColor kRed(220, 60, 50);

// A new QImage holds undefined pixels, so the clearing fill must come before anything is painted
// on it.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The horn is the same in both states and filled with the ink; only what stands to its right
// changes. Sound waves use the ink, while the cross of the muted state is red whatever the ink.
QImage speaker(bool on, const QColor &ink)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.4));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(7, 8), QPointF(11, 4), QPointF(11, 16), QPointF(7, 12),
                             QPointF(3, 12)}));
    p.setBrush(Qt::NoBrush);
    if (on) {
        // Both arcs run from 60 degrees below the horizontal to 60 above it, in sixteenths of a
        // degree, and are centred at mid-height, y = 10. They open towards the horn.
        p.drawArc(QRectF(9, 6, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 3, 9, 14), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(kRed, 1.6));
        p.drawLine(QPointF(13, 7), QPointF(18, 13));
        p.drawLine(QPointF(18, 7), QPointF(13, 13));
    }
    return img;
}

// Both states share one circle, so the button does not seem to change size when recording starts:
// a filled red disc when on, a hollow ring in the ink when off.
QImage recordDot(bool on, const QColor &ink)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(on ? kRed : ink, 1.6));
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
    // The 19 pixel picture is centred on the 41 x 25 face: (41 - 19) / 2 = 11 and (25 - 19) / 2 =
    // 3.
    p.drawImage(QPoint(11, 3), SkinArt::splitImage(n, 19, pressed ? QColor(30, 90, 160) : kInk));
    return img;
}
// A map marker's picture: a glyph on a round plate, 16 x 16.
QImage markerPlate(Glyph glyph, const QColor &plate)
{
    // The plate leaves half a pixel free all round for its smoothed edge. The 12 pixel glyph sits
    // at (2, 2), which centres it in 16, and its own inset of 0.05 takes off a further 0.6 pixel
    // per side.
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.drawImage(QPoint(2, 2), SkinArt::glyphImage(glyph, 12, 12, Qt::white, 0.05));
    return img;
}

// A corner triangle of the thumbnail's fold button: pointing to the top left or bottom right.
QImage foldCorner(bool topLeft)
{
    QImage img = canvas(15, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Alpha 200 lets a little of the thumbnail show through; the triangle painted over it is fully
    // opaque.
    p.fillRect(img.rect(), QColor(40, 44, 52, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (topLeft)
        p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(11, 3), QPointF(3, 11)}));
    else
        p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(4, 12), QPointF(12, 4)}));
    return img;
}

QImage sliderGroove()
{
    QImage img = canvas(10, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(102, 136, 204), 1));
    p.setBrush(QColor(220, 228, 240));
    // A one pixel pen covers half a pixel on either side of its path. With edges at 2.5 and 7.5
    // the frame fills whole pixel columns and stays sharp, and the groove is centred in the 10
    // pixel width.
    p.drawRoundedRect(QRectF(2.5, 0.5, 5, 39), 2, 2);
    return img;
}

QImage sliderBlock()
{
    QImage img = canvas(20, 9);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's end equals the height of the image, so both have to change together; light at
    // the top and darker below makes the block look raised.
    QLinearGradient face(0, 0, 0, 9);
    face.setColorAt(0, QColor(250, 250, 250));
    face.setColorAt(1, QColor(170, 184, 204));
    p.setPen(QPen(QColor(102, 136, 204), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 8), 2, 2);
    return img;
}

// The map's zoom-out button: the plus's bar alone, two whole rows of pixels thick (a thin bar
// drawn alone falls between two rows and shows only as their half-tone).
QImage mapMinus()
{
    QImage img = canvas(14, 14);
    QPainter p(&img);
    // Rows 6 and 7 are the middle two of 14. No smoothing is switched on, and whole coordinates
    // keep the bar crisp.
    p.fillRect(QRect(4, 6, 6, 2), kInk);
    return img;
}
} // namespace

QList<QPair<QString, QImage>> ProgramImages::map()
{
    QList<QPair<QString, QImage>> images;
    images.append({QStringLiteral("map_camera.png"), markerPlate(Glyph::Camera, QColor(40, 130, 210))});
    images.append({QStringLiteral("map_Alarm.png"), markerPlate(Glyph::Bell, kRed)});
    images.append({QStringLiteral("map.png"), markerPlate(Glyph::Map, QColor(60, 160, 90))});
    // The navigation pictures differ only in name and glyph, so a new one needs just a row here.
    // The name is given without its ".png".
    const struct
    {
        const char *name;
        Glyph glyph;
    } arrows[] = {
        {"up", Glyph::ArrowUp},       {"down", Glyph::ArrowDown}, {"left", Glyph::ArrowLeft},
        {"right", Glyph::ArrowRight}, {"larger", Glyph::Plus},    {"smaller", Glyph::Minus},
    };
    // Minus is the one glyph drawn by hand here instead of by SkinArt; its row stays in the table
    // so that the name and the place in the list are handled alike.
    for (const auto &a : arrows)
        images.append({QStringLiteral("%1.png").arg(QLatin1String(a.name)),
                       a.glyph == Glyph::Minus ? mapMinus() : SkinArt::glyphImage(a.glyph, 14, 14, kInk, 0.1)});
    images.append({QStringLiteral("groove.png"), sliderGroove()});
    images.append({QStringLiteral("block.png"), sliderBlock()});
    images.append({QStringLiteral("topleft.png"), foldCorner(true)});
    images.append({QStringLiteral("bottomright.png"), foldCorner(false)});
    return images;
}

QList<QPair<QString, QImage>> ProgramImages::all()
{
    QList<QPair<QString, QImage>> images;
    images.append({QStringLiteral("stop.png"), SkinArt::glyphImage(Glyph::Stop, 20, 20, kInk, 0.15)});
    images.append({QStringLiteral("snapshot.png"), SkinArt::glyphImage(Glyph::Camera, 20, 20, kInk, 0.1)});
    images.append({QStringLiteral("record.png"), recordDot(true, kInk)});
    images.append({QStringLiteral("unrecord.png"), recordDot(false, kInk)});
    images.append({QStringLiteral("audio.png"), speaker(true, kInk)});
    images.append({QStringLiteral("unaudio.png"), speaker(false, kInk)});
    // The same for the video cells' strip, in its light ink.
    images.append({QStringLiteral("cell_snapshot.png"), SkinArt::glyphImage(Glyph::Camera, 20, 20, kCellInk, 0.1)});
    images.append({QStringLiteral("cell_record.png"), recordDot(true, kCellInk)});
    images.append({QStringLiteral("cell_unrecord.png"), recordDot(false, kCellInk)});
    images.append({QStringLiteral("cell_audio.png"), speaker(true, kCellInk)});
    images.append({QStringLiteral("cell_unaudio.png"), speaker(false, kCellInk)});
    // Windows per button, in button order. The file name carries the position and not the count:
    // "button6 normal.png" shows 16 windows. The loop below runs over six entries, so its bound
    // must change with this list.
    const int counts[] = {1, 4, 6, 8, 9, 16};
    for (int i = 0; i < 6; ++i) {
        images.append({QStringLiteral("button%1 normal.png").arg(i + 1), countButton(counts[i], false)});
        images.append({QStringLiteral("button%1 press.png").arg(i + 1), countButton(counts[i], true)});
    }
    return images;
}
