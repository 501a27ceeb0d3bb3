#include "zabrel_api_users.h"

#include "CApiGate.h"

#include <cstring>
#include <optional>

#include "CDataCenter.h"
#include "ClientUserName.h"
#include "StoreEvents.h"
#include "StorePasswords.h"
#include "StoreText.h"
#include "ZabrelClientError.h"

namespace {
// A password the store could not read back (one longer than its field, which would be cut, or
// one that breaks the password rule) would log in for this run only: refused, with the reason
// in the error log.
bool refusesPassword(const char *action, const char *password)
{
    const QString problem = passwordProblem(password);
    if (problem.isEmpty())
        return false;
    writeStoreLog(QStringLiteral("%1 refused: %2").arg(QLatin1String(action), problem));
    return true;
}
constexpr uint32_t kAdministratorType = 0;

// The rights rules of the user store while someone is logged in: only the built-in
// administrator adds and removes users and changes another user's rights; an added user may
// edit only his own record and never gain a right; the built-in administrator is never
// removed and keeps his rights. Before any log-in the store is the program's own to set up.
std::optional<Zabrel_UserInfo> loggedInUser()
{
    Zabrel_UserInfo current{};
    CDataCenter::instance()->getLoginedUser(&current);
    std::memset(current.Password, 0, sizeof current.Password);
    if (current.Name[0] == '\0')
        return std::nullopt;
    return current;
}

bool mayEdit(const Zabrel_UserInfo &stored, uint32_t rights)
{
    const std::optional<Zabrel_UserInfo> current = loggedInUser();
    if (!current)
        return true;
    if (stored.Type == kAdministratorType && rights != stored.Right)
        return false;
    if (current->Type == kAdministratorType)
        return true;
    return stored.ID == current->ID && (rights & ~stored.Right) == 0;
}

bool mayRemove(const Zabrel_UserInfo &stored)
{
    const std::optional<Zabrel_UserInfo> current = loggedInUser();
    if (!current)
        return true;
    return current->Type == kAdministratorType && stored.Type != kAdministratorType && stored.ID != current->ID;
}

bool mayAdd()
{
    const std::optional<Zabrel_UserInfo> current = loggedInUser();
    return !current || current->Type == kAdministratorType;
}
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_UserLogin(const char *name, const char *password, int32_t kind,
                                                       const char *server)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->userLogin(name, password, kind, server);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetLoginedUser(Zabrel_UserInfo *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!user)
        return ZabrelClient_InvalidParam;
    CDataCenter::instance()->getLoginedUser(user);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetFirstUser(Zabrel_UserInfo *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!user)
        return ZabrelClient_NotFound;
    const std::optional<Zabrel_UserInfo> found = CDataCenter::instance()->firstUser();
    if (!found)
        return ZabrelClient_NotFound;
    *user = *found;
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetNextUser(Zabrel_UserInfo *user)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!user)
        return ZabrelClient_NotFound;
    const std::optional<Zabrel_UserInfo> found = CDataCenter::instance()->nextUser();
    if (!found)
        return ZabrelClient_NotFound;
    *user = *found;
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddUser(const char *name, const char *password, uint32_t rights)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!name || !password || refusesPassword("Add user", password))
        return ZabrelClient_InvalidParam;
    if (!mayAdd())
        return ZabrelClient_NoPower;
    CDataCenter *facade = CDataCenter::instance();
    if (facade->findUser(QByteArray(name)))
        return ZabrelClient_UserExist;
    return facade->addUser(QByteArray(name), QByteArray(password), rights);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveUser(const char *name)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!name)
        return ZabrelClient_InvalidParam;
    CDataCenter *facade = CDataCenter::instance();
    const std::optional<Zabrel_UserInfo> stored = facade->findUser(QByteArray(name));
    if (!stored)
        return ZabrelClient_UserNotExist;
    // A refused removal answers as one the store did not make: the user is kept.
    if (!mayRemove(*stored))
        return ZabrelClient_NotDone;
    return facade->removeUser(QByteArray(name));
}

extern "C" KOVALIN_API int32_t Zabrel_Client_EditUser(const char *name, const char *newName, const char *newPassword,
                                                      uint32_t rights)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!name || !newName || !newPassword)
        return ZabrelClient_InvalidParam;
    CDataCenter *facade = CDataCenter::instance();
    const std::optional<Zabrel_UserInfo> stored = facade->findUser(QByteArray(name));
    if (!stored)
        return ZabrelClient_UserNotExist;
    if (!isAcceptableUserName(QByteArray(newName)) || refusesPassword("Edit user", newPassword))
        return ZabrelClient_InvalidParam;
    if (!mayEdit(*stored, rights))
        return ZabrelClient_NoPower;
    Zabrel_UserInfo changed{};
    storeTextToField(changed.Name, sizeof changed.Name, QByteArray(newName));
    storeTextToField(changed.Password, sizeof changed.Password, QByteArray(newPassword));
    changed.Right = rights;
    return facade->editUser(QByteArray(name), &changed);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetUserPower(int32_t bit)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->getUserPower(bit);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_CheckUserExist(const char *name)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return name && CDataCenter::instance()->findUser(QByteArray(name)) ? ZabrelClient_Success : ZabrelClient_NotFound;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddDeviceToUser(int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotSupported;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveDeviceFromUser(int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotSupported;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_WriteLocalLogInfo(Zabrel_LogInfo)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_TestIP(int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}
