/*
 * Forwards talk, reboot and device time calls to the device control handle. Each export answers
 * Success as soon as the handle returns, so the value does not tell whether the device did what
 * was asked; Failure means a closed gate.
 */
#include "zabrel_api_devctl.h"

#include "CApiGate.h"

#include "CDevCtrlHandle.h"

int32_t Zabrel_Client_StartTalk(int32_t deviceId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDevCtrlHandle::instance()->StartTalk(deviceId);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StopTalk(int32_t deviceId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDevCtrlHandle::instance()->StopTalk(deviceId);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_RebootDevice(int32_t deviceId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDevCtrlHandle::instance()->RebootDevice(deviceId);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SycDeviceTime(int32_t deviceId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDevCtrlHandle::instance()->SycDeviceTime(deviceId);
    return ZabrelClient_Success;
}
