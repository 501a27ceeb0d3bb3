#pragma once
// STORAGEDEVICEINFO_CONFIG (settings command 36, raw record 1004, 5,224 bytes): the disks of a
// recorder with their partitions, and the operation block that a save asks the device to carry
// out. Shared by the disk page and the device emulator. Little-endian, signed 32-bit integers.

#include <cstddef>
#include <cstdint>

namespace obrin {

constexpr int32_t kMaxDisks = 8;
constexpr int32_t kMaxPartitions = 4;

// The type of a partition; a type above Snapshot is not listed.
enum StoragePartitionType : int32_t { ReadWrite = 0, ReadOnly = 1, Unnamed = 2, Redundant = 3, Snapshot = 4 };

// What a save of the record asks the device to do with the disk or partition it names.
enum DiskOperationAction : int32_t { SetType = 0, Recover = 1, Partition = 2, Format = 3 };

} // namespace obrin

struct StorageTime
{
    int32_t year, month, day, reserved12;
    int32_t hour, minute, second, reserved28;
};
static_assert(sizeof(StorageTime) == 32, "StorageTime is 32 bytes");

struct StoragePartition
{
    int32_t type; // obrin::StoragePartitionType
    int32_t reserved4;
    int32_t totalMB;
    int32_t freeMB;
    int32_t state; // 0 normal, anything else an error
    int32_t reserved20;
    StorageTime start; // first recording on the partition
    StorageTime end;   // last recording on the partition
    uint8_t reserved88[72];
};
static_assert(sizeof(StoragePartition) == 160, "StoragePartition is 160 bytes");

struct StorageDisk
{
    int32_t number;         // shown plus one
    int32_t partitionCount; // valid entries of partitions
    StoragePartition partitions[obrin::kMaxPartitions];
};
static_assert(sizeof(StorageDisk) == 648, "StorageDisk is 648 bytes");

struct DiskOperation
{
    int32_t action;         // obrin::DiskOperationAction
    int32_t diskIndex;      // position in the disk array, not the disk number
    int32_t partitionIndex; // 0 for a partition action
    int32_t type;           // the new type of a SetType action
    int32_t recordMB;       // the record partition of a Partition action
    int32_t pictureMB;      // the picture partition of a Partition action
    uint8_t reserved24[8];
};
static_assert(sizeof(DiskOperation) == 32, "DiskOperation is 32 bytes");

struct STORAGEDEVICEINFO_CONFIG
{
    uint8_t snapshotFlag;   // non-zero: the device has snapshot disks
    uint8_t operationsFlag; // non-zero: the device carries out disk operations
    uint8_t reserved2[2];
    int32_t diskCount; // valid entries of disks
    StorageDisk disks[obrin::kMaxDisks];
    DiskOperation operation;
};
static_assert(sizeof(STORAGEDEVICEINFO_CONFIG) == 5224, "STORAGEDEVICEINFO_CONFIG is 5,224 bytes");
static_assert(offsetof(STORAGEDEVICEINFO_CONFIG, operation) == 5192, "the operation block is at byte 5,192");
