#pragma once
// A process-wide clock that a test may replace: the system clock until a test puts its own
// in, and again once it takes it out (set(nullptr)). The clock put in must outlive its use.

#include <atomic>

#include "Clock.h"

class ClockSlot
{
public:
    constexpr ClockSlot() = default;
    ClockSlot(const ClockSlot &) = delete;
    ClockSlot &operator=(const ClockSlot &) = delete;

    void set(const Clock *clock) { m_clock.store(clock); }
    const Clock &get() const
    {
        const Clock *clock = m_clock.load();
        return clock ? *clock : Clock::system();
    }

private:
    std::atomic<const Clock *> m_clock{nullptr};
};
