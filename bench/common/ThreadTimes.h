#pragma once
// The calling thread's scheduler times from /proc/thread-self/schedstat: how long it ran on a CPU
// and how long it waited, runnable, for one. A benchmark that measures a stall of the GUI thread
// reads them at both ends of the stall to tell work on the GUI thread from a machine too busy
// to run it.

#include <cstdint>
#include <cstdio>

namespace bench {

struct ThreadTimes
{
    int64_t ranNs = 0;
    int64_t waitedNs = 0;

    static ThreadTimes now()
    {
        ThreadTimes t;
        if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
            long long ran = 0, waited = 0;
            if (std::fscanf(f, "%lld %lld", &ran, &waited) == 2) {
                t.ranNs = ran;
                t.waitedNs = waited;
            }
            std::fclose(f);
        }
        return t;
    }
    ThreadTimes operator-(const ThreadTimes &o) const { return {ranNs - o.ranNs, waitedNs - o.waitedNs}; }
};

// The longest gap between ticks of a timer on the GUI thread, with what the thread did in it.
struct StallTrace
{
    int64_t longestNs = 0;
    ThreadTimes inLongest;
    int64_t lastNs = 0;
    ThreadTimes last;

    void start(int64_t nowNs)
    {
        longestNs = 0;
        inLongest = {};
        lastNs = nowNs;
        last = ThreadTimes::now();
    }
    void tick(int64_t nowNs)
    {
        const ThreadTimes t = ThreadTimes::now();
        if (nowNs - lastNs > longestNs) {
            longestNs = nowNs - lastNs;
            inLongest = t - last;
        }
        lastNs = nowNs;
        last = t;
    }
    double longestMs() const { return double(longestNs) / 1e6; }
    double ranMs() const { return double(inLongest.ranNs) / 1e6; }
    double waitedMs() const { return double(inLongest.waitedNs) / 1e6; }
};

} // namespace bench
