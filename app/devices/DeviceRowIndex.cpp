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
    // Rows added one after the other (a fill, a batch of additions) extend the table rather than
    // have it built again at the next look-up.
    auto rowsInserted = [this, rowsChanged](const QModelIndex &parent, int first, int last) {
        if (m_dirty || !appended(parent, first, last))
            rowsChanged(parent);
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
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rowsInserted);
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
        enterFlatRows(0, m_model->rowCount() - 1);
    }
    m_dirty = false;
}

// Enters the top-level rows first to last of a flat table, in order.
void DeviceRowIndex::enterFlatRows(int first, int last)
{
    for (int r = first; r <= last; ++r) {
        QStandardItem *i = m_model->item(r, 0);
        if (!i)
            continue;
        const long id = long(i->data(IdRole).toLongLong());
        m_rows[id].append(r);
        if (!m_first.contains(id))
            m_first.insert(id, i);
    }
}

// Enters rows just inserted into a clean table where that keeps it the table of a scan: flat
// rows at the end of the model, devices under a group that the table does not hold yet.
bool DeviceRowIndex::appended(const QModelIndex &parent, int first, int last)
{
    if (m_shape == Shape::Flat) {
        if (parent.isValid() || last != m_model->rowCount() - 1)
            return false;
        enterFlatRows(first, last);
        return true;
    }
    if (!parent.isValid())
        return false; // groups: their devices came with them
    if (parent.parent().isValid())
        return true; // channels under a device leave the devices where they are
    QStandardItem *group = m_model->itemFromIndex(parent);
    if (!group || group->data(KindRole).toInt() != GroupItem)
        return true; // rebuild() reads no devices there either
    QList<QPair<long, QStandardItem *>> found;
    for (int r = first; r <= last; ++r) {
        QStandardItem *d = group->child(r);
        if (!d || d->data(KindRole).toInt() != DeviceItem)
            continue;
        const long id = long(d->data(IdRole).toLongLong());
        // A second item of an id already held: which comes first is the scan's to say.
        if (m_first.contains(id))
            return false;
        found.append({id, d});
    }
    for (const auto &f : std::as_const(found))
        if (!m_first.contains(f.first))
            m_first.insert(f.first, f.second);
    return true;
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
