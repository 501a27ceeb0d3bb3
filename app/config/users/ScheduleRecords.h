#pragma once
// The record schedule (DeviceConfig_RecordSetting, 1,372 bytes) and snapshot schedule (DeviceConfig_Snapshot, 1,356
// bytes) of a device channel: a mode, a week of six time sections a day and a type mask per section,
// and the page's own fields around them. Bytes no page writes go back as the device sent them.

#include <cstddef>
#include <cstdint>

#include "config/alarm/AlarmLinkageBlock.h"

// The mode word.
enum ScheduleMode : int32_t { ScheduleClose = 0, ScheduleManual = 1, ScheduleAuto = 2 };
// A section's type mask: on screen the columns run General, Detect, Alarm.
enum ScheduleTypeBit : int32_t { ScheduleGeneral = 1, ScheduleAlarm = 2, ScheduleDetect = 4 };

using ScheduleMasks = int32_t[7][6];

struct RECORDSETTING_CONFIG
{
    uint8_t alarmOffered; // 0: the "Alarm" column is hidden
    uint8_t sdOffered;
    uint8_t usbOffered;
    uint8_t reserved3[5];
    int32_t preRecord; // seconds, 0 to 30
    uint8_t redundancy;
    uint8_t reserved13[3];
    int32_t recordLength; // minutes, 1 to 120
    int32_t mode;
    AlarmWeekPeriod week;
    ScheduleMasks masks;
    uint8_t reserved1368;
    uint8_t usb;
    uint8_t sd;
    uint8_t reserved1371;
};
static_assert(sizeof(RECORDSETTING_CONFIG) == 1372, "RECORDSETTING_CONFIG is 1,372 bytes");
static_assert(offsetof(RECORDSETTING_CONFIG, recordLength) == 16 && offsetof(RECORDSETTING_CONFIG, week) == 24
                  && offsetof(RECORDSETTING_CONFIG, masks) == 1200 && offsetof(RECORDSETTING_CONFIG, usb) == 1369,
              "RECORDSETTING_CONFIG offsets");

struct SDK_SnapshotConfig
{
    int32_t preSnap; // pictures, 1 to 3
    int32_t reserved4;
    int32_t mode;
    AlarmWeekPeriod week;
    ScheduleMasks masks;
};
static_assert(sizeof(SDK_SnapshotConfig) == 1356, "SDK_SnapshotConfig is 1,356 bytes");
static_assert(offsetof(SDK_SnapshotConfig, week) == 12 && offsetof(SDK_SnapshotConfig, masks) == 1188,
              "SDK_SnapshotConfig offsets");
