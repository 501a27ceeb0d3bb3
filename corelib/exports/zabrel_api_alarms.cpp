/*
 * Passes the alarm exports on to the monitor handle and turns its answers into result codes;
 * whether alarm linking runs is read from the registry's view mode instead.
 */
#include "zabrel_api_alarms.h"

#include "CApiGate.h"

#include "CClientCenter.h"
#include "CMonitorHandle.h"

extern "C" KOVALIN_API int32_t Zabrel_Client_StartAlarmLink(int32_t firstWindow)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // Only the low byte is passed on, so an answer from behind the gate lies between 0 and 255.
    return CMonitorHandle::instance()->StartAlarmLink(firstWindow) & 0xff;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_StopAlarmLink()
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorHandle::instance()->StopAlarmLink();
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_IsAlarmLinking()
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CClientCenter::instance()->viewMode() == CClientCenter::ViewMode_AlarmLink ? 1 : 0;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_UploadAlarm(int32_t window, int32_t alarm)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CMonitorHandle::instance()->UploadAlarm(window, alarm) ? ZabrelClient_Success : ZabrelClient_NotDone;
}
