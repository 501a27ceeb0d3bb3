#pragma once
// What the layers below the handles ask of the live-view handle (CMonitorHandle): opening and
// closing a window's live video, plan-driven recording, and closing the views of a device that
// is being removed. The facade, the device connections and the worker models include this
// header instead of the handle's; the handles answer it (handles/LiveViewRequests.cpp).

#include <cstdint>

class QByteArray;

class ILiveViewRequests
{
public:
    virtual ~ILiveViewRequests() = default;

    // See CMonitorHandle for each request.
    virtual void StartPreview(int32_t deviceId, int32_t channel, int32_t window, int32_t stream, int32_t keepPlaying,
                              int32_t reserved, bool tour, bool stopFirst) = 0;
    virtual void StopPreviewByWnd(int32_t window, int32_t keep) = 0;
    virtual bool OnDeviceRemoved(int32_t deviceId, int waitMs = 5000) = 0;
    virtual void StartRecord(int32_t deviceId, int32_t channel, int32_t window, const QByteArray &folder) = 0;
    virtual void StopRecord(int32_t deviceId, int32_t channel) = 0;
    virtual void StopAllRecord() = 0;
};

// The live-view handle of this process (made on first use).
ILiveViewRequests &liveViewRequests();
