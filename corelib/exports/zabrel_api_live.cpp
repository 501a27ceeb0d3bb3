#include "zabrel_api_live.h"

#include "CApiGate.h"

#include <QMutexLocker>
#include <cstring>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CMonitorHandle.h"
#include "COpenGLThread.h"
#include "CPlaybackHandle.h"
#include "CWndInfo.h"
#include "ZabrelClientError.h"
#include "zabrel_records.h"

namespace {

// Applies f to one preview window, or to every preview window for a negative number.
template <typename F> void forPreviewWindows(int32_t window, F f)
{
    if (window >= 0) {
        f(window);
        return;
    }
    for (int32_t w = 0; w < CClientCenter::PreviewWindowCount; ++w)
        f(w);
}

// A zoom rectangle must be a real part of the picture: not empty or inverted, and inside the
// picture once its size is known.
bool zoomRectInRange(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (left < 0 || top < 0 || right <= left || bottom <= top)
        return false;
    int32_t width = 0;
    int32_t height = 0;
    if (Zabrel_Client_GetVideoSize(window, &width, &height) != 1 || width <= 0 || height <= 0)
        return true;
    return right <= width && bottom <= height;
}

} // namespace

int32_t Zabrel_Client_CreatePlayWindow(int32_t window, uintptr_t handle, int32_t kind)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (kind == 0)
        CClientCenter::instance()->registerPreviewWnd(window, handle);
    else if (kind == 1)
        CClientCenter::instance()->registerPlayWnd(window, handle);
    return ZabrelClient_SuccessZero;
}

int32_t Zabrel_Client_StartPreview(int32_t deviceId, int32_t window, int32_t channel, int32_t stream, uint8_t keepOld)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->StartPreview(deviceId, channel, window, stream, 1, 0, false, keepOld == 0);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StartPreviewAll(int32_t stream)
{
    KV_API_ENTER(ZabrelClient_Failure);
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
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->StopPreviewByWnd(window, 0);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopPreview(int32_t deviceId, int32_t channel)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->StopPreview(deviceId, channel);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_IsWindowPlaying(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    return wnd && (wnd->PlayKind() != WndKind_Idle || wnd->KeepPlaying()) ? 1 : 0;
}

int32_t Zabrel_Client_GetWndChannelInfo(int32_t window, int32_t *deviceId, int32_t *channel)
{
    KV_API_ENTER(ZabrelClient_Failure);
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
    KV_API_ENTER(ZabrelClient_Failure);
    if (!width || !height)
        return ZabrelClient_NotDone;
    if (window >= CClientCenter::PreviewWindowCount)
        return CPlaybackHandle::instance()->GetVideoSize(window, width, height) ? ZabrelClient_Success
                                                                                : ZabrelClient_NotDone;
    return CMonitorHandle::instance()->GetVideoSize(window, width, height) ? ZabrelClient_Success
                                                                           : ZabrelClient_NotDone;
}

int32_t Zabrel_Client_AlarmDraw(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDecodeChannelManager::instance()->channelOfWindow(window);
    return ZabrelClient_SuccessZero;
}

int32_t Zabrel_Client_OpenSound(int32_t window)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CClientCenter *center = CClientCenter::instance();
    if (window >= CClientCenter::PreviewWindowCount) {
        const bool on = CPlaybackHandle::instance()->OpenSound(window);
        QMutexLocker lock(&center->windowLock());
        if (CWndInfo *wnd = center->playWndByIndex(window))
            wnd->setSoundOn(on);
        return ZabrelClient_Success;
    }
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
    KV_API_ENTER(ZabrelClient_Failure);
    CClientCenter *center = CClientCenter::instance();
    if (window >= CClientCenter::PreviewWindowCount) {
        const bool off = CPlaybackHandle::instance()->CloseSound(window);
        QMutexLocker lock(&center->windowLock());
        if (CWndInfo *wnd = center->playWndByIndex(window); wnd && off)
            wnd->setSoundOn(false);
        return ZabrelClient_Success;
    }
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
    KV_API_ENTER(ZabrelClient_Failure);
    CWndInfo *wnd = CClientCenter::instance()->wndByIndex(window);
    return wnd && wnd->SoundOn() ? 1 : 0;
}

uint8_t Zabrel_Client_CaptureByWnd(int32_t window, int32_t, const char *fileName)
{
    KV_API_ENTER(0);
    return CMonitorHandle::instance()->CaptureByWnd(window, fileName) ? 1 : 0;
}

uint8_t Zabrel_Client_CaptureByChannel(int32_t deviceId, int32_t channel, int32_t, const char *fileName, int32_t tag)
{
    KV_API_ENTER(0);
    return CMonitorHandle::instance()->CaptureByChannel(deviceId, channel, fileName, tag) ? 1 : 0;
}

int32_t Zabrel_Client_SetCapturePath(const char *folder)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!folder)
        return ZabrelClient_InvalidParam;
    CMonitorHandle::instance()->setCaptureFolder(QString::fromUtf8(folder));
    CDataCenter::instance()->saveUserConfig();
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetCapturePath(char *buffer, int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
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
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotSupported;
}

int32_t Zabrel_Client_QueryCaptureInfo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotSupported;
}

int32_t Zabrel_Client_DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    int32_t ref1, int32_t ref2, uint8_t enable)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (enable && !zoomRectInRange(window, left, top, right, bottom))
        return ZabrelClient_InvalidParam;
    bool asked;
    if (window >= CClientCenter::PreviewWindowCount)
        asked = CPlaybackHandle::instance()->DisplayRegion(window, left, top, right, bottom, ref1, ref2, enable != 0);
    else
        asked = CMonitorHandle::instance()->DisplayRegion(window, left, top, right, bottom, ref1, ref2, enable != 0);
    return asked ? ZabrelClient_Success : ZabrelClient_NotDone;
}

int32_t Zabrel_Client_SetPlayRenderStatus(int32_t first, int32_t end, uint8_t enable)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CMonitorHandle::instance()->SetPlayRenderStatus(first, end, enable != 0);
}

int32_t Zabrel_Client_SetFluencylevel(int32_t level)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (level < 1 || level > 7)
        return ZabrelClient_InvalidParam;
    return CMonitorHandle::instance()->SetFluencyLevel(level);
}

int32_t Zabrel_Client_IsSupportOpenGL()
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDataCenter *data = CDataCenter::instance();
    if (data->openGLSupport() < 0) {
        if (COpenGLThread::canTestHere())
            data->setOpenGLSupport(COpenGLThread(0, 0).isSupportOpenGL() ? 1 : 0);
        else
            CMonitorHandle::instance()->IsSupportOpenGL();
    }
    return data->openGLSupport();
}

int32_t Zabrel_Client_GetColorInfo(int32_t window, ColorInfo *colour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!colour)
        return ZabrelClient_SuccessZero;
    int32_t values[4] = {int32_t(colour->Brightness), int32_t(colour->Contrast), int32_t(colour->Saturation),
                         int32_t(colour->Hue)};
    CMonitorHandle::instance()->GetColorInfo(window, &values[0], &values[1], &values[2], &values[3]);
    colour->Brightness = uint32_t(values[0]);
    colour->Contrast = uint32_t(values[1]);
    colour->Saturation = uint32_t(values[2]);
    colour->Hue = uint32_t(values[3]);
    return ZabrelClient_SuccessZero;
}

int32_t Zabrel_Client_SetColorInfo(int32_t window, const ColorInfo *colour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!colour)
        return ZabrelClient_SuccessZero;
    CMonitorHandle::instance()->SetColorInfo(window, int32_t(colour->Brightness), int32_t(colour->Contrast),
                                             int32_t(colour->Saturation), int32_t(colour->Hue));
    return ZabrelClient_SuccessZero;
}
