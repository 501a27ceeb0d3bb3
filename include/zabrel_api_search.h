#pragma once
// Local-network search, device address change and raw device configuration.

#include <cstdint>

#include <QString>

#include "IpChangeRequest.h"
#include "KovalinExport.h"
#include "zabrel_records.h"

extern "C" {
// Searches the local network (mode 0: every protocol; else the maker's devices only) for up to
// *count devices; *count gets the number copied. Devices already added are left out unless
// includeAdded. Returns 0.
KOVALIN_API int32_t Zabrel_Client_SearchDevice(Zabrel_LanDeviceInfo *devices, int32_t *count, uint8_t includeAdded,
                                               int32_t timeoutMs, int32_t mode);
// Changes a searched device's address without log-in; 1 or more done (raises (1, 1) when it
// moved a stored device).
KOVALIN_API int32_t Zabrel_Client_ModifyIPWithoutLogin(const char *key, const char *address, int32_t port,
                                                       const char *mask, const char *gateway, const char *user,
                                                       const char *password);
// Asynchronous: a free address for the device, written into *record before event (1, 15).
KOVALIN_API int32_t Zabrel_Client_GetAutoGetAddress(int32_t deviceId, Zabrel_LanDeviceInfo *record);
// Asynchronous: changes the device's address; event (1, 16). *request lives until then.
KOVALIN_API int32_t Zabrel_Client_ModifyDeviceIP(int32_t deviceId, IpChangeRequest *request);
// Automatic change of unreachable devices' addresses on or off; 0 before Zabrel_Client_Init.
KOVALIN_API int32_t Zabrel_Client_EnableAutoModDeviceIP(uint8_t enable);
KOVALIN_API int32_t Zabrel_Client_SetAutoModifyIP(uint8_t enable);
// Synchronous raw configuration of the device at a position of the device list: the
// connection's result; -1 null buffer, -2 no device there, -3 not logged in, 0 no connection.
// A read whose answer is shorter than length fails with -4 and leaves the buffer zero.
KOVALIN_API int32_t Zabrel_Client_DevGetConfig(int32_t position, int32_t command, void *buffer, int32_t length);
KOVALIN_API int32_t Zabrel_Client_DevSetConfig(int32_t position, int32_t command, void *buffer, int32_t length);
// The kept search result under key (serial + "_" + MAC): 1 copied, 0 not found.
KOVALIN_API int32_t Zabrel_Client_GetLanDeviceInfo(QString key, Zabrel_LanDeviceInfo *record);
}
