#pragma once
// The settings groups of a device (DeviceConfigCommand 0-74): each group's record size, how a
// read fills the caller's buffer, and the configuration library calls that read and save it.
// This is the one table of record sizes; the pages and the configuration model both use it.

#include <cstdint>

enum DeviceConfigCommandValue : int32_t {
    DeviceConfig_SystemFunction = 0,
    DeviceConfig_DdnsStatus = 9,
    DeviceConfig_DdnsApply = 10,
    DeviceConfig_WifiSearch = 22,
    DeviceConfig_Encode = 41,
    DeviceConfig_BitRateTable = 52,
    DeviceConfig_BitRateAfterFrameChange = 53,
    DeviceConfig_DeviceSearch = 65,
    DeviceConfig_CommandCount = 75,
    DeviceConfig_RawWrite = 93,
};

// The capability record (command 0).
constexpr int32_t kSystemFunctionSize = 185;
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
    int32_t size;
    Fill fill;
    Get get;
    Save save;
};

// The group of a command; null for a command that is no group (14, 15, 52, 53, 75 and above,
// negative numbers) and for the raw commands 9, 10 and 93, which go to the device connection.
const DeviceConfigGroup *deviceConfigGroup(int32_t command);

// The record size of a command: the group's size, 2,048 for 10; 0 where the size is the request's.
int32_t deviceConfigRecordSize(int32_t command);
