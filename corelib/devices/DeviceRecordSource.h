#pragma once
// Where a device connection reads the record of the device it works on: the device records of
// the log-in model (its default store). Declared here for the device connections; the workers
// define it (workers/DeviceRecordSource.cpp), so that no connection includes a worker.

#include <cstdint>

struct Zabrel_DeviceInfo;

// A copy of the device record; false when there is no such device.
bool deviceRecord(uint32_t deviceId, Zabrel_DeviceInfo *out);
