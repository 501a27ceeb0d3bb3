#include "zabrel_api_alarms.h"

#include "CClientCenter.h"
#include "CMonitorHandle.h"

extern "C" KOVALIN_API int32_t Zabrel_Client_StartAlarmLink(int32_t firstWindow)
{
    return CMonitorHandle::instance()->StartAlarmLink(firstWindow) & 0xff;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_StopAlarmLink()
{
    CMonitorHandle::instance()->StopAlarmLink();
    return 1;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_IsAlarmLinking()
{
    return CClientCenter::instance()->viewMode() == CClientCenter::ViewMode_AlarmLink ? 1 : 0;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_UploadAlarm(int32_t window, int32_t alarm)
{
    return CMonitorHandle::instance()->UploadAlarm(window, alarm) ? 1 : 0;
}
