#include "CDevCtrlHandle.h"

#include "CAppThread.h"
#include "CClientCenter.h"

namespace {

// The audio type of talk the library asks for: G.711 A-law.
constexpr int32_t kTalkAudioAlaw = 2;

void postRequest(int32_t code, int32_t deviceId, int32_t audioType = 0)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_Request);
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    msg.w[4] = audioType;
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
        code = 7;
        break;
    case LOT_Notify_SyncTime:
        code = 9;
        break;
    default:
        return;
    }
    CClientCenter::instance()->notifyClient(1, code, msg.deviceId(), 0, msg.result(), 0, 0, 0);
}
