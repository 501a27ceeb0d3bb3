/*
 * Maps a slider position to a value and a chosen path to a playable record. The record is written
 * only after the length and file checks have passed, so a refused path leaves the caller's record
 * as it was.
 */
#include "playback/PlaybackPageRules.h"

#include <QFileInfo>

#include <cstring>

namespace PlaybackPageRules {

int sliderValueAt(int x, int width, int minimum, int maximum)
{
    if (width <= 0)
        return minimum;
    const double value = minimum + double(x) / double(width) * double(maximum - minimum);
    return qBound(minimum, int(value), maximum);
}

QString recordFilePattern()
{
    return QStringLiteral("(*.h264 *.h265 *.avi)");
}

QString localFileRecord(const QString &path, Zabrel_RecordInfo *record)
{
    const QByteArray local = path.toLocal8Bit();
    // Characters and bytes are both limited, because a name outside ASCII can take several bytes
    // per character. The strict size test leaves a byte for the terminating zero, which the later
    // memset supplies.
    if (path.size() >= 109 || local.size() > 107 || size_t(local.size()) >= sizeof record->FileName)
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CPlaybackWidget",
                                                   "Open file failed, the record file path was too long"));
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const bool ours = suffix == QLatin1String("h264") || suffix == QLatin1String("h265")
                      || suffix == QLatin1String("avi");
    if (path.contains(QLatin1String("://")) || !ours || !info.isFile())
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CPlaybackWidget",
                                                   "Open file failed, only local record files can be played"));
    std::memset(record, 0, sizeof *record);
    record->OnDevice = 0;
    record->FileSizeKiB = uint32_t(path.size());
    std::memcpy(record->FileName, local.constData(), size_t(local.size()));
    return QString();
}

} // namespace PlaybackPageRules
