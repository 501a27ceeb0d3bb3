#pragma once
// One indexed record file, as the record-file index (storage.db, table ManualRecord) takes and
// returns it. An in-memory row, not an interface record: its path is kept whole, however long
// the record folder makes it.

#include <cstdint>

#include <QByteArray>

// Kinds of record file.
enum RecordFileType : uint8_t {
    RecordFile_Any = 0,    // as a search filter only
    RecordFile_Alarm = 1,  // alarm recording of the record-plan program
    RecordFile_Motion = 2, // motion-detection recording of the record-plan program
    RecordFile_Timed = 3,  // timed recording of the record-plan program's week
    RecordFile_Other = 4,  // every recording of the main program, and single stops
};

struct RecordFileRow
{
    uint32_t deviceId = 0;
    uint8_t type = 0;
    uint32_t channel = 0;
    uint32_t window = 0;
    uint32_t startTime = 0; // seconds since 1970
    uint32_t endTime = 0;
    QByteArray path; // local 8-bit code page
    uint32_t fileSizeKiB = 0;
    QByteArray deviceAddress; // filled by the writer; neither stored nor returned
    uint32_t provider = 0;    // the device's Vendor
};
