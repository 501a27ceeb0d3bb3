#pragma once
// The network-settings editor of the search table's "IP/Port" column. The editor is a child
// of the page (it is larger than the cell and hangs from it, centred), filled from the address
// roles of the row; its ipSaved is repeated by the delegate for the page.

#include <QRect>
#include <QStyledItemDelegate>

class CItemModifyIPDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kEditorWidth = 170;
    static constexpr int kEditorHeight = 154;
    // The editor's rectangle for a cell rectangle: centred on the cell, from its top.
    static QRect editorRect(const QRect &cell);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void ipSaved(int row, const QString &address, int port, const QString &mask, const QString &gateway);
};
