/*
 * Starts a drag of the current item once the left button has moved far enough from where it was
 * pressed. The press records the start point, later moves measure against it, and performDrag
 * builds the payload and picture.
 */
#include "CListWidgetWithDrag.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>

#include "MyMimeData.h"

namespace {
std::function<void(QDrag *)> &dragRunner()
{
    static std::function<void(QDrag *)> runner;
    return runner;
}
} // namespace

CListWidgetWithDrag::CListWidgetWithDrag(QWidget *parent)
    : QListWidget(parent)
{
}

void CListWidgetWithDrag::setDragRunner(std::function<void(QDrag *)> runner)
{
    dragRunner() = std::move(runner);
}

void CListWidgetWithDrag::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so that a press on an item has made it current before currentItem
    // is read.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->position().toPoint();
    else if (event->button() == Qt::RightButton && currentItem())
        emit itemRclicked(currentItem());
}

void CListWidgetWithDrag::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is across plus down: with a start distance of 10, a move of 6 and 4 starts the
    // drag.
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
        performDrag();
    QListView::mouseMoveEvent(event);
}

void CListWidgetWithDrag::performDrag()
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    auto *data = new MyMimeData;
    data->setText(item->text());
    data->setItem(item);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (!item->icon().isNull())
        drag->setPixmap(item->icon().pixmap(25, 25, QIcon::Normal, QIcon::Off));
    if (dragRunner()) {
        dragRunner()(drag);
        // A replaced run does not go through exec, so the drag is released here.
        drag->deleteLater();
    } else
        drag->exec(Qt::MoveAction);
}
