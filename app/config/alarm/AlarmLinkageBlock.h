#pragma once
// AlarmLinkageBlock (2,552 bytes): what a device does when one of its alarms fires. It lies
// inside the alarm and detection records (and five times in the exception events record), so
// its layout is a wire format: little-endian 32-bit integers, one byte per channel or flag.

#include <cstddef>
#include <cstdint>

struct AlarmPtzLink
{
    int32_t type;  // 0 none, 1 preset, 2 cruise, 3 pattern
    int32_t value; // the preset, cruise or pattern number
};
static_assert(sizeof(AlarmPtzLink) == 8, "AlarmPtzLink is 8 bytes");

struct AlarmPeriodSection
{
    int32_t enable;
    int32_t startHour, startMinute, startSecond;
    int32_t endHour, endMinute, endSecond;
};
static_assert(sizeof(AlarmPeriodSection) == 28, "AlarmPeriodSection is 28 bytes");

struct AlarmWeekPeriod
{
    AlarmPeriodSection sections[7][6]; // Sunday first
};
static_assert(sizeof(AlarmWeekPeriod) == 1176, "AlarmWeekPeriod is 1,176 bytes");

struct AlarmLinkageBlock
{
    // Offsets of the flag bytes within the block.
    enum Flag : int {
        FlagRecord = 2340,
        FlagTour = 2341,
        FlagSnapshot = 2342,
        FlagAlarmOut = 2343,
        FlagPtz = 2344,
        FlagMessage = 2345,
        FlagEmail = 2346,
        FlagPhone = 2347,
        FlagBuzzer = 2348,
        FlagFtp = 2350,
        FlagLog = 2352,
        FlagMobileMessage = 2547,
        FlagMultimedia = 2548,
    };

    uint8_t recordChannels[128]; // byte n: channel n + 1 records
    int32_t recordDelay;
    uint8_t tourChannels[128];
    uint8_t snapshotChannels[128];
    uint8_t alarmOutChannels[128];
    uint8_t reserved516[128];
    int32_t interval;
    int32_t alarmOutDelay;
    AlarmPtzLink ptz[64];
    AlarmWeekPeriod week;
    uint8_t flagArea[212];

    uint8_t &flag(Flag f) { return flagArea[f - FlagRecord]; }
    uint8_t flag(Flag f) const { return flagArea[f - FlagRecord]; }
};
static_assert(sizeof(AlarmLinkageBlock) == 2552, "AlarmLinkageBlock is 2,552 bytes");
static_assert(offsetof(AlarmLinkageBlock, interval) == 644 && offsetof(AlarmLinkageBlock, ptz) == 652
                  && offsetof(AlarmLinkageBlock, week) == 1164 && offsetof(AlarmLinkageBlock, flagArea) == 2340,
              "AlarmLinkageBlock offsets");
