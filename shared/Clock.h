#pragma once
// The clock that time-dependent code reads: a steady reading for intervals and timeouts, and a
// wall reading for stamps, file names and schedules. Code that reads the time takes a Clock
// (or sits behind a ClockSlot) so that a test can pass time with a ManualClock instead of
// sleeping. Both readings may be taken from any thread.

#include <cstdint>
#include <ctime>

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a steady scale: never set back, its zero means nothing.
    virtual int64_t steadyMs() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC; moves when the computer's clock is set.
    virtual int64_t wallMs() const = 0;

    // The wall reading in whole seconds since 1970.
    std::time_t wallSeconds() const { return std::time_t(wallMs() / 1000); }
    // The wall reading as a local date and time.
    QDateTime localTime() const { return QDateTime::fromMSecsSinceEpoch(wallMs()); }

    // The computer's clocks.
    static const Clock &system();
};
