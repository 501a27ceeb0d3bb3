#pragma once
// The blur detection record of a channel (command 73): the detection head, the alarm's switch,
// its level and check frequency, then the alarm linkage block.

#include <cstddef>
#include <cstdint>

#include <QString>

#include "config/alarm/DetectionAlarmRecords.h"
#include "zabrel_configcommands.h"

#pragma pack(push, 4)
struct BLUR_CHECK_ALARM_CONFIG_INFO
{
    DetectionRecordHead head;
    uint8_t enable;
    uint8_t reserved21[3];
    int32_t level; // 1 ... 6
    int32_t checkFrequency;
    AlarmLinkageBlock linkage;
};
#pragma pack(pop)
static_assert(sizeof(BLUR_CHECK_ALARM_CONFIG_INFO) == 2584 && offsetof(BLUR_CHECK_ALARM_CONFIG_INFO, linkage) == 32,
              "BLUR_CHECK_ALARM_CONFIG_INFO layout");

namespace BlurCheck {
// A number typed into the level or frequency field; text that is no number gives 0.
int32_t fieldValue(const QString &text);
} // namespace BlurCheck
