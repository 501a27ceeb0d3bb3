/*
 * Draws a snapshot scaled to the label and lets the mouse move shapes over it. The shapes live in
 * m_geometry in label pixels, while m_block keeps the record's own units: setPlateArea and
 * resizeEvent place the shapes from the block, and getPlateArea stores them back into it. A move
 * without a drag finds the shape under the pointer, a left press on that shape starts the drag,
 * and further moves hand each step to the geometry. Painting only reads the geometry.
 */
#include "CLabelPlateArea.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

CLabelPlateArea::CLabelPlateArea(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("labelPicture"));
    // Without tracking, Qt sends moves only while a button is down, and no hit would be known at
    // the moment of the press.
    setMouseTracking(true);
    m_geometry.setSize(size());
}

void CLabelPlateArea::setPlateArea(const PlateRecognitionBlock *block, const QString &picturePath)
{
    if (!block)
        return;
    m_block = *block;
    m_path = picturePath;
    m_picture = QPixmap(picturePath);
    // The label takes the picture's aspect ratio within the room it was given, so a picture
    // taller than the room does not push it over the dialog's buttons. A picture that does not
    // load keeps the label's size and is drawn black.
    if (!m_room.isValid())
        m_room = size();
    // Width is tried first, then height. In a room of 600 × 400, a picture of 1600 × 800 gives 600
    // × 300; one of 1000 × 2000 would need a height of 1200, so the height becomes 400 and the
    // width 200.
    if (!m_picture.isNull() && m_picture.width() > 0 && m_picture.height() > 0) {
        const double aspect = double(m_picture.height()) / m_picture.width();
        int w = m_room.width();
        int h = int(aspect * w);
        if (h > m_room.height()) {
            h = m_room.height();
            w = int(h / aspect);
        }
        setFixedSize(w, h);
    }
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometry gets
    // the new size here and does not wait for resizeEvent.
    m_geometry.setSize(size());
    m_geometry.placeFrom(m_block);
    m_geometry.setPlateWidths(m_block.maxWidth, m_block.minWidth);
    update();
}

void CLabelPlateArea::getPlateArea(PlateRecognitionBlock *block)
{
    if (!block)
        return;
    // Stored into m_block first, so the copy that resizeEvent places from agrees with what the
    // caller receives.
    m_geometry.storeInto(m_block);
    // The record is packed: its fields are copied one by one, never through a reference.
    for (int i = 0; i < 4; ++i) {
        block->line[i] = m_block.line[i];
        block->area[i] = m_block.area[i];
    }
}

void CLabelPlateArea::onSetMaxOrMinPlateSize(int maxWidth, int minWidth)
{
    m_geometry.setPlateWidths(maxWidth, minWidth);
    update();
}

void CLabelPlateArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press = event->position().toPoint();
    // The shape is the one found by the last move; a press over nothing starts no drag.
    if (m_hit != PlateAreaGeometry::None)
        m_dragging = true;
}

void CLabelPlateArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_press = QPoint();
        m_dragging = false;
    }
}

void CLabelPlateArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // During a drag the hit stays frozen, so a pointer that runs ahead of an edge still moves that
    // edge.
    if (!m_dragging) {
        m_hit = m_geometry.hitTest(p);
        Qt::CursorShape shape = Qt::ArrowCursor;
        switch (m_hit) {
        case PlateAreaGeometry::InLine:
            shape = Qt::OpenHandCursor;
            break;
        case PlateAreaGeometry::TopLeft:
        case PlateAreaGeometry::BottomRight:
            shape = Qt::SizeFDiagCursor;
            break;
        case PlateAreaGeometry::BottomLeft:
        case PlateAreaGeometry::TopRight:
            shape = Qt::SizeBDiagCursor;
            break;
        case PlateAreaGeometry::LeftEdge:
        case PlateAreaGeometry::RightEdge:
            shape = Qt::SizeHorCursor;
            break;
        case PlateAreaGeometry::TopEdge:
        case PlateAreaGeometry::BottomEdge:
            shape = Qt::SizeVerCursor;
            break;
        default:
            break;
        }
        if (cursor().shape() != shape)
            setCursor(shape);
        return;
    }
    const int w = width(), h = height();
    // Near the border the pointer is ignored, so a drag cannot pin a shape to the edge.
    if (p.x() < 2 || p.x() > w - 2 || p.y() < 2 || p.y() > h - 2)
        return;
    const QPoint clamped(std::clamp(p.x(), 0, w), std::clamp(p.y(), 0, h));
    // The origin advances only with an accepted step. If a press at x = 100 is followed by a
    // refused move to 120, the next move to 110 is again measured from 100.
    if (m_geometry.drag(m_hit, m_press, clamped))
        m_press = clamped;
    update();
}

void CLabelPlateArea::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Plate sizes set through onSetMaxOrMinPlateSize are not written to m_block, so the boxes are
    // put aside and restored around the placing.
    const QSize boxes[2] = {m_geometry.maxBox, m_geometry.minBox};
    m_geometry.setSize(size());
    m_geometry.placeFrom(m_block);
    m_geometry.maxBox = boxes[0];
    m_geometry.minBox = boxes[1];
    update();
}

void CLabelPlateArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(rect(), m_picture);
    const auto pen = [](QColor colour, Qt::PenStyle style) {
        QPen pen(colour, 1, style, Qt::SquareCap, Qt::BevelJoin);
        return pen;
    };
    const PlateAreaGeometry &g = m_geometry;
    const QColor red(255, 0, 0), yellow(255, 240, 0), blue(0, 0, 255);
    p.setPen(pen(red, Qt::SolidLine));
    // drawRect with a one pixel pen draws one pixel beyond the size. Corners at x = 10 and 50 give
    // a width of 40, and the outline then runs exactly from 10 to 50.
    p.drawRect(QRect(g.areaTopLeft,
                     QSize(g.areaBottomRight.x() - g.areaTopLeft.x(), g.areaBottomRight.y() - g.areaTopLeft.y())));
    p.setPen(pen(yellow, Qt::DashLine));
    p.drawLine(g.lineStart, g.lineEnd);
    p.setPen(pen(blue, Qt::SolidLine));
    for (const auto &box :
         {std::make_pair(g.maxTopLeft, g.maxBottomRight), std::make_pair(g.minTopLeft, g.minBottomRight)})
        p.drawRect(QRect(box.first, QSize(box.second.x() - box.first.x(), box.second.y() - box.first.y())));
    // The handles are drawn last because the brush stays set on the painter: a rectangle drawn
    // after them would be filled.
    const auto handles = [&](QColor colour, std::initializer_list<QPoint> points) {
        p.setPen(pen(colour, Qt::SolidLine));
        p.setBrush(colour);
        for (QPoint c : points)
            p.drawEllipse(QRect(c - QPoint(2, 2), QSize(5, 5)));
    };
    handles(red, {g.areaTopLeft, g.areaBottomRight, QPoint(g.areaTopLeft.x(), g.areaBottomRight.y()),
                  QPoint(g.areaBottomRight.x(), g.areaTopLeft.y())});
    handles(yellow, {g.lineStart, g.lineEnd});
}
