#pragma once
// ABNORMAL_ALARM_CONFIG_INFO (DeviceConfig_Exception, 12,828 bytes): the device's exception events. A head
// of flag bytes that says which conditions and actions the device offers, then one block per
// condition: its enable byte and its linkage block. The exception page edits one condition at a
// time; its rules live here, free of widgets.

#include <QList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/alarm/AlarmLinkageBlock.h"

struct ABNORMAL_ALARM_CONFIG_INFO
{
    // 0 phone report offered, 1 e-mail offered, 2 buzzer offered, 5 IP conflict, 6 network abort,
    // 7 storage failure, 8 low space, 9 no storage device, 10 and 11 together: recording on
    // network abort; 11 alone: no screen tip.
    uint8_t head[16];
    uint8_t noDiskEnable;
    uint8_t pad17[3];
    AlarmLinkageBlock noDisk;
    uint8_t diskErrorEnable;
    uint8_t pad2573[3];
    AlarmLinkageBlock diskError;
    uint8_t pad5128[12];
    uint8_t lowSpaceEnable;
    uint8_t pad5141[3];
    int32_t lowSpaceLimit; // per cent of free space
    AlarmLinkageBlock lowSpace;
    uint8_t pad7700[16];
    uint8_t netAbortEnable;
    uint8_t pad7717[3];
    AlarmLinkageBlock netAbort;
    uint8_t ipConflictEnable;
    uint8_t pad10273[3];
    AlarmLinkageBlock ipConflict;
};
static_assert(sizeof(ABNORMAL_ALARM_CONFIG_INFO) == 12828, "ABNORMAL_ALARM_CONFIG_INFO is 12,828 bytes");
static_assert(offsetof(ABNORMAL_ALARM_CONFIG_INFO, noDisk) == 20
                  && offsetof(ABNORMAL_ALARM_CONFIG_INFO, diskError) == 2576
                  && offsetof(ABNORMAL_ALARM_CONFIG_INFO, lowSpaceLimit) == 5144
                  && offsetof(ABNORMAL_ALARM_CONFIG_INFO, netAbortEnable) == 7716
                  && offsetof(ABNORMAL_ALARM_CONFIG_INFO, ipConflict) == 10276,
              "ABNORMAL_ALARM_CONFIG_INFO offsets");

namespace ExceptionEvents {

// The conditions in the order the list shows them.
enum Condition : int { NoDisk, LowSpace, DiskError, IpConflict, NetAbort, ConditionCount };
// The action boxes, in the order of their flags.
enum Action : int { ScreenTip, Email, Phone, Buzzer, WriteLog, ActionCount };

const char *conditionKey(int condition);
AlarmLinkageBlock::Flag actionFlag(int action);

// The conditions the device reports, in list order.
QList<int> listed(const ABNORMAL_ALARM_CONFIG_INFO &r);
uint8_t &enableByte(ABNORMAL_ALARM_CONFIG_INFO &r, int condition);
AlarmLinkageBlock &block(ABNORMAL_ALARM_CONFIG_INFO &r, int condition);

// Which rows and boxes a condition shows.
struct Visibility
{
    bool lowerLimit = false;
    bool record = false;
    bool action[ActionCount] = {};
};
Visibility visibility(const ABNORMAL_ALARM_CONFIG_INFO &r, int condition);

// The record-channel entries of the network-abort condition: one per analog channel (at most
// 128), true where the channel records.
std::vector<bool> recordChannels(const ABNORMAL_ALARM_CONFIG_INFO &r, int analogChannels);

// What the form holds for the condition shown.
struct Form
{
    bool enable = false;
    bool action[ActionCount] = {};
    int lowerLimit = 0;
    std::vector<bool> recording; // the record-channel entries
};
// Writes the condition's form into the record. A row or box the condition does not show
// writes nothing: its bytes stay as the device sent them.
void write(ABNORMAL_ALARM_CONFIG_INFO &r, int condition, const Form &form);

} // namespace ExceptionEvents
