#pragma once
// The records of Qt's standard item-model drag data ("application/x-qabstractitemmodeldatalist"):
// for each dragged item its row, its column and the map of all its roles. The decoder page reads
// the device tree roles from them.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QMimeData;

struct ItemModelDragRecord
{
    int row = -1;
    int column = -1;
    QMap<int, QVariant> roles;
    int intRole(int role, int missing = -1) const { return roles.contains(role) ? roles.value(role).toInt() : missing; }
};

namespace ItemModelDrag {
QString mimeType();
// The records of data, in order; empty without the format. A record cut short ends the list.
QList<ItemModelDragRecord> read(const QMimeData *data);
// Drag data of the given records (tests and the screenshots build drags with it).
void write(QMimeData *data, const QList<ItemModelDragRecord> &records);
} // namespace ItemModelDrag
