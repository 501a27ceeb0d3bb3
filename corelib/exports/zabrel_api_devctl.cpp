#include "zabrel_api_devctl.h"

#include "CApiGate.h"

#include "CDevCtrlHandle.h"

int32_t Zabrel_Client_StartTalk(int32_t deviceId)
{
    KV_API_ENTER(-1);
    CDevCtrlHandle::instance()->StartTalk(deviceId);
    return 1;
}

int32_t Zabrel_Client_StopTalk(int32_t deviceId)
{
    KV_API_ENTER(-1);
    CDevCtrlHandle::instance()->StopTalk(deviceId);
    return 1;
}

int32_t Zabrel_Client_RebootDevice(int32_t deviceId)
{
    KV_API_ENTER(-1);
    CDevCtrlHandle::instance()->RebootDevice(deviceId);
    return 1;
}

int32_t Zabrel_Client_SycDeviceTime(int32_t deviceId)
{
    KV_API_ENTER(-1);
    CDevCtrlHandle::instance()->SycDeviceTime(deviceId);
    return 1;
}
