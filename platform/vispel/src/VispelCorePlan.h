#pragma once
// How many of the process's cores the decode threads keep to, from what they and everything
// else used of those cores in the last period.
//
// A decode thread works in short bursts, one picture every 40 ms. Spread over every core of a
// quiet machine, each burst lands on a core that has been idle since the last one, and an idle
// core comes back slow: 64 CIF windows on 8 cores cost 0.48-0.51 ms of CPU a frame, and 0.33 ms
// kept to 2 of them (and 0.38 ms with the 8 kept from idling by other work), with 1 ms more
// latency. So the decoders keep to as few cores as their load needs at about three quarters of
// each core, counting what other threads and programs use there (16 main windows on 8 quiet
// cores: 3.11-3.37 ms of CPU a frame on 2 cores, 3.19-3.78 on 3 or 4 at half of each, for 4 ms
// more latency), on no fewer than two of three or more; they take every core when packing would
// leave only one free, when others use most of them, when a port falls behind
// (a frame dropped late), and for a while after ports start (opening windows costs more than
// their steady state).
//
// The plan only decides; VispelCorePacking reads the counters and applies the cores.

#include <cstdint>
#include <vector>

class VispelCorePlan
{
public:
    // Cumulative counters, read at one moment.
    struct Reading
    {
        int64_t nowUs = 0;
        double decodeSeconds = 0;            // CPU time of the decode threads (those running now)
        std::vector<double> coreBusySeconds; // per allowed core, time not idle (every program)
        uint64_t lateFrames = 0;             // frames the ports dropped for being late
        uint64_t starts = 0;                 // decode threads started
        int threads = 0;                     // decode threads running now
    };

    // The share of a core the decoders plan to use, and the least share left for them below
    // which they take every core.
    static constexpr double kCoreShare = 0.75;
    static constexpr double kLeastShare = 0.15;
    // Every core for this long after a port started or a frame was dropped late.
    static constexpr int64_t kStartWideUs = 1000000;
    static constexpr int64_t kLateWideUs = 5000000;
    // Fewer cores only after the load has needed fewer for this long.
    static constexpr int64_t kNarrowAfterUs = 1000000;
    // Short of CPU: the ports dropped at least this many frames late a second per decode thread,
    // in this many periods in a row.
    static constexpr double kShortLatePerThread = 1.0;
    static constexpr int kShortPeriods = 2;

    explicit VispelCorePlan(int cores);

    // Cores needed for `decodeCpus` of decoding when other work uses `othersPerCore` of each of
    // `cores` cores (both in CPUs over the period).
    static int coresFor(double decodeCpus, double othersPerCore, int cores);

    // Takes the new reading and returns the allowed cores (indices into the reading's cores) the
    // decoders keep to now.
    const std::vector<int> &update(const Reading &reading);

    const std::vector<int> &cores() const { return m_set; }
    int allowed() const { return m_cores; }

    // Whether the decoders are short of CPU: ports drop frames late all the time. Then the
    // packing evens out the decode threads' CPU (VispelCorePacking::takePause).
    bool shortOfCpu() const { return m_shortPeriods >= kShortPeriods; }

private:
    void widenTo(int count, const std::vector<double> &busy);
    void narrowTo(int count, const std::vector<double> &busy);

    int m_cores;
    std::vector<int> m_set;
    bool m_first = true;
    Reading m_last;
    int64_t m_wideUntilUs = 0;
    int64_t m_fewerSinceUs = -1; // since when fewer cores would do (-1: not so now)
    int m_fewerMost = 0;         // the most cores needed since then
    int m_shortPeriods = 0;      // periods in a row short of CPU
};
