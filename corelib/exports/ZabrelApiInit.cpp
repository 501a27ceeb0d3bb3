// Exports of initialisation and the callbacks.

#include "zabrel_api_init.h"

#include <QtGlobal>

#include "CApiGate.h"
#include "CAppThread.h"
#include "CClientCallbacks.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CPendrelCloudClient.h"
#include "KovalinLog.h"
#include "Vispel.h"

extern "C" KOVALIN_API int32_t Zabrel_Client_Init(int32_t, ZabrelClientCallback callback, void *user,
                                                  int32_t clientType)
{
    Vispel_ConfigureAllocator(); // before the library's threads make their arenas
    CClientCenter::instance()->setCallback(callback, user);
    CAppThread::startInstance();
    CDataCenter::instance()->setClientType(clientType);
    CDataCenter::instance()->setCloudClient(CPendrelCloudClient::instance());
    CApiGate::open();
    return ZabrelClient_SuccessZero;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_UnInit()
{
    // No call may still be inside when the spine goes: later calls are refused, and those
    // inside (a LAN search, a device's answer on the wire) are bounded by their own time-outs.
    if (!CApiGate::closeAndDrain(60000))
        qCWarning(lcKvApi, "Zabrel_Client_UnInit: calls still inside the library after 60 s; shutting down anyway");
    CAppThread::stopInstance();
    CClientCallbacks::clear();
    // The registry was deleted with the pump; this leaves a fresh one without callback.
    CClientCenter::instance()->setCallback(nullptr, nullptr);
    return ZabrelClient_SuccessZero;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RegisterAllCallback(int32_t kind, void *callback, void *user)
{
    CClientCallbacks::store(kind, callback, user);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetVendorCap()
{
    return 143;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetPlatformCap()
{
    return 3;
}
