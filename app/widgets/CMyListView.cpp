/*
 * Names the scroll bars and turns a right press into a signal.
 */
#include "CMyListView.h"

#include <QMouseEvent>
#include <QScrollBar>

CMyListView::CMyListView(QWidget *parent)
    : QListView(parent)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void CMyListView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, because it makes the pressed item current.
    QListView::mousePressEvent(event);
    if (event->buttons() == Qt::RightButton && currentIndex().isValid())
        emit rightClicked(currentIndex());
}
