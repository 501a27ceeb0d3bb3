#pragma once
// The clock of local recording: names record files, stamps their start and end, and drives the
// once-a-second file check. Tests put a ManualClock in to pass time without waiting.

#include <cstdint>

#include <QDateTime>

class Clock;

class RecordClock
{
public:
    // The local time now.
    static QDateTime now();
    // Seconds since 1970, now.
    static uint32_t seconds();
    // Null restores the system clock.
    static void setClock(const Clock *clock);
};
