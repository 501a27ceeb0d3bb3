/*
 * Draws the skins' pictograms and composes them into buttons, tiles, logos and animation frames,
 * and offers the colour arithmetic that keeps text readable. Glyphs are described once in a 24 x
 * 24 unit grid, which is fitted to whatever rectangle the caller gives. The image makers all start
 * from a transparent image; those that carry a pictogram lay down the background first and then
 * hand the remaining area to drawGlyph. Contrast is computed from relative luminance and steers
 * both the shade of a pressed tile and the search for a readable colour.
 */
#include "SkinArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The design grid: 24 x 24 units mapped onto the target rectangle.
struct Grid
{
    // First the caller's rectangle, then the centred square inside it; pt() and rc() measure from
    // the corner of that square.
    QRectF r;
    qreal s;
    // The shorter side sets the scale, so glyphs are centred and not stretched. A 48 x 30
    // rectangle at the origin gives s = 1.25 and the square (9, 0, 30, 30).
    explicit Grid(const QRectF &rect)
        : r(rect)
        , s(qMin(rect.width(), rect.height()) / 24.0)
    {
        const qreal side = s * 24.0;
        r = QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    }
    QPointF pt(qreal x, qreal y) const { return QPointF(r.left() + x * s, r.top() + y * s); }
    QRectF rc(qreal x, qreal y, qreal w, qreal h) const { return QRectF(pt(x, y), QSizeF(w * s, h * s)); }
    // Scales a length such as a radius or pen width; unlike pt() it adds no offset.
    qreal u(qreal v) const { return v * s; }
};

// Draws a toothed outline and a hub. Centre and radius are in grid units. The painter's current
// brush applies, so with a filled brush the hub would vanish into the body.
void gear(QPainter &p, const Grid &g, qreal cx, qreal cy, qreal radius)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = M_PI * 2 * i / (teeth * 2);
        // Sixteen points, 22.5 degrees apart, alternate between tip and valley: for a radius of 9
        // they lie 9 and 7.02 units from the centre.
        const qreal rr = (i % 2 == 0) ? radius : radius * 0.78;
        const QPointF q = g.pt(cx + rr * qCos(a), cy + rr * qSin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    p.drawPath(path);
    p.drawEllipse(g.pt(cx, cy), g.u(radius * 0.32), g.u(radius * 0.32));
}

// k scales the shape only, while ox and oy are plain grid offsets. The bell is symmetric about ox
// + 10 * k, so an offset of 2 at full size puts it in the middle, at 12.
void bell(QPainter &p, const Grid &g, qreal ox, qreal oy, qreal k)
{
    QPainterPath path;
    path.moveTo(g.pt(ox + 4 * k, oy + 16 * k));
    path.cubicTo(g.pt(ox + 6 * k, oy + 13 * k), g.pt(ox + 5 * k, oy + 4 * k), g.pt(ox + 10 * k, oy + 4 * k));
    path.cubicTo(g.pt(ox + 15 * k, oy + 4 * k), g.pt(ox + 14 * k, oy + 13 * k), g.pt(ox + 16 * k, oy + 16 * k));
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(g.pt(ox + 8 * k, oy + 18.5 * k), g.pt(ox + 12 * k, oy + 18.5 * k));
}

// A head and a shoulder curve, symmetric about ox + 8 * k. The curve is left open at the bottom:
// without a brush no line joins its ends.
void person(QPainter &p, const Grid &g, qreal ox, qreal oy, qreal k)
{
    p.drawEllipse(g.pt(ox + 8 * k, oy + 6 * k), g.u(3.5 * k), g.u(3.5 * k));
    QPainterPath body;
    body.moveTo(g.pt(ox + 1.5 * k, oy + 19 * k));
    body.cubicTo(g.pt(ox + 2 * k, oy + 11 * k), g.pt(ox + 14 * k, oy + 11 * k), g.pt(ox + 14.5 * k, oy + 19 * k));
    p.drawPath(body);
}

// Draws an open arrowhead pointing right at angle 0. Positive angles turn clockwise on the screen,
// and 180 points left.
void arrow(QPainter &p, const Grid &g, qreal angleDeg)
{
    p.save();
    // The origin moves to the middle of the grid first, so that the rotation turns the head about
    // its own centre. The points are therefore offsets scaled by s and must not go through pt(),
    // which would add the position again.
    p.translate(g.pt(12, 12));
    p.rotate(angleDeg);
    const qreal s = g.s;
    QPolygonF tri;
    tri << QPointF(-4 * s, -6 * s) << QPointF(4 * s, 0) << QPointF(-4 * s, 6 * s);
    p.drawPolyline(tri);
    p.restore();
}

} // namespace

namespace SkinArt {

// Draws one glyph centred in rect, in a single colour. The cases start with a pen and no brush,
// and those with solid parts switch the brush on after their outlines. A glyph that has no case
// leaves the painter's target untouched.
void drawGlyph(QPainter &p, Glyph glyph, const QRectF &rect, const QColor &color, qreal weight)
{
    Grid g(rect);
    // Pairs with the restore() after the switch. A case must leave by break and not by return, or
    // pen, brush and render hint would leak into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is 1.7 units times the weight, but never thinner than one pixel: at 24 pixels and
    // weight 1 it is 1.7, while at 12 pixels the computed 0.85 is raised to 1.
    QPen pen(color, qMax<qreal>(1.0, g.u(1.7) * weight), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QBrush fill(color);
    switch (glyph) {
    case Glyph::Home: {
        QPolygonF roof;
        roof << g.pt(3, 12) << g.pt(12, 4) << g.pt(21, 12);
        p.drawPolyline(roof);
        p.drawRect(g.rc(6, 11, 12, 9));
        p.drawRect(g.rc(10.5, 14, 3, 6));
        break;
    }
    case Glyph::Monitor:
        p.drawRoundedRect(g.rc(2.5, 4, 19, 12.5), g.u(1.5), g.u(1.5));
        p.drawLine(g.pt(12, 16.5), g.pt(12, 20));
        p.drawLine(g.pt(7.5, 20.5), g.pt(16.5, 20.5));
        // The brush comes after the frame and stand, so the screen stays hollow and only the
        // triangle is solid.
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(10.5, 7.5) << g.pt(15, 10.2) << g.pt(10.5, 13));
        break;
    case Glyph::Devices:
    case Glyph::Dvr:
        p.drawRoundedRect(g.rc(3, 5, 18, 6), g.u(1), g.u(1));
        p.drawRoundedRect(g.rc(3, 13, 18, 6), g.u(1), g.u(1));
        p.setBrush(fill);
        p.drawEllipse(g.pt(6.5, 8), g.u(0.9), g.u(0.9));
        p.drawEllipse(g.pt(6.5, 16), g.u(0.9), g.u(0.9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(g.pt(11, 8), g.pt(18, 8));
        p.drawLine(g.pt(11, 16), g.pt(18, 16));
        break;
    case Glyph::Play:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(7, 4) << g.pt(19, 12) << g.pt(7, 20));
        break;
    case Glyph::Pause:
        p.setBrush(fill);
        p.drawRect(g.rc(6, 5, 4, 14));
        p.drawRect(g.rc(14, 5, 4, 14));
        break;
    case Glyph::Stop:
        p.setBrush(fill);
        p.drawRect(g.rc(6, 6, 12, 12));
        break;
    case Glyph::Slow:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(12, 6) << g.pt(3, 12) << g.pt(12, 18));
        p.drawPolygon(QPolygonF() << g.pt(21, 6) << g.pt(12, 12) << g.pt(21, 18));
        break;
    case Glyph::Fast:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(3, 6) << g.pt(12, 12) << g.pt(3, 18));
        p.drawPolygon(QPolygonF() << g.pt(12, 6) << g.pt(21, 12) << g.pt(12, 18));
        break;
    case Glyph::Record:
        p.drawEllipse(g.pt(12, 12), g.u(8.5), g.u(8.5));
        p.setBrush(fill);
        p.drawEllipse(g.pt(12, 12), g.u(4.5), g.u(4.5));
        break;
    case Glyph::Log:
        p.drawRoundedRect(g.rc(5, 3, 14, 18), g.u(1.5), g.u(1.5));
        for (int i = 0; i < 4; ++i)
            p.drawLine(g.pt(8, 8 + i * 3.3), g.pt(i == 3 ? 13 : 16, 8 + i * 3.3));
        break;
    case Glyph::Tour:
    case Glyph::Refresh: {
        // The arc runs counter-clockwise from 40 to 320 degrees and leaves an 80 degree gap on the
        // right for the arrowhead.
        p.drawArc(g.rc(4, 4, 16, 16), 40 * 16, 280 * 16);
        // The arc's starting point on its radius of 8, about (18.1, 6.9). The sine is subtracted
        // because arc angles count upwards while y grows downwards. The two strokes that follow
        // form the arrowhead there.
        const QPointF tip = g.pt(12 + 8 * qCos(qDegreesToRadians(40.0)), 12 - 8 * qSin(qDegreesToRadians(40.0)));
        p.drawLine(tip, tip + QPointF(g.u(-4), g.u(-0.5)));
        p.drawLine(tip, tip + QPointF(g.u(0.5), g.u(-4)));
        if (glyph == Glyph::Tour) {
            p.setBrush(fill);
            p.drawEllipse(g.pt(12, 12), g.u(2), g.u(2));
        }
        break;
    }
    case Glyph::Gear:
        gear(p, g, 12, 12, 9);
        break;
    case Glyph::Bell:
        bell(p, g, 2, 1, 1.0);
        break;
    case Glyph::DeviceConfig:
        // The screen is kept to the left so that the small gear finds its place at the lower
        // right.
        p.drawRoundedRect(g.rc(2, 4, 15, 11), g.u(1.2), g.u(1.2));
        p.drawLine(g.pt(9.5, 15), g.pt(9.5, 19));
        p.drawLine(g.pt(5.5, 19.5), g.pt(12, 19.5));
        gear(p, g, 17.5, 15.5, 5);
        break;
    case Glyph::AlarmConfig:
        bell(p, g, 0, 0, 0.85);
        gear(p, g, 17.5, 16, 5);
        break;
    case Glyph::User:
        person(p, g, 4, 2, 1.0);
        break;
    case Glyph::UserAdmin:
        // The figure stands 3 units further left than in the plain User glyph, which makes room
        // for the star between x = 15 and 23.
        person(p, g, 1, 2, 1.0);
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(19, 3) << g.pt(20.3, 6.2) << g.pt(23, 6.4) << g.pt(21, 8.6)
                                  << g.pt(21.6, 11.5) << g.pt(19, 10) << g.pt(16.4, 11.5) << g.pt(17, 8.6)
                                  << g.pt(15, 6.4) << g.pt(17.7, 6.2));
        break;
    case Glyph::Group:
        // Different offsets and sizes make the right figure stand higher and larger than the left
        // one.
        person(p, g, 0.5, 3, 0.85);
        person(p, g, 9.5, 1, 0.95);
        break;
    case Glyph::Map: {
        QPolygonF fold;
        fold << g.pt(3, 6) << g.pt(9, 4) << g.pt(15, 6) << g.pt(21, 4) << g.pt(21, 18) << g.pt(15, 20) << g.pt(9, 18)
             << g.pt(3, 20);
        p.drawPolygon(fold);
        p.drawLine(g.pt(9, 4), g.pt(9, 18));
        p.drawLine(g.pt(15, 6), g.pt(15, 20));
        break;
    }
    case Glyph::Decoder:
    case Glyph::Grid:
        // Four windows 9.5 units apart across and 8.5 down, so one unit remains between columns
        // and 1.5 between rows. Their lower edge is at 19.5, which leaves room for the Decoder's
        // base line at 21.5.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawRoundedRect(g.rc(3 + j * 9.5, 4 + i * 8.5, 8.5, 7), g.u(0.8), g.u(0.8));
        if (glyph == Glyph::Decoder)
            p.drawLine(g.pt(8, 21.5), g.pt(16, 21.5));
        break;
    case Glyph::Backup:
    case Glyph::Save:
        p.drawRoundedRect(g.rc(4, 4, 16, 16), g.u(1.5), g.u(1.5));
        p.drawRect(g.rc(8, 4, 8, 5));
        p.drawRect(g.rc(7, 13, 10, 7));
        break;
    case Glyph::Upgrade:
    case Glyph::ArrowUp:
        p.drawLine(g.pt(12, 20), g.pt(12, 5));
        p.drawPolyline(QPolygonF() << g.pt(6, 11) << g.pt(12, 5) << g.pt(18, 11));
        // The base line at y = 21 is what tells Upgrade from a plain arrow; Download uses the same
        // one below.
        if (glyph == Glyph::Upgrade)
            p.drawLine(g.pt(5, 21), g.pt(19, 21));
        break;
    case Glyph::Download:
    case Glyph::ArrowDown:
        p.drawLine(g.pt(12, 3), g.pt(12, 17));
        p.drawPolyline(QPolygonF() << g.pt(6, 11) << g.pt(12, 17) << g.pt(18, 11));
        if (glyph == Glyph::Download)
            p.drawLine(g.pt(5, 21), g.pt(19, 21));
        break;
    case Glyph::ArrowLeft:
        arrow(p, g, 180);
        break;
    case Glyph::ArrowRight:
        arrow(p, g, 0);
        break;
    case Glyph::ChevronDown:
        p.drawPolyline(QPolygonF() << g.pt(6, 9) << g.pt(12, 15) << g.pt(18, 9));
        break;
    case Glyph::Calendar:
        p.drawRoundedRect(g.rc(3, 5, 18, 16), g.u(1.5), g.u(1.5));
        p.drawLine(g.pt(3, 10), g.pt(21, 10));
        p.drawLine(g.pt(8, 3), g.pt(8, 7));
        p.drawLine(g.pt(16, 3), g.pt(16, 7));
        p.setBrush(fill);
        p.drawEllipse(g.pt(15.5, 15.5), g.u(2), g.u(2));
        break;
    case Glyph::Clock:
        p.drawEllipse(g.pt(12, 12), g.u(9), g.u(9));
        p.drawPolyline(QPolygonF() << g.pt(12, 6.5) << g.pt(12, 12) << g.pt(16, 14));
        break;
    case Glyph::Network:
        p.drawEllipse(g.pt(12, 12), g.u(9), g.u(9));
        p.drawEllipse(g.pt(12, 12), g.u(4), g.u(9));
        p.drawLine(g.pt(3, 12), g.pt(21, 12));
        break;
    case Glyph::Lens:
    case Glyph::Camera:
        p.drawRoundedRect(g.rc(2.5, 7, 14, 10), g.u(1.5), g.u(1.5));
        p.drawPolygon(QPolygonF() << g.pt(16.5, 10.5) << g.pt(21.5, 7.5) << g.pt(21.5, 16.5) << g.pt(16.5, 13.5));
        p.drawEllipse(g.pt(9.5, 12), g.u(2.5), g.u(2.5));
        break;
    case Glyph::Ptz:
        p.drawEllipse(g.pt(12, 12), g.u(3), g.u(3));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(12, 2) << g.pt(15, 6) << g.pt(9, 6));
        p.drawPolygon(QPolygonF() << g.pt(12, 22) << g.pt(15, 18) << g.pt(9, 18));
        p.drawPolygon(QPolygonF() << g.pt(2, 12) << g.pt(6, 9) << g.pt(6, 15));
        p.drawPolygon(QPolygonF() << g.pt(22, 12) << g.pt(18, 9) << g.pt(18, 15));
        break;
    case Glyph::Info:
        p.drawEllipse(g.pt(12, 12), g.u(9), g.u(9));
        p.drawLine(g.pt(12, 11), g.pt(12, 17));
        p.setBrush(fill);
        p.drawEllipse(g.pt(12, 7.5), g.u(1), g.u(1));
        break;
    case Glyph::Help:
    case Glyph::Question: {
        // Both glyphs share the question mark; the circle round it belongs to Question alone.
        if (glyph == Glyph::Question)
            p.drawEllipse(g.pt(12, 12), g.u(9.5), g.u(9.5));
        QPainterPath q;
        q.moveTo(g.pt(8.5, 9));
        q.cubicTo(g.pt(8.5, 4.5), g.pt(15.5, 4.5), g.pt(15.5, 9));
        q.cubicTo(g.pt(15.5, 12), g.pt(12, 12), g.pt(12, 15));
        p.drawPath(q);
        p.setBrush(fill);
        p.drawEllipse(g.pt(12, 18.5), g.u(1.1), g.u(1.1));
        break;
    }
    case Glyph::Disk:
        p.drawRoundedRect(g.rc(3, 6, 18, 12), g.u(2), g.u(2));
        p.drawLine(g.pt(3, 13), g.pt(21, 13));
        p.setBrush(fill);
        p.drawEllipse(g.pt(17.5, 15.5), g.u(1), g.u(1));
        break;
    case Glyph::Picture:
        p.drawRoundedRect(g.rc(3, 4, 18, 16), g.u(1.5), g.u(1.5));
        p.drawPolyline(QPolygonF() << g.pt(3, 17) << g.pt(9, 11) << g.pt(14, 16) << g.pt(17, 13) << g.pt(21, 17));
        p.drawEllipse(g.pt(16, 8.5), g.u(1.5), g.u(1.5));
        break;
    case Glyph::Channel:
    case Glyph::Link:
        p.drawRoundedRect(g.rc(2, 9, 9, 6), g.u(3), g.u(3));
        p.drawRoundedRect(g.rc(13, 9, 9, 6), g.u(3), g.u(3));
        p.drawLine(g.pt(8, 12), g.pt(16, 12));
        break;
    case Glyph::Plus:
    case Glyph::ZoomIn:
        p.drawLine(g.pt(12, 5), g.pt(12, 19));
        p.drawLine(g.pt(5, 12), g.pt(19, 12));
        break;
    case Glyph::Minus:
    case Glyph::ZoomOut:
        p.drawLine(g.pt(5, 12), g.pt(19, 12));
        break;
    case Glyph::Close:
        p.drawLine(g.pt(6, 6), g.pt(18, 18));
        p.drawLine(g.pt(18, 6), g.pt(6, 18));
        break;
    case Glyph::Min:
        p.drawLine(g.pt(5, 17), g.pt(19, 17));
        break;
    case Glyph::Max:
        p.drawRect(g.rc(5, 5, 14, 14));
        break;
    case Glyph::Normal:
        p.drawRect(g.rc(4, 8, 11, 11));
        // The rear window is an open line that stops where the front one begins. Nothing is filled
        // here, so the front window could not cover the hidden part.
        p.drawPolyline(QPolygonF() << g.pt(8, 8) << g.pt(8, 4) << g.pt(20, 4) << g.pt(20, 15) << g.pt(15, 15));
        break;
    case Glyph::Palette: {
        QPainterPath pal;
        pal.addEllipse(g.rc(2.5, 3, 19, 18));
        p.drawPath(pal);
        p.setBrush(fill);
        p.drawEllipse(g.pt(8, 9), g.u(1.6), g.u(1.6));
        p.drawEllipse(g.pt(13, 7.5), g.u(1.6), g.u(1.6));
        p.drawEllipse(g.pt(17, 11), g.u(1.6), g.u(1.6));
        p.drawEllipse(g.pt(9, 15), g.u(2.2), g.u(2.2));
        break;
    }
    case Glyph::Folder:
        p.drawPolygon(QPolygonF() << g.pt(3, 6) << g.pt(9, 6) << g.pt(11, 8) << g.pt(21, 8) << g.pt(21, 19)
                                  << g.pt(3, 19));
        break;
    case Glyph::Split:
        // The bare square is also the outline that CheckedBox and PartBox repeat; a change here
        // has to be made there too.
        p.drawRect(g.rc(3, 3, 18, 18));
        break;
    case Glyph::Check:
        p.drawPolyline(QPolygonF() << g.pt(5, 12.5) << g.pt(10, 17.5) << g.pt(19, 7));
        break;
    case Glyph::CheckedBox:
        // The unchecked box with a tick inside, so that both states read by the same outline.
        p.drawRect(g.rc(3, 3, 18, 18));
        p.drawPolyline(QPolygonF() << g.pt(7, 12) << g.pt(10.5, 15.5) << g.pt(17, 8.5));
        break;
    case Glyph::PartBox:
        p.drawRect(g.rc(3, 3, 18, 18));
        p.drawLine(g.pt(7.5, 12), g.pt(16.5, 12));
        break;
    case Glyph::Edit:
        p.drawPolygon(QPolygonF() << g.pt(5, 19) << g.pt(6, 15) << g.pt(16, 5) << g.pt(19, 8) << g.pt(9, 18));
        break;
    case Glyph::Cloud: {
        QPainterPath c;
        c.moveTo(g.pt(7, 18));
        c.cubicTo(g.pt(1, 18), g.pt(2, 10), g.pt(7.5, 11));
        c.cubicTo(g.pt(8, 5), g.pt(17, 5), g.pt(17, 10.5));
        c.cubicTo(g.pt(23, 10.5), g.pt(22.5, 18), g.pt(17, 18));
        // Both ends of the curve lie at y = 18, so closing the path draws the flat underside.
        c.closeSubpath();
        p.drawPath(c);
        break;
    }
    case Glyph::Qr:
        p.drawRect(g.rc(3, 3, 7, 7));
        p.drawRect(g.rc(14, 3, 7, 7));
        p.drawRect(g.rc(3, 14, 7, 7));
        p.setBrush(fill);
        p.drawRect(g.rc(14, 14, 3, 3));
        p.drawRect(g.rc(18, 18, 3, 3));
        break;
    case Glyph::Flag:
        p.drawLine(g.pt(6, 3), g.pt(6, 21));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(6, 4) << g.pt(19, 8) << g.pt(6, 12));
        break;
    case Glyph::Trash:
        p.drawLine(g.pt(4, 6), g.pt(20, 6));
        p.drawPolygon(QPolygonF() << g.pt(6, 6) << g.pt(7.5, 21) << g.pt(16.5, 21) << g.pt(18, 6));
        p.drawLine(g.pt(10, 3), g.pt(14, 3));
        break;
    case Glyph::Star:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF() << g.pt(12, 2.5) << g.pt(14.6, 9) << g.pt(21.5, 9.3) << g.pt(16, 13.6)
                                  << g.pt(18, 20.5) << g.pt(12, 16.5) << g.pt(6, 20.5) << g.pt(8, 13.6)
                                  << g.pt(2.5, 9.3) << g.pt(9.4, 9));
        break;
    case Glyph::Iris:
        p.drawEllipse(g.pt(12, 12), g.u(9), g.u(9));
        p.drawEllipse(g.pt(12, 12), g.u(4), g.u(4));
        break;
    case Glyph::Focus:
        p.drawPolyline(QPolygonF() << g.pt(3, 8) << g.pt(3, 3) << g.pt(8, 3));
        p.drawPolyline(QPolygonF() << g.pt(16, 3) << g.pt(21, 3) << g.pt(21, 8));
        p.drawPolyline(QPolygonF() << g.pt(21, 16) << g.pt(21, 21) << g.pt(16, 21));
        p.drawPolyline(QPolygonF() << g.pt(8, 21) << g.pt(3, 21) << g.pt(3, 16));
        p.drawEllipse(g.pt(12, 12), g.u(3), g.u(3));
        break;
    case Glyph::Extend:
        p.drawPolyline(QPolygonF() << g.pt(14, 4) << g.pt(20, 4) << g.pt(20, 10));
        p.drawLine(g.pt(20, 4), g.pt(12, 12));
        p.drawPolyline(QPolygonF() << g.pt(10, 20) << g.pt(4, 20) << g.pt(4, 14));
        p.drawLine(g.pt(4, 20), g.pt(12, 12));
        break;
    case Glyph::View:
        p.drawEllipse(g.rc(2, 6, 20, 12));
        p.setBrush(fill);
        p.drawEllipse(g.pt(12, 12), g.u(3), g.u(3));
        break;
    case Glyph::Dot:
        p.setBrush(fill);
        p.drawEllipse(g.pt(12, 12), g.u(6), g.u(6));
        break;
    case Glyph::Ring:
    case Glyph::RingDot: {
        // A ring drawn at twice the stroke (it is shown smaller than it is drawn); checked, with a
        // disc inside, so that both states read by the same outline.
        QPen ring = p.pen();
        // The doubling applies to the width already raised to one pixel, so the ring is at least
        // two pixels thick. The closing restore() takes the wider pen away again.
        ring.setWidthF(ring.widthF() * 2);
        p.setPen(ring);
        p.drawEllipse(g.pt(12, 12), g.u(8), g.u(8));
        if (glyph == Glyph::RingDot) {
            p.setBrush(fill);
            p.drawEllipse(g.pt(12, 12), g.u(4.5), g.u(4.5));
        }
        break;
    }
    }
    p.restore();
}

// Renders one glyph on a transparent image. The inset is a share of the width and height left free
// on each side, so it has to stay below 0.5.
QImage glyphImage(Glyph glyph, int w, int h, const QColor &color, qreal inset, qreal weight)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // At 20 x 20 with an inset of 0.15 this leaves 3 pixels per side and a 14 x 14 area for the
    // glyph.
    const qreal dx = w * inset, dy = h * inset;
    drawGlyph(p, glyph, QRectF(dx, dy, w - 2 * dx, h - 2 * dy), color, weight);
    return img;
}

QImage badgeImage(Glyph glyph, int size, const QColor &back, const QColor &fore)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans exactly the badge's height, from a lighter to a darker shade of the back
    // colour.
    QLinearGradient grad(0, 0, 0, size);
    grad.setColorAt(0, back.lighter(125));
    grad.setColorAt(1, back.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size * 0.22, size * 0.22);
    // 0.18 on either side of 0.64 adds up to 1, which centres the glyph: size 50 gives 32 pixels
    // starting at 9.
    drawGlyph(p, glyph, QRectF(size * 0.18, size * 0.18, size * 0.64, size * 0.64), fore);
    return img;
}

// Draws a large button's face: state 1 is pressed, 2 disabled, and other values give the normal
// look. The state only picks the two gradient colours, the pictogram colour and the frame; the
// layout is common to them. The caption itself is not drawn here.
QImage tileImage(Glyph glyph, int w, int h, int state, const SkinColors &c)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top = c.panel, bottom = c.panelEnd, fore = c.accent;
    if (state == 1) {
        // Pressed (and under the mouse): the title colours in the accent's frame, the pictogram
        // in the caption's light colour; made lighter only as far as the caption still reads
        // on them.
        for (int shade = 118; shade > 100; shade -= 2) {
            // Tries 118 percent first and goes down in steps of 2 to 102, so the lightest shade
            // that still reads is the one kept.
            top = c.panel.lighter(shade);
            bottom = c.panelEnd.lighter(shade);
            // Both ends of the gradient must pass, since the caption's ground lies between them.
            if (contrast(c.bright, top) >= 5.0 && contrast(c.bright, bottom) >= 5.0)
                break;
            // Undoes the failed attempt. If no shade passes, the loop ends with the plain title
            // colours instead of the last one tried.
            top = c.panel;
            bottom = c.panelEnd;
        }
        fore = c.bright;
    } else if (state == 2) {
        // Disabled: a grey dark enough that the caption in the title's light text reads on it.
        top = QColor(76, 76, 76);
        bottom = QColor(58, 58, 58);
        fore = QColor(150, 150, 150);
    }
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, top);
    grad.setColorAt(1, bottom);
    // A pressed tile gets a two pixel accent frame; the others get one pixel in a darkened panel
    // colour.
    p.setPen(QPen(state == 1 ? c.accent : c.panelEnd.darker(130), state == 1 ? 2 : 1));
    p.setBrush(grad);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
    // The caption sits over the lowest 35 pixels; the pictogram fills the space above it.
    const qreal side = qMin<qreal>(h - 45, w * 0.5);
    // For a 100 x 95 tile the side is min(50, 50) = 50 and the pictogram covers y = 8 to 58, two
    // pixels above the caption's area at 60. The height must exceed 45 to leave it any room.
    drawGlyph(p, glyph, QRectF((w - side) / 2, 8, side, side), fore);
    return img;
}

// Draws a glass lens, followed by the text when there is one. An empty text turns the picture into
// an icon: the lens is then centred and nearly fills the image.
QImage logoImage(int w, int h, const SkinColors &c, const QString &text, qreal fontPx)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal ring = text.isEmpty() ? qMin(w, h) - 2 : h * 0.72;
    // With text at h = 50 the ring is 36 pixels wide and starts at (7, 7), so it ends at x = 43;
    // the text follows 8 pixels later at 51.
    const QRectF lens(text.isEmpty() ? (w - ring) / 2 : h * 0.14, (h - ring) / 2, ring, ring);
    QRadialGradient glass(lens.center(), ring / 2);
    glass.setColorAt(0, c.accent.lighter(150));
    glass.setColorAt(0.55, c.accent);
    glass.setColorAt(1, c.accent.darker(170));
    p.setPen(QPen(c.bright, qMax<qreal>(1.0, ring * 0.07)));
    p.setBrush(glass);
    p.drawEllipse(lens);
    // Drops the bright rim's pen, which would otherwise outline the highlight and the pupil as
    // well.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(lens.left() + ring * 0.27, lens.top() + ring * 0.22, ring * 0.2, ring * 0.2));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(lens.center(), ring * 0.16, ring * 0.16);
    if (!text.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Pixel sizes are whole numbers, so a fraction is cut off: 15.9 gives 15.
        font.setPixelSize(int(fontPx));
        font.setBold(true);
        font.setLetterSpacing(QFont::PercentageSpacing, 104);
        p.setFont(font);
        p.setPen(c.bright);
        // The box is as wide as the whole image although it starts further right. With left
        // alignment this does not move the text, and what runs past the edge is cut by the image.
        p.drawText(QRectF(lens.right() + h * 0.16, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return img;
}

// Draws a square grid of windows as the picture of a split into n.
QImage splitImage(int n, int size, const QColor &color)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Thin straight lines are drawn without smoothing, which would blur those at fractional
    // positions over two pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(color, 1));
    int cols = 1;
    // Finds the smallest square that holds n windows: 4 gives two columns, 6 and 9 both give
    // three, 16 gives four. Values of 1 or less keep one.
    while (cols * cols < n)
        ++cols;
    // For size 19 and two columns a cell is 8 pixels; the boxes start at 1 and 9 with sides of 7,
    // so one pixel step separates them.
    const qreal cell = (size - 3) / qreal(cols);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < cols; ++j)
            p.drawRect(QRectF(1 + j * cell, 1 + i * cell, cell - 1, cell - 1));
    return img;
}

// Draws one step of a waiting animation: count dots stand on a circle and the one numbered frame
// leads, trailed by paler and smaller ones. Running frame from 0 to count - 1 makes one seamless
// turn.
QImage spinnerFrame(int size, int frame, int count, const QColor &color)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = size * 0.36, dot = size * 0.075;
    for (int i = 0; i < count; ++i) {
        // Subtracting a quarter turn puts dot 0 at twelve o'clock; as y grows downwards, the
        // numbers then run clockwise.
        const qreal a = 2 * M_PI * i / count - M_PI / 2;
        // How many steps ago the lead was at this dot. Adding count keeps the value from going
        // negative: with 12 dots, frame 0 and dot 11 it is 1.
        const int age = (frame - i + count) % count;
        QColor c = color;
        c = c.lighter(100 + age * 12);
        p.setPen(Qt::NoPen);
        // The oldest quarter is hidden, leaving a gap ahead of the lead. With 12 dots, ages 0 to 8
        // show and 9 to 11 do not.
        p.setBrush(age < count * 3 / 4 ? c : Qt::transparent);
        const qreal rr = dot * (1.0 - age * 0.05);
        p.drawEllipse(QPointF(size / 2.0 + r * qCos(a), size / 2.0 + r * qSin(a)), rr, rr);
    }
    return img;
}

} // namespace SkinArt

namespace SkinArt {

// Draws a clock face with a filled sector that grows with step. A full turn is 5760 sixteenths of
// a degree and the minus sign makes it clockwise: step 1 of 4 spans -1440, a quarter. Multiplying
// before dividing keeps the precision of whole numbers, and count must not be zero.
QImage progressImage(int step, int count, int size, const QColor &color, const QColor &accent)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Grid g(QRectF(0, 0, size, size));
    const QRectF dial(g.pt(3, 3), g.pt(21, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // Clockwise from twelve o'clock, step parts of count.
    p.drawPie(dial, 90 * 16, -5760 * step / count);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, qMax<qreal>(1.0, g.u(1.6)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Rim and hands come after the sector so that they stay visible on top of it; the brush is off
    // by now, or the ellipse would cover the sector.
    p.drawEllipse(dial);
    p.drawPolyline(QPolygonF() << g.pt(12, 7) << g.pt(12, 12) << g.pt(15.5, 14));
    return img;
}

QImage swatchImage(int size, const QColor &color)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(140), 1));
    p.setBrush(color);
    // With its path at 1.5 the one pixel frame lies exactly on the second pixel row and column,
    // leaving a clear pixel all round.
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 2.5, 2.5);
    return img;
}

} // namespace SkinArt

namespace {
// Relative luminance as WCAG defines it, from 0 for black to 1 for white.
double luminance(const QColor &c)
{
    // Undoes the sRGB curve, because the channels may only be weighted and added as linear light.
    // The three weights sum to 1, with green counting most.
    auto channel = [](double s) { return s <= 0.03928 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

// The WCAG contrast ratio. It does not matter which colour is the text: the lighter one always
// goes on top, so the result runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black and
// white.
double SkinArt::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Moves a colour's lightness away from the grounds until it reaches the contrast least on each of
// them. Hue and saturation are passed on from step to step, and a colour that already reads well
// is returned as it is.
QColor SkinArt::readable(const QColor &color, const QList<QColor> &grounds, double least)
{
    auto weakest = [&](const QColor &c) {
        // 21 is the highest possible ratio, so the first ground replaces it or equals it. Without
        // grounds it remains, and no adjustment takes place for a least up to 21.
        double w = 21;
        for (const QColor &g : grounds)
            w = qMin(w, contrast(c, g));
        return w;
    };
    double ground = 0;
    for (const QColor &g : grounds)
        ground += luminance(g);
    // Near a luminance of 0.18 black and white text contrast about equally: 1.05 / 0.23 and 0.23 /
    // 0.05 are both about 4.6. Below it lightening has more room, above it darkening. The check
    // for an empty list comes first and prevents a division by zero.
    const bool darkGrounds = grounds.isEmpty() || ground / grounds.size() < 0.18;
    QColor c = color;
    // A hundred steps of 0.01 cover the whole range of lightness, so the search ends even if least
    // cannot be reached. The caller then gets the last colour tried, which may still fall short.
    for (int step = 0; step < 100 && weakest(c) < least; ++step) {
        const float h = c.hslHueF(), s = c.hslSaturationF(), l = c.lightnessF();
        // The limits keep the lightness within 0 to 1, the range fromHslF accepts.
        const float next = darkGrounds ? qMin(1.0f, l + 0.01f) : qMax(0.0f, l - 0.01f);
        c = QColor::fromHslF(h, s, next);
    }
    return c;
}
