/*
 * Sets the view's font once at construction and overrides just the height of the base size hint,
 * so the width still follows the content.
 */
#include "CDeviceTreeDelegate.h"

#include <QAbstractItemView>

CDeviceTreeDelegate::CDeviceTreeDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
{
    QFont font = view->font();
    font.setPointSize(10);
    view->setFont(font);
}

QSize CDeviceTreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(20);
    return size;
}
