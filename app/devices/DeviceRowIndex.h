#pragma once
// The device rows of one of the model manager's models by device id. A burst of events about
// devices (a thousand coming online, the backlog a fill finds) asks for one device after the
// other; the index answers each from a table built by one scan of the model, rebuilt when first
// asked after rows that hold devices were inserted, removed or moved, or an item's id or kind
// changed; rows appended to a built table (a fill, one device after the other) extend it. The
// items are the model's own: the table is never used after such a change.

#include <QHash>
#include <QList>
#include <QObject>

class QModelIndex;
class QStandardItem;
class QStandardItemModel;

class DeviceRowIndex : public QObject
{
public:
    // Tree: groups at the top, devices under them (kind roles). Flat: one row per device, the
    // id on the first column's item.
    enum class Shape { Tree, Flat };

    DeviceRowIndex(QStandardItemModel *model, Shape shape, QObject *parent = nullptr);

    // The device's first item in model order; null when the model has none.
    QStandardItem *item(long deviceId);
    // The rows whose first item carries the device's id, in order (flat models).
    QList<int> rows(long deviceId);

private:
    void watch();
    void rebuild();
    bool appended(const QModelIndex &parent, int first, int last);
    void enterFlatRows(int first, int last);

    QStandardItemModel *m_model;
    Shape m_shape;
    bool m_dirty = true;
    QHash<long, QStandardItem *> m_first;
    QHash<long, QList<int>> m_rows;
};
