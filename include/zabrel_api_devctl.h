#pragma once
// Device control: two-way talk, reboot and the device clock. Each export posts a request and
// returns 1 at once; the outcome arrives as an event of class 1: (1, 5) talk started, (1, 6)
// talk stopped, (1, 7) reboot and (1, 9) clock setting with the result (1 done, 0 not) as the
// third value.

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// Talk with the device: the computer's microphone to the device as G.711 A-law, the device's
// audio to the computer's speaker.
KOVALIN_API int32_t Zabrel_Client_StartTalk(int32_t deviceId);
KOVALIN_API int32_t Zabrel_Client_StopTalk(int32_t deviceId);
KOVALIN_API int32_t Zabrel_Client_RebootDevice(int32_t deviceId);
// Sets the device clock from the computer's clock.
KOVALIN_API int32_t Zabrel_Client_SycDeviceTime(int32_t deviceId);
}
