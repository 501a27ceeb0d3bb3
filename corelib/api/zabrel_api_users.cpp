/*
 * Checks pointers and password lengths, then hands the call to the CDataCenter singleton, which
 * does the user work. Text is wrapped in QByteArray on the way in, and found users are copied out
 * into the caller's record. Functions that change users look the name up first, so a taken or
 * unknown name gets its own negative code instead of the -1 for bad arguments.
 */
#include "zabrel_api_users.h"

#include <cstring>

#include "CDataCenter.h"
#include "ClientUserName.h"
#include "StoreText.h"

namespace {
// A password longer than its field could never log in after it was cut: refused.
constexpr size_t kMaxPasswordBytes = 63;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_UserLogin(const char *name, const char *password, int32_t kind,
                                                      const char *server)
{
    return CDataCenter::instance()->userLogin(name, password, kind, server);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetLoginedUser(Zabrel_UserInfo *user)
{
    if (!user)
        return -1;
    CDataCenter::instance()->getLoginedUser(user);
    return 1;
}

// Starts a walk that Zabrel_Client_GetNextUser carries on. No position is passed in either call,
// so the place in the list is kept behind CDataCenter. The caller's record stays untouched when 0
// is returned.
extern "C" KOVALIN_API int32_t Zabrel_Client_GetFirstUser(Zabrel_UserInfo *user)
{
    if (!user)
        return 0;
    const std::optional<Zabrel_UserInfo> found = CDataCenter::instance()->firstUser();
    if (!found)
        return 0;
    *user = *found;
    return 1;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetNextUser(Zabrel_UserInfo *user)
{
    if (!user)
        return 0;
    const std::optional<Zabrel_UserInfo> found = CDataCenter::instance()->nextUser();
    if (!found)
        return 0;
    *user = *found;
    return 1;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddUser(const char *name, const char *password, uint32_t rights)
{
    // strlen needs the null tests before it. A password of 63 bytes passes, one of 64 gives -1.
    if (!name || !password || std::strlen(password) > kMaxPasswordBytes)
        return -1;
    CDataCenter *facade = CDataCenter::instance();
    if (facade->findUser(QByteArray(name)))
        return -38;
    return facade->addUser(QByteArray(name), QByteArray(password), rights);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveUser(const char *name)
{
    if (!name)
        return -1;
    CDataCenter *facade = CDataCenter::instance();
    if (!facade->findUser(QByteArray(name)))
        return -8;
    return facade->removeUser(QByteArray(name));
}

extern "C" KOVALIN_API int32_t Zabrel_Client_EditUser(const char *name, const char *newName, const char *newPassword,
                                                     uint32_t rights)
{
    if (!name || !newName || !newPassword)
        return -1;
    CDataCenter *facade = CDataCenter::instance();
    if (!facade->findUser(QByteArray(name)))
        return -8;
    // Runs after the lookup, so an unknown user gives -8 even when the new name is unacceptable
    // too.
    if (!isAcceptableUserName(QByteArray(newName)) || std::strlen(newPassword) > kMaxPasswordBytes)
        return -1;
    // Zeroed first, so fields not set below reach editUser as 0. The record replaces name,
    // password and rights together; a caller changing one must pass the others again.
    Zabrel_UserInfo changed{};
    storeTextToField(changed.Name, sizeof changed.Name, QByteArray(newName));
    storeTextToField(changed.Password, sizeof changed.Password, QByteArray(newPassword));
    changed.Right = rights;
    return facade->editUser(QByteArray(name), &changed);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetUserPower(int32_t bit)
{
    return CDataCenter::instance()->getUserPower(bit);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_CheckUserExist(const char *name)
{
    // A null name counts as not existing.
    return name && CDataCenter::instance()->findUser(QByteArray(name)) ? 1 : 0;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddDeviceToUser(int32_t, int32_t)
{
    return -25;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveDeviceFromUser(int32_t, int32_t)
{
    return -25;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_WriteLocalLogInfo(Zabrel_LogInfo)
{
    return 0;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_TestIP(int32_t)
{
    return 0;
}
