#include "DeviceRowRules.h"

#include "StorePasswords.h"
#include "StoreText.h"

namespace DeviceRowRules {

namespace {

// A whole number in [low, high]; texts and bytes are not numbers.
bool inRange(const QVariant &v, qlonglong low, qlonglong high)
{
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt
        && v.typeId() != QMetaType::ULongLong)
        return false;
    const qlonglong n = v.toLongLong();
    return n >= low && n <= high;
}

QByteArray bytesOf(const QVariant &v)
{
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

bool fitsField(const QVariant &v, int bytes)
{
    return v.isNull() || bytesOf(v).size() <= bytes;
}

template <size_t N> QByteArray text(const char (&field)[N])
{
    return fieldText(field, N);
}

} // namespace

bool isKnownVendor(qlonglong vendor)
{
    switch (vendor) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
        return true;
    default:
        return false;
    }
}

QString problem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists)
{
    const auto has = [&row](const char *column) { return row.contains(QLatin1String(column)); };
    const auto value = [&row](const char *column) { return row.value(QLatin1String(column)); };

    if (has("id") && !inRange(value("id"), 1, 0xFFFFFFFFLL))
        return QStringLiteral("ID out of range");
    if (has("groupid")
        && (!inRange(value("groupid"), 0, 0xFFFFFFFFLL)
            || (value("groupid").toLongLong() != 0 && !groupExists(value("groupid").toLongLong()))))
        return QStringLiteral("no such group");
    static const char *const texts[] = {"name", "address", "cloudid", "username", "mac"};
    for (const char *column : texts) {
        if (!has(column))
            continue;
        if (!fitsField(value(column), qstrcmp(column, "mac") == 0 ? kMacBytes : kFieldBytes))
            return QStringLiteral("%1 longer than its field").arg(QLatin1String(column));
        if (bytesOf(value(column)).contains('\0'))
            return QStringLiteral("%1 holds a NUL").arg(QLatin1String(column));
    }
    QByteArray password;
    if (has("password") && decipherDevicePassword(value("password").toString(), &password)
        && password.size() > kFieldBytes)
        return QStringLiteral("password longer than its field");
    const qlonglong loginType = value("logintype").toLongLong();
    if (has("logintype") && !(inRange(value("logintype"), 0, 5) && loginType != 1 && loginType != 3))
        return QStringLiteral("unknown login type");
    // Devices reached by address need a port a socket can use; the others keep theirs unused.
    const bool byAddress = has("logintype") && (loginType == 0 || loginType == 5);
    if (has("port") && !inRange(value("port"), byAddress ? 1 : 0, 65535))
        return QStringLiteral("port out of range");
    if (byAddress && has("address") && value("address").toString().isEmpty())
        return QStringLiteral("empty address");
    static const char *const channels[] = {"analogchan", "digitalchan", "alarmchan", "alarminputchan"};
    for (const char *column : channels) {
        if (has(column) && !value(column).isNull() && !inRange(value(column), 0, kMaxChannels))
            return QStringLiteral("%1 out of range").arg(QLatin1String(column));
    }
    if (has("vendor") && !(inRange(value("vendor"), 0, 0xFFFFFFFFLL) && isKnownVendor(value("vendor").toLongLong())))
        return QStringLiteral("unknown vendor");
    return QString();
}

QString importProblem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists)
{
    const QString common = problem(row, groupExists);
    if (!common.isEmpty())
        return common;
    if (row.contains(QStringLiteral("name")) && row.value(QStringLiteral("name")).toString().isEmpty())
        return QStringLiteral("empty name");
    if (row.contains(QStringLiteral("username")) && row.value(QStringLiteral("username")).toString().isEmpty())
        return QStringLiteral("empty user name");
    return QString();
}

QHash<QString, QVariant> rowOf(const Zabrel_DeviceInfo &device)
{
    QHash<QString, QVariant> row{{QStringLiteral("name"), text(device.Name)},
                                 {QStringLiteral("address"), text(device.Address)},
                                 {QStringLiteral("cloudid"), text(device.CloudID)},
                                 {QStringLiteral("username"), text(device.UserName)},
                                 {QStringLiteral("mac"), text(device.MAC)}};
    // Only a device reached by address uses its port; a keyed device found on the local
    // network keeps the login type the search gave it.
    if (device.LoginType == 0 || device.LoginType == 5) {
        row.insert(QStringLiteral("port"), device.Port);
        row.insert(QStringLiteral("logintype"), device.LoginType);
    }
    return row;
}

} // namespace DeviceRowRules
