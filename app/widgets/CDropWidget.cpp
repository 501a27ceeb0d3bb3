#include "CDropWidget.h"

#include <QDropEvent>
#include <QMimeData>

CDropWidget::CDropWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

bool CDropWidget::acceptsDrag(QObject *source, const QMimeData *data) const
{
    if (!data || qobject_cast<CDropWidget *>(source) == this)
        return false;
    if (!QString::fromLocal8Bit(data->data(QStringLiteral("id"))).isEmpty())
        return false;
    return !data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

bool CDropWidget::take(QDropEvent *event)
{
    if (!acceptsDrag(event->source(), event->mimeData()))
        return false;
    // Our own drags are taken as moves (a tab dragged onto a page); a drag from another program
    // is taken as a copy, so its source never deletes anything because of this page.
    event->setDropAction(event->source() ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    return true;
}

void CDropWidget::dragEnterEvent(QDragEnterEvent *event)
{
    take(event);
}

void CDropWidget::dragMoveEvent(QDragMoveEvent *event)
{
    take(event);
}

void CDropWidget::dropEvent(QDropEvent *event)
{
    take(event);
}

void CDropWidget::enterEvent(QEnterEvent *)
{
    setCursor(Qt::ArrowCursor);
}
