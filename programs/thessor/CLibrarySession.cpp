#include "CLibrarySession.h"

#include <cstring>

#include "zabrel_client.h"

namespace {
void onLibraryEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *) {}
} // namespace

CLibrarySession::CLibrarySession() { Zabrel_Client_Init(0, onLibraryEvent, nullptr, ZabrelClientType_RecordPlan); }

CLibrarySession::~CLibrarySession() { Zabrel_Client_UnInit(); }

int CLibrarySession::login(const QString &user, const QString &password)
{
    QByteArray name = user.toUtf8();
    QByteArray secret = password.toUtf8();
    const int result = Zabrel_Client_UserLogin(name.constData(), secret.constData(), 0, "");
    secret.fill('\0');
    return result;
}

bool CLibrarySession::hasRecordRight() { return Zabrel_Client_GetUserPower(UserRight_Record) == 1; }

bool CLibrarySession::loggedInUser(QString *name, QString *password)
{
    Zabrel_UserInfo user{};
    if (Zabrel_Client_GetLoginedUser(&user) != 1 || user.Name[0] == '\0')
        return false;
    *name = QString::fromUtf8(user.Name, int(strnlen(user.Name, sizeof user.Name)));
    *password = QString::fromUtf8(user.Password, int(strnlen(user.Password, sizeof user.Password)));
    std::memset(&user, 0, sizeof user);
    return true;
}

void CLibrarySession::registerWindows(int count)
{
    for (int i = 0; i < count; ++i)
        Zabrel_Client_CreatePlayWindow(i, 0, 0);
}

void CLibrarySession::stopAllRecord() { Zabrel_Client_StopAllRecord(); }
