#pragma once
// Draws a progress bar in a table cell: the cell's Qt::UserRole value in per mille (0-1000,
// clamped), a failure mark for -1000, and the cell's text followed by "(n%)".

#include <QStyledItemDelegate>

class CItemProcessbarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
