#pragma once
// Live view, sound and capture. Video windows are frame sinks: the native window handle of a
// window is the id under which its sink was registered (zabrel_framesink.h). Opens and closes
// are asynchronous; their outcome arrives as events of classes 2 and 3.

#include <cstdint>

#include "KovalinExport.h"

struct ColorInfo;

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
// Digital zoom: a preview window (below 256) or a play window shows only the rectangle
// (left, top)-(right, bottom) of its picture, in picture pixels; ref1 and ref2 are passed on
// unread. enable 0 shows the whole picture again. -1 for a rectangle that is empty, inverted or
// not inside the picture; else 1 when asked, 0 when the window does not exist.
KOVALIN_API int32_t Zabrel_Client_DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right,
                                                int32_t bottom, int32_t ref1, int32_t ref2, uint8_t enable);
// Rendering of the preview windows first..end-1 (end -1: first alone) on or off; a window whose
// rendering is off goes on decoding and recording but its sink receives no pictures. Returns 1.
KOVALIN_API int32_t Zabrel_Client_SetPlayRenderStatus(int32_t first, int32_t end, uint8_t enable);
// Fluency of live video, 1 (most fluent: pictures up to a second late are still shown) to 7
// (most real time: a picture is dropped once a newer one is waiting). Applies to every open
// live video and to later opens. -1 for a level outside 1-7, else 1.
KOVALIN_API int32_t Zabrel_Client_SetFluencylevel(int32_t level);
// Whether fish-eye views are drawn through OpenGL: 1 yes, 0 no (the CPU draws them, with the
// same picture). -1 while the test has not run yet: called off the GUI thread, the test is
// handed to the live-view model (preview window 0 must exist) and a later call tells.
KOVALIN_API int32_t Zabrel_Client_IsSupportOpenGL();
// Picture colour of a window that shows video: brightness, contrast, saturation, hue, 0-128
// each, 64 leaves the picture as decoded. A null record does nothing. Returns 0.
KOVALIN_API int32_t Zabrel_Client_GetColorInfo(int32_t window, ColorInfo *colour);
KOVALIN_API int32_t Zabrel_Client_SetColorInfo(int32_t window, const ColorInfo *colour);
// Makes sure the window's decode channel exists. Returns 0.
KOVALIN_API int32_t Zabrel_Client_AlarmDraw(int32_t window);
// Sound of a preview window (below 256), of a play window (256 and above) or of every preview
// window (a negative number); the window record's SoundOn takes the outcome. Returns 1.
KOVALIN_API int32_t Zabrel_Client_OpenSound(int32_t window);
KOVALIN_API int32_t Zabrel_Client_CloseSound(int32_t window);
KOVALIN_API int32_t Zabrel_Client_isSounding(int32_t window);
// Snapshot as a 24-bit BMP: into fileName, or (null or empty) into the capture folder named
// after the current time. By window, event (3, 2) with the file name follows only a snapshot
// whose name the library chose: a caller that names the file hears nothing more. By channel,
// event (3, 2) follows either way and carries the caller's tag. Non-zero when asked.
KOVALIN_API uint8_t Zabrel_Client_CaptureByWnd(int32_t window, int32_t unused, const char *fileName);
KOVALIN_API uint8_t Zabrel_Client_CaptureByChannel(int32_t deviceId, int32_t channel, int32_t unused,
                                                   const char *fileName, int32_t tag);
KOVALIN_API int32_t Zabrel_Client_SetCapturePath(const char *folder);
KOVALIN_API int32_t Zabrel_Client_GetCapturePath(char *buffer, int32_t length);
KOVALIN_API int32_t Zabrel_Client_SaveCaptureInfo(int32_t unused);
KOVALIN_API int32_t Zabrel_Client_QueryCaptureInfo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
}
