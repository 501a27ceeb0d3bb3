#pragma once
// How the network service pages move values between their records and their editors: texts
// of fixed fields (UTF-8, read up to the first zero byte or the field's end), decimal numbers
// typed as text, and IPv4 addresses kept as four bytes in network order.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace NetRecordText {

QString text(const char *field, size_t size);
template <size_t N> QString text(const char (&field)[N])
{
    return text(field, N);
}

// Writes a text cut on a character boundary to size - 1 bytes; the rest of the field is zero,
// so the field is always terminated.
void setTerminated(char *field, size_t size, const QString &value);
template <size_t N> void setTerminated(char (&field)[N], const QString &value)
{
    setTerminated(field, N, value);
}

// Writes a text cut on a character boundary to the whole field; a text that fills the field
// has no terminator, a shorter one is followed by zeros to the field's end.
void setFilling(char *field, size_t size, const QString &value);
template <size_t N> void setFilling(char (&field)[N], const QString &value)
{
    setFilling(field, N, value);
}

// The decimal value of a text, 0 when it is no number (an empty text included).
int32_t number(const QString &text);
// The same read as an unsigned number (a negative or too large text is 0).
uint32_t unsignedNumber(const QString &text);

// Four address bytes in network order as dotted text.
QString ipv4(const uint8_t (&bytes)[4]);
// Stores a dotted IPv4 address in network order; a text that is no IPv4 address stores
// 0.0.0.0. Returns whether the text was an address.
bool setIpv4(uint8_t (&bytes)[4], const QString &text);

// The translations of a list's item texts in a page's context.
QStringList translated(const char *context, const char *const *texts, int count);
template <size_t N> QStringList translated(const char *context, const char *const (&texts)[N])
{
    return translated(context, texts, int(N));
}

} // namespace NetRecordText
