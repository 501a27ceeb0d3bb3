#include "CLibrarySession.h"

#include <cstring>

#include "core/CGlobalLogic.h"

CLibrarySession::CLibrarySession()
{
    CGlobalLogic::setClientType(ZabrelClientType_Thessor);
    CGlobalLogic::Instance(); // initialises the library
}

CLibrarySession::~CLibrarySession()
{
    CGlobalLogic::UnInstance();
}

int CLibrarySession::login(const QString &user, const QString &password)
{
    return CGlobalLogic::Instance()->userLogin(user, password, 0, "");
}

bool CLibrarySession::hasRecordRight()
{
    return CGlobalLogic::Instance()->getUserPower(UserRight_Record);
}

bool CLibrarySession::loggedInUser(QString *name, QString *password)
{
    Zabrel_UserInfo user{};
    if (CGlobalLogic::Instance()->getLoginedUser(&user) != 1 || user.Name[0] == '\0')
        return false;
    *name = QString::fromUtf8(user.Name, int(strnlen(user.Name, sizeof user.Name)));
    *password = QString::fromUtf8(user.Password, int(strnlen(user.Password, sizeof user.Password)));
    std::memset(&user, 0, sizeof user);
    return true;
}

void CLibrarySession::registerWindows(int count)
{
    for (int i = 0; i < count; ++i)
        CGlobalLogic::Instance()->createPlayWindow(i, 0, 0);
}

void CLibrarySession::stopAllRecord()
{
    CGlobalLogic::Instance()->stopAllRecord();
}
