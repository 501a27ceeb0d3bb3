// Exports of the local-network search, address change and raw device configuration.

#include "zabrel_api_search.h"

#include <cstring>

#include "CApiGate.h"

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CLanSearch.h"
#include "CLanSearchCache.h"
#include "CLogicMdl.h"
#include "ISocketInterFace.h"

namespace {

int32_t postToLoginModel(int32_t code, int32_t deviceId, void *buffer)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_OneWay);
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    msg.bufferAddress = reinterpret_cast<uintptr_t>(buffer);
    CAppThread::post(msg);
    return ZabrelClient_Success;
}

// The device at a list position and its connection; 0 or a negative export result otherwise.
int32_t loggedInDeviceAt(int32_t position, Zabrel_DeviceInfo *device, ISocketInterFace **connection)
{
    const Zabrel_DeviceInfo *d = CDataCenter::instance()->deviceAt(position);
    if (!d)
        return ZabrelClient_DeviceNotExist;
    *device = *d;
    if (device->LoginID < 1)
        return ZabrelClient_Offline;
    *connection = ISocketInterFace::getConnection(int32_t(device->DeviceType), int32_t(device->Vendor));
    return *connection ? ZabrelClient_Success : ZabrelClient_NotDone;
}

} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_SearchDevice(Zabrel_LanDeviceInfo *devices, int32_t *count,
                                                          uint8_t includeAdded, int32_t timeoutMs, int32_t mode)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CLanSearch::search(devices, count, includeAdded != 0, true, timeoutMs, mode);
    return ZabrelClient_SuccessZero;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_ModifyIPWithoutLogin(const char *key, const char *address, int32_t port,
                                                                  const char *mask, const char *gateway,
                                                                  const char *user, const char *password)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!key)
        return ZabrelClient_InvalidParam;
    return CLanSearch::modifyIpWithoutLogin(QByteArray(key), address, port, mask, gateway, user, password);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetAutoGetAddress(int32_t deviceId, Zabrel_LanDeviceInfo *record)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return postToLoginModel(LOT_Request_GetAutoAddress, deviceId, record);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_ModifyDeviceIP(int32_t deviceId, IpChangeRequest *request)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return postToLoginModel(LOT_Request_ModifyDeviceIP, deviceId, request);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_EnableAutoModDeviceIP(uint8_t enable)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!CAppThread::exists())
        return ZabrelClient_NotDone;
    if (CLogicMdl *router = CClientCenter::instance()->existingLogicMdl())
        router->enableAutoModifyIP(enable != 0);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_SetAutoModifyIP(uint8_t enable)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDataCenter::instance()->setAutoModifyIp(enable);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_DevGetConfig(int32_t position, int32_t command, void *buffer,
                                                          int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!buffer)
        return ZabrelClient_InvalidParam;
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
    const int32_t found = loggedInDeviceAt(position, &device, &connection);
    if (found < 1)
        return found;
    int32_t returned = 0;
    const int32_t r = connection->GetDevConfig(device.LoginID, 0, command, 0, buffer, length, &returned, false);
    // A record with a zero tail in place of what the device did not send would be written
    // back whole by the next save: a short answer is a failed read.
    // (The special records 65534 to 65536 are filled whole and report no length.)
    const bool special = command >= 65534 && command <= 65536;
    if (r > 0 && !special && returned < length) {
        std::memset(buffer, 0, size_t(length));
        return ZabrelClient_Timeout;
    }
    return r;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_DevSetConfig(int32_t position, int32_t command, void *buffer,
                                                          int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // A null buffer is refused here too, rather than read by the connection.
    if (!buffer)
        return ZabrelClient_InvalidParam;
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
    const int32_t found = loggedInDeviceAt(position, &device, &connection);
    if (found < 1)
        return found;
    return connection->SetDevConfig(device.LoginID, 0, command, 0, buffer, length, false);
}

KOVALIN_API int32_t Zabrel_Client_GetLanDeviceInfo(QString key, Zabrel_LanDeviceInfo *record)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CLanSearchCache::instance()->get(key.toUtf8(), record) == 1 ? ZabrelClient_Success : ZabrelClient_NotFound;
}
