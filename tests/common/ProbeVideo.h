#pragma once
// Test helper: the codec and the number of video frames that ffprobe reads from a file
// ({"h264", "123"}); empty when ffprobe does not finish.

#include <QProcess>
#include <QString>
#include <QStringList>

inline QStringList probeVideo(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,nb_read_frames"),
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(60000))
        return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
}
