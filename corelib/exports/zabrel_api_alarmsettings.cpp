/*
 * Stores and reads alarm settings for the channel that a preview window shows. Both exports first
 * write the window's device id and channel into the caller's record, which tells the data centre
 * whose settings are meant; what the caller had put in these two fields is overwritten.
 */
#include "zabrel_api_alarmsettings.h"

#include "CApiGate.h"

#include <QMutexLocker>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CWndInfo.h"

namespace {
// Sets the record's device id and channel from preview window `window`; false when there is
// no such window.
bool takeWindowChannel(int32_t window, AlarmSettingRecord *record)
{
    CClientCenter *registry = CClientCenter::instance();
    // The window is looked up and read under one lock, so that device id and channel belong
    // together.
    QMutexLocker lock(&registry->windowLock());
    const CWndInfo *wnd = registry->wndByIndex(window);
    if (!wnd)
        return false;
    record->DevID = static_cast<uint32_t>(wnd->DeviceID());
    record->Channel = wnd->Channel();
    return true;
}
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_SetAlarmSettings(int32_t window, AlarmSettingRecord *record)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!record)
        return ZabrelClient_DeviceNotExist;
    if (!takeWindowChannel(window, record))
        return ZabrelClient_Failure;
    CDataCenter::instance()->storeAlarmSettings(*record);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetAlarmSettings(int32_t window, AlarmSettingRecord *record)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!record || !takeWindowChannel(window, record))
        return ZabrelClient_DeviceNotExist;
    return CDataCenter::instance()->copyAlarmSettings(record) ? ZabrelClient_Success : ZabrelClient_Failure;
}
