/*
 * Keeps, for each failing device, its refusals in a row and the steady time from which it may be
 * tried again. failed() and unanswered() write the entry and forget() erases it; a device without
 * an entry counts as ready, with no failures. One mutex guards the entries.
 */
#include "CLoginBackoff.h"

#include <algorithm>

#include "Clock.h"

CLoginBackoff::CLoginBackoff(const Clock *clock)
    : m_clock(clock ? *clock : Clock::system())
{
}

int64_t CLoginBackoff::now() const
{
    return m_clock.steadyMs();
}

int CLoginBackoff::pauseAfter(int failures)
{
    if (failures <= 1)
        return 0;
    // Two failures give 500 ms, three 1,000 and seven 16,000; eight reach 32,000, which is cut to
    // 30,000. The loop stops once the limit is passed, so a large count cannot overflow.
    int pause = kFirstPauseMs;
    for (int n = 2; n < failures && pause < kLongestPauseMs; ++n)
        pause *= 2;
    return std::min(pause, kLongestPauseMs);
}

void CLoginBackoff::failed(uint32_t deviceId)
{
    const int64_t t = now();
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry &e = m_entries[deviceId];
    // The cap keeps the counter from overflowing; the pause has long reached its limit by then.
    e.failures = std::min(e.failures + 1, 1000);
    e.readyAt = t + pauseAfter(e.failures);
    e.unanswered = false;
}

void CLoginBackoff::unanswered(uint32_t deviceId)
{
    const int64_t t = now();
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry &e = m_entries[deviceId];
    e.failures = 0; // the growing pauses count refusals in a row
    e.readyAt = t + kUnansweredIntervalMs;
    e.unanswered = true;
}

bool CLoginBackoff::probeFirst(uint32_t deviceId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(deviceId);
    return it != m_entries.end() && it->second.unanswered;
}

void CLoginBackoff::forget(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(deviceId);
}

bool CLoginBackoff::ready(uint32_t deviceId) const
{
    const int64_t t = now();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(deviceId);
    return it == m_entries.end() || it->second.readyAt <= t;
}

int64_t CLoginBackoff::untilFirstReady(const std::vector<uint32_t> &deviceIds) const
{
    const int64_t t = now();
    std::lock_guard<std::mutex> lock(m_mutex);
    int64_t first = -1;
    for (uint32_t id : deviceIds) {
        auto it = m_entries.find(id);
        // A device without an entry, or whose time has passed, waits 0. With t at 1,000 and ready
        // times of 1,500 and 1,200, the waits are 500 and 200, and 200 is returned.
        const int64_t wait = it == m_entries.end() ? 0 : std::max<int64_t>(0, it->second.readyAt - t);
        if (first < 0 || wait < first)
            first = wait;
        if (first == 0)
            break; // one may be tried now: none can be sooner
    }
    return first;
}

int CLoginBackoff::failures(uint32_t deviceId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(deviceId);
    return it == m_entries.end() ? 0 : it->second.failures;
}
