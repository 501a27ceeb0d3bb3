/*
 * Stores each recording and its download state as item data on the row's first column, and
 * rebuilds the library's record from there. appendRecord and record() are counterparts: a field
 * has to be written and read under the same role, or it is lost on the way back. The state queries
 * read the same item through value(), which gives an invalid QVariant for a row without one, and
 * the callers turn that into their own defaults.
 */
#include "playback/RecordListModel.h"

#include <algorithm>
#include <cstring>

RecordListModel::RecordListModel(QObject *parent)
    : QStandardItemModel(0, ColumnCount, parent)
{
}

int RecordListModel::appendRecord(const Zabrel_RecordInfo &record, int source, const QStringList &texts)
{
    const int row = rowCount();
    insertRow(row);
    // value() gives an empty text for a missing entry, so a short list still yields a complete
    // row. setItem hands each item to the model, which deletes it.
    for (int c = DeviceName; c <= Length; ++c) {
        auto *item = new QStandardItem(texts.value(c));
        item->setTextAlignment(c == Length ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignCenter);
        item->setEditable(false);
        setItem(row, c, item);
    }
    setItem(row, Operation, new QStandardItem());
    item(row, Operation)->setEditable(false);
    QStandardItem *key = item(row, DeviceName);
    key->setData(qlonglong(record.DeviceID), DeviceRole);
    key->setData(int(record.Channel), ChannelRole);
    key->setData(int(record.RecordType), TypeRole);
    key->setData(qlonglong(record.StartTime), StartRole);
    key->setData(qlonglong(record.EndTime), EndRole);
    key->setData(uint(record.FileSizeKiB), SizeRole);
    key->setData(source, SourceRole);
    key->setData(int(record.Window), WndRole);
    // strnlen stops at the end of the array, so a name that fills it without a terminating zero is
    // not read past.
    key->setData(QString::fromLocal8Bit(record.FileName, int(strnlen(record.FileName, sizeof record.FileName))),
                 FileNameRole);
    key->setData(int(record.Provider), ProviderRole);
    return row;
}

Zabrel_RecordInfo RecordListModel::record(int row) const
{
    Zabrel_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    const QStandardItem *key = item(row, DeviceName);
    if (key == nullptr)
        return r;
    r.DeviceID = uint32_t(key->data(DeviceRole).toLongLong());
    r.Channel = uint32_t(key->data(ChannelRole).toInt());
    r.RecordType = uint32_t(key->data(TypeRole).toInt());
    r.StartTime = key->data(StartRole).toLongLong();
    r.EndTime = key->data(EndRole).toLongLong();
    r.FileSizeKiB = key->data(SizeRole).toUInt();
    r.OnDevice = uint32_t(key->data(SourceRole).toInt());
    r.Window = uint32_t(key->data(WndRole).toInt());
    r.Provider = uint32_t(key->data(ProviderRole).toInt());
    const QByteArray name = key->data(FileNameRole).toString().toLocal8Bit();
    // At most size - 1 bytes are copied, so the last byte keeps the zero from memset and the name
    // stays terminated.
    std::memcpy(r.FileName, name.constData(), std::min<size_t>(size_t(name.size()), sizeof r.FileName - 1));
    return r;
}

int RecordListModel::findRow(long device, int channel, const QString &fileName) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (matches(row, device, channel, fileName))
            return row;
    return -1;
}

bool RecordListModel::matches(int row, long device, int channel, const QString &fileName) const
{
    const QStandardItem *key = item(row, DeviceName);
    return key != nullptr && key->data(DeviceRole).toLongLong() == device && key->data(ChannelRole).toInt() == channel
           && key->data(FileNameRole).toString() == fileName;
}

int RecordListModel::runningRow() const
{
    // Searches from the bottom, so with several downloads running the lowest row in the list is
    // returned.
    for (int row = rowCount() - 1; row >= 0; --row)
        if (fileState(row) == FileRunning || timeState(row) == TimeRunning)
            return row;
    return -1;
}

bool RecordListModel::anyDownloading() const
{
    return runningRow() >= 0;
}

QVariant RecordListModel::value(int row, int role) const
{
    const QStandardItem *key = item(row, DeviceName);
    return key != nullptr ? key->data(role) : QVariant();
}

void RecordListModel::setValue(int row, int role, const QVariant &v)
{
    if (QStandardItem *key = item(row, DeviceName))
        key->setData(v, role);
}

int RecordListModel::fileState(int row) const
{
    const QVariant v = value(row, FileStateRole);
    // An absent state needs its own value: toInt on an invalid QVariant gives 0, which would read
    // as FileFinished.
    return v.isValid() ? v.toInt() : -2;
}

int RecordListModel::timeState(int row) const
{
    // Here the 0 from an absent value is right, since it equals TimeNone.
    return value(row, TimeStateRole).toInt();
}

void RecordListModel::setProgress(int row, int perMille)
{
    setValue(row, ProgressRole, perMille);
    // The copy on the Length column must be written together with the one on column 0, which
    // progress() reads.
    if (QStandardItem *length = item(row, Length))
        length->setData(perMille, ProgressRole);
}

int RecordListModel::progress(int row) const
{
    return value(row, ProgressRole).toInt();
}
