// The live-view handle's picture requests: colour, digital zoom, rendering, fluency and the
// OpenGL test.

#include "CMonitorHandle.h"

#include <QMutexLocker>
#include <cstring>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDecodeChannelManager.h"
#include "CWndInfo.h"
#include "LiveViewMessages.h"

namespace {

// Byte offsets into the message where DisplayRegion places its two corner points. The areas start
// 312 - 56 = 256 bytes apart, and a point takes 8 bytes of its area.
constexpr int kFirstText = 56;
constexpr int kSecondText = 312;
// Starting value of all four results in GetColorInfo; it stands when the window has no decode
// channel.
constexpr int32_t kNeutralColour = 64;

LogicMessage oneWay(int32_t code)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_OneWay);
    return msg;
}

} // namespace

bool CMonitorHandle::SetColorInfo(int32_t window, int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue)
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = oneWay(LOT_Request_SetColor);
    ColorRequest colour;
    {
        // The window record may be read only under the window lock, so the block copies what the
        // request needs and releases the lock before the message is posted.
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        // Every state but idle passes, so this test is wider than the one for raw saving, which
        // demands a playing live window.
        if (!wnd || wnd->PlayState() == WndPlay_Idle)
            return false;
        colour.channel = wnd->Channel();
        colour.deviceId = wnd->DeviceID();
    }
    colour.brightness = brightness;
    colour.contrast = contrast;
    colour.saturation = saturation;
    colour.hue = hue;
    colour.packInto(msg);
    CAppThread::post(msg);
    return true;
}

bool CMonitorHandle::GetColorInfo(int32_t window, int32_t *brightness, int32_t *contrast, int32_t *saturation,
                                  int32_t *hue)
{
    CClientCenter *center = CClientCenter::instance();
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        // This true does not mean that colours were written: a caller that reads its variables
        // afterwards must have set them beforehand.
        if (!wnd)
            return true;
        if (wnd->PlayState() == WndPlay_Idle)
            return false;
    }
    int32_t values[4] = {kNeutralColour, kNeutralColour, kNeutralColour, kNeutralColour};
    // The window lock is already released, so the decode channel can be gone although the window
    // was not idle a moment ago. The null test covers that, and the neutral values are returned.
    if (const auto channel = CDecodeChannelManager::instance()->channelOfWindow(window))
        channel->GetColor(0, &values[0], &values[1], &values[2], &values[3]);
    *brightness = values[0];
    *contrast = values[1];
    *saturation = values[2];
    *hue = values[3];
    return true;
}

bool CMonitorHandle::DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                   int32_t ref1, int32_t ref2, bool enable)
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = oneWay(LOT_Request_DisplayRegion);
    DisplayRegionRequest region;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        // Only the record must exist. The play state is not tested, so an idle window's request
        // goes out with the device and channel its record holds.
        if (!wnd)
            return false;
        region.channel = wnd->Channel();
        msg.windowHandle = wnd->Handle();
        region.deviceId = wnd->DeviceID();
    }
    region.reference1 = ref1;
    region.reference2 = ref2;
    region.enable = enable ? 1 : 0;
    region.packInto(msg);
    const int32_t topLeft[2] = {left, top};
    const int32_t bottomRight[2] = {right, bottom};
    // The corners travel as raw 32-bit integers, not as text: left and top fill bytes 56 to 63,
    // right and bottom bytes 312 to 319.
    std::memcpy(msg.bytes() + kFirstText, topLeft, sizeof topLeft);
    std::memcpy(msg.bytes() + kSecondText, bottomRight, sizeof bottomRight);
    CAppThread::post(msg);
    return true;
}

// The range is passed on untouched, including an end of -1, and no window is looked up here. The
// result 1 says that the request was posted, not that rendering changed.
int32_t CMonitorHandle::SetPlayRenderStatus(int32_t first, int32_t end, bool render)
{
    LogicMessage msg = oneWay(LOT_Request_EnableRender);
    RenderRequest{first, end, render ? 1 : 0}.packInto(msg);
    CAppThread::post(msg);
    return 1;
}

int32_t CMonitorHandle::SetFluencyLevel(int32_t level)
{
    LogicMessage msg = oneWay(LOT_Request_SetFluency);
    LiveSettingRequest{level}.packInto(msg);
    CAppThread::post(msg);
    return 1;
}

int32_t CMonitorHandle::IsSupportOpenGL()
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = oneWay(LOT_Request_QueryOpenGL);
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(0);
        if (!wnd)
            return 0;
        // The request carries the handle of window 0, hence the need for that window. The 1
        // returned below means that the test was asked for; it does not tell its outcome.
        msg.windowHandle = wnd->Handle();
    }
    LiveSettingRequest{0}.packInto(msg);
    CAppThread::post(msg);
    return 1;
}
