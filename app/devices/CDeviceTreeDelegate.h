#pragma once
// Rows of the device tree: 20 pixels high, 10-point text; painting is the base delegate's (the
// icons and texts come from the model items).

#include <QStyledItemDelegate>

class CDeviceTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CDeviceTreeDelegate(QAbstractItemView *view);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
