/*
 * Reads wall time through one process-wide clock slot, so a clock set here serves all callers.
 */
#include "RecordClock.h"

#include "ClockSlot.h"

namespace {
ClockSlot g_clock;
} // namespace

QDateTime RecordClock::now()
{
    return g_clock.get().localTime();
}

uint32_t RecordClock::seconds()
{
    return uint32_t(g_clock.get().wallSeconds());
}

void RecordClock::setClock(const Clock *clock)
{
    g_clock.set(clock);
}
