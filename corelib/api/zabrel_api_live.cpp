#include "zabrel_api_live.h"

#include <QMutexLocker>
#include <cstring>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CMonitorHandle.h"
#include "CPlaybackHandle.h"
#include "CWndInfo.h"
#include "ZabrelClientError.h"

namespace {

// Applies f to one preview window, or to every preview window for a negative number.
template <typename F>
void forPreviewWindows(int32_t window, F f)
{
    if (window >= 0) {
        f(window);
        return;
    }
    for (int32_t w = 0; w < CClientCenter::PreviewWindowCount; ++w)
        f(w);
}

} // namespace

int32_t Zabrel_Client_CreatePlayWindow(int32_t window, uintptr_t handle, int32_t kind)
{
    if (kind == 0)
        CClientCenter::instance()->registerPreviewWnd(window, handle);
    else if (kind == 1)
        CClientCenter::instance()->registerPlayWnd(window, handle);
    return ZabrelClient_SuccessZero;
}

int32_t Zabrel_Client_StartPreview(int32_t deviceId, int32_t window, int32_t channel, int32_t stream, uint8_t keepOld)
{
    CMonitorHandle::instance()->StartPreview(deviceId, channel, window, stream, 1, 0, false, keepOld == 0);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StartPreviewAll(int32_t stream)
{
    CDataCenter *data = CDataCenter::instance();
    const int count = data->deviceCount();
    for (int i = 0; i < count && i < CClientCenter::PreviewWindowCount; ++i) {
        if (const Zabrel_DeviceInfo *device = data->deviceAt(i))
            CMonitorHandle::instance()->StartPreview(int32_t(device->ID), 0, i, stream, 1, 0, false, true);
    }
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopPreviewByWnd(int32_t window)
{
    CMonitorHandle::instance()->StopPreviewByWnd(window, 0);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopPreview(int32_t deviceId, int32_t channel)
{
    CMonitorHandle::instance()->StopPreview(deviceId, channel);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_IsWindowPlaying(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    return wnd && (wnd->PlayKind() != WndKind_Idle || wnd->KeepPlaying()) ? 1 : 0;
}

int32_t Zabrel_Client_GetWndChannelInfo(int32_t window, int32_t *deviceId, int32_t *channel)
{
    if (!deviceId || !channel)
        return ZabrelClient_InvalidParam;
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    if (!wnd)
        return ZabrelClient_WindowNotExist;
    *deviceId = wnd->DeviceID();
    *channel = wnd->Channel();
    return wnd->PlayState() != WndPlay_Idle ? 1 : 0;
}

int32_t Zabrel_Client_GetVideoSize(int32_t window, int32_t *width, int32_t *height)
{
    if (!width || !height)
        return 0;
    if (window >= CClientCenter::PreviewWindowCount)
        return CPlaybackHandle::instance()->GetVideoSize(window, width, height) ? 1 : 0;
    return CMonitorHandle::instance()->GetVideoSize(window, width, height) ? 1 : 0;
}

int32_t Zabrel_Client_AlarmDraw(int32_t window)
{
    CDecodeChannelManager::instance()->channelOfWindow(window);
    return ZabrelClient_SuccessZero;
}

int32_t Zabrel_Client_OpenSound(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    if (window >= CClientCenter::PreviewWindowCount)
        return CPlaybackHandle::instance()->OpenSound(window) ? 1 : 0;
    forPreviewWindows(window, [&](int32_t w) {
        CWndInfo *wnd = center->wndByIndex(w);
        if (!wnd || (window < 0 && wnd->SoundOn()))
            return;
        wnd->setSoundOn(CMonitorHandle::instance()->OpenSound(w));
    });
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_CloseSound(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    if (window >= CClientCenter::PreviewWindowCount)
        return CPlaybackHandle::instance()->CloseSound(window) ? 1 : 0;
    forPreviewWindows(window, [&](int32_t w) {
        CWndInfo *wnd = center->wndByIndex(w);
        if (!wnd || (window < 0 && !wnd->SoundOn()))
            return;
        wnd->setSoundOn(!CMonitorHandle::instance()->CloseSound(w));
    });
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_isSounding(int32_t window)
{
    CWndInfo *wnd = CClientCenter::instance()->wndByIndex(window);
    return wnd && wnd->SoundOn() ? 1 : 0;
}

uint8_t Zabrel_Client_CaptureByWnd(int32_t window, int32_t, const char *fileName)
{
    return CMonitorHandle::instance()->CaptureByWnd(window, fileName) ? 1 : 0;
}

uint8_t Zabrel_Client_CaptureByChannel(int32_t deviceId, int32_t channel, int32_t, const char *fileName, int32_t tag)
{
    return CMonitorHandle::instance()->CaptureByChannel(deviceId, channel, fileName, tag) ? 1 : 0;
}

int32_t Zabrel_Client_SetCapturePath(const char *folder)
{
    if (!folder)
        return ZabrelClient_InvalidParam;
    CMonitorHandle::instance()->setCaptureFolder(QString::fromUtf8(folder));
    CDataCenter::instance()->saveUserConfig();
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetCapturePath(char *buffer, int32_t length)
{
    if (!buffer || length < 1)
        return ZabrelClient_InvalidParam;
    const QByteArray folder = CMonitorHandle::instance()->captureFolder().toUtf8();
    const size_t n = std::min(size_t(length - 1), size_t(folder.size()));
    std::memcpy(buffer, folder.constData(), n);
    buffer[n] = 0;
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SaveCaptureInfo(int32_t)
{
    return ZabrelClient_NotSupported;
}

int32_t Zabrel_Client_QueryCaptureInfo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return ZabrelClient_NotSupported;
}
