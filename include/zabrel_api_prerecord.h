#pragma once
// Pre-alarm video of local alarm and motion recordings (docs/pre-record.md).

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// Seconds of recent video (0 to 30; 0, the default, keeps none) that every live channel holds
// so that its alarm and motion recordings begin that long before the alarm. Returns 1.
KOVALIN_API int32_t Zabrel_Client_SetPreRecordTime(int32_t seconds);
}
