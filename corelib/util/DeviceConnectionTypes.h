#pragma once
// Records and callback shapes that cross the device connection interface.

#include <cstddef>
#include <cstdint>

struct Zabrel_DeviceInfo;
struct Zabrel_LanDeviceInfo;

// One piece of a live stream; the data belongs to the device library and is valid during the call.
using StreamDataCallBack = void (*)(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user);
// The device of `login` lost its link. The first value is always 0.
using DisconnectCallBack = void (*)(int32_t reserved, int32_t login, void *user);
// An alarm or other message of a device.
using MessageCallBack = void (*)(int32_t login, int32_t alarmType, const uint8_t *data, int32_t length, void *user);
struct DeviceRecordFile;
// The result of a record search: count -1 failed, -25 not supported, 0 one empty record with the channel.
using RecordFileCallBack = void (*)(int32_t login, const DeviceRecordFile *records, int32_t count, void *user);
// Audio from the device during talk.
using TalkDataCallBack = void (*)(int32_t talk, const char *data, uint32_t length, uint8_t dataType, void *user);
// Playback and download callbacks are handed through to the device library unchanged.
using PlayPosCallBack = void (*)(int32_t play, uint32_t total, uint32_t done, void *user);
using PlayDataCallBack = int32_t (*)(int32_t play, int32_t dataType, const uint8_t *data, uint32_t length, void *user);

// Kinds of SetCallBack.
enum ConnectionCallbackKind : int32_t {
    CallbackMessage = 0,
    CallbackDisconnect = 1,
};

// Alarm types handed to the message callback.
enum DeviceAlarmType : int32_t {
    AlarmVideoLoss = 0,
    AlarmExternal = 1,
    AlarmMotion = 2,
    AlarmVideoAnalysis = 3,
    AlarmCameraMasking = 4,
    AlarmDiskFull = 5,
    AlarmDiskError = 6,
    AlarmSeven = 7,
    AlarmOtherMessage = 8,
};

struct PTZParam
{
    int32_t value1 = 0; // speed, preset or tour number
    int32_t value2 = 0;
    int32_t value3 = 0;
    uint8_t stop = 0;
};

// Broken-down time as the device libraries carry it.
struct DeviceTime
{
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t weekday = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t extra = 0;
};
static_assert(sizeof(DeviceTime) == 32, "DeviceTime is eight 32-bit values");

// One recording found by a record search.
struct DeviceRecordFile
{
    int32_t channel;
    int32_t fileSize;
    int32_t recordType; // 1 alarm, 2 motion, 3 regular, 4 manual (from the marker in the name)
    char fileName[108];
    DeviceTime begin;
    DeviceTime end;
    int32_t extra;
};
static_assert(sizeof(DeviceRecordFile) == 188, "DeviceRecordFile layout");
static_assert(offsetof(DeviceRecordFile, begin) == 120, "DeviceRecordFile layout");

// What a record search reads of the playback side's query.
struct RecordSearchQuery
{
    int32_t login = 0;
    int32_t channel = 0;
    int64_t begin = 0; // seconds since 1970, local time
    int64_t end = 0;
    int32_t recordType = 0;
    int32_t perPass = 64; // number of records to fetch per pass
};

// One entry of the playback worker's record-file list; the connections read its channel,
// times, file name and size.
struct RecordFileEntry
{
    uint32_t deviceId = 0;
    uint8_t local = 0; // 1 for a recording on the local disk
    uint8_t reserved5 = 0;
    uint8_t recordType = 0;
    uint8_t channel = 0;
    uint32_t reserved8 = 0;
    uint32_t begin = 0; // seconds since 1970, local time
    uint32_t end = 0;
    char fileName[108] = {};
    uint32_t fileSize = 0;
};
static_assert(offsetof(RecordFileEntry, begin) == 12, "RecordFileEntry layout");
static_assert(offsetof(RecordFileEntry, fileName) == 20, "RecordFileEntry layout");
static_assert(offsetof(RecordFileEntry, fileSize) == 128, "RecordFileEntry layout");
