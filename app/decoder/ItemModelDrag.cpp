/*
 * Converts between Qt's item-model drag bytes and a list of records. Both directions stream row,
 * column and roles in the same order, which must stay as it is to match what Qt's item views
 * write.
 */
#include "ItemModelDrag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QString ItemModelDrag::mimeType()
{
    return QStringLiteral("application/x-qabstractitemmodeldatalist");
}

QList<ItemModelDragRecord> ItemModelDrag::read(const QMimeData *data)
{
    QList<ItemModelDragRecord> records;
    if (!data || !data->hasFormat(mimeType()))
        return records;
    QByteArray bytes = data->data(mimeType());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        ItemModelDragRecord record;
        stream >> record.row >> record.column >> record.roles;
        // Checked before the append, so a half-read record never reaches the list while the
        // complete ones before it are kept.
        if (stream.status() != QDataStream::Ok)
            break;
        records.append(record);
    }
    return records;
}

void ItemModelDrag::write(QMimeData *data, const QList<ItemModelDragRecord> &records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const ItemModelDragRecord &record : records)
        stream << record.row << record.column << record.roles;
    data->setData(mimeType(), bytes);
}
