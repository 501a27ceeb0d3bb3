#include "CDeviceLinkHandle.h"

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLoginDeviceMdl.h"
#include "ILoginDeviceStore.h"
#include "LoginMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

CDeviceLinkHandle *CDeviceLinkHandle::instance()
{
    static CDeviceLinkHandle handle;
    return &handle;
}

void CDeviceLinkHandle::onDeviceLink(const LogicMessage &msg)
{
    const DeviceLinkNotice link = DeviceLinkNotice::from(msg);
    const int32_t id = link.deviceId;
    const int32_t loginId = link.loginHandle;
    if (CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)) == Online)
        return;
    ILoginDeviceStore *store = CLoginDeviceMdl::defaultStore();
    Zabrel_DeviceInfo device;
    if (loginId == 0 || !store->device(uint32_t(id), &device))
        return;
    if (store->clientType() == 0)
        CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_LinkLost, id, 0, 0, 0, 0, 0);
    LogicMessage notice;
    notice.setCode(LOT_Request_LoginNotice);
    notice.setKind(LogicKind_OneWay);
    DeviceLinkNotice{id, loginId}.packInto(notice);
    CAppThread::post(notice);
    LogicMessage removed;
    removed.setCode(LOT_Request_DeviceRemoved);
    removed.setKind(LogicKind_OneWay);
    removed.w[LogicMessage::W_DeviceId] = id;
    CAppThread::post(removed);
}

void CDeviceLinkHandle::onReply(const LogicMessage &, const LogicMessage &)
{
}

void CDeviceLinkHandle::onNotify(const LogicMessage &msg)
{
    if (msg.code() == LOT_Notify_DeviceLink)
        onDeviceLink(msg);
}
