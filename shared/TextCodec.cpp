#include "TextCodec.h"

#include <cstring>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
size_t boundedLength(const char *text, size_t maxLen)
{
    if (text == nullptr)
        return 0;
    const void *nul = std::memchr(text, 0, maxLen);
    return nul ? size_t(static_cast<const char *>(nul) - text) : maxLen;
}

// Where to cut UTF-8 text of more than limit bytes so that at most limit bytes remain and no
// character is split: step back from limit over at most three continuation bytes. bytes must
// hold at least limit + 1 bytes (a QByteArray's terminator counts).
size_t utf8Boundary(const char *bytes, size_t limit)
{
    size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && (uint8_t(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return (uint8_t(bytes[cut]) & 0xC0) == 0x80 ? limit : cut;
}

// Length of the longest prefix of bytes[0, limit) that ends on a GBK character boundary.
size_t gbkBoundary(const char *bytes, size_t total, size_t limit)
{
    size_t i = 0;
    while (i < total) {
        const size_t width = uint8_t(bytes[i]) >= 0x81 && uint8_t(bytes[i]) <= 0xFE && i + 1 < total ? 2 : 1;
        if (i + width > limit)
            break;
        i += width;
    }
    return i;
}

// GBK keeps the ASCII range as it is: text wholly in it needs no converter (making one opens
// the ICU converter by name, a cost every device log-in paid twice).
bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isAscii(const char *bytes, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (uint8_t(bytes[i]) >= 0x80)
            return false;
    return true;
}

size_t copyBytes(char *dst, size_t fieldSize, const char *src, size_t count)
{
    std::memcpy(dst, src, count);
    std::memset(dst + count, 0, fieldSize - count);
    return count;
}
} // namespace

QByteArray toDeviceText(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

QString fromDeviceText(const char *text, size_t maxLen)
{
    const size_t n = boundedLength(text, maxLen);
    if (isAscii(text, n))
        return QString::fromLatin1(text, qsizetype(n));
    QStringDecoder decoder("GBK", QStringConverter::Flag::Default);
    if (!decoder.isValid())
        return QString::fromUtf8(text, qsizetype(n));
    return decoder.decode(QByteArrayView(text, qsizetype(n)));
}

QString fromLocalField(const char *text, size_t maxLen)
{
    return QString::fromUtf8(text, qsizetype(boundedLength(text, maxLen)));
}

QString cutUtf8(const QString &text, size_t maxBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (size_t(utf8.size()) <= maxBytes)
        return text;
    return QString::fromUtf8(utf8.constData(), qsizetype(utf8Boundary(utf8.constData(), maxBytes)));
}

size_t copyToField(char *dst, size_t fieldSize, const QByteArray &utf8)
{
    if (dst == nullptr || fieldSize == 0)
        return 0;
    const size_t n = boundedLength(utf8.constData(), size_t(utf8.size()));
    const size_t count = n < fieldSize ? n : utf8Boundary(utf8.constData(), fieldSize - 1);
    return copyBytes(dst, fieldSize, utf8.constData(), count);
}

size_t copyToField(char *dst, size_t fieldSize, const QString &text)
{
    return copyToField(dst, fieldSize, text.toUtf8());
}

size_t copyToDeviceField(char *dst, size_t fieldSize, const QString &text)
{
    if (dst == nullptr || fieldSize == 0)
        return 0;
    const QByteArray gbk = toDeviceText(text);
    const size_t n = boundedLength(gbk.constData(), size_t(gbk.size()));
    const size_t count = n < fieldSize ? n : gbkBoundary(gbk.constData(), n, fieldSize - 1);
    return copyBytes(dst, fieldSize, gbk.constData(), count);
}
