#include "DeviceRowRules.h"

#include <cstring>
#include <limits>
#include <optional>

#include "StorePasswords.h"
#include "StoreText.h"
#include "zabrel_vendor.h"

namespace DeviceRowRules {

namespace {

// A whole number in [low, high]; texts and bytes are not numbers.
bool inRange(const QVariant &v, qlonglong low, qlonglong high)
{
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt
        && v.typeId() != QMetaType::ULongLong)
        return false;
    if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()))
        return false;
    const qlonglong n = v.toLongLong();
    return n >= low && n <= high;
}

// Name and user hold the local code page (UTF-8) and are stored as its text; the address,
// serial and MAC are stored byte for byte as Latin-1.
enum class Coding { Local, Latin1 };

// The bytes the field would hold, or nothing when the value cannot be held as its coding
// stores it (bytes that are no whole UTF-8, a text with characters beyond Latin-1).
std::optional<QByteArray> fieldBytesOf(const QVariant &v, Coding coding)
{
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        // Bytes that are no whole UTF-8 would be stored with U+FFFD in their place, longer.
        if (coding == Coding::Local && QString::fromUtf8(bytes).toUtf8() != bytes)
            return std::nullopt;
        return bytes;
    }
    const QString text = v.toString();
    if (coding == Coding::Local)
        return text.toUtf8();
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
    }
    return text.toLatin1();
}

template <size_t N> QByteArray text(const char (&field)[N])
{
    return fieldText(field, N);
}

// Whether the record's fields hold the row's texts whole.
QString textProblem(const QHash<QString, QVariant> &row)
{
    static const struct
    {
        const char *column;
        Coding coding;
        int bytes;
    } texts[] = {{"name", Coding::Local, kFieldBytes},
                 {"address", Coding::Latin1, kFieldBytes},
                 {"cloudid", Coding::Latin1, kFieldBytes},
                 {"username", Coding::Local, kFieldBytes},
                 {"mac", Coding::Latin1, kMacBytes}};
    for (const auto &t : texts) {
        const QVariant value = row.value(QLatin1String(t.column));
        if (value.isNull())
            continue;
        const std::optional<QByteArray> bytes = fieldBytesOf(value, t.coding);
        if (!bytes)
            return QStringLiteral("%1 is no text its field holds").arg(QLatin1String(t.column));
        if (bytes->size() > t.bytes)
            return QStringLiteral("%1 longer than its field").arg(QLatin1String(t.column));
        if (bytes->contains('\0'))
            return QStringLiteral("%1 holds a NUL").arg(QLatin1String(t.column));
    }
    return QString();
}

} // namespace

bool isKnownLoginType(qlonglong loginType)
{
    // 0 and -1 by address or domain (-1: found by the local-network search), 2 by cloud
    // serial, 4 by UID, 5 by an address with a colon. The record holds -1 as 0xFFFFFFFF.
    switch (loginType) {
    case 0:
    case 2:
    case 4:
    case 5:
    case -1:
    case 0xFFFFFFFFLL:
        return true;
    default:
        return false;
    }
}

QString unreadableProblem(const QHash<QString, QVariant> &row)
{
    const auto has = [&row](const char *column) { return row.contains(QLatin1String(column)); };
    const auto value = [&row](const char *column) { return row.value(QLatin1String(column)); };
    if (has("id") && !inRange(value("id"), 1, 0xFFFFFFFFLL))
        return QStringLiteral("ID out of range");
    if (has("groupid") && !inRange(value("groupid"), 0, 0xFFFFFFFFLL))
        return QStringLiteral("no such group");
    return textProblem(row);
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
    const QString texts = textProblem(row);
    if (!texts.isEmpty())
        return texts;
    if (has("name") && value("name").toString().isEmpty())
        return QStringLiteral("empty name");
    if (has("username") && value("username").toString().isEmpty())
        return QStringLiteral("empty user name");
    QByteArray password;
    if (has("password") && decipherDevicePassword(value("password").toString(), &password)
        && password.size() > kFieldBytes)
        return QStringLiteral("password longer than its field");
    // A NULL number is read as 0 when the row is loaded, so it is checked as 0.
    const auto number = [&value](const char *column) {
        const QVariant v = value(column);
        return v.isNull() ? QVariant(qlonglong(0)) : v;
    };
    const qlonglong loginType = number("logintype").toLongLong();
    if (has("logintype") && !(inRange(number("logintype"), -1, 0xFFFFFFFFLL) && isKnownLoginType(loginType)))
        return QStringLiteral("unknown login type");
    // Devices reached by address need a port a socket can use; the others keep theirs unused,
    // but within what a port is.
    const bool byAddress = has("logintype") && (loginType == 0 || loginType == 5);
    if (has("port") && !inRange(number("port"), byAddress ? 1 : 0, 65535))
        return QStringLiteral("port out of range");
    if (byAddress && has("address") && value("address").toString().isEmpty())
        return QStringLiteral("empty address");
    static const char *const channels[] = {"analogchan", "digitalchan", "alarmchan", "alarminputchan"};
    for (const char *column : channels) {
        if (has(column) && !inRange(number(column), 0, kMaxChannels))
            return QStringLiteral("%1 out of range").arg(QLatin1String(column));
    }
    if (has("vendor") && !(inRange(number("vendor"), 0, 0xFFFFFFFFLL) && vendorIsKnown(number("vendor").toLongLong())))
        return QStringLiteral("unknown vendor");
    return QString();
}

QHash<QString, QVariant> rowOf(const Zabrel_DeviceInfo &device)
{
    return {
        {QStringLiteral("name"), text(device.Name)},       {QStringLiteral("address"), text(device.Address)},
        {QStringLiteral("cloudid"), text(device.CloudID)}, {QStringLiteral("username"), text(device.UserName)},
        {QStringLiteral("mac"), text(device.MAC)},         {QStringLiteral("port"), device.Port},
        {QStringLiteral("logintype"), device.LoginType},   {QStringLiteral("vendor"), device.Vendor},
        {QStringLiteral("analogchan"), device.AnalogChan}, {QStringLiteral("digitalchan"), device.DigitalChan},
        {QStringLiteral("alarmchan"), device.AlarmChan},   {QStringLiteral("alarminputchan"), device.AlarmInputChan}};
}

QString changeProblem(const Zabrel_DeviceInfo &before, const Zabrel_DeviceInfo &after)
{
    const QHash<QString, QVariant> was = rowOf(before);
    QHash<QString, QVariant> row = rowOf(after);
    const bool sameLoginType = was.value(QStringLiteral("logintype")) == row.value(QStringLiteral("logintype"));
    for (auto it = row.begin(); it != row.end();) {
        // The login type decides the rule of the port and the address: with it changed, both are
        // checked whatever they hold.
        const bool keep = it.key() == QLatin1String("logintype")
                          || (!sameLoginType
                              && (it.key() == QLatin1String("port") || it.key() == QLatin1String("address")));
        if (!keep && was.value(it.key()) == it.value())
            it = row.erase(it);
        else
            ++it;
    }
    if (sameLoginType && !isKnownLoginType(row.value(QStringLiteral("logintype")).toLongLong()))
        row.remove(QStringLiteral("logintype"));
    return problem(row, [](qlonglong) { return true; });
}

QByteArray numberedName(const QByteArray &base, int number)
{
    if (number < 2)
        return base;
    const QByteArray suffix = " (" + QByteArray::number(number) + ")";
    // Cut on a character boundary, so the name stays whole UTF-8 however long its base.
    QByteArray stem = base;
    if (stem.size() + suffix.size() > kFieldBytes) {
        const QString whole = QString::fromUtf8(base);
        QString cut;
        for (qsizetype i = 0; i < whole.size();) {
            const qsizetype width = whole.at(i).isHighSurrogate() && i + 1 < whole.size() ? 2 : 1;
            const QString next = cut + whole.mid(i, width);
            if (next.toUtf8().size() + suffix.size() > kFieldBytes)
                break;
            cut = next;
            i += width;
        }
        stem = cut.toUtf8();
    }
    return stem + suffix;
}

bool textFits(const char *text, int fieldBytes)
{
    return !text || std::strlen(text) <= size_t(fieldBytes);
}

} // namespace DeviceRowRules
