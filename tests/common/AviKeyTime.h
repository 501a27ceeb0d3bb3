#pragma once
// Test helper: the device times (seconds since 1970, local time) of the key frames of an AVI
// record file, in file order, read from the time word its key-frame chunks carry
// (docs/record-files.md); empty when the file has none.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

inline QList<qint64> aviKeyTimes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    static const QByteArray videoChunk = QByteArray("00dc", 4);
    const auto byte = [&](qsizetype i) { return uint8_t(bytes.at(i)); };
    QList<qint64> times;
    for (qsizetype at = bytes.indexOf(videoChunk); at >= 0 && at + 16 <= bytes.size();
         at = bytes.indexOf(videoChunk, at + 4)) {
        const qsizetype data = at + 8;
        if (byte(data) != 0 || byte(data + 1) != 0 || byte(data + 2) != 0 || byte(data + 3) != 0xFD)
            continue;
        const uint32_t w = uint32_t(byte(data + 4)) | uint32_t(byte(data + 5)) << 8 | uint32_t(byte(data + 6)) << 16
                           | uint32_t(byte(data + 7)) << 24;
        const QDate day(int(w >> 26) + 2000, int((w >> 22) & 15), int((w >> 17) & 31));
        const QTime time(int((w >> 12) & 31), int((w >> 6) & 63), int(w & 63));
        if (w != 0 && day.isValid() && time.isValid())
            times.append(QDateTime(day, time).toSecsSinceEpoch());
    }
    return times;
}
