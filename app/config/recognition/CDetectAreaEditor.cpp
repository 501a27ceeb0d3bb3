#include "CDetectAreaEditor.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

CDetectAreaEditor::CDetectAreaEditor(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::CrossCursor);
}

bool CDetectAreaEditor::showPicture(const QString &path)
{
    const QImage image(path);
    if (image.isNull() || image.width() <= 0) {
        m_hasPicture = false;
        clear();
        update();
        return false;
    }
    const int w = width();
    const int h = int(double(w) * image.height() / image.width());
    setFixedSize(w, h);
    setPixmap(QPixmap::fromImage(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_hasPicture = true;
    update();
    return true;
}

void CDetectAreaEditor::setArea(const DetectAreaRect &area)
{
    m_area = area;
    m_dragging = false;
    update();
}

DetectArea::Corners CDetectAreaEditor::outline() const
{
    return DetectArea::toLabel(m_area, size());
}

QPoint CDetectAreaEditor::kept(const QPoint &p) const
{
    return QPoint(std::clamp(p.x(), 0, width()), std::clamp(p.y(), 0, height()));
}

void CDetectAreaEditor::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    const DetectArea::Corners c = m_dragging ? DetectArea::Corners{m_press, m_current} : outline();
    if (c.topLeft == c.bottomRight)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine));
    const QPoint a = c.topLeft, b = c.bottomRight;
    const QPoint corners[] = {a, QPoint(a.x(), b.y()), b, QPoint(b.x(), a.y()), a};
    p.drawPolyline(corners, 5);
}

void CDetectAreaEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_press = kept(event->position().toPoint());
    m_current = m_press;
    m_dragging = true;
    update();
}

void CDetectAreaEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QLabel::mouseMoveEvent(event);
    m_current = kept(event->position().toPoint());
    update();
}

void CDetectAreaEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return QLabel::mouseReleaseEvent(event);
    m_current = kept(event->position().toPoint());
    m_dragging = false;
    update();
    if (!DetectArea::dragCounts(m_press, m_current))
        return; // too short to count (a click): the area stays
    m_area = DetectArea::fromDrag(m_press, m_current, size());
    emit areaDragged(m_area);
}
