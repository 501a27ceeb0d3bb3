#include "UserManageRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "devices/DeviceInputRules.h"

namespace {
int bounded(int32_t count, int max)
{
    return std::clamp(int(count), 0, max);
}

QStringList numbered(const char *prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
    return list;
}
} // namespace

AuthorityNameLists AuthorityNameLists::standard()
{
    AuthorityNameLists lists;
    lists.keys << QStringLiteral("Account") << QStringLiteral("AlarmConfig") << QStringLiteral("AlarmIO")
               << QStringLiteral("AutoMaintain") << QStringLiteral("Backup") << QStringLiteral("ChannelTitle")
               << QStringLiteral("CommConfig") << QStringLiteral("CtrlPanel") << QStringLiteral("DefaultConfig")
               << QStringLiteral("DelLog") << QStringLiteral("EncodeConfig") << QStringLiteral("GeneralConfig")
               << QStringLiteral("ModifyLanguage") << QStringLiteral("ModifyVideoMode");
    lists.keys << numbered("Monitor", 1, 32);
    lists.keys << QStringLiteral("NetConfig") << QStringLiteral("OutputConfig") << QStringLiteral("PTZControl")
               << QStringLiteral("PtzConfig") << QStringLiteral("QueryLog") << QStringLiteral("TourConfig")
               << QStringLiteral("Record") << QStringLiteral("RecordConfig");
    // The device's own order: 16 comes after 20.
    lists.keys << numbered("Replay", 1, 15) << numbered("Replay", 17, 20) << numbered("Replay", 16, 16)
               << numbered("Replay", 21, 32);
    lists.keys << QStringLiteral("ShutDown") << QStringLiteral("StorageManager") << QStringLiteral("SysInfo")
               << QStringLiteral("SysUpgrade") << QStringLiteral("Talk_01") << QStringLiteral("VideoConfig")
               << QStringLiteral("IPCCamera") << QStringLiteral("DigitalManager") << QStringLiteral("ColorConfig")
               << QStringLiteral("TVadjustConfig") << QStringLiteral("AlarmOutConfig") << QStringLiteral("Monitor")
               << QStringLiteral("Replay") << QStringLiteral("ImExport");
    for (const QString &key : std::as_const(lists.keys))
        lists.names << QCoreApplication::translate("CUserManagerConfig", key.toUtf8().constData());
    return lists;
}

QString AuthorityNameLists::displayText(const QString &identifier) const
{
    const int p = indexOf(identifier);
    return p >= 0 && p < names.size() ? names.at(p) : identifier;
}

namespace UserRules {

QString text(const char (&field)[kUserTextRoom])
{
    return DeviceInputRules::fieldText(field);
}

void setText(char (&field)[kUserTextRoom], const QString &value)
{
    DeviceInputRules::copyToField(field, value);
}

bool nameAccepted(const QString &typed)
{
    const QByteArray name = typed.trimmed().toUtf8();
    if (name.isEmpty() || name.startsWith('&'))
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return std::strchr(".[]%\"\\", c) && c != '\0'; });
}

int authorityCount(const _USER_MANAGE_INFO &r) { return bounded(r.authorityCount, kMaxAuthorities); }
int groupCount(const _USER_MANAGE_INFO &r) { return bounded(r.groupCount, kMaxGroups); }
int userCount(const _USER_MANAGE_INFO &r) { return bounded(r.userCount, kMaxUsers); }
int authorityCount(const _USER_GROUP_INFO &g) { return bounded(g.authorityCount, kMaxAuthorities); }
int authorityCount(const _USER_INFO &u) { return bounded(u.authorityCount, kMaxAuthorities); }

QList<int> listedUsers(const _USER_MANAGE_INFO &r, bool hideDefault)
{
    QList<int> users;
    for (int i = 0; i < userCount(r); ++i)
        if (!hideDefault || text(r.users[i].name) != QLatin1String("default"))
            users << i;
    return users;
}

int findUser(const _USER_MANAGE_INFO &r, const QString &name)
{
    for (int i = 0; i < userCount(r); ++i)
        if (text(r.users[i].name) == name)
            return i;
    return -1;
}

bool holds(const AuthorityId *list, int count, const char *identifier)
{
    for (int i = 0; i < count; ++i)
        if (std::strncmp(list[i], identifier, kUserTextRoom) == 0)
            return true;
    return false;
}

int32_t copyAuthorities(AuthorityId *out, const AuthorityId *source, int sourceCount, const QList<int> &rows)
{
    int32_t count = 0;
    for (int row : rows) {
        if (row < 0 || row >= sourceCount || count >= kMaxAuthorities)
            continue;
        std::memcpy(out[count], source[row], kUserTextRoom);
        out[count][kUserTextRoom - 1] = '\0';
        ++count;
    }
    return count;
}

QString resultText(const char *context, int result, const char *success, const char *failed)
{
    const char *text = failed;
    if (result > 0)
        text = success;
    else if (result == -1)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "Unknown Error!");
    else if (result == -1006)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "The User is Existing!");
    else if (result == -1007)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "This Group is Existing!");
    else if (result == -1008)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "The User is not Existing!");
    else if (result == -1009)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "The Password is Error!");
    else if (result == -1011)
        text = QT_TRANSLATE_NOOP("CUserManagerConfig", "The User is Reserved!");
    return QCoreApplication::translate(context, text);
}

void removeGroup(_USER_MANAGE_INFO &r, int position)
{
    // Every later slot moves, a group without authorities included, so each remaining entry of
    // the dialog's chooser still stands for its own group.
    if (position < 0 || position >= kMaxGroups)
        return;
    for (int i = position; i < kMaxGroups - 1; ++i)
        r.groups[i] = r.groups[i + 1];
    r.groups[kMaxGroups - 1] = _USER_GROUP_INFO{};
}

} // namespace UserRules
