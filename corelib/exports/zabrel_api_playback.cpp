#include "zabrel_api_playback.h"

#include "CApiGate.h"

#include <cstring>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CNetManager.h"
#include "CPlaybackCenter.h"
#include "CPlaybackHandle.h"
#include "CWndInfo.h"
#include "ProgramFolder.h"

namespace {

RecordFileRow rowOf(const Zabrel_RecordInfo &record)
{
    RecordFileRow row;
    row.deviceId = record.DeviceID;
    row.type = uint8_t(record.RecordType);
    row.channel = record.Channel;
    row.startTime = uint32_t(record.StartTime);
    row.endTime = uint32_t(record.EndTime);
    row.path = QByteArray(record.FileName, int(strnlen(record.FileName, sizeof record.FileName)));
    row.fileSizeKiB = record.FileSizeKiB;
    row.provider = record.Provider;
    return row;
}

// The download folder, or "Download" in the program folder while none is set.
QByteArray downloadFolder()
{
    QString folder = CDataCenter::instance()->localFolder(CDataCenter::DownloadFolder);
    if (folder.isEmpty())
        folder = programFolder() + QStringLiteral("/Download");
    return folder.toUtf8().left(ZabrelDownloadPathBytes - 1);
}

int32_t playWindowState(int32_t window, int32_t *kind, int32_t *speed)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->playWndByIndex(window);
    if (!wnd || wnd->PlayState() == WndPlay_Idle)
        return ZabrelClient_WindowNotPlaying;
    if (kind)
        *kind = wnd->PlayKind();
    if (speed)
        *speed = wnd->PlayKind() == WndKind_FilePlayback ? wnd->Speed() : ZabrelClient_WindowNotPlaying;
    return wnd->PlayState();
}

} // namespace

extern "C" {

KOVALIN_API int32_t Zabrel_Client_QureyLocalRecordByWnd(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                        int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

KOVALIN_API int32_t Zabrel_Client_QureyDeviceRecordByWnd(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                         int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

KOVALIN_API int32_t Zabrel_Client_QureyDeviceRecordByChannel(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                             int32_t, void *results, int32_t *count)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return results && count ? ZabrelClient_SuccessZero : ZabrelClient_InvalidParam;
}

KOVALIN_API int32_t Zabrel_Client_QueryDeviceRecord(int32_t deviceId, uint8_t channel, int64_t begin, int64_t end,
                                                    uint8_t recordType, int32_t tag)
{
    KV_API_ENTER(ZabrelClient_Failure);
    DeviceRecordQuery query;
    query.deviceId = deviceId;
    query.channel = channel;
    query.begin = uint32_t(uint64_t(begin) & 0xFFFFFFFFu);
    query.end = uint32_t(uint64_t(end) & 0xFFFFFFFFu);
    query.recordType = recordType;
    return CNetManager::instance()->QueryDeviceRecord(query, tag);
}

KOVALIN_API int32_t Zabrel_Client_PlaybackByFile(int32_t window, const Zabrel_RecordInfo *records, int32_t count,
                                                 int64_t start, Zabrel_PositionCallback callback, void *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!records || count < 1)
        return ZabrelClient_InvalidParam;
    CClientCenter *center = CClientCenter::instance();
    uintptr_t native = 0;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->playWndByIndex(window);
        if (!wnd)
            return ZabrelClient_WindowNotExist;
        native = wnd->Handle();
    }
    auto session = std::make_shared<PlaybackSession>();
    session->handle = window;
    session->deviceId = int32_t(records[0].DeviceID);
    session->channel = int32_t(records[0].Channel);
    session->window = window;
    session->nativeWindow = native;
    session->startTime = start;
    session->callback = callback;
    session->user = user;
    for (int32_t i = 0; i < count; ++i) {
        session->files.push_back(rowOf(records[i]));
        session->provider = int32_t(records[i].Provider);
    }
    if (records[0].OnDevice == 0) {
        if (!CPlaybackHandle::instance()->PlayLocalFiles(session, true))
            return ZabrelClient_InvalidParam;
    } else
        CPlaybackHandle::instance()->PlayDeviceFiles(session);
    return ZabrelClient_Success;
}

KOVALIN_API int32_t Zabrel_Client_StopPlayback(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CPlaybackHandle::instance()->StopPlayback(window);
    return ZabrelClient_Success;
}

KOVALIN_API int32_t Zabrel_Client_PasuePlayback(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CPlaybackHandle::instance()->Pause(window) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

KOVALIN_API uint8_t Zabrel_Client_FastPlayback(int32_t window)
{
    KV_API_ENTER(0);
    return CPlaybackHandle::instance()->Fast(window) ? 1 : 0;
}

KOVALIN_API uint8_t Zabrel_Client_SlowPlayback(int32_t window)
{
    KV_API_ENTER(0);
    return CPlaybackHandle::instance()->Slow(window) ? 1 : 0;
}

KOVALIN_API int32_t Zabrel_Client_SeekPlayback(int32_t window, int32_t position)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CPlaybackHandle::instance()->Seek(window, position) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

KOVALIN_API int32_t Zabrel_Client_PlaybackNextFrame(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CPlaybackHandle::instance()->NextFrame(window) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

KOVALIN_API int32_t Zabrel_Client_PlaybackPreFrame(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CPlaybackHandle::instance()->PrevFrame(window) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

KOVALIN_API int32_t Zabrel_Client_GetPlayStatus(int32_t window, int32_t *kind)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return playWindowState(window, kind, nullptr);
}

KOVALIN_API int32_t Zabrel_Client_GetPlaySpeed(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    int32_t speed = ZabrelClient_WindowNotPlaying;
    return playWindowState(window, nullptr, &speed) < 0 ? ZabrelClient_WindowNotPlaying : speed;
}

KOVALIN_API int32_t Zabrel_Client_GetPlaybackStatus(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CPlaybackHandle::instance()->GetPlaybackStatus(window);
}

KOVALIN_API int32_t Zabrel_Client_StartDownloadRecordFile(const Zabrel_RecordInfo *records,
                                                          Zabrel_PositionCallback callback, void *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!records)
        return ZabrelClient_Success;
    auto session = std::make_shared<PlaybackSession>();
    session->deviceId = int32_t(records[0].DeviceID);
    session->channel = int32_t(records[0].Channel);
    session->files.push_back(rowOf(records[0]));
    session->provider = int32_t(records[0].Provider);
    session->callback = callback;
    session->user = user;
    CPlaybackHandle::instance()->StartDownloadFile(session, downloadFolder());
    return ZabrelClient_Success;
}

KOVALIN_API int32_t Zabrel_Client_DownloadByTime(const Zabrel_RecordInfo *record, Zabrel_PositionCallback callback,
                                                 void *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!record)
        return ZabrelClient_InvalidParam;
    TimeDownloadRecord span;
    span.deviceId = int32_t(record->DeviceID);
    span.channel = int32_t(record->Channel);
    // The request carries its span in its own layout: begin and end as 64-bit seconds at
    // offsets 16 and 24, where a found record keeps its type, size and provider.
    int64_t begin = 0, end = 0;
    std::memcpy(&begin, reinterpret_cast<const char *>(record) + ZabrelDownloadSpanBeginOffset, sizeof begin);
    std::memcpy(&end, reinterpret_cast<const char *>(record) + ZabrelDownloadSpanEndOffset, sizeof end);
    span.begin = uint32_t(begin);
    span.end = uint32_t(end);
    span.callback = callback;
    span.user = user;
    const QByteArray name(record->FileName, int(strnlen(record->FileName, sizeof record->FileName)));
    CPlaybackHandle::instance()->DownloadByTime(span, downloadFolder(), name);
    return ZabrelClient_Success;
}

KOVALIN_API int32_t Zabrel_Client_StopDownloadRecordFile(int32_t handle)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // One export stops both kinds: the handle says which.
    if (CPlaybackCenter::instance()->findTimeDownload(handle))
        CPlaybackHandle::instance()->StopTimeDownload(handle);
    else
        CPlaybackHandle::instance()->StopDownloadFile(handle);
    return ZabrelClient_Success;
}

} // extern "C"

KOVALIN_API int32_t Zabrel_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CPlaybackHandle::instance()->ConvertToAvi(source, target);
    return ZabrelClient_Success;
}
