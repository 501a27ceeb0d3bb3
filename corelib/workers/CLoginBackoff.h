#pragma once
// Pauses between the log-in attempts of a device that keeps failing. A device that answers and
// refuses (a fault, a broken answer, not in service): the first retry comes at once, each
// further failure doubles the pause from half a second up to 30 seconds. A device that does not
// answer at all (nothing takes its connection) waits a short, steady interval instead, and its
// next attempt starts with a cheap reachability probe, so it is logged in as soon as it is back.
// A success, or a log-in asked for anew, forgets the device. The pauses run on the steady
// reading of a clock that tests inject.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class Clock;

class CLoginBackoff
{
public:
    static constexpr int kFirstPauseMs = 500;
    static constexpr int kLongestPauseMs = 30000;
    static constexpr int kUnansweredIntervalMs = 500;

    // Null: the system clock. The clock outlives the backoff.
    explicit CLoginBackoff(const Clock *clock = nullptr);

    // The pause after the given number of failures in a row (1: none).
    static int pauseAfter(int failures);

    // The device answered and refused: the next pause grows.
    void failed(uint32_t deviceId);
    // Nothing answered: tried again after the steady interval, probed first.
    void unanswered(uint32_t deviceId);
    bool probeFirst(uint32_t deviceId) const;
    void forget(uint32_t deviceId);
    bool ready(uint32_t deviceId) const;
    // Milliseconds until the first of the devices may be tried; 0 when one may now, -1 for none.
    int64_t untilFirstReady(const std::vector<uint32_t> &deviceIds) const;
    int failures(uint32_t deviceId) const;

private:
    struct Entry
    {
        int failures = 0;
        int64_t readyAt = 0;
        bool unanswered = false;
    };
    int64_t now() const;

    const Clock &m_clock;
    mutable std::mutex m_mutex;
    std::map<uint32_t, Entry> m_entries;
};
