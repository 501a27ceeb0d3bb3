/*
 * Makes a tree look like a table: paint() adds the separator lines and sizeHint() gives the cells
 * more room.
 */
#include "CTreeGridDelegate.h"

#include <QPainter>

void CTreeGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    // Saved and restored so that the grey pen does not carry over into the cell's own painting.
    painter->save();
    painter->setPen(pen);
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

// A base hint of 40 x 17 becomes 42 x 23.
QSize CTreeGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2, 6);
}
