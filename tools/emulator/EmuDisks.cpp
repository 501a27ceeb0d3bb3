/*
 * Builds and edits the disk record of an emulated recorder as one fixed-layout struct that is
 * copied to and from a byte vector. The default record is filled in memory and handed out as raw
 * bytes. A later client write goes through applyDiskOperation, which takes just the operation
 * block from the written bytes, checks it against the stored disks and changes the stored record.
 * Both paths set up partitions through setPartition, so their sizes and recording times follow the
 * same rule.
 */
#include "EmuDisks.h"

#include <cstring>

#include "Carrow.h"
#include "ObrinStorageRecord.h"

namespace zvemu {
namespace {
StorageTime at(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    StorageTime t{};
    t.year = year, t.month = month, t.day = day, t.hour = hour, t.minute = minute, t.second = second;
    return t;
}

// Type and sizes come by value, so a caller may pass fields of p itself: they are read before the
// memset wipes them. The wipe also resets state and the recording times.
void setPartition(StoragePartition &p, int32_t type, int32_t totalMB, int32_t freeMB)
{
    std::memset(&p, 0, sizeof p);
    p.type = type;
    p.totalMB = totalMB;
    p.freeMB = freeMB;
    // Used space means there are recordings: 412345 MB free of 1860000 gets the December span,
    // while 953869 free of 953869 keeps zero times.
    if (freeMB < totalMB) {
        p.start = at(2026, 12, 1, 0, 0, 0);
        p.end = at(2026, 12, 28, 23, 59, 59);
    }
}

constexpr int32_t kMinPartitionMB = 1024;
} // namespace

std::vector<uint8_t> defaultDiskRecord()
{
    STORAGEDEVICEINFO_CONFIG r{};
    r.snapshotFlag = 1;
    r.operationsFlag = 1;
    r.diskCount = 2;
    r.disks[0].number = 0;
    r.disks[0].partitionCount = 2;
    setPartition(r.disks[0].partitions[0], obrin::ReadWrite, 1860000, 412345);
    setPartition(r.disks[0].partitions[1], obrin::Snapshot, 40000, 38500);
    r.disks[1].number = 1;
    r.disks[1].partitionCount = 1;
    setPartition(r.disks[1].partitions[0], obrin::ReadWrite, 953869, 953869);
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(&r);
    return std::vector<uint8_t>(bytes, bytes + sizeof r);
}

int32_t applyDiskOperation(std::vector<uint8_t> &stored, const uint8_t *written, size_t length)
{
    if (length != sizeof(STORAGEDEVICEINFO_CONFIG) || stored.size() != sizeof(STORAGEDEVICEINFO_CONFIG))
        return CARROW_ERR_INVALID_PARAM;
    // Changes are made on this copy and reach stored only at the end, so a refused operation
    // leaves the device's record as it was.
    STORAGEDEVICEINFO_CONFIG r;
    std::memcpy(&r, stored.data(), sizeof r);
    DiskOperation op;
    std::memcpy(&op, written + offsetof(STORAGEDEVICEINFO_CONFIG, operation), sizeof op);
    if (!r.operationsFlag || r.diskCount < 0 || r.diskCount > obrin::kMaxDisks || op.diskIndex < 0
        || op.diskIndex >= r.diskCount)
        return CARROW_ERR_INVALID_PARAM;
    StorageDisk &disk = r.disks[op.diskIndex];
    if (disk.partitionCount < 0 || disk.partitionCount > obrin::kMaxPartitions)
        return CARROW_ERR_INVALID_PARAM;
    const bool onPartition = op.partitionIndex >= 0 && op.partitionIndex < disk.partitionCount;
    int32_t result = CARROW_OK;
    switch (op.action) {
    case obrin::SetType:
        if (!onPartition || op.type < obrin::ReadWrite || op.type > obrin::Snapshot || op.type == obrin::Unnamed)
            return CARROW_ERR_INVALID_PARAM;
        disk.partitions[op.partitionIndex].type = op.type;
        break;
    case obrin::Recover:
        if (!onPartition)
            return CARROW_ERR_INVALID_PARAM;
        disk.partitions[op.partitionIndex].state = 0;
        break;
    case obrin::Format: {
        if (!onPartition)
            return CARROW_ERR_INVALID_PARAM;
        StoragePartition &p = disk.partitions[op.partitionIndex];
        setPartition(p, p.type, p.totalMB, p.totalMB);
        break;
    }
    case obrin::Partition: {
        int64_t total = 0;
        for (int i = 0; i < disk.partitionCount; ++i) {
            if (disk.partitions[i].type == obrin::ReadOnly)
                return CARROW_ERR_INVALID_PARAM;
            // The new split must use up the whole disk. For the default disk 0 the total is
            // 1860000 + 40000 = 1900000, so 1800000 for recordings and 100000 for pictures is
            // accepted. The sums are 64-bit so that large int32 sizes can't overflow.
            total += disk.partitions[i].totalMB;
        }
        if (op.recordMB < kMinPartitionMB || op.pictureMB < kMinPartitionMB
            || int64_t(op.recordMB) + op.pictureMB != total)
            return CARROW_ERR_INVALID_PARAM;
        std::memset(disk.partitions, 0, sizeof disk.partitions);
        disk.partitionCount = 2;
        setPartition(disk.partitions[0], obrin::ReadWrite, op.recordMB, op.recordMB);
        setPartition(disk.partitions[1], obrin::Snapshot, op.pictureMB, op.pictureMB);
        result = CARROW_ERR_SAVED_NEEDS_REBOOT; // the new partitions are used after a restart
        break;
    }
    default:
        return CARROW_ERR_INVALID_PARAM;
    }
    // The operation has been carried out, so a later read of the record shows an empty operation
    // block.
    std::memset(&r.operation, 0, sizeof r.operation);
    std::memcpy(stored.data(), &r, sizeof r);
    return result;
}

} // namespace zvemu
