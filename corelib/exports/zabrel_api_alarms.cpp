#include "zabrel_api_alarms.h"

#include "CApiGate.h"

#include "CClientCenter.h"
#include "CMonitorHandle.h"

extern "C" KOVALIN_API int32_t Zabrel_Client_StartAlarmLink(int32_t firstWindow)
{
    KV_API_ENTER(-1);
    return CMonitorHandle::instance()->StartAlarmLink(firstWindow) & 0xff;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_StopAlarmLink()
{
    KV_API_ENTER(-1);
    CMonitorHandle::instance()->StopAlarmLink();
    return 1;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_IsAlarmLinking()
{
    KV_API_ENTER(-1);
    return CClientCenter::instance()->viewMode() == CClientCenter::ViewMode_AlarmLink ? 1 : 0;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_UploadAlarm(int32_t window, int32_t alarm)
{
    KV_API_ENTER(-1);
    return CMonitorHandle::instance()->UploadAlarm(window, alarm) ? 1 : 0;
}
