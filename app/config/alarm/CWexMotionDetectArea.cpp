/*
 * Paints the picture with one red frame in place of the base class's cell grid, and has the model
 * replace the selection on a drag.
 */
#include "CWexMotionDetectArea.h"

#include <QPainter>

CWexMotionDetectArea::CWexMotionDetectArea(QWidget *parent, int width, int height)
    : CMotionDetectArea(parent, width, height, MotionGridModel::DragMode::Replace)
{
}

void CWexMotionDetectArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPicture(p);
    const QRect outline = grid().outline();
    // With no cell selected the outline is empty and only the picture shows.
    if (outline.isEmpty())
        return;
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline);
}
