/*
 * Keeps the plate area, the line across it and the two plate-size boxes in label pixels, and
 * converts area and line from and to the block's units. setSize has to come first, since
 * conversions and box sizes scale by the label. placeFrom and setPlateWidths both finish in
 * placeBoxes, so either may run first. A drag passes the result of hitTest to drag, and storeInto
 * then writes area and line back, leaving the plate widths alone.
 */
#include "PlateAreaGeometry.h"

namespace {
constexpr double kUnits = 8192.0;

// Compares squared distances, so the radius is 2.5 pixels: an offset of (2, 1) gives 5 and hits,
// (2, 2) gives 8 and misses.
bool near(QPoint p, QPoint q)
{
    const double dx = p.x() - q.x(), dy = p.y() - q.y();
    return dx * dx + dy * dy <= 6.25;
}

bool within(int v, int low, int high)
{
    return v >= low && v <= high;
}
} // namespace

int PlateAreaGeometry::toPixelsX(int units) const
{
    // Truncates, so a round trip can lose a pixel: at width 700, pixel 1 becomes unit 11, which
    // reads back as pixel 0.
    return int(m_size.width() * double(units) / kUnits);
}
int PlateAreaGeometry::toPixelsY(int units) const
{
    return int(m_size.height() * double(units) / kUnits);
}
int PlateAreaGeometry::toUnitsX(int pixels) const
{
    // A label without a width yields 0 instead of a division by zero.
    return m_size.width() > 0 ? int(pixels * kUnits / m_size.width()) : 0;
}
int PlateAreaGeometry::toUnitsY(int pixels) const
{
    return m_size.height() > 0 ? int(pixels * kUnits / m_size.height()) : 0;
}

void PlateAreaGeometry::placeFrom(const PlateRecognitionBlock &b)
{
    areaTopLeft = QPoint(toPixelsX(b.area[0]), toPixelsY(b.area[1]));
    areaBottomRight = areaTopLeft + QPoint(toPixelsX(b.area[2]), toPixelsY(b.area[3]));
    lineStart = QPoint(toPixelsX(b.line[0]), toPixelsY(b.line[1]));
    lineEnd = QPoint(toPixelsX(b.line[2]), toPixelsY(b.line[3]));
    placeBoxes();
}

void PlateAreaGeometry::setPlateWidths(int maxWidth, int minWidth)
{
    const auto box = [this](int plate) {
        // Both sides scale by the label's width: on a 640 pixel label a plate of 250 gives a box
        // 125 wide and 41 high.
        const double w = double(m_size.width()) * plate / kReferenceWidth;
        return QSize(int(w), int(w / 3));
    };
    maxBox = box(maxWidth);
    minBox = box(minWidth);
    placeBoxes();
}

void PlateAreaGeometry::placeBoxes()
{
    // The boxes are centred on the line and stand on the height of its start, so the line is taken
    // as horizontal.
    const int cx = lineStart.x() + (lineEnd.x() - lineStart.x()) / 2;
    maxTopLeft = QPoint(cx - maxBox.width() / 2, lineStart.y() - maxBox.height());
    maxBottomRight = QPoint(maxTopLeft.x() + maxBox.width(), lineStart.y());
    minTopLeft = QPoint(cx - minBox.width() / 2, lineStart.y() - minBox.height());
    minBottomRight = QPoint(minTopLeft.x() + minBox.width(), lineStart.y());
}

void PlateAreaGeometry::storeInto(PlateRecognitionBlock &b) const
{
    b.area[0] = toUnitsX(areaTopLeft.x());
    b.area[1] = toUnitsY(areaTopLeft.y());
    b.area[2] = toUnitsX(areaBottomRight.x() - areaTopLeft.x());
    b.area[3] = toUnitsY(areaBottomRight.y() - areaTopLeft.y());
    b.line[0] = toUnitsX(lineStart.x());
    b.line[1] = toUnitsY(lineStart.y());
    b.line[2] = toUnitsX(lineEnd.x());
    b.line[3] = toUnitsY(lineEnd.y());
}

PlateAreaGeometry::Hit PlateAreaGeometry::hitTest(QPoint p) const
{
    const int left = areaTopLeft.x(), top = areaTopLeft.y(), right = areaBottomRight.x(), bottom = areaBottomRight.y();
    // Order decides overlaps: the line wins over the area's edges, and corners come before edges
    // because a corner point also passes the edge tests.
    if (near(p, lineStart) || near(p, lineEnd)
        || (within(p.x(), lineStart.x(), lineEnd.x()) && within(p.y(), lineStart.y() - 1, lineStart.y() + 2)))
        return InLine;
    if (near(p, areaTopLeft))
        return TopLeft;
    if (near(p, areaBottomRight))
        return BottomRight;
    if (near(p, QPoint(left, bottom)))
        return BottomLeft;
    if (near(p, QPoint(right, top)))
        return TopRight;
    if (within(p.x(), left - 1, left + 2) && within(p.y(), top, bottom))
        return LeftEdge;
    if (within(p.x(), right - 1, right + 2) && within(p.y(), top, bottom))
        return RightEdge;
    if (within(p.x(), left, right) && within(p.y(), top - 1, top + 2))
        return TopEdge;
    if (within(p.x(), left, right) && within(p.y(), bottom - 1, bottom + 2))
        return BottomEdge;
    return None;
}

bool PlateAreaGeometry::drag(Hit hit, QPoint from, QPoint to)
{
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    int &left = areaTopLeft.rx(), &top = areaTopLeft.ry(), &right = areaBottomRight.rx(),
        &bottom = areaBottomRight.ry();
    const int maxW = maxBox.width(), maxH = maxBox.height();
    // The comparisons are strict: with left 100, right 300 and a largest box of 125, moving left
    // by 74 is accepted and by 75 refused.
    const bool leftOk = right - (left + dx) > maxW;
    const bool rightOk = (right + dx) - left > maxW;
    const bool topOk = bottom - (top + dy) > maxH && top + dy < maxTopLeft.y();
    const bool bottomOk = (bottom + dy) - top > maxH;
    const bool moveLeft = hit == LeftEdge || hit == TopLeft || hit == BottomLeft;
    const bool moveRight = hit == RightEdge || hit == TopRight || hit == BottomRight;
    const bool moveTop = hit == TopEdge || hit == TopLeft || hit == TopRight;
    const bool moveBottom = hit == BottomEdge || hit == BottomLeft || hit == BottomRight;
    if (hit == InLine) {
        const int y = lineStart.y() + dy;
        // The largest box standing on the moved line must stay strictly inside the area.
        if (!(top < y - maxH && y < bottom))
            return false;
        lineStart.ry() = lineEnd.ry() = y;
        placeBoxes();
        return true;
    }
    // A corner moves two edges; if either is refused, the step ends before anything is written.
    if (hit == None || (moveLeft && !leftOk) || (moveRight && !rightOk) || (moveTop && !topOk)
        || (moveBottom && !bottomOk))
        return false;
    if (moveLeft) {
        left += dx;
        // The line's end follows the dragged edge, so the boxes need centring again below.
        lineStart.rx() = left;
    }
    if (moveRight) {
        right += dx;
        lineEnd.rx() = right;
    }
    if (moveTop)
        top += dy;
    if (moveBottom)
        bottom += dy;
    if (moveLeft || moveRight)
        placeBoxes();
    return true;
}
