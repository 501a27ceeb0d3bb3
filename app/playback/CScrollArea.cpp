/*
 * Lets drags carrying the record-channel format enter, then turns a drop whose data parses into
 * one signal with the device and channel.
 */
#include "CScrollArea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "playback/ThessorChannelRules.h"

CScrollArea::CScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setAcceptDrops(true);
}

void CScrollArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(ThessorChannelRules::dragFormat())))
        return; // not taken
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CScrollArea::dropEvent(QDropEvent *event)
{
    const QString format = QLatin1String(ThessorChannelRules::dragFormat());
    if (!event->mimeData()->hasFormat(format))
        return;
    long device = 0;
    int channel = 0;
    // Data that doesn't parse ends here, so the zeros set above never go out as a channel.
    if (!ThessorChannelRules::parseDragData(event->mimeData()->data(format), &device, &channel))
        return;
    // A directly connected slot runs to its end here, before the drop is answered.
    emit addDevicePlanByDrag(device, channel);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
