/*
 * Passes the data facade's requests on to the client registry, the router and the live-view
 * requests, and keeps no state of its own. Without an existing router, startRecordModel does
 * nothing rather than create one.
 */
#include "FacadeEvents.h"

#include <QMutexLocker>

#include "CClientCenter.h"
#include "CWndInfo.h"
#include "LiveViewRequests.h"
#include "LogicRouter.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

void raiseDataLoaded()
{
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_UserDataLoaded, -1, -1, -1, 0, 0, 0);
}

void raiseDeviceChanged(uint32_t deviceId)
{
    CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_DataChanged, static_cast<int32_t>(deviceId),
                                            0, 1, 0, 0, 0);
}

void assignFreePreviewWindow(uint32_t deviceId)
{
    CClientCenter *registry = CClientCenter::instance();
    // Held from the test to the last setter, so two new devices cannot claim the same window. The
    // getters and setters lock it again, which a recursive lock permits.
    QMutexLocker lock(&registry->windowLock());
    for (int32_t n = 0; n < CClientCenter::PreviewWindowCount; ++n) {
        CWndInfo *wnd = registry->wndByIndex(n);
        // A window set to keep playing or reconnect counts as taken even while idle. If none is
        // free, nothing changes.
        if (!wnd || wnd->PlayState() != 0 || wnd->KeepPlaying() != 0 || wnd->DeviceID() != 0 || wnd->Reconnect())
            continue;
        wnd->setKeepPlaying(1);
        wnd->setReconnect(true);
        wnd->setDeviceID(static_cast<int32_t>(deviceId));
        wnd->setChannel(0);
        wnd->setStream(1);
        return;
    }
}

void startRecordModel()
{
    if (CLogicMdl *router = CClientCenter::instance()->existingLogicMdl())
        startRouterRecordModel(router);
}

void closeDeviceViews(uint32_t deviceId)
{
    liveViewRequests().OnDeviceRemoved(static_cast<int32_t>(deviceId));
}
