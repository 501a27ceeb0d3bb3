#pragma once
// Turns one entry of a device's log (its type text and data text) into the group, the index
// within the group, the name and the info text of a Zabrel_LogInfo record.

#include "zabrel_records.h"

class CDeviceLogParser
{
public:
    // Groups (SubLogType): 1 system, 2 configuration, 3 storage, 4 events, 5 recording,
    // 6 accounts, 7 file access, 8 anything else. Fills SubLogType, Status (the index),
    // DeviceName and Info; leaves the other fields alone.
    static void parse(const char *type, const char *data, Zabrel_LogInfo &record);
};
