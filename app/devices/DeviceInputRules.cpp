#include "DeviceInputRules.h"

#include <cstring>

#include <QCoreApplication>
#include <QStringList>

#include "core/PasswordInput.h"

namespace DeviceInputRules {

namespace {

QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Texts that the shared messages below look up in their caller's context.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("CDeviceEditDlg", "Maximum character limit is"),
    QT_TRANSLATE_NOOP("CAddGroupDlg", "Maximum character limit is"),
    QT_TRANSLATE_NOOP("CDeviceEditDlg", "Device name can't contains ?\\/*\"<>|'"),
};

// "Device name Maximum character limit is 64" and its group twin.
QString limitMessage(const char *context, const char *what)
{
    return QStringLiteral("%1 %2 %3").arg(tr(context, what), tr(context, "Maximum character limit is")).arg(64);
}

constexpr int kFieldBytes = 63; // a 64-byte record field with its terminator

} // namespace

QString forbiddenNameCharacters()
{
    return QStringLiteral("?\\/*\"<>|'");
}

bool hasForbiddenNameCharacter(const QString &name)
{
    const QString chars = forbiddenNameCharacters();
    for (const QChar c : name)
        if (chars.contains(c))
            return true;
    return false;
}

QString forbiddenNameMessage(const char *context)
{
    return tr(context, "Device name can't contains ?\\/*\"<>|'");
}

QByteArray cutUtf8(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (maxBytes < 0)
        maxBytes = 0;
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

void copyToField(char *field, size_t size, const QString &text)
{
    if (!field || size == 0)
        return;
    const QByteArray bytes = cutUtf8(text, int(size) - 1);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

QString fieldText(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

bool parsePort(const QString &text, int *port)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int value = text.toInt();
    if (value < 1 || value > 65535)
        return false;
    if (port)
        *port = value;
    return true;
}

bool parseIPv4(const QString &text, uint32_t *address)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    uint32_t value = 0;
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part)
            if (c.unicode() < '0' || c.unicode() > '9')
                return false;
        const int octet = part.toInt();
        if (octet > 255)
            return false;
        value = value << 8 | uint32_t(octet);
    }
    if (address)
        *address = value;
    return true;
}

bool isContiguousMask(uint32_t m)
{
    return ((((m - 1) ^ m) >> 1) ^ m) == 0xFFFFFFFFu;
}

bool sameSubnet(uint32_t address, uint32_t mask, uint32_t gateway)
{
    return (address & mask) == (gateway & mask);
}

QString checkAddressChange(const QString &addressText, const QString &maskText, const QString &gatewayText)
{
    uint32_t address = 0, mask = 0, gateway = 0;
    if (!parseIPv4(addressText, &address))
        return QCoreApplication::translate("CModifyDeviceIP", "Invalid IP address!");
    if (!parseIPv4(maskText, &mask) || !isContiguousMask(mask))
        return QCoreApplication::translate("CModifyDeviceIP", "SetSubMarkFailed");
    if (!parseIPv4(gatewayText, &gateway) || !sameSubnet(address, mask, gateway))
        return QCoreApplication::translate("CModifyDeviceIP", "SetGatewayFailed");
    return QString();
}

QString checkLanSettings(const QString &address, const QString &portText, const QString &mask, const QString &gateway)
{
    int port = 0;
    if (!parsePort(portText.trimmed(), &port))
        return QCoreApplication::translate("CModifyIPWidget", "Port must be a number from 1 to 65535!");
    return checkAddressChange(address, mask, gateway);
}

QString checkDeviceInput(const DeviceInput &in, DeviceRequest *out)
{
    const char *ctx = "CDeviceEditDlg";
    DeviceRequest r;
    r.address = in.address;
    if (in.name.isEmpty())
        return QCoreApplication::translate("CDeviceEditDlg", "Device name is Empty!");
    if (in.name.toUtf8().size() > kFieldBytes)
        return limitMessage(ctx, QT_TRANSLATE_NOOP("CDeviceEditDlg", "Device name"));
    if (hasForbiddenNameCharacter(in.name))
        return forbiddenNameMessage(ctx);
    switch (in.loginType) {
    case 2: {
        const int n = int(in.cloudId.size());
        if (n != 10 && n != 12 && n != 16)
            return QCoreApplication::translate("CDeviceEditDlg", "Wrong serial format!");
        r.serial = QStringLiteral("%1_000000000000").arg(in.cloudId);
        break;
    }
    case 4:
        if (in.uid.isEmpty())
            return QCoreApplication::translate("CDeviceEditDlg", "Input UUID!");
        if (in.uid.toUtf8().size() > kFieldBytes)
            return QCoreApplication::translate("CDeviceEditDlg", "UID is too long!");
        r.serial = in.uid;
        break;
    case 5:
        if (in.ipv6.isEmpty())
            return QCoreApplication::translate("CDeviceEditDlg", "Input ipv6 address!");
        if (in.ipv6.toUtf8().size() > kFieldBytes)
            return QCoreApplication::translate("CDeviceEditDlg", "IPV6 address is too long!");
        r.address = in.ipv6;
        break;
    default:
        if (in.address.isEmpty())
            return QCoreApplication::translate("CDeviceEditDlg", "Input IP or Domain!");
        if (in.address.toUtf8().size() > kFieldBytes)
            return QCoreApplication::translate("CDeviceEditDlg", "IP or Domain is too long!");
        break;
    }
    // Devices reached by address (IPv4, host name or IPv6) need a valid port; the other login
    // types keep the stored one.
    if (in.loginType == 0 || in.loginType == 5) {
        if (!parsePort(in.port.trimmed(), &r.port))
            return QCoreApplication::translate("CDeviceEditDlg", "Port must be a number from 1 to 65535!");
    } else {
        r.port = in.port.trimmed().toInt();
    }
    if (in.userName.isEmpty())
        return QCoreApplication::translate("CDeviceEditDlg", "User name is Empty!");
    if (in.userName.toUtf8().size() > kFieldBytes)
        return QCoreApplication::translate("CDeviceEditDlg", "User name is too long!");
    if (in.password.toUtf8().size() > kFieldBytes)
        return QCoreApplication::translate("CDeviceEditDlg", "Password is too long!");
    const QString password = passwordInputProblem(in.password);
    if (!password.isEmpty())
        return password;
    if (out)
        *out = r;
    return QString();
}

QString checkGroupName(const QString &name)
{
    const char *ctx = "CAddGroupDlg";
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty())
        return QCoreApplication::translate("CAddGroupDlg", "Input group name!");
    if (bytes.size() > kFieldBytes)
        return limitMessage(ctx, QT_TRANSLATE_NOOP("CAddGroupDlg", "Group name"));
    if (name.contains(QLatin1Char('\'')))
        return QCoreApplication::translate("CAddGroupDlg", "Group name can't contains American single quotes!");
    return QString();
}

} // namespace DeviceInputRules
