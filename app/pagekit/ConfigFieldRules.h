#pragma once
// Small rules shared by the configuration pages for reading and writing record fields: texts
// read with a bound, texts written cut to their field, and lists that stand for a number by
// their position. A list with no selection leaves its field as the device sent it.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "devices/DeviceInputRules.h"

namespace ConfigField {

// The text of a field up to its first zero byte or its end, as Latin-1.
inline QString text(const char *field, size_t size)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(size))));
}
template <size_t N> QString text(const char (&field)[N])
{
    return text(field, N);
}

// Writes a text into a field, cut on a character boundary and always terminated.
template <size_t N> void setText(char (&field)[N], const QString &value)
{
    DeviceInputRules::copyToField(field, value);
}

// Writes a text into a field that the device reads up to its end: at most N bytes on a
// character boundary, the rest zero, so a text that fills the field has no terminator.
template <size_t N> void setFieldText(char (&field)[N], const QString &value)
{
    const QByteArray bytes = DeviceInputRules::cutUtf8(value, int(N));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

// The UTF-8 text of a field up to its first zero byte or its end.
template <size_t N> QString fieldText(const char (&field)[N])
{
    return DeviceInputRules::fieldText(field, N);
}

// The list position of a value in a list of count items whose first item stands for first;
// -1 (no selection) for a value outside the list.
inline int position(int32_t value, int32_t first, int count)
{
    const int64_t p = int64_t(value) - first;
    return p >= 0 && p < count ? int(p) : -1;
}

// Writes the value of a list position; without a selection the field keeps its value.
inline void setFromPosition(int32_t &field, int position, int32_t first)
{
    if (position >= 0)
        field = position + first;
}

// A port editor's text as it is corrected while edited: a number from 1 to 65535 stays, a
// larger one becomes 65535, and anything else (empty, 0, no number) becomes 1.
inline QString correctedPort(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok && value > 65535)
        return QStringLiteral("65535");
    if (!ok || value < 1)
        return QStringLiteral("1");
    return text;
}

} // namespace ConfigField
