#pragma once
// Draws grey grid lines on the right and bottom edge of every cell, then the cell itself.

#include <QStyledItemDelegate>

class CTreeGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTreeGridDelegate(QObject *parent = nullptr)
        : QStyledItemDelegate(parent)
    {
    }
    ~CTreeGridDelegate() override = default;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
