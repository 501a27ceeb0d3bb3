#include "DeviceRowIndex.h"

#include <QStandardItemModel>

#include "DeviceTreeRoles.h"

DeviceRowIndex::DeviceRowIndex(QStandardItemModel *model, Shape shape, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_shape(shape)
{
    watch();
}

void DeviceRowIndex::watch()
{
    // In a tree only the groups' and devices' rows count: channels come and go under a device
    // as it connects, and leave the device items where they are.
    auto rowsChanged = [this](const QModelIndex &parent) {
        if (m_shape == Shape::Flat || !parent.isValid() || !parent.parent().isValid())
            m_dirty = true;
    };
    auto changed = [this] { m_dirty = true; };
    // Items carry their ids from before they are inserted; one that changes its id or kind in
    // place is looked up afresh all the same.
    auto dataChanged = [this](const QModelIndex &topLeft, const QModelIndex &, const QList<int> &roles) {
        if (m_shape == Shape::Tree && topLeft.parent().parent().isValid())
            return; // a channel
        if (roles.isEmpty() || roles.contains(IdRole) || roles.contains(KindRole))
            m_dirty = true;
    };
    connect(m_model, &QAbstractItemModel::dataChanged, this, dataChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, changed);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, changed);
    connect(m_model, &QAbstractItemModel::columnsAboutToBeRemoved, this, changed);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, changed);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, changed);
}

void DeviceRowIndex::rebuild()
{
    m_first.clear();
    m_rows.clear();
    if (m_shape == Shape::Tree) {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            QStandardItem *g = m_model->item(r);
            if (!g || g->data(KindRole).toInt() != GroupItem)
                continue;
            for (int c = 0; c < g->rowCount(); ++c) {
                QStandardItem *d = g->child(c);
                if (!d || d->data(KindRole).toInt() != DeviceItem)
                    continue;
                const long id = long(d->data(IdRole).toLongLong());
                if (!m_first.contains(id))
                    m_first.insert(id, d);
            }
        }
    } else {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            QStandardItem *i = m_model->item(r, 0);
            if (!i)
                continue;
            const long id = long(i->data(IdRole).toLongLong());
            m_rows[id].append(r);
            if (!m_first.contains(id))
                m_first.insert(id, i);
        }
    }
    m_dirty = false;
}

QStandardItem *DeviceRowIndex::item(long deviceId)
{
    if (m_dirty)
        rebuild();
    QStandardItem *found = m_first.value(deviceId);
    return found;
}

QList<int> DeviceRowIndex::rows(long deviceId)
{
    if (m_dirty)
        rebuild();
    return m_rows.value(deviceId);
}
