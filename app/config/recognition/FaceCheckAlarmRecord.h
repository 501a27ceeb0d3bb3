#pragma once
// The face detection record of a channel (command 74): the detection head, the alarm's switch,
// the face detection rectangle and the alarm linkage block.

#include <cstddef>
#include <cstdint>

#include "DetectArea.h"
#include "config/alarm/DetectionAlarmRecords.h"
#include "zabrel_configcommands.h"

#pragma pack(push, 4)
struct FACE_CHECK_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    uint8_t enable;
    uint8_t reserved21[3];
    DetectAreaRect area;
    AlarmLinkageBlock linkage;
};
#pragma pack(pop)
static_assert(sizeof(FACE_CHECK_ALARM_CONFIG_INFO) == 2592 && offsetof(FACE_CHECK_ALARM_CONFIG_INFO, enable) == 20
                  && offsetof(FACE_CHECK_ALARM_CONFIG_INFO, area) == 24
                  && offsetof(FACE_CHECK_ALARM_CONFIG_INFO, linkage) == 40,
              "FACE_CHECK_ALARM_CONFIG_INFO layout");
