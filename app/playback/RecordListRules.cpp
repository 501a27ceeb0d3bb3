/*
 * Formats a row's length and size, picks the icon for a download by time and confines a written
 * file name to the download folder. The functions keep no state; downloadedFile relies on isInside
 * for its final check.
 */
#include "playback/RecordListRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RecordListRules {

QString durationText(int64_t seconds, const QString &hours, const QString &minutes, const QString &secondsUnit)
{
    const uint64_t d = uint64_t(seconds);
    // Seconds are dropped from an hour on: 3725 gives 1 hour and 2 minutes.
    if (d >= 3600)
        return QStringLiteral("%1%2").arg(d / 3600).arg(hours) + QStringLiteral("%1%2").arg((d / 60) % 60).arg(minutes);
    if (d >= 60)
        return QStringLiteral("%1%2").arg(d / 60).arg(minutes);
    return QStringLiteral("%1%2").arg(d).arg(secondsUnit);
}

QString sizeText(uint32_t kib)
{
    const auto unit = [](const char *text) { return QCoreApplication::translate("CPlaybackRecordList", text); };
    // The limits are strict, so exactly 1024 KiB still shows as 1024KB and exactly 1048576 as
    // 1024.0MB.
    if (kib > 1048576u)
        return QString::asprintf("%0.1f", double(kib) / 1048576.0)
               + unit(QT_TRANSLATE_NOOP("CPlaybackRecordList", "GB"));
    if (kib > 1024u)
        return QString::asprintf("%0.1f", double(kib) / 1024.0) + unit(QT_TRANSLATE_NOOP("CPlaybackRecordList", "MB"));
    if (kib == 0)
        return QString();
    return QString::number(kib) + unit(QT_TRANSLATE_NOOP("CPlaybackRecordList", "KB"));
}

QString timeDownloadIcon(int position, int64_t chosenSpan, int64_t recordSpan)
{
    if (position >= 1000)
        return QStringLiteral("/icons/flag.png");
    if (recordSpan <= 0)
        return QStringLiteral("/icons/TimeDownload1.png");
    // The chosen span as per mille of the recording. Choosing 1800 s of 3600 s gives 500, so
    // position 100 falls between 93 and 125 and shows step 4. On a shared boundary the lower step
    // wins, and a position past the share stays at 16.
    const int64_t share = chosenSpan * 1000 / recordSpan;
    int step = 16;
    for (int i = 0; i < 16; ++i) {
        if (share * i / 16 <= position && position <= (i + 1) * share / 16) {
            step = i + 1;
            break;
        }
    }
    return QStringLiteral("/icons/TimeDownload%1.png").arg(step);
}

bool isInside(const QString &folder, const QString &path)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps a sibling such as /rec/ab from passing as inside /rec/a.
    return !root.isEmpty() && target.startsWith(root + QLatin1Char('/')) && target.size() > root.size() + 1;
}

QString downloadedFile(const QString &downloadFolder, const QString &writtenName)
{
    QString name = writtenName;
    // Backslashes become slashes so that a Windows-style path is also cut to its last segment.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString path = QDir(downloadFolder).filePath(name);
    return isInside(downloadFolder, path) ? path : QString();
}

} // namespace RecordListRules
