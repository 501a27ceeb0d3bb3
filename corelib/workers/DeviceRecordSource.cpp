/*
 * Fetches a device record from the log-in model's default store.
 */
#include "DeviceRecordSource.h"

#include "CLoginDeviceMdl.h"
#include "ILoginDeviceStore.h"

bool deviceRecord(uint32_t deviceId, Zabrel_DeviceInfo *out)
{
    return CLoginDeviceMdl::defaultStore()->device(deviceId, out);
}
