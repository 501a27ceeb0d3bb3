#pragma once
// Local recording of live video: manual recording of preview windows (the received stream
// saved as it arrives), the recording query, stop-all and alarm-driven recording. Requests are
// asynchronous; closed files are indexed for local playback.

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// A window, or every playing preview window for a negative number, in number order; `folder`
// may be null (the record folder of the settings). 1, or -1 at the first window that already
// records (the ones before it are started).
KOVALIN_API int32_t Zabrel_Client_StartManualRecord(int32_t window, int32_t unused, const char *folder);
// A window, or every recording preview window for a negative number. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopManualRecord(int32_t window);
// 1 when the device channel shown in the preview window is being recorded, else 0.
KOVALIN_API int32_t Zabrel_Client_isRecording(int32_t window);
// Stops every recording. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopAllRecord();
// An alarm of a channel began / ended (record type 1 alarm input, 2 motion). Return 1.
KOVALIN_API int32_t Zabrel_Client_StartAlarmRecord(int32_t deviceId, int32_t channel, int32_t recordType, int64_t begin,
                                                   int64_t end);
KOVALIN_API int32_t Zabrel_Client_StopAlarmRecord(int32_t deviceId, int32_t channel, int32_t recordType, int64_t begin,
                                                  int64_t end);
}
