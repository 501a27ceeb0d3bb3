/*
 * Turns raw mouse events into item signals and remembers on each press what a drag would carry. A
 * press stores its position and the device and channel of the current item; later moves compare
 * against that position and emit dragStart with the stored pair. Selection from code goes through
 * clickIndex, so listeners see the same leftClicked as from the mouse.
 */
#include "CDeviceTreeView.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

#include "core/LunvikLog.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "devices/DeviceTreeUsage.h"

CDeviceTreeView::CDeviceTreeView(QWidget *parent, int usage)
    : QTreeView(parent)
    , m_usage(usage)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void CDeviceTreeView::deviceAndChannel(const QModelIndex &index, long *device, int *channel)
{
    *device = 0;
    *channel = -1;
    if (!index.isValid())
        return;
    // The roles change meaning with the kind: a channel keeps its owner in DeviceIdRole and its
    // number in IdRole, while a device keeps its own id in IdRole and uses DeviceIdRole above 0 as
    // the online mark.
    switch (index.data(KindRole).toInt()) {
    case ChannelItem:
        *device = long(index.data(DeviceIdRole).toLongLong());
        *channel = index.data(IdRole).toInt();
        break;
    case DeviceItem:
        if (index.data(DeviceIdRole).toInt() > 0) {
            *device = long(index.data(IdRole).toLongLong());
            *channel = index.data(Kind2Role).toInt() == 1 ? 0 : -1;
        }
        break;
    default:
        break;
    }
}

void CDeviceTreeView::clickIndex(const QModelIndex &index)
{
    setCurrentIndex(index);
    emit leftClicked(index);
}

void CDeviceTreeView::selectDevice(long deviceId)
{
    // An id without an item ends in a click on an invalid index.
    QStandardItem *item = CModelManager::Instance()->findDeviceItem(DeviceTree, deviceId);
    clickIndex(item ? item->index() : QModelIndex());
}

void CDeviceTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first because it moves the current index to the pressed item, which is
    // read below.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    const QModelIndex current = currentIndex();
    deviceAndChannel(current, &m_dragDevice, &m_dragChannel);
    // A press on empty space can leave an older item current, so the position must lie inside its
    // row.
    if (!current.isValid() || !visualRect(current).contains(event->position().toPoint()))
        return;
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CDeviceTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid()) {
        const QRect rect = visualRect(index);
        if (rect.contains(pos) && pos.x() <= rect.left() + 25) {
            const int state = index.data(Qt::CheckStateRole).toInt();
            // Anything but unchecked becomes unchecked, so a partially checked item is cleared
            // first.
            model()->setData(index, state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            emit checkChanged(index);
            // The base handler is skipped, since its delegate could toggle the same box a second
            // time.
            return;
        }
    }
    if (event->button() == Qt::RightButton && !index.isValid())
        emit triggerBackContext();
    QTreeView::mouseReleaseEvent(event);
}

void CDeviceTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        qCDebug(lcLvDevices) << "startDrag:" << m_dragDevice << m_dragChannel;
        if (m_dragDevice != 0 && (m_usage == LiveView || m_usage == Thessor))
            emit dragStart(m_dragDevice, m_dragChannel, m_usage);
    }
    QTreeView::mouseMoveEvent(event);
}
