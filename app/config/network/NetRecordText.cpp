/*
 * Shared conversions between record fields and page texts: character fields, numbers, IPv4 bytes
 * and translated lists. Bad input does not stop a conversion; numbers and addresses fall back to
 * zero.
 */
#include "NetRecordText.h"

#include <QCoreApplication>
#include <cstring>

#include "devices/DeviceInputRules.h"

namespace NetRecordText {

QString text(const char *field, size_t size)
{
    return DeviceInputRules::fieldText(field, size);
}

void setTerminated(char *field, size_t size, const QString &value)
{
    DeviceInputRules::copyToField(field, size, value);
}

void setFilling(char *field, size_t size, const QString &value)
{
    // The text may take the whole field, leaving no terminator: 64 bytes fit a 64-byte field.
    // Readers must therefore be bounded by the size, as text() is.
    const QByteArray bytes = DeviceInputRules::cutUtf8(value, int(size));
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

int32_t number(const QString &text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    // Overflowing text fails like text that is no number and also gives 0.
    return ok ? value : 0;
}

uint32_t unsignedNumber(const QString &text)
{
    bool ok = false;
    const uint32_t value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

QString ipv4(const uint8_t (&bytes)[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

bool setIpv4(uint8_t (&bytes)[4], const QString &text)
{
    uint32_t address = 0;
    const bool ok = DeviceInputRules::parseIPv4(text, &address);
    if (!ok)
        address = 0;
    bytes[0] = uint8_t(address >> 24);
    bytes[1] = uint8_t(address >> 16);
    bytes[2] = uint8_t(address >> 8);
    bytes[3] = uint8_t(address);
    return ok;
}

QStringList translated(const char *context, const char *const *texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QCoreApplication::translate(context, texts[i]);
    return list;
}

} // namespace NetRecordText
