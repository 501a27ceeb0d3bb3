#include "PathUtils.h"

#include <cstdint>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>

bool makePath(const char *folder)
{
    if (folder == nullptr)
        return false;
    const size_t length = std::strlen(folder);
    if (length > kMakePathMaxBytes)
        return false;
    QByteArray work(folder, qsizetype(length));
    work.replace('\\', '/');
    if (!work.endsWith('/'))
        work.append('/');
    for (qsizetype i = 0; i < work.size(); ++i) {
        if (work.at(i) != '/' || i == 0)
            continue;
        const QString level = QString::fromUtf8(work.constData(), i);
        const QFileInfo info(level);
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(level))
            return false;
    }
    return true;
}

bool makePath(const QString &folder)
{
    return makePath(folder.toUtf8().constData());
}

QString cutAtMarker(const QString &path)
{
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : path.left(colon);
}

QString appendPath(const QString &first, const QString &second)
{
    return first + second;
}

namespace {
// Length of the valid UTF-8 sequence at p (1 to 4), or 0 when p does not start one.
size_t utf8SequenceLength(const uint8_t *p)
{
    const uint8_t c = p[0];
    size_t n;
    uint32_t value;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        value = c & 0x07;
    } else {
        return 0;
    }
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0; // also stops at the terminator
        value = (value << 6) | (p[i] & 0x3F);
    }
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[n] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return n;
}
} // namespace

size_t utf8ToLocal(const char *utf8, char *out, size_t outSize)
{
    if (out == nullptr || outSize == 0)
        return 0;
    size_t written = 0;
    const uint8_t *p = reinterpret_cast<const uint8_t *>(utf8 ? utf8 : "");
    while (*p) {
        const size_t n = utf8SequenceLength(p);
        if (n == 0) {
            ++p;
            continue;
        }
        if (written + n > outSize - 1)
            break;
        std::memcpy(out + written, p, n);
        written += n;
        p += n;
    }
    out[written] = '\0';
    return written;
}

void drainSemaphore(QSemaphore &semaphore)
{
    const int available = semaphore.available();
    if (available <= 0)
        return;
    if (semaphore.tryAcquire(available, 100))
        return;
    // Another thread took some in the meantime: take what is left of them.
    for (int i = 0; i < available && semaphore.tryAcquire(1); ++i) {
    }
}
