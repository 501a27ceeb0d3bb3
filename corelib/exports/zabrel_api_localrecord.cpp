#include "zabrel_api_localrecord.h"
#include "zabrel_api_prerecord.h"

#include "CApiGate.h"

#include <QMutexLocker>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeSoftChannel.h"
#include "CLogicMdl.h"
#include "CMonitorHandle.h"
#include "CWndInfo.h"
#include "ProgramFolder.h"

namespace {

enum class WindowState { Idle, Playing, Recording };

WindowState stateOf(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    if (!wnd || wnd->PlayKind() != WndKind_Live || wnd->PlayState() != WndPlay_Playing)
        return WindowState::Idle;
    return wnd->ManualRecording() ? WindowState::Recording : WindowState::Playing;
}

QString manualFolder(const char *folder)
{
    if (folder && *folder)
        return QString::fromUtf8(folder);
    const QString chosen = CDataCenter::instance()->localFolder(CDataCenter::RecordFolder);
    return chosen.isEmpty() ? programFolder() + QStringLiteral("/Record") : chosen;
}

} // namespace

int32_t Zabrel_Client_StartManualRecord(int32_t window, int32_t, const char *folder)
{
    KV_API_ENTER(ZabrelClient_Failure);
    const QString base = manualFolder(folder);
    if (window >= 0) {
        if (stateOf(window) == WindowState::Recording)
            return ZabrelClient_Failure; // that window records already
        CMonitorHandle::instance()->StartSaveData(window, base);
        return ZabrelClient_Success;
    }
    for (int32_t w = 0; w < CClientCenter::PreviewWindowCount; ++w) {
        const WindowState state = stateOf(w);
        if (state == WindowState::Recording)
            return ZabrelClient_Failure; // that window records already
        if (state == WindowState::Playing)
            CMonitorHandle::instance()->StartSaveData(w, base);
    }
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopManualRecord(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (window >= 0) {
        CMonitorHandle::instance()->StopSaveData(window);
        return ZabrelClient_Success;
    }
    for (int32_t w = 0; w < CClientCenter::PreviewWindowCount; ++w)
        if (stateOf(w) == WindowState::Recording)
            CMonitorHandle::instance()->StopSaveData(w);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_isRecording(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CClientCenter *center = CClientCenter::instance();
    int32_t deviceId = 0, channel = 0;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd || window >= CClientCenter::PreviewWindowCount || wnd->PlayKind() != WndKind_Live)
            return ZabrelClient_NotFound;
        deviceId = wnd->DeviceID();
        channel = wnd->Channel();
    }
    CLogicMdl *router = center->logicMdl();
    return router && router->isRecording(deviceId, channel) ? 1 : 0;
}

int32_t Zabrel_Client_StopAllRecord()
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->StopAllRecord();
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StartAlarmRecord(int32_t deviceId, int32_t channel, int32_t recordType, int64_t begin,
                                       int64_t end)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->AlarmStart(deviceId, channel, recordType, begin, end);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopAlarmRecord(int32_t deviceId, int32_t channel, int32_t recordType, int64_t begin, int64_t end)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->AlarmEnd(deviceId, channel, recordType, begin, end);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SetPreRecordTime(int32_t seconds)
{
    CDecodeSoftChannel::setPreRecordSeconds(seconds);
    return ZabrelClient_Success;
}
