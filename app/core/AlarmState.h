#pragma once
// The state an alarm event carries. The library reports every alarm type the same way: status
// 1 when the alarm starts, 0 when it ends. The alarm list, the map, the sounds, the alarm log
// and the alarm recording of both programs read the state through these helpers only.

#include <cstdint>

#include "zabrel_records.h"

namespace AlarmState {

constexpr uint32_t Started = 1;
constexpr uint32_t Stopped = 0;

inline bool begins(uint32_t status)
{
    return status == Started;
}
inline bool begins(const Zabrel_LogInfo &record)
{
    return begins(record.Status);
}

} // namespace AlarmState
