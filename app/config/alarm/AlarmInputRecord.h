#pragma once
// ALARM_IN_CONFIG_INFO (DeviceConfig_AlarmIn, 166,432 bytes): the alarms of a device's inputs: a head of
// what the device offers and its counts, one entry per IP channel (the alarm its camera
// reports) and the entry of the device's own alarm input of the asked channel. The alarm
// input page shows one entry at a time; which one is decided here, free of widgets.

#include <cstddef>
#include <cstdint>

#include "AlarmLinkageBlock.h"

struct AlarmInputEntry
{
    uint8_t enable; // non-zero: the alarm is armed
    uint8_t pad1[3];
    int32_t sensorType; // 0 normally closed, 1 normally open
    AlarmLinkageBlock linkage;
};
static_assert(sizeof(AlarmInputEntry) == 2560, "AlarmInputEntry is 2,560 bytes");

struct ALARM_IN_CONFIG_INFO
{
    enum Head : int {
        PhoneOffered = 0,
        IpcOffered = 2,
        FtpOffered = 4,
        LogOffered = 5,
        PtzOffered = 8,
        RecordOffered = 9,
        SnapshotOffered = 10,
        IpcSwitchable = 11, // an IP camera's alarm may be switched on and off
    };
    uint8_t head[12];
    int32_t localInputs;
    int32_t ipChannels;
    int32_t analogChannels; // also the number of the first IP channel
    int32_t alarmOutputs;
    AlarmInputEntry ipc[64];
    AlarmInputEntry local;
    uint8_t tail[4];
};
static_assert(sizeof(ALARM_IN_CONFIG_INFO) == 166432, "ALARM_IN_CONFIG_INFO is 166,432 bytes");
static_assert(offsetof(ALARM_IN_CONFIG_INFO, ipc) == 28 && offsetof(ALARM_IN_CONFIG_INFO, local) == 163868,
              "ALARM_IN_CONFIG_INFO offsets");

namespace AlarmInputs {

// The alarms a channel carries: its local input, and the alarm of the IP camera on it.
struct Sources
{
    bool local = false;
    bool ipc = false;
    int ipcIndex = 0; // the IP channel's entry
};
// ipcIndex keeps the previous index for a channel below the IP channels. An IP channel beyond
// the record's 64 entries has no camera alarm.
Sources sources(const ALARM_IN_CONFIG_INFO &r, int channel, int previousIpcIndex);
// The entry a source index of the alarm-source list stands for: the local entry for index 0
// while the channel has a local input, else the camera's; null when the channel has neither.
AlarmInputEntry *entry(ALARM_IN_CONFIG_INFO &r, const Sources &s, int sourceIndex);
// The channels of the linkage lists.
inline int channelCount(const ALARM_IN_CONFIG_INFO &r)
{
    return r.ipChannels + r.analogChannels;
}

} // namespace AlarmInputs
