#pragma once
// Devices and device groups of the logged-in user.

#include <cstdint>

#include <QString>

#include "KovalinExport.h"
#include "zabrel_records.h"

extern "C" {
// Groups in list order, copied while no loader pass runs; the number copied (also in *count),
// -1 for a null array or a room below 1.
KOVALIN_API int32_t Zabrel_Client_GetGroupList(Zabrel_DeviceGroupInfo *groups, int32_t *count);
// 1 copied, 0 no such group.
KOVALIN_API int32_t Zabrel_Client_GetGroupInfo(int32_t id, Zabrel_DeviceGroupInfo *group);
// The new group's id; -14 the name exists; -1 a null name; 0 storing failed.
KOVALIN_API int32_t Zabrel_Client_AddGroup(const char *name);
// 1 removed, 0 not: no such group, or the default group (0), which is never removed. The
// group's devices move into listed groups (the default group while it has room), each raising
// (1, 1).
KOVALIN_API int32_t Zabrel_Client_RemoveGroup(int32_t id);
// Do nothing: 0.
KOVALIN_API int32_t Zabrel_Client_EditGroup(int32_t id, const char *name);
KOVALIN_API int32_t Zabrel_Client_RemoveGroupByName(const char *name);

// The devices of a group in list order, until the room is full; -1 for a null array or a room
// below 1.
KOVALIN_API int32_t Zabrel_Client_GetLocalDeviceList(int32_t groupId, Zabrel_DeviceInfo *devices, int32_t *count);
// Not supported: -25.
KOVALIN_API int32_t Zabrel_Client_GetCloudDeviceList(void *devices, int32_t *count);
// 1 copied; -2 no such device.
KOVALIN_API int32_t Zabrel_Client_GetDeviceInfo(int32_t id, Zabrel_DeviceInfo *device);
// By "serial_MAC" text, by cloud serial; 1 copied, 0 not found.
KOVALIN_API int32_t Zabrel_Client_GetDeviceByID(const char *serialKey, Zabrel_DeviceInfo *device);
KOVALIN_API int32_t Zabrel_Client_GetDeviceByCloudID(const char *serial, Zabrel_DeviceInfo *device);
// Walk over all devices: 1 copied, 0 at the end.
KOVALIN_API int32_t Zabrel_Client_GetFirstDevice(Zabrel_DeviceInfo *device, int32_t unused);
KOVALIN_API int32_t Zabrel_Client_GetNextDevice(Zabrel_DeviceInfo *device, int32_t unused);

// The new device's id, or -6 no such group, -12 name taken, -13 address taken, -46 the group
// holds 512 devices (the most its list shows: the operator makes another group), -100 the list
// holds 1,000 devices, -1 no address, a name, user, address or password longer than 63 bytes or
// a port outside 1-65535, 0 storing failed.
KOVALIN_API int32_t Zabrel_Client_AddDeviceByIP(const char *address, int32_t port, const char *user,
                                                const char *password, int32_t vendor, const char *name, int32_t groupId,
                                                int32_t analogChannels, int32_t deviceType);
// "serial_MAC" text; as above, and for a cloud account also the cloud service's errors.
KOVALIN_API int32_t Zabrel_Client_AddDeviceByID(const char *serialKey, const char *user, const char *password,
                                                int32_t vendor, const char *name, int32_t groupId);
// Zabrel_Client_AddDeviceByID in its two steps, for a caller that must not wait on the cloud
// where it stores the device (the GUI thread): the bind to the cloud account, which waits for
// the cloud's answer and may run on any thread (1 bound, 1 with no cloud account logged in, else
// the add's refusals and the cloud's errors), then the add without the bind, whose results are
// the add's.
KOVALIN_API int32_t Zabrel_Client_BindDeviceToCloud(const char *serialKey, const char *user, const char *password,
                                                    const char *name);
KOVALIN_API int32_t Zabrel_Client_AddBoundDeviceByID(const char *serialKey, const char *user, const char *password,
                                                     int32_t vendor, const char *name, int32_t groupId);
KOVALIN_API int32_t Zabrel_Client_AddDeviceByUUID(const char *serial, const char *user, const char *password,
                                                  int32_t unused, const char *name, int32_t groupId);
// 0 done (raises (1, 1) before it returns); 0 also for an unknown id; -1 a null record, a name
// another device has, a text that fills its field without terminator or a port outside 1-65535
// of a device reached by address; -13 an address another device has; -6 moved into a group that
// does not exist, -46 into a group that holds 512 devices; -3 storing failed; a cloud error for
// a cloud account.
KOVALIN_API int32_t Zabrel_Client_EditDevice(int32_t id, const Zabrel_DeviceInfo *device);
// 1 done, 0 no such device.
KOVALIN_API int32_t Zabrel_Client_EditDeviceByID(const char *serialKey, const char *user, const char *password,
                                                 const char *name, int32_t unused);
// 0 removed (or the log-in model's result); -2 no such device; -4 the log-out did not end in
// time; a cloud error for a cloud account.
KOVALIN_API int32_t Zabrel_Client_RemoveDevice(int32_t id);
// 1 removed, 0 not.
KOVALIN_API int32_t Zabrel_Client_RemoveDeviceByID(const char *serialKey);
KOVALIN_API int32_t Zabrel_Client_RemoveAllDevice();

// "devices.backup" in the folder: 0 done, -1 the file cannot be written or read. The import
// stores a device whose password does not decipher under this installation's key (a file of
// another installation) without a password and names such devices in event (7, 4); the error
// log tells how many rows were stored and left out.
KOVALIN_API int32_t Zabrel_Client_ExportDevicesDB(QString folder);
KOVALIN_API int32_t Zabrel_Client_ImportDevicesDB(QString folder);
}
