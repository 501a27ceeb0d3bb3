/*
 * Turns raw user records into values the dialogs can use and back. Counts pass through one clamp
 * before they bound a loop, and field texts pass through text and setText. Authority identifiers
 * are matched exactly as stored, while AuthorityNameLists supplies what the user reads. On the way
 * to the device, ticked rows become a compact authority list through copyAuthorities, and the
 * numeric answer becomes a message through resultText. Nothing here keeps state: each function
 * works on the record or list it is given.
 */
#include "UserManageRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "ZabrelClientError.h"
#include "devices/DeviceInputRules.h"

namespace {
// Keeps a reported count usable as a loop bound: with max 200, -1 becomes 0 and 250 becomes 200.
int bounded(int32_t count, int max)
{
    return std::clamp(int(count), 0, max);
}

// Both ends are included and the number is padded to two digits, so ("Replay", 9, 10) gives
// "Replay_09" and "Replay_10". A from above to gives an empty list.
QStringList numbered(const char *prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
    return list;
}
} // namespace

// Collects the keys first and translates them in one pass afterwards, which keeps names[i] the
// text of keys[i]. A new key therefore only has to be added to keys here, plus to the table at the
// end of the file so that the translation tools find it. The names stay in the language active at
// the time of the call.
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
    // "Monitor" and "Replay" without a number are identifiers of their own beside the numbered
    // ones; lookup is by whole string, so neither form covers the other.
    lists.keys << QStringLiteral("ShutDown") << QStringLiteral("StorageManager") << QStringLiteral("SysInfo")
               << QStringLiteral("SysUpgrade") << QStringLiteral("Talk_01") << QStringLiteral("VideoConfig")
               << QStringLiteral("IPCCamera") << QStringLiteral("DigitalManager") << QStringLiteral("ColorConfig")
               << QStringLiteral("TVadjustConfig") << QStringLiteral("AlarmOutConfig") << QStringLiteral("Monitor")
               << QStringLiteral("Replay") << QStringLiteral("ImExport");
    // The key is a run-time value that translation tools cannot extract from this call. Without a
    // translation, translate returns the key itself, so a name is still present for each key and
    // the lists stay equally long.
    for (const QString &key : std::as_const(lists.keys))
        lists.names << QCoreApplication::translate("CUserManagerConfig", key.toUtf8().constData());
    return lists;
}

QString AuthorityNameLists::displayText(const QString &identifier) const
{
    // The match is exact and case-sensitive. Both lists are public and can be filled separately,
    // so a key whose name is absent also falls back to the identifier instead of reading past
    // names.
    const int p = indexOf(identifier);
    return p >= 0 && p < names.size() ? names.at(p) : identifier;
}

namespace UserRules {

// Taking the array by reference keeps its size in the type, so a bare pointer or a field of
// another length does not compile.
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
    // Only this local copy is trimmed; typed itself stays as entered. " &ops" is refused because
    // the "&" comes first after trimming, "a&b" is accepted, and "a.b" is refused.
    const QByteArray name = typed.trimmed().toUtf8();
    if (name.isEmpty() || name.startsWith('&'))
        return false;
    // strchr also finds the terminator of its search string, hence the extra test that keeps a
    // zero byte from counting as a forbidden character. Testing single bytes is enough for UTF-8,
    // since the bytes of a multi-byte character are never ASCII values.
    return std::none_of(name.begin(), name.end(), [](char c) { return std::strchr(".[]%\"\\", c) && c != '\0'; });
}

int authorityCount(const _USER_MANAGE_INFO &r)
{
    return bounded(r.authorityCount, kMaxAuthorities);
}
int groupCount(const _USER_MANAGE_INFO &r)
{
    return bounded(r.groupCount, kMaxGroups);
}
int userCount(const _USER_MANAGE_INFO &r)
{
    return bounded(r.userCount, kMaxUsers);
}
int authorityCount(const _USER_GROUP_INFO &g)
{
    return bounded(g.authorityCount, kMaxAuthorities);
}
int authorityCount(const _USER_INFO &u)
{
    return bounded(u.authorityCount, kMaxAuthorities);
}

// The result holds positions in r.users, not a running number, so it can have a gap where the
// hidden user stands. The comparison is case-sensitive: "Default" stays listed.
QList<int> listedUsers(const _USER_MANAGE_INFO &r, bool hideDefault)
{
    QList<int> users;
    for (int i = 0; i < userCount(r); ++i)
        if (!hideDefault || text(r.users[i].name) != QLatin1String("default"))
            users << i;
    return users;
}

// Searches all users, including one that listedUsers would hide. When two users share a name, the
// later one cannot be reached this way.
int findUser(const _USER_MANAGE_INFO &r, const QString &name)
{
    for (int i = 0; i < userCount(r); ++i)
        if (text(r.users[i].name) == name)
            return i;
    return -1;
}

bool holds(const AuthorityId *list, int count, const char *identifier)
{
    // The count is used as given, so it must not exceed the list; the authorityCount functions
    // supply such a value. Zero or less finds nothing.
    for (int i = 0; i < count; ++i)
        if (std::strncmp(list[i], identifier, kUserTextRoom) == 0)
            return true;
    return false;
}

// The copies are packed from the front in the order of rows, and a repeated row is copied again.
// With sourceCount 5, rows {2, 9, 0} put source[2] in out[0] and source[0] in out[1], and the
// result is 2. The result is the count that belongs with the list. Entries of out behind it are
// left as they were, and out needs room for kMaxAuthorities entries.
int32_t copyAuthorities(AuthorityId *out, const AuthorityId *source, int sourceCount, const QList<int> &rows)
{
    int32_t count = 0;
    for (int row : rows) {
        // Skipping a bad row leaves no hole, because count grows only after a copy.
        if (row < 0 || row >= sourceCount || count >= kMaxAuthorities)
            continue;
        // memcpy does not allow overlapping memory, so out must be a different array from source.
        std::memcpy(out[count], source[row], kUserTextRoom);
        // Guarantees a terminated identifier even when the source fills all 32 bytes; its last
        // byte is then given up.
        out[count][kUserTextRoom - 1] = '\0';
        ++count;
    }
    return count;
}

// Any positive result is a success, whatever its size. Zero and negative codes without a branch of
// their own, such as -1010, keep the initial failed text.
QString resultText(const char *context, int result, const char *success, const char *failed)
{
    const char *text = failed;
    if (result > 0)
        text = success;
    else if (result == ZabrelClient_Failure)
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
    // QT_TRANSLATE_NOOP leaves the plain literal, so text is still source text up to here and this
    // single call does the lookup for every branch.
    return QCoreApplication::translate(context, text);
}

void removeGroup(_USER_MANAGE_INFO &r, int position)
{
    // Every later slot moves, a group without authorities included, so each remaining entry of
    // the dialog's chooser still stands for its own group.
    if (position < 0 || position >= kMaxGroups)
        return;
    // Works on the full array, not on groupCount. Removing position 2 moves slots 3 to 49 into 2
    // to 48; stopping one short of the end keeps i + 1 inside the array. For position 49 the loop
    // does not run.
    for (int i = position; i < kMaxGroups - 1; ++i)
        r.groups[i] = r.groups[i + 1];
    // The shift leaves the last slot as a duplicate of the one before it; value initialization
    // zeroes its count and texts.
    r.groups[kMaxGroups - 1] = _USER_GROUP_INFO{};
}

} // namespace UserRules

namespace {
// The rights of device users, shown by their translated names.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Account"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmIO"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AutoMaintain"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ChannelTitle"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CommConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CtrlPanel"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DefaultConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DelLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "EncodeConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "GeneralConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyLanguage"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyVideoMode"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_02"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_03"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_04"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_05"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_06"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_07"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_08"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_09"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_10"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_11"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_12"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_13"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_14"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_15"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_16"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_17"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_18"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_19"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_20"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_21"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_22"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_23"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_24"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_25"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_26"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_27"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_28"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_29"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_30"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_31"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_32"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "NetConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "OutputConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZControl"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PtzConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "QueryLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TourConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Record"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "RecordConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_02"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_03"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_04"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_05"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_06"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_07"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_08"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_09"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_10"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_11"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_12"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_13"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_14"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_15"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_16"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_17"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_18"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_19"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_20"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_21"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_22"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_23"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_24"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_25"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_26"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_27"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_28"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_29"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_30"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_31"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_32"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ShutDown"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "StorageManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysInfo"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysUpgrade"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Talk_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "VideoConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "IPCCamera"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DigitalManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ColorConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TVadjustConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmOutConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ImExport"),
};
} // namespace
