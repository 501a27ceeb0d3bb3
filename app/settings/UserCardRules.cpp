#include "UserCardRules.h"

#include <QCoreApplication>
#include <cstring>

#include "ZabrelClientError.h"

namespace UserCardRules {

namespace {
const char kRefused[] = "<>.[]%\"\\/|:*'?";
const char *const kRights[kRightRows] = {
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Monitor"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Playback"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "PTZ"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "DeviceConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "DeviceManger"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "ClientLog"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Emap"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "ClientConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Record"),
};
} // namespace

NameCheck checkUserName(const QString &name)
{
    const QByteArray bytes = name.trimmed().toLocal8Bit();
    if (bytes.startsWith('&'))
        return NameCheck::LeadingAmpersand;
    for (const char c : bytes) {
        if (std::strchr(kRefused, c) != nullptr && c != '\0')
            return NameCheck::RefusedCharacter;
    }
    return NameCheck::Accepted;
}

QString nameCheckText(NameCheck check)
{
    switch (check) {
    case NameCheck::LeadingAmpersand:
        return QCoreApplication::translate("CUserInfoWidget", "user name an not begin with &");
    case NameCheck::RefusedCharacter:
        return QCoreApplication::translate("CUserInfoWidget", "User name can not contain ")
               + QStringLiteral("<>.[ ] %\"\\ /|:*'?");
    case NameCheck::Accepted:
        break;
    }
    return QString();
}

QString rightText(int bit)
{
    if (bit < 0 || bit >= kRightRows)
        return QString();
    return QCoreApplication::translate("CUserAuthorityWidget", kRights[bit]);
}

uint32_t rightsWord(const QList<bool> &checked)
{
    uint32_t word = 0;
    for (int i = 0; i < checked.size() && i < kRightRows; ++i) {
        if (checked.at(i))
            word |= 1u << i;
    }
    return word;
}

QString editErrorText(int result)
{
    if (result == ZabrelClient_UserNameTaken)
        return QCoreApplication::translate("CUserInfoWidget", "the user was exist");
    return QCoreApplication::translate("CUserInfoWidget", "User edit error!") + QString::number(result);
}

} // namespace UserCardRules
