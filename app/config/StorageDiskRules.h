#pragma once
// The rules of the disk page, free of widgets: the rows its table lists from a storage record
// (counts clamped to the record's arrays), the row a click selects, the split a partition
// request starts from, the operation block a save carries and what an operation's result says.

#include <QList>
#include <QString>

#include "ObrinStorageRecord.h"

namespace StorageRules {

constexpr int kColumns = 7;
constexpr int kSizeColumnTotal = 3;
constexpr int kSizeColumnFree = 4;

// One row of the table; the "All" row has -1 in both indices.
struct Row
{
    int diskIndex = -1;
    int partitionIndex = -1;
    QString cells[kColumns];
};

// "512MB" below 1,024 MB (zero and negative values too), else "1.50GB".
QString sizeText(int32_t mb);
// "yyyy-MM-dd hh:mm:ss" of a valid date and time, else the six numbers as they stand.
QString timeText(const StorageTime &t);
QString typeText(int32_t type);

// The valid disks and partitions of a record, bounded by its arrays.
int diskCount(const STORAGEDEVICEINFO_CONFIG &r);
int partitionCount(const StorageDisk &d);

// The "All" row first, then one row per listed partition (types above 4 are not listed).
QList<Row> rows(const STORAGEDEVICEINFO_CONFIG &r);

// The disk number and partition index of a row's "No." text ("2-3" gives 1 and 2); false for
// the "All" row and any other text.
bool parseRowLabel(const QString &label, int *diskNumber, int *partitionIndex);

// True when any partition of the disk is read-only: such a disk is not partitioned.
bool hasReadOnlyPartition(const STORAGEDEVICEINFO_CONFIG &r, int diskIndex);
// The disk's current split: record (every partition but snapshot ones) and picture (the last
// snapshot partition) in MB.
void currentSplit(const STORAGEDEVICEINFO_CONFIG &r, int diskIndex, int32_t *recordMB, int32_t *pictureMB);

// Clears the operation block and fills it.
void setOperation(STORAGEDEVICEINFO_CONFIG &r, int32_t action, int32_t diskIndex, int32_t partitionIndex, int32_t type,
                  int32_t recordMB = 0, int32_t pictureMB = 0);

// What the page does with the result of an operation.
struct Outcome
{
    QString toast;
    bool refresh = false; // read the record again
    bool restart = false; // the device asks for a restart to finish it
};
Outcome outcome(int result, int32_t action);

// The partition dialog's split after one field is edited: that field takes value clamped to
// 0..total, the other the rest. rewriteEdited is true when the edited field must be rewritten
// (its value was out of range).
struct Split
{
    int32_t edited = 0;
    int32_t other = 0;
    bool rewriteEdited = false;
};
Split splitAfterEdit(const QString &text, int32_t total);
// The message that refuses a split, or empty when both parts are at least 1,024 MB.
QString splitRefusal(int32_t recordMB, int32_t pictureMB);

} // namespace StorageRules
