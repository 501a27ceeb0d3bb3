#pragma once
// Small helpers for building device records in the channel page tests and screenshots: an
// address word from its four numbers, a text field, and a record's bytes.

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace ChannelRecordKit {

// The address word of a.b.c.d: the first number in the lowest byte.
inline uint32_t ip(int a, int b, int c, int d)
{
    const uint8_t bytes[4] = {uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d)};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

template <size_t N> void put(char (&field)[N], const char *text)
{
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

} // namespace ChannelRecordKit
