#pragma once
// The clock of local recording: names record files, stamps their start and end, and drives the
// once-a-second file check. Tests replace it to pass time without waiting.

#include <functional>

#include <QDateTime>


class RecordClock
{
public:
    using Source = std::function<QDateTime()>;
    // The local time now.
    static QDateTime now();
    // Seconds since 1970, now.
    static uint32_t seconds();
    // An empty source restores the system clock.
    static void setSource(Source source);
};
