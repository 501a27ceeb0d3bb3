/*
 * Checks the search form's input and returns the message to show, or an empty text when the input
 * passes. Only checkTimes also changes its input, moving the end date when Time mode refuses it.
 */
#include "playback/RecordSearchRules.h"

namespace RecordSearchRules {

QString checkDownloading(bool downloading)
{
    return downloading ? QStringLiteral("Some record is downloading, please wait") : QString();
}

QString checkTimes(const QDateTime &begin, QDateTime *end, int mode)
{
    if (end->toSecsSinceEpoch() < begin.toSecsSinceEpoch())
        return QStringLiteral("The begin time should be earlier than the end time!");
    // The moved end can land before the begin: 10:00 to 08:00 the next day becomes 08:00 on the
    // begin's day, which the first test refuses on the next try.
    if (mode == kTimeMode && end->date() != begin.date()) {
        *end = endOnBeginDay(begin, *end);
        return QStringLiteral("Time mode can only search a day of record!");
    }
    return QString();
}

QString checkChannelCount(int channels)
{
    if (channels > kMaxChannels)
        return QStringLiteral("%1 %2")
            .arg(QStringLiteral("the selected channel is too much, the selected channel cann't more the"))
            .arg(kMaxChannels);
    if (channels <= 0)
        return QStringLiteral("Select Some Channels Please!");
    return QString();
}

QDateTime endOnBeginDay(const QDateTime &begin, const QDateTime &end)
{
    QDateTime moved = end;
    moved.setDate(begin.date());
    return moved;
}

} // namespace RecordSearchRules
