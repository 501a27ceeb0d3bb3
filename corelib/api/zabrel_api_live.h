#pragma once
// Live view, sound and capture. Video windows are frame sinks: the native window handle of a
// window is the id under which its sink was registered (zabrel_framesink.h). Opens and closes
// are asynchronous; their outcome arrives as events of classes 2 and 3.

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// kind 0 registers a preview window (0-255), 1 a play window. Returns 0.
KOVALIN_API int32_t Zabrel_Client_CreatePlayWindow(int32_t window, uintptr_t handle, int32_t kind);
// Opens a device channel's stream (0 main, 1 sub) in a preview window; with keepOld 0 the
// window's live video is closed first. Events (2, 0) and (3, 0), or (3, 1). Returns 1.
KOVALIN_API int32_t Zabrel_Client_StartPreview(int32_t deviceId, int32_t window, int32_t channel, int32_t stream,
                                               uint8_t keepOld);
// Pairs the preview windows with the devices in list order and opens channel 0 of each.
KOVALIN_API int32_t Zabrel_Client_StartPreviewAll(int32_t stream);
// Closes the live video of a preview window; events (2, 1), (3, 1). Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopPreviewByWnd(int32_t window);
// Closes a device channel wherever it is shown. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopPreview(int32_t deviceId, int32_t channel);
KOVALIN_API int32_t Zabrel_Client_IsWindowPlaying(int32_t window);
// 1 the window shows video, 0 it does not, -37 no such window, -1 a null pointer.
KOVALIN_API int32_t Zabrel_Client_GetWndChannelInfo(int32_t window, int32_t *deviceId, int32_t *channel);
KOVALIN_API int32_t Zabrel_Client_GetVideoSize(int32_t window, int32_t *width, int32_t *height);
// Makes sure the window's decode channel exists. Returns 0.
KOVALIN_API int32_t Zabrel_Client_AlarmDraw(int32_t window);
// Sound of a preview window, or of every preview window for a negative number. Returns 1.
KOVALIN_API int32_t Zabrel_Client_OpenSound(int32_t window);
KOVALIN_API int32_t Zabrel_Client_CloseSound(int32_t window);
KOVALIN_API int32_t Zabrel_Client_isSounding(int32_t window);
// Snapshot as a 24-bit BMP: into fileName, or (null or empty) into the capture folder named
// after the current time. Event (3, 2) with the file name.
KOVALIN_API uint8_t Zabrel_Client_CaptureByWnd(int32_t window, int32_t unused, const char *fileName);
KOVALIN_API uint8_t Zabrel_Client_CaptureByChannel(int32_t deviceId, int32_t channel, int32_t unused,
                                                   const char *fileName, int32_t tag);
KOVALIN_API int32_t Zabrel_Client_SetCapturePath(const char *folder);
KOVALIN_API int32_t Zabrel_Client_GetCapturePath(char *buffer, int32_t length);
KOVALIN_API int32_t Zabrel_Client_SaveCaptureInfo(int32_t unused);
KOVALIN_API int32_t Zabrel_Client_QueryCaptureInfo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
}
