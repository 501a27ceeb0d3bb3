#include "DeviceConfigBridge.h"

#include "Carrow.h"
#include "DeviceRecordSource.h"
#include "ISocketInterFace.h"
#include "zabrel_records.h"
#include "zabrel_vendor.h"

namespace {

constexpr int32_t kCommandLongWrite = 29;
constexpr int32_t kLongWriteMs = 300000;

bool contextDevice(void *context, Zabrel_DeviceInfo *device)
{
    const auto *c = static_cast<const DeviceConfigContext *>(context);
    return c && deviceRecord(c->deviceId, device);
}

} // namespace

int32_t deviceConfigGet(int32_t command, int32_t channel, void *buffer, int32_t size, void *context, int32_t *outLength)
{
    Zabrel_DeviceInfo device;
    if (!contextDevice(context, &device) || device.LoginID < 1 || !vendorTakesConfig(device.Vendor))
        return 0;
    ISocketInterFace *connection = ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
    if (!connection)
        return 0;
    int32_t length = 0;
    const int32_t result = connection->GetDevConfig(device.LoginID, int32_t(device.ID), command, channel, buffer, size,
                                                    &length, true);
    if (outLength)
        *outLength = length;
    return result;
}

int32_t deviceConfigSet(int32_t command, int32_t channel, const void *buffer, int32_t size, void *context, int32_t)
{
    if (!context)
        return -1;
    Zabrel_DeviceInfo device;
    if (!contextDevice(context, &device))
        return -2;
    if (device.LoginID < 1)
        return -3;
    ISocketInterFace *connection = ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
    if (!connection)
        return 0;
    if (command == kCommandLongWrite) {
        if (!buffer || size < 0)
            return CARROW_ERR_INVALID_PARAM;
        return Carrow_SetDevConfig(device.LoginID, command, channel, buffer, uint32_t(size), kLongWriteMs);
    }
    return connection->SetDevConfig(device.LoginID, int32_t(device.ID), command, channel, buffer, size, true);
}
