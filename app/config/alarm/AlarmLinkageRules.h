#pragma once
// The rules of the linkage editor, free of widgets: how a PTZ link is packed into its list
// item, what a switch shows for its flag byte, and which delay a save refuses.

#include <QString>
#include <cstdint>

#include "AlarmLinkageBlock.h"

namespace AlarmLinkage {

// Channel lists offer at most as many channels as the block has bytes for, the PTZ list as
// many as it has links.
constexpr int kMaxChannels = 128;
constexpr int kMaxPtzLinks = 64;

// A PTZ list item's data: the type in the upper 16 bits, the value in the lower 16.
inline int ptzData(int type, int value)
{
    return type * 65536 + value;
}
inline int ptzType(int data)
{
    return data >> 16;
}
inline int ptzValue(int data)
{
    return data & 0xFFFF;
}
// The untranslated name of a PTZ type ("None" for a type the editor does not know).
const char *ptzTypeKey(int type);

// The OFF/ON switches, in the order a save writes them.
enum Switch : int {
    ShowMessage,
    SendEmail,
    WriteLog,
    PhoneReport,
    Ftp,
    Buzzer,
    MobileMessage,
    Multimedia,
    SwitchCount
};
AlarmLinkageBlock::Flag switchFlag(int sw);
// Whether a save writes the switch's flag (the mobile and multimedia flags keep the device's).
inline bool switchSaved(int sw)
{
    return sw < MobileMessage;
}
// A switch shows its flag byte as its index: 0 "OFF", 1 "ON", no selection (-1) otherwise; a
// save writes 1 for every index but 0.
inline int switchIndex(uint8_t flag)
{
    return flag <= 1 ? int(flag) : -1;
}
inline uint8_t switchFlagValue(int index)
{
    return index != 0 ? 1 : 0;
}

// The untranslated message of the first delay a save refuses (the alarm-out delay is checked
// first, unless checkAlarmOut is false), or null when the delays checked lie in range.
const char *delayError(int alarmOutDelay, int recordDelay, bool checkAlarmOut = true);

} // namespace AlarmLinkage
