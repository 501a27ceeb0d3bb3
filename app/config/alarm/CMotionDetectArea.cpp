/*
 * Shows the motion grid over a picture and hands mouse input to the grid model, which keeps the
 * cell states and the cell geometry. A press or move changes the model first, and painting then
 * reads every cell back through cell and cellRect. A subclass can pass another drag mode to the
 * protected constructor and reuse paintPicture under its own drawing.
 */
#include "CMotionDetectArea.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/CSkin.h"

CMotionDetectArea::CMotionDetectArea(QWidget *parent, int width, int height)
    : CMotionDetectArea(parent, width, height, MotionGridModel::DragMode::Toggle)
{
}

CMotionDetectArea::CMotionDetectArea(QWidget *parent, int width, int height, MotionGridModel::DragMode mode)
    : QWidget(parent)
    , m_grid(QSize(width, height), mode)
{
    resize(width, height);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *filler = new QWidget(this);
    filler->setFixedSize(width, height);
    // The filler covers the whole widget, so without this attribute it would be the target of the
    // clicks meant for the grid.
    filler->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(filler);
}

void CMotionDetectArea::setPicture(const QString &path)
{
    m_path = path;
    // After a failed load the pixmap is null: hasPicture() is false and the grid is painted
    // without a picture.
    if (!m_picture.load(path))
        m_picture = QPixmap();
    update();
}

void CMotionDetectArea::paintPicture(QPainter &p) const
{
    if (!m_picture.isNull())
        p.drawPixmap(QRect(QPoint(0, 0), m_grid.size()), m_picture);
}

void CMotionDetectArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPicture(p);
    p.setPen(QPen(Qt::white, 3));
    const QColor shade = CSkin::color(MotionDetectAreaBack);
    for (int i = 0; i < m_grid.rows(); ++i) {
        for (int j = 0; j < m_grid.columns(); ++j) {
            p.setBrush(m_grid.cell(i, j) ? QBrush(Qt::NoBrush) : QBrush(shade));
            p.drawRect(m_grid.cellRect(i, j));
        }
    }
}

void CMotionDetectArea::mousePressEvent(QMouseEvent *event)
{
    m_grid.press(event->position().toPoint());
}

void CMotionDetectArea::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grid.move(event->position().toPoint()))
        update();
}

void CMotionDetectArea::mouseReleaseEvent(QMouseEvent *)
{
    // A press changes its cell without a repaint, so a plain click becomes visible here.
    update();
}
