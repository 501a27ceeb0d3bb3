#pragma once
// Record search on devices, playback of device and local record files in the play windows,
// downloads of device recordings, and conversion of raw record files to AVI. Everything but
// the getters is asynchronous: outcomes arrive as events of classes 1 (record found) and 3.
//
// Event (3, 10) (download by file) and (3, 11) (download by time) carry device id, channel, the
// download handle, data = 512 bytes of library memory valid during the callback (the device
// file or request name at 0, the path of the file written at 256), 0 and the progress in per
// mille (1000 = finished).

#include <cstddef>
#include <cstdint>

#include <QString>

#include "KovalinExport.h"
#include "zabrel_records.h"

// Position of a playback: (window, per mille or -1 at the end of a file, time shown in seconds
// since 1970, user pointer). Called once a second while the window plays.
typedef void (*Zabrel_PositionCallback)(int32_t window, int32_t position, int64_t time, void *user);

// Room of the download folder the download exports read.
constexpr int32_t ZabrelDownloadPathBytes = 170;

extern "C" {
// These three do nothing: 0. The last two arguments of ByChannel are result pointers: -1
// when one of them is null.
KOVALIN_API int32_t Zabrel_Client_QureyLocalRecordByWnd(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                        int32_t);
KOVALIN_API int32_t Zabrel_Client_QureyDeviceRecordByWnd(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                         int32_t);
KOVALIN_API int32_t Zabrel_Client_QureyDeviceRecordByChannel(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                             int32_t, void *results, int32_t *count);
// Searches a device channel's recordings of [begin, end] (only the low 32 bits of each time
// are used) of a record type (0 any). Each file found arrives as event (1, 12) with the
// device id and a Zabrel_RecordInfo; a round that found nothing as one all-zero record; a
// search that could not start as (1, 12) with its negative result as third value. 0.
KOVALIN_API int32_t Zabrel_Client_QueryDeviceRecord(int32_t deviceId, uint8_t channel, int64_t begin, int64_t end,
                                                    uint8_t recordType, int32_t tag);
// Plays count records in a play window, in order; local files (OnDevice 0) on the window's
// decode channel, device files through the device. start (seconds since 1970) picks where to
// begin in the first file. Events (3, 15), (3, 8), (3, 9). 1; -1 for a null array or a count
// below 1; -37 when the play window does not exist.
KOVALIN_API int32_t Zabrel_Client_PlaybackByFile(int32_t window, const Zabrel_RecordInfo *records, int32_t count,
                                                 int64_t start, Zabrel_PositionCallback callback, void *user);
KOVALIN_API int32_t Zabrel_Client_StopPlayback(int32_t window);
// Pause or resume; event (3, 14) for local files.
KOVALIN_API int32_t Zabrel_Client_PasuePlayback(int32_t window);
// Speed doubled up to 8192 or halved down to 128 (event (3, 16)); 1 when it changed.
KOVALIN_API uint8_t Zabrel_Client_FastPlayback(int32_t window);
KOVALIN_API uint8_t Zabrel_Client_SlowPlayback(int32_t window);
// position in per mille of the first file.
KOVALIN_API int32_t Zabrel_Client_SeekPlayback(int32_t window, int32_t position);
KOVALIN_API int32_t Zabrel_Client_PlaybackNextFrame(int32_t window);
KOVALIN_API int32_t Zabrel_Client_PlaybackPreFrame(int32_t window);
// The window's play state (1 playing, 2 paused, 4 frame stepping) and kind (2 device file,
// 3 local file); -23 when the play window is missing or plays nothing.
KOVALIN_API int32_t Zabrel_Client_GetPlayStatus(int32_t window, int32_t *kind);
// The speed of a window that plays a local file (1024 normal); -23 otherwise.
KOVALIN_API int32_t Zabrel_Client_GetPlaySpeed(int32_t window);
// The play state, 0 when the window is missing.
KOVALIN_API int32_t Zabrel_Client_GetPlaybackStatus(int32_t window);
// Downloads the device file of records[0] into the download folder; events (3, 10) with the
// download handle, (3, 12). 1.
KOVALIN_API int32_t Zabrel_Client_StartDownloadRecordFile(const Zabrel_RecordInfo *records,
                                                          Zabrel_PositionCallback callback, void *user);
// Downloads a time span of a device channel. The request is a Zabrel_RecordInfo read in the
// download layout: DeviceID and Channel as usual, the span's begin and end as 64-bit seconds
// since 1970 at byte offsets 16 and 24 (over RecordType/Unused20 and FileSizeKiB/Provider), and
// FileName the name the events carry. Events (3, 11), (3, 13). 1; -1 for a null record.
constexpr size_t ZabrelDownloadSpanBeginOffset = 16;
constexpr size_t ZabrelDownloadSpanEndOffset = 24;
KOVALIN_API int32_t Zabrel_Client_DownloadByTime(const Zabrel_RecordInfo *record, Zabrel_PositionCallback callback,
                                                 void *user);
// Stops a download by file or by time. 1.
KOVALIN_API int32_t Zabrel_Client_StopDownloadRecordFile(int32_t handle);
// Converts a raw record file into an AVI file. 1 whatever the outcome.
KOVALIN_API int32_t Zabrel_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target);
}
