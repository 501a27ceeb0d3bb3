#include "StorageDiskRules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

#include "ZabrelClientError.h"

namespace StorageRules {
namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CDiskConfig)
};
} // namespace

QString sizeText(int32_t mb)
{
    if (mb < 1024)
        return QString::number(mb) + TrContext::tr("MB");
    return QString::asprintf("%0.2f", double(mb) / 1024.0) + TrContext::tr("GB");
}

QString timeText(const StorageTime &t)
{
    const QDate date(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, t.second);
    if (date.isValid() && time.isValid())
        return QDateTime(date, time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

QString typeText(int32_t type)
{
    switch (type) {
    case obrin::ReadWrite:
        return TrContext::tr("Read/Wirte");
    case obrin::ReadOnly:
        return TrContext::tr("Read Only");
    case obrin::Redundant:
        return TrContext::tr("Redundant");
    case obrin::Snapshot:
        return TrContext::tr("Snapshot");
    default:
        return TrContext::tr("Unknow");
    }
}

int diskCount(const STORAGEDEVICEINFO_CONFIG &r)
{
    return std::clamp<int32_t>(r.diskCount, 0, obrin::kMaxDisks);
}

int partitionCount(const StorageDisk &d)
{
    return std::clamp<int32_t>(d.partitionCount, 0, obrin::kMaxPartitions);
}

QList<Row> rows(const STORAGEDEVICEINFO_CONFIG &r)
{
    QList<Row> out;
    Row all;
    all.cells[0] = TrContext::tr("All");
    all.cells[1] = QStringLiteral("--");
    out.append(all);
    int64_t total = 0, free = 0;
    for (int d = 0; d < diskCount(r); ++d) {
        const StorageDisk &disk = r.disks[d];
        for (int p = 0; p < partitionCount(disk); ++p) {
            const StoragePartition &part = disk.partitions[p];
            if (part.type > obrin::Snapshot)
                continue;
            Row row;
            row.diskIndex = d;
            row.partitionIndex = p;
            row.cells[0] = QStringLiteral("%1-%2").arg(int64_t(disk.number) + 1).arg(p + 1);
            row.cells[1] = typeText(part.type);
            row.cells[2] = part.state == 0 ? TrContext::tr("Normal") : TrContext::tr("Error");
            row.cells[3] = sizeText(part.totalMB);
            row.cells[4] = sizeText(part.freeMB);
            row.cells[5] = timeText(part.start);
            row.cells[6] = timeText(part.end);
            total += part.totalMB;
            free += part.freeMB;
            out.append(row);
        }
    }
    // Sums of up to 32 partitions stay well inside 32 bits of MB only for real disks; clamp.
    out[0].cells[kSizeColumnTotal] = sizeText(int32_t(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    out[0].cells[kSizeColumnFree] = sizeText(int32_t(std::clamp<int64_t>(free, INT32_MIN, INT32_MAX)));
    return out;
}

bool parseRowLabel(const QString &label, int *diskNumber, int *partitionIndex)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(label);
    if (!m.hasMatch())
        return false;
    bool ok1 = false, ok2 = false;
    const int first = m.captured(1).toInt(&ok1);
    const int second = m.captured(2).toInt(&ok2);
    if (!ok1 || !ok2 || first < 1 || second < 1)
        return false;
    *diskNumber = first - 1;
    *partitionIndex = second - 1;
    return true;
}

bool hasReadOnlyPartition(const STORAGEDEVICEINFO_CONFIG &r, int diskIndex)
{
    if (diskIndex < 0 || diskIndex >= diskCount(r))
        return false;
    const StorageDisk &disk = r.disks[diskIndex];
    for (int p = 0; p < partitionCount(disk); ++p)
        if (disk.partitions[p].type == obrin::ReadOnly)
            return true;
    return false;
}

void currentSplit(const STORAGEDEVICEINFO_CONFIG &r, int diskIndex, int32_t *recordMB, int32_t *pictureMB)
{
    int64_t record = 0, picture = 0;
    if (diskIndex >= 0 && diskIndex < diskCount(r)) {
        const StorageDisk &disk = r.disks[diskIndex];
        for (int p = 0; p < partitionCount(disk); ++p) {
            const StoragePartition &part = disk.partitions[p];
            if (part.type == obrin::Snapshot)
                picture = part.totalMB;
            else
                record += part.totalMB;
        }
    }
    *recordMB = int32_t(std::clamp<int64_t>(record, 0, INT32_MAX / 2));
    *pictureMB = int32_t(std::clamp<int64_t>(picture, 0, INT32_MAX / 2));
}

void setOperation(STORAGEDEVICEINFO_CONFIG &r, int32_t action, int32_t diskIndex, int32_t partitionIndex, int32_t type,
                  int32_t recordMB, int32_t pictureMB)
{
    std::memset(&r.operation, 0, sizeof r.operation);
    r.operation.action = action;
    r.operation.diskIndex = diskIndex;
    r.operation.partitionIndex = partitionIndex;
    r.operation.type = type;
    r.operation.recordMB = recordMB;
    r.operation.pictureMB = pictureMB;
}

Outcome outcome(int result, int32_t action)
{
    if (result > 0)
        return {TrContext::tr("Save success"), true, false};
    switch (result) {
    case ZabrelClient_SavedAfterReboot:
        if (action == obrin::Partition)
            return {TrContext::tr("Partition success,Need to reboot!"), false, true};
        if (action == obrin::Format)
            return {TrContext::tr("Format has finished!"), false, true};
        return {TrContext::tr("Save success!"), false, true};
    case ZabrelClient_NoPower:
        return {TrContext::tr("No power"), false, false};
    case ZabrelClient_Timeout:
        return {TrContext::tr("Timeout"), false, false};
    default:
        return {TrContext::tr("Save config failed!"), false, false};
    }
}

Split splitAfterEdit(const QString &text, int32_t total)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    const qlonglong value = ok ? v : 0;
    Split s;
    if (value < 0) {
        s.edited = 0;
        s.rewriteEdited = true;
    } else if (value > total) {
        s.edited = total;
        s.rewriteEdited = true;
    } else {
        s.edited = int32_t(value);
    }
    s.other = total - s.edited;
    return s;
}

QString splitRefusal(int32_t recordMB, int32_t pictureMB)
{
    if (recordMB < 1024)
        return QCoreApplication::translate("CDiskPartitionWidget", "Record partition size can not be less than 1G");
    if (pictureMB < 1024)
        return QCoreApplication::translate("CDiskPartitionWidget", "Snap partition size can not be less than 1G");
    return QString();
}

} // namespace StorageRules
