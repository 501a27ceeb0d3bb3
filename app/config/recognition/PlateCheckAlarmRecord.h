#pragma once
// The plate detection record of a channel (command 72): the detection head, the alarm's switch,
// the plate recognition settings and the alarm linkage block.

#include <cstddef>
#include <cstdint>

#include "LprRecognitionBlock.h"
#include "config/alarm/DetectionAlarmRecords.h"
#include "zabrel_configcommands.h"

#pragma pack(push, 4)
struct PLATE_CHECK_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    uint8_t enable;
    uint8_t reserved21[3];
    LprRecognitionBlock recognition;
    AlarmLinkageBlock linkage;
};
#pragma pack(pop)
static_assert(sizeof(PLATE_CHECK_ALARM_CONFIG_INFO) == 2732 && offsetof(PLATE_CHECK_ALARM_CONFIG_INFO, enable) == 20
                  && offsetof(PLATE_CHECK_ALARM_CONFIG_INFO, recognition) == 24
                  && offsetof(PLATE_CHECK_ALARM_CONFIG_INFO, linkage) == 180,
              "PLATE_CHECK_ALARM_CONFIG_INFO layout");
