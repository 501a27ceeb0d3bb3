#include "CPlanRecordControl.h"

#include <QMutexLocker>
#include <vector>

#include "CClientCenter.h"
#include "CWndInfo.h"
#include "LiveViewRequests.h"

namespace {

struct Shown
{
    int32_t window, deviceId, channel;
};

bool inUse(CWndInfo *wnd)
{
    return wnd && wnd->PlayKind() == WndKind_Live && wnd->PlayState() == WndPlay_Playing;
}

// The windows in use among [first, end) that show the channel (deviceId < 0: any channel).
std::vector<Shown> windowsShowing(int32_t first, int32_t end, int32_t deviceId, int32_t channel)
{
    std::vector<Shown> shown;
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    for (int32_t window = first; window < end; ++window) {
        CWndInfo *wnd = center->wndByIndex(window);
        if (inUse(wnd) && (deviceId < 0 || (wnd->DeviceID() == deviceId && wnd->Channel() == channel)))
            shown.push_back({window, wnd->DeviceID(), wnd->Channel()});
    }
    return shown;
}

} // namespace

CPlanRecordControl *CPlanRecordControl::instance()
{
    static CPlanRecordControl control;
    return &control;
}

void CPlanRecordControl::startWindowRecord(uint32_t window, const QByteArray &folder)
{
    if (folder.isEmpty())
        return;
    for (const Shown &s : windowsShowing(int32_t(window), int32_t(window) + 1, -1, 0))
        liveViewRequests().StartRecord(s.deviceId, s.channel, s.window, folder);
}

void CPlanRecordControl::stopWindowRecord(uint32_t window)
{
    for (const Shown &s : windowsShowing(int32_t(window), int32_t(window) + 1, -1, 0))
        liveViewRequests().StopRecord(s.deviceId, s.channel);
}

// A channel records in the first of the plan windows that shows it: a second window showing
// the same channel would move the recording to its folder on every pass.
void CPlanRecordControl::startChannelRecord(int32_t deviceId, int32_t channel, const QByteArray &folder)
{
    if (folder.isEmpty())
        return;
    const std::vector<Shown> shown = windowsShowing(0, PlanWindowCount, deviceId, channel);
    if (!shown.empty())
        liveViewRequests().StartRecord(deviceId, channel, shown.front().window, folder);
}

void CPlanRecordControl::stopChannelRecord(int32_t deviceId, int32_t channel)
{
    if (!windowsShowing(0, PlanWindowCount, deviceId, channel).empty())
        liveViewRequests().StopRecord(deviceId, channel);
}
