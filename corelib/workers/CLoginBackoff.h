#pragma once
// Pauses between the log-in attempts of a device that keeps failing: the first retry comes at
// once (a device back from a reboot is online as fast as it answers), each further failure
// doubles the pause from half a second up to 30 seconds. A success, or a log-in asked for anew,
// forgets the device's failures. The clock is injectable (monotonic milliseconds).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class CLoginBackoff
{
public:
    using Clock = std::function<int64_t()>;
    static constexpr int kFirstPauseMs = 500;
    static constexpr int kLongestPauseMs = 30000;

    // Empty: the steady clock.
    explicit CLoginBackoff(Clock clock = {});

    // The pause after the given number of failures in a row (1: none).
    static int pauseAfter(int failures);

    void failed(uint32_t deviceId);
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
    };
    int64_t now() const;

    Clock m_clock;
    mutable std::mutex m_mutex;
    std::map<uint32_t, Entry> m_entries;
};
