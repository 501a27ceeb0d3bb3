#pragma once
// The settings groups of a device (DeviceConfigCommand 0-74, 308 and 309): how a read fills the
// caller's buffer and the configuration library calls that read and save each group. A group's
// record size is the one of its command in the table of record sizes (zabrel_configsizes.h).

#include <cstdint>

#include "zabrel_configcommands.h"
#include "zabrel_configsizes.h"

// The capability record (DeviceConfig_SystemFunction).
constexpr int32_t kSystemFunctionSize = deviceConfigRecordSize(DeviceConfig_SystemFunction);
// The bit-rate table of one stream: 32 words.
constexpr int32_t kBitRateWords = 32;

// A get that did nothing (the group's condition was not met): result 0, the buffer unchanged.
constexpr int32_t kConfigGetSkipped = INT32_MIN;

struct DeviceConfigGroup
{
    enum Fill : int32_t {
        FillLength, // the request's length, at most the record
        FillWhole,  // the whole record: the caller's buffer must hold it
    };
    // Read and save through the configuration library, on the device id; both give its raw
    // result (kConfigGetSkipped for a get that did nothing). Null: the direction does nothing.
    using Get = int32_t (*)(long device, uint8_t *record, int32_t channel, int32_t extra);
    using Save = int32_t (*)(long device, const uint8_t *record, int32_t channel);

    int32_t command;
    int32_t size; // deviceConfigRecordSize(command)
    Fill fill;
    Get get;
    Save save;
};

// The group of a command; null for a command that is no group (14, 15, the bit-rate tables, 75
// and above but the lighting records, negative numbers) and for the raw commands DdnsStatus,
// DdnsApply and RawWrite, which go to the device connection.
const DeviceConfigGroup *deviceConfigGroup(int32_t command);
