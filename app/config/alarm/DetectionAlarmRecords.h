#pragma once
// The video detection records of a channel: motion (DeviceConfig_MotionAlarm), camera masking
// (DeviceConfig_ShelterAlarm) and video loss (DeviceConfig_VideoLossAlarm). Both begin with the detection head, which
// says what the device supports and how many channels and alarm outputs it has, and end with the alarm linkage block.

#include <cstddef>
#include <cstdint>

#include "AlarmLinkageBlock.h"
#include "MotionRegionMask.h"

struct DetectionRecordHead
{
    uint8_t phoneReportSupported;
    uint8_t recordSupported;
    uint8_t snapshotSupported;
    uint8_t ftpSupported;
    uint8_t ptzSupported;
    uint8_t logSupported;
    uint8_t reserved6[2];
    int32_t channelCountA;
    int32_t channelCountB;
    int32_t alarmOutCount;
};
static_assert(sizeof(DetectionRecordHead) == 20, "DetectionRecordHead is 20 bytes");

#pragma pack(push, 4)
struct SHELTER_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    uint8_t enable;
    uint8_t reserved21[3];
    int32_t sensitivity; // 1 lowest ... 6 highest
    AlarmLinkageBlock linkage;
};
struct VIDEO_LOSS_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    uint8_t enable;
    uint8_t reserved21[3];
    AlarmLinkageBlock linkage;
};
struct MOTION_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    int32_t gridRows;
    int32_t gridColumns;
    uint8_t enable;
    uint8_t reserved29[3];
    int32_t sensitivity;
    MotionRegionMask region;
    AlarmLinkageBlock linkage;
    uint8_t gridSizeValid; // 0: the grid size above is not given to the region dialogs
    uint8_t reserved2717[3];
};
#pragma pack(pop)
static_assert(sizeof(MOTION_ALARM_CONFIG_INFO) == 2720 && offsetof(MOTION_ALARM_CONFIG_INFO, linkage) == 164
                  && offsetof(MOTION_ALARM_CONFIG_INFO, gridSizeValid) == 2716,
              "MOTION_ALARM_CONFIG_INFO layout");
static_assert(sizeof(SHELTER_ALARM_CONFIG_INFO) == 2580 && offsetof(SHELTER_ALARM_CONFIG_INFO, linkage) == 28,
              "SHELTER_ALARM_CONFIG_INFO layout");
static_assert(sizeof(VIDEO_LOSS_ALARM_CONFIG_INFO) == 2576 && offsetof(VIDEO_LOSS_ALARM_CONFIG_INFO, linkage) == 24,
              "VIDEO_LOSS_ALARM_CONFIG_INFO layout");

namespace DetectionAlarm {

// The lists offer channelCountA + channelCountB channels (never fewer than 0).
inline int channelCount(const DetectionRecordHead &h)
{
    const int64_t n = int64_t(h.channelCountA) + h.channelCountB;
    return n < 0 ? 0 : n > 128 ? 128 : int(n);
}

// The sensitivity list shows values 1 ... 6 as items 0 ... 5; any other value selects nothing.
inline int sensitivityIndex(int32_t value)
{
    return value >= 1 && value <= 6 ? value - 1 : -1;
}
// A save writes the chosen item; with none chosen the device's value is kept.
inline int32_t sensitivityValue(int index, int32_t stored)
{
    return index >= 0 ? index + 1 : stored;
}

} // namespace DetectionAlarm
