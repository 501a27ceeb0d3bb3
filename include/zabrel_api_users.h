#pragma once
// Client users and log-in.

#include <cstdint>

#include "KovalinExport.h"
#include "zabrel_records.h"

extern "C" {
// Logs a client user in (kind 0 local, 1 cloud with the cloud service's address; 2 is not
// supported) and starts loading the user's data, announced by event (3, 21). 1 logged in, or
// -1 (a null or unacceptable name), -7 wrong password, -8 unknown user, -25, or a cloud error.
KOVALIN_API int32_t Zabrel_Client_UserLogin(const char *name, const char *password, int32_t kind, const char *server);
// 1 and the logged-in user (all zero before the first log-in); -1 for a null buffer.
KOVALIN_API int32_t Zabrel_Client_GetLoginedUser(Zabrel_UserInfo *user);
// Walk over the client users: 1 copied; 0 at the end or for a null buffer (left untouched).
KOVALIN_API int32_t Zabrel_Client_GetFirstUser(Zabrel_UserInfo *user);
KOVALIN_API int32_t Zabrel_Client_GetNextUser(Zabrel_UserInfo *user);
// The new user's id; 0 storing failed; -38 the name exists; -1 a null or unacceptable name or
// a null password.
KOVALIN_API int32_t Zabrel_Client_AddUser(const char *name, const char *password, uint32_t rights);
// 1 removed; 0 storing failed; -8 no such user; -1 a null name.
KOVALIN_API int32_t Zabrel_Client_RemoveUser(const char *name);
// 1 done; -8 no such user; -2 the new name is taken; -1 a null text, an unacceptable new name
// or another storing failure. A new name moves the user's folder with it; the rename is refused
// (-1, nothing changed) for the logged-in user, when a folder of the new name exists or when
// the folder cannot be moved.
KOVALIN_API int32_t Zabrel_Client_EditUser(const char *name, const char *newName, const char *newPassword,
                                           uint32_t rights);
// 1 when right `bit` of the logged-in user is set, else 0.
KOVALIN_API int32_t Zabrel_Client_GetUserPower(int32_t bit);
// 1 when a client user of that name exists, else 0.
KOVALIN_API int32_t Zabrel_Client_CheckUserExist(const char *name);
// Not supported: -25.
KOVALIN_API int32_t Zabrel_Client_AddDeviceToUser(int32_t user, int32_t device);
KOVALIN_API int32_t Zabrel_Client_RemoveDeviceFromUser(int32_t user, int32_t device);
// Does nothing (the main program keeps its own log): 0.
KOVALIN_API int32_t Zabrel_Client_WriteLocalLogInfo(Zabrel_LogInfo info);
// Does nothing: 0.
KOVALIN_API int32_t Zabrel_Client_TestIP(int32_t unused);
}
