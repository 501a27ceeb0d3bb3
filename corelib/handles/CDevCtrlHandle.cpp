#include "CDevCtrlHandle.h"

#include "CAppThread.h"
#include "CClientCenter.h"
#include "DevControlMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

// The audio type of talk the library asks for: G.711 A-law.
constexpr int32_t kTalkAudioAlaw = 2;

void postRequest(int32_t code, int32_t deviceId, int32_t audioType = 0)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_Request);
    DevControlRequest{deviceId, audioType}.packInto(msg);
    CAppThread::post(msg);
}

} // namespace

CDevCtrlHandle *CDevCtrlHandle::instance()
{
    static CDevCtrlHandle handle;
    return &handle;
}

void CDevCtrlHandle::StartTalk(int32_t deviceId)
{
    postRequest(LOT_Request_StartTalk, deviceId, kTalkAudioAlaw);
}

void CDevCtrlHandle::StopTalk(int32_t deviceId)
{
    postRequest(LOT_Request_StopTalk, deviceId);
}

void CDevCtrlHandle::RebootDevice(int32_t deviceId)
{
    postRequest(LOT_Request_Reboot, deviceId);
}

void CDevCtrlHandle::SycDeviceTime(int32_t deviceId)
{
    postRequest(LOT_Request_SyncTime, deviceId);
}

void CDevCtrlHandle::onReply(const LogicMessage &, const LogicMessage &)
{
}

void CDevCtrlHandle::onNotify(const LogicMessage &msg)
{
    int32_t code = 0;
    switch (msg.code()) {
    case LOT_Notify_Reboot:
        code = DeviceEvent_Rebooted;
        break;
    case LOT_Notify_SyncTime:
        code = DeviceEvent_ClockSet;
        break;
    default:
        return;
    }
    const int32_t deviceId = DevControlOutcome::from(msg).deviceId;
    CClientCenter::instance()->notifyClient(ClientEvent_Device, code, deviceId, 0, msg.result(), 0, 0, 0);
}
