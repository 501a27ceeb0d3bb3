// The live-view handle's answers to the layers below it (see facade/LiveViewRequests.h).

#include "LiveViewRequests.h"

#include <QByteArray>

#include "CMonitorHandle.h"

namespace {

class MonitorLiveViewRequests final : public ILiveViewRequests
{
public:
    void StartPreview(int32_t deviceId, int32_t channel, int32_t window, int32_t stream, int32_t keepPlaying,
                      int32_t reserved, bool tour, bool stopFirst) override
    {
        CMonitorHandle::instance()->StartPreview(deviceId, channel, window, stream, keepPlaying, reserved, tour,
                                                 stopFirst);
    }
    void StopPreviewByWnd(int32_t window, int32_t keep) override
    {
        CMonitorHandle::instance()->StopPreviewByWnd(window, keep);
    }
    bool OnDeviceRemoved(int32_t deviceId, int waitMs) override
    {
        return CMonitorHandle::instance()->OnDeviceRemoved(deviceId, waitMs);
    }
    void StartRecord(int32_t deviceId, int32_t channel, int32_t window, const QByteArray &folder) override
    {
        CMonitorHandle::instance()->StartRecord(deviceId, channel, window, folder);
    }
    void StopRecord(int32_t deviceId, int32_t channel) override
    {
        CMonitorHandle::instance()->StopRecord(deviceId, channel);
    }
    void StopAllRecord() override { CMonitorHandle::instance()->StopAllRecord(); }
};

} // namespace

ILiveViewRequests &liveViewRequests()
{
    static MonitorLiveViewRequests requests;
    return requests;
}
