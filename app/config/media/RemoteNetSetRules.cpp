#include "RemoteNetSetRules.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>

#include "devices/DeviceInputRules.h"

namespace RemoteNetSet {

namespace {
// A text cut to a field of n bytes on a character boundary, NUL-padded, without a terminator
// when it fills the field.
template <size_t N> void padField(char (&field)[N], const QString &text)
{
    const QByteArray bytes = DeviceInputRules::cutUtf8(text, int(N));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}
} // namespace

uint32_t parseAddress(const QString &text)
{
    QStringList parts;
    QString rest = text;
    for (int i = 0; i < 3; ++i) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        parts << rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    while (parts.size() < 4)
        parts << rest;
    uint8_t b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = uint8_t(parts[i].toInt());
    uint32_t word = 0;
    std::memcpy(&word, b, 4);
    return word;
}

QString autoAddress(uint32_t recorder)
{
    uint8_t b[4];
    std::memcpy(b, &recorder, 4);
    const int last = b[3] >= 255 ? 254 : b[3] + 1;
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(last);
}

void writePassword(char (&field)[32], const char (&deviceName)[64], const QString &password)
{
    const QByteArray name(deviceName, int(qstrnlen(deviceName, sizeof deviceName)));
    if (name == "Dahua" || name == "Jovision" || name == "Hikvision") {
        QByteArray plain = DeviceInputRules::cutUtf8(password, 24);
        plain.append(24 - plain.size(), '\0');
        const QByteArray encoded = plain.toBase64();
        std::memcpy(field, encoded.constData(), 32);
        return;
    }
    padField(field, password);
}

SDK_IPSetCfg build(const Inputs &in)
{
    SDK_IPSetCfg r;
    std::memset(&r, 0, sizeof r);
    r.channel = in.channel;
    r.deviceType = in.deviceType;
    r.net = in.net;
    padField(r.userName, in.userName);
    writePassword(r.password, in.net.name, in.password);
    if (!in.fromSearch) {
        r.net.portWord76 = 80;
        r.net.tcpPort = 34567;
        r.net.portWord84 = 8443;
        r.net.portWord88 = 34562;
        r.net.countWord92 = 10;
        r.net.protocolKind = 0;
        r.net.word100 = 0;
        r.net.word104 = 0;
    }
    r.one = 1;
    return r;
}

} // namespace RemoteNetSet
