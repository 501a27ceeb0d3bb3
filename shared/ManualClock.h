#pragma once
// A clock that moves only when told: tests hand it to the code under test and advance it
// instead of sleeping. Readings and moves may come from different threads.

#include <atomic>

#include "Clock.h"

class ManualClock final : public Clock
{
public:
    explicit ManualClock(int64_t wallMs = 0, int64_t steadyMs = 0)
        : m_wall(wallMs)
        , m_steady(steadyMs)
    {
    }
    explicit ManualClock(const QDateTime &wall)
        : ManualClock(wall.toMSecsSinceEpoch())
    {
    }

    int64_t steadyMs() const override { return m_steady.load(); }
    int64_t wallMs() const override { return m_wall.load(); }

    // Time passes: both readings move on.
    void advance(int64_t ms)
    {
        m_steady += ms;
        m_wall += ms;
    }
    void advanceSeconds(int64_t seconds) { advance(seconds * 1000); }
    // The computer's clock is set: only the wall reading changes.
    void setWallMs(int64_t ms) { m_wall = ms; }
    void setWallTime(const QDateTime &wall) { setWallMs(wall.toMSecsSinceEpoch()); }

private:
    std::atomic<int64_t> m_wall;
    std::atomic<int64_t> m_steady;
};
