#include "SerialPortRecords.h"

#include <QCoreApplication>

#include "pagekit/ConfigFieldRules.h"

namespace SerialLine {

const int kBaudRates[kBaudRateCount] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

const char *const kUartFunctions[5] = {
    QT_TRANSLATE_NOOP("cuartconfig", "None"),        QT_TRANSLATE_NOOP("cuartconfig", "GPS"),
    QT_TRANSLATE_NOOP("cuartconfig", "General"),     QT_TRANSLATE_NOOP("cuartconfig", "Ranging"),
    QT_TRANSLATE_NOOP("cuartconfig", "Transparent"),
};

Positions positions(const SerialLineSettings &s)
{
    Positions p;
    for (int i = 0; i < kBaudRateCount && p.baudRate < 0; ++i)
        if (kBaudRates[i] == s.baudRate)
            p.baudRate = i;
    p.dataBits = ConfigField::position(s.dataBits, 5, 4);
    p.stopBits = ConfigField::position(s.stopBits, 1, 2);
    p.parity = ConfigField::position(s.parity, 0, 5);
    return p;
}

void write(SerialLineSettings &s, const Positions &p)
{
    if (p.baudRate >= 0 && p.baudRate < kBaudRateCount)
        s.baudRate = kBaudRates[p.baudRate];
    ConfigField::setFromPosition(s.dataBits, p.dataBits, 5);
    ConfigField::setFromPosition(s.stopBits, p.stopBits, 1);
    ConfigField::setFromPosition(s.parity, p.parity, 0);
}

QStringList ptzProtocols(const PTZ_CONFIG_INFO &r)
{
    QStringList list;
    const int count = qBound(0, int(r.protocolCount), 320);
    for (int i = 0; i < count; ++i)
        list.append(ConfigField::text(r.protocols[i]));
    return list;
}

int ptzProtocolPosition(const QStringList &protocols, const QString &name)
{
    return int(protocols.lastIndexOf(name));
}

PtzChannelEntry *ptzEntry(PTZ_CONFIG_INFO &r, int channel)
{
    return channel >= 0 && channel < 64 ? &r.channels[channel] : nullptr;
}

QString boundedAddressText(const QString &text)
{
    const int value = text.toInt();
    if (value > 255)
        return QStringLiteral("255");
    if (value < 0)
        return QStringLiteral("1");
    return text;
}

} // namespace SerialLine
