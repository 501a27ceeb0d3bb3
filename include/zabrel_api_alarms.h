#pragma once
// Alarm-linked video from an alarm-centre service, and the alarm upload to an upload server.

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// Closes every live preview, announces the alarm window count (AlarmGlobal/AlarmWndNum of the
// application's config.ini) with event (3, 17) on the caller's thread, and starts the link:
// every 3.5 s it asks the alarm centre (AlarmGlobal/AlarmAddress, AlarmID, AlarmSet) which device
// channel each alarm window firstWindow, firstWindow + 1, ... shows, and opens and closes their
// video; each change raises (3, 17). View mode 2. Returns 1. A running tour goes on.
KOVALIN_API int32_t Zabrel_Client_StartAlarmLink(int32_t firstWindow);
// Stops the link (waiting for its thread; the devices it logged in are logged out), closes
// every live preview, sets view mode 0 and raises (3, 17) on the caller's thread. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopAlarmLink();
// 1 while the view mode is 2 (the link was started last and not stopped), else 0.
KOVALIN_API int32_t Zabrel_Client_IsAlarmLinking();
// Reports an alarm of the camera shown in preview window `window` to the upload server
// (Upload/IP and Upload/Port of the application's config.ini) as the JSON text
// {"uid":"<cloud serial>","chNo":<channel + 1>,"type":1,"alarm":<alarm>} over TCP. The exchange
// runs on the caller's thread, which needs a running event loop, and is logged in
// UploadLog/Log.txt. 1 started; 0 the window shows no device, the address or port is not set,
// or the calling thread has no event loop.
KOVALIN_API int32_t Zabrel_Client_UploadAlarm(int32_t window, int32_t alarm);
}
